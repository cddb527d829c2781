#pragma once
#include "protocol/clock.h"
#include "protocol/dispatch/runestimate.h"
#include "protocol/dispatch/sessionsteps.h"
#include "protocol/ucpdefs.h"

#include <QObject>

struct TRunValues;

// What a run asks of the task dispatcher.
class ProgressOperations {
public:
    virtual ~ProgressOperations() = default;
    virtual void StartLogin(bool forgetPeer) = 0;
    virtual void StartReboot() = 0;
    virtual void StartWirelessSet() = 0;
    virtual void StartDiscover() = 0;
    virtual void StartLinkStatus() = 0;
    virtual WPSState CurrentWPSState() const = 0;
};

// A run against the adapter, one step at a time as the step table says: a one-second tick starts
// each step's request once its wait is over, and the request's outcome (EndTask) tries the step
// again or moves to the next one. The caller gets one result for the whole chain (configuration,
// restart, wait for the adapter, link status). Nothing waits for it: it moves on each tick and
// each outcome, and says so in its signals; the progress dialog, the WPS progress page and `ucp`
// only watch it. The profile and the link status come from `run`.
class TConfigSession : public QObject {
    Q_OBJECT
public:
    TConfigSession(ProtocolClock& clock, ProgressOperations& operations, const TRunValues& run,
                   SessionRules rules = {}, QObject* parent = nullptr);

    // How a run's meter relates to the run before it: its own; its own, but another run may
    // follow, so it is not full at the end; or going on with the one before.
    enum class Meter { Own, MayBeFollowed, FollowsLast };
    // Starts a run at `first`; Finished gives its result.
    void Start(SessionStep first, Meter meter = Meter::Own);
    // The outcome of the request the current step started.
    void EndTask(TaskResult result);
    // Stops the ticks; the run ends without a result.
    void Halt();

    bool IsRunning() const { return running_; }
    SessionStep Step() const { return step_; }
    int Ticks() const { return ticks_; }
    SessionProgress Progress() const;
    int LoginRetryCount() const { return loginRetries_; }
    int StatusRetryCount() const { return statusRetries_; }

signals:
    void Started(SessionStep first);
    void StepChanged(SessionStep step);
    // Every outcome handed to the run, with the step it was handed to; also one that arrives
    // after the run closed.
    void StepEnded(SessionStep step, TaskResult result);
    void Progressed(SessionProgress progress);
    void Finished(TaskResult result);

private:
    void Tick();
    void StartRequest(StepAction action);
    void Enter(SessionStep step);
    bool AsksAgain(const StepRule& rule, TaskResult result) const;
    int& RetryCount(const StepRule& rule);
    int WaitOf(const StepRule& rule) const;
    void Close(TaskResult result);
    TaskResult LinkVerdict(TaskResult result) const;

    ProtocolClock& clock_;
    ProgressOperations& operations_;
    const TRunValues& run_;
    SessionRules rules_;
    // A step of this run went unanswered and the run went on: the link has the last word.
    bool answersMissed_ = false;
    ProtocolTimer* timer_;
    SessionStep step_ = SessionStep::End;
    int ticks_ = 0;
    // Ticks until the step's request goes out; negative once it went out.
    int ticksLeft_ = 0;
    bool running_ = false;
    RunEstimate estimate_;
    Meter meter_ = Meter::Own;
    int loginRetries_ = 0;
    int statusRetries_ = 0;
};
