/*
 * Drives a windowless WPS run on a TConfigSession built with the WPS page rules, turning the
 * dispatcher's posted outcomes into step results or Ended signals. Enable raises awaitingEnable_
 * so that the matching EnableWPS TaskDone goes to EnableAnswered and not to the steps. Start arms
 * the watch's time limit and starts the steps at WaitForWPS; observing_ stays true until the steps
 * finish or Halt is called.
 */
#include "protocol/dispatch/wpssession.h"

#include "protocol/dispatch/uformudp.h"

TWPSSession::TWPSSession(ProtocolClock& clock, TFormUDP& dispatcher, const TRunValues& run, QObject* parent)
    : QObject(parent), dispatcher_(dispatcher),
      steps_(new TConfigSession(clock, dispatcher, run, WPSPageRules(), this)) {
    connect(steps_, &TConfigSession::Progressed, this, &TWPSSession::Progressed);
    connect(steps_, &TConfigSession::Finished, this, &TWPSSession::OnStepsFinished);
    connect(&dispatcher_, &TFormUDP::TaskDone, this, &TWPSSession::OnTaskDone);
    // Any link-status answer counts as a success for the step waiting on it, whatever the record
    // holds.
    connect(&dispatcher_, &TFormUDP::LinkStatusReported, this, [this] { Outcome(TaskResult::Success); });
}

WPSResult TWPSSession::Result() const {
    return {dispatcher_.WPSState(), stepsResult_};
}

void TWPSSession::Enable() {
    awaitingEnable_ = true;
    dispatcher_.EnableWPS();
}

// An adapter that would not start WPS is restarted and logged in to again first.
void TWPSSession::EnableAnswered(TaskResult result) {
    if (result != TaskResult::Failed) {
        emit EnableEnded(result);
        return;
    }
    // On Failed the adapter is restarted, and a Relogin run then supplies the enable's result; if
    // the dispatcher is busy and refuses that run, the enable ends as Failed at once.
    dispatcher_.Reboot();
    const auto relogged = [this](TaskResult relogin) { emit EnableEnded(relogin); };
    if (!dispatcher_.RunProgressTask(SessionStep::Relogin, this, relogged))
        emit EnableEnded(TaskResult::Failed);
}

void TWPSSession::OnTaskDone(TaskId task, TaskResult result) {
    if (task == TaskId::EnableWPS && awaitingEnable_) {
        awaitingEnable_ = false;
        EnableAnswered(result);
        return;
    }
    Outcome(result);
}

void TWPSSession::Start() {
    stepsResult_ = TaskResult::Success;
    observing_ = true;
    dispatcher_.ArmWPSTimeLimit();
    steps_->Start(SessionStep::WaitForWPS);
}

bool TWPSSession::Finish() {
    const WPSState state = dispatcher_.WPSState();
    if (state != WPSState::Done && state != WPSState::Failed)
        return false;
    Halt();
    return true;
}

void TWPSSession::GiveUp() {
    dispatcher_.StopWPSWatch(WPSState::Waiting);
    Halt();
}

void TWPSSession::Halt() {
    observing_ = false;
    steps_->Halt();
}

// While the run waits for the watch, nothing it asked for can answer: the page is asked to move
// on, which it may refuse.
void TWPSSession::Outcome(TaskResult result) {
    // Outcomes after Halt or after the steps finished are dropped, so a late answer cannot end the
    // run twice.
    if (!observing_)
        return;
    if (steps_->IsRunning() && steps_->Step() != SessionStep::WaitForWPS)
        steps_->EndTask(result);
    else
        emit Ended(Result());
}

void TWPSSession::OnStepsFinished(TaskResult result) {
    observing_ = false;
    const SessionStep last = steps_->Step();
    // Only the configure and restart steps decide the steps' result; a run that ends at another
    // step keeps the Success that Start set.
    if (last == SessionStep::Configure || last == SessionStep::Reboot)
        stepsResult_ = result;
    emit Ended(Result());
}
