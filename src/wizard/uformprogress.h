#pragma once
#include "wizard/skindialog.h"

#include <QPointer>

class QLabel;
class TConfigSession;
class TSkinImage;
struct SessionProgress;
enum class SessionStep : int;

// The progress dialog: the window over the dispatcher's progress runs. It watches the run: it
// shows itself application-modal over the main window when a run starts, animates with its
// ticks and hides when it ends; nothing waits in it. The user cannot close it while the run goes on.
class TFormProgress : public TSkinDialog {
    Q_OBJECT
public:
    TFormProgress(TConfigSession& session, QWidget* mainWindow = nullptr);

    // The title picture of a run that begins with `first`; empty: the title stays as it is.
    static QString TitleFor(SessionStep first);
    void ChooseTitle(SessionStep first);
    // The spinner picture, the meter and the time left for the run's progress.
    void ShowAnimation(const SessionProgress& progress);
    // The time left in words (SessionProgress::secondsLeft); the WPS progress page says it too.
    static QString TimeLeftText(int secondsLeft);
    // Puts the time left (nothing when the run is not going) on `label`, logging each new one shown.
    static void ShowTimeLeft(QLabel* label, int secondsLeft, bool running = true);

    TSkinImage* ImgTitle;
    TSkinImage* ImgMeter;
    TSkinImage* ImgStep;
    // On a strip of its own under the picture, which makes the dialog this much taller.
    QLabel* LbTimeLeft;
    static constexpr int kTimeLeftStrip = 20;

    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void AddTimeLeftStrip();
    void RunStarted(SessionStep first);
    void RunEnded();

    TConfigSession& session_;
    QPointer<QWidget> mainWindow_;
    bool running_ = false;
};
