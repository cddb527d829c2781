#pragma once
#include "protocol/clock.h"
#include "protocol/dispatch/configsession.h"
#include "protocol/ucpdefs.h"

#include <QObject>

class TFormUDP;
struct TRunValues;

// How a WPS run ended: the watch's last state, and the failure of the configuration or the restart
// that followed it (success when they went through).
struct WPSResult {
    WPSState state = WPSState::Waiting;
    TaskResult steps = TaskResult::Success;
};

// A WPS run without a window. Enabling asks the adapter to start WPS (restarting and logging in
// to an adapter that would not first). The run waits until the dispatcher's WPS watch reports
// done or failed, then continues with the configuration steps of the step table (configure,
// restart, wait, link status). The WPS progress page and `ucp wps` show its progress and move on
// when it has ended.
class TWPSSession : public QObject {
    Q_OBJECT
public:
    TWPSSession(ProtocolClock& clock, TFormUDP& dispatcher, const TRunValues& run, QObject* parent = nullptr);

    // Sends the enable request and takes its outcome itself.
    void Enable();
    // An enable request's outcome, when someone else sent the request.
    void EnableAnswered(TaskResult result);

    // Arms the watch's time limit and waits for it.
    void Start();
    // Allowed only once WPS is done or failed; then the run stops.
    bool Finish();
    // Stops the watch with state Waiting and the run.
    void GiveUp();
    // Stops the run's ticks.
    void Halt();

    // True while the run ticks.
    bool Running() const { return steps_->IsRunning(); }
    SessionStep Step() const { return steps_->Step(); }
    SessionProgress Progress() const { return steps_->Progress(); }
    int LoginRetryCount() const { return steps_->LoginRetryCount(); }
    WPSResult Result() const;

signals:
    // Success: WPS runs on the adapter, the WPS pages follow; otherwise why not.
    void EnableEnded(TaskResult result);
    void Progressed(SessionProgress progress);
    // The run has ended, or an outcome came that it was not waiting for: move on if allowed.
    void Ended(WPSResult result);

private:
    void Outcome(TaskResult result);
    void OnTaskDone(TaskId task, TaskResult result);
    void OnStepsFinished(TaskResult result);

    TFormUDP& dispatcher_;
    TConfigSession* steps_;
    bool observing_ = false;
    bool awaitingEnable_ = false;
    TaskResult stepsResult_ = TaskResult::Success;
};
