#pragma once
#include "protocol/dispatch/modalrun.h"
#include "wizard/skindialog.h"

#include <QPointer>

class TProgressChain;
class TSkinImage;

// The progress dialog: the window over a progress run. The dispatcher waits through it; it shows
// itself application-modal over the main window, animates with the chain's ticks, and waits
// through `inner` (an event loop in the program, virtual time in tests), so answers and repaints
// go on meanwhile. The user cannot close it while the run goes on.
class TFormProgress : public TSkinDialog, public ModalRunner {
    Q_OBJECT
public:
    TFormProgress(ModalRunner& inner, QWidget* mainWindow = nullptr);

    void Wait(TProgressChain& chain) override;

    // The title of `task`'s run; a task without a title keeps what the title shows.
    void ChooseTitle(int task);
    // The step picture and meter of the chain's current step.
    void ShowAnimation(const TProgressChain& chain);

    TSkinImage* ImgTitle;
    TSkinImage* ImgMeter;
    TSkinImage* ImgStep;

    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    ModalRunner& inner_;
    QPointer<QWidget> mainWindow_;
    bool running_ = false;
};
