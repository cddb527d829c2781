#pragma once
#include "protocol/dispatch/modalrun.h"
#include "wizard/skindialog.h"

#include <QPointer>

class TConfigSession;
class TSkinImage;
struct SessionProgress;
enum class SessionStep : int;

// The progress dialog: the window over a progress run. The dispatcher waits through it; it shows
// itself application-modal over the main window, animates with the chain's ticks, and waits
// through `inner` (an event loop in the program, virtual time in tests), so answers and repaints
// go on meanwhile. The user cannot close it while the run goes on.
class TFormProgress : public TSkinDialog, public ModalRunner {
    Q_OBJECT
public:
    TFormProgress(ModalRunner& inner, QWidget* mainWindow = nullptr);

    void Wait(TConfigSession& session) override;

    // The title picture of a run that begins with `first`; empty: the title stays as it is.
    static QString TitleFor(SessionStep first);
    void ChooseTitle(SessionStep first);
    // The spinner picture and the meter for the run's progress.
    void ShowAnimation(const SessionProgress& progress);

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
