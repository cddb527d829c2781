/*
 * Steps a run through the step table on a repeating tick. Start plans the time estimate and enters
 * the first step; each tick then counts down the step's wait, sends its request once, or polls the
 * WPS state. EndTask takes the request's outcome and does one of three things: it retries the
 * step, enters the rule's success, no-answer or failure step, or closes the run with one result.
 * Every change is also emitted as a signal.
 */
#include "protocol/dispatch/configsession.h"

#include "settings/profilecodes.h"
#include "settings/runvalues.h"
#include "settings/udebug.h"

namespace {
constexpr int kTickMs = kRequestTimes.tickMs;

bool isLogin(StepAction action) {
    return action == StepAction::Login || action == StepAction::LoginForgetPeer;
}
} // namespace

TConfigSession::TConfigSession(ProtocolClock& clock, ProgressOperations& operations, const TRunValues& run,
                               SessionRules rules, QObject* parent)
    : QObject(parent), clock_(clock), operations_(operations), run_(run), rules_(rules),
      timer_(clock.createTimer(this)) {
    timer_->setInterval(kTickMs);
    connect(timer_, &ProtocolTimer::timeout, this, &TConfigSession::Tick);
}

SessionProgress TConfigSession::Progress() const {
    const RunEstimate::Reading& shown = estimate_.Shown();
    return {step_, ticks_, shown.fraction, shown.secondsShown, shown.msLeft};
}

void TConfigSession::Start(SessionStep first, Meter meter) {
    running_ = true;
    answersMissed_ = false;
    ticks_ = 0;
    meter_ = meter;
    // Whether the profile is WEP and whether the password changes both alter the planned times.
    const RunFacts facts{IsWEPSecurity(run_.WirelessProfile.Security),
                         run_.NewPassword != run_.LoginPassword};
    // FollowsLast keeps the earlier run's start and shown reading, so the meter goes on instead of
    // falling back.
    if (meter == Meter::FollowsLast)
        estimate_.Continue(PlanRun(first, rules_, facts), clock_.nowMs());
    else
        estimate_.Begin(PlanRun(first, rules_, facts), clock_.nowMs());
    Enter(first);
    emit Started(first);
    emit Progressed(Progress());
    timer_->start();
}

void TConfigSession::Halt() {
    running_ = false;
    timer_->stop();
}

int TConfigSession::WaitOf(const StepRule& rule) const {
    return rule.waitTicks == kRestartWait ? rules_.restartWaitTicks : rule.waitTicks;
}

int& TConfigSession::RetryCount(const StepRule& rule) {
    // Login steps share one counter, and every other retrying step shares the status counter.
    return isLogin(rule.action) ? loginRetries_ : statusRetries_;
}

// A step entered afresh: its request waits its ticks, and its tries are counted from none.
void TConfigSession::Enter(SessionStep step) {
    const StepRule& rule = RuleFor(step);
    step_ = step;
    estimate_.Enter(step, clock_.nowMs());
    ticksLeft_ = WaitOf(rule);
    // A step without retries leaves the counters alone, so the counts the caller reads stay those
    // of the last retrying step.
    if (rule.retries > 0)
        RetryCount(rule) = 0;
    emit StepChanged(step);
}

void TConfigSession::Close(TaskResult result) {
    if (rules_.clearCountsAtEnd) {
        loginRetries_ = 0;
        statusRetries_ = 0;
    }
    Halt();
    // MayBeFollowed leaves the meter short of full, for a run that may go on from this one.
    if (meter_ != Meter::MayBeFollowed)
        estimate_.Finish();
    emit Progressed(Progress());
    emit Finished(result);
}

void TConfigSession::StartRequest(StepAction action) {
    switch (action) {
    case StepAction::LoginForgetPeer:
        return operations_.StartLogin(true);
    case StepAction::Login:
        return operations_.StartLogin(false);
    case StepAction::Reboot:
        return operations_.StartReboot();
    case StepAction::Configure:
        return operations_.StartWirelessSet();
    case StepAction::Discover:
        return operations_.StartDiscover();
    case StepAction::LinkStatus:
        return operations_.StartLinkStatus();
    case StepAction::WatchWPS:
        return;
    }
}

void TConfigSession::Tick() {
    // The timer is stopped here and restarted only if the run is still running, so a tick that
    // closes the run, or a signal handler that halts it, leaves no tick pending.
    timer_->stop();
    ++ticks_;
    estimate_.Update(clock_.nowMs());
    emit Progressed(Progress());
    const StepRule& rule = RuleFor(step_);
    if (rule.action == StepAction::WatchWPS) {
        const WPSState state = operations_.CurrentWPSState();
        if (state == WPSState::Done) {
            Enter(rule.onSuccess);
        } else if (state == WPSState::Failed) {
            EndTask(TaskResult::Failed);
            return;
        }
    } else if (ticksLeft_ == 0) {
        // -1 marks the request as sent, so no later tick sends it or counts it down again. With a
        // wait of 2, the ticks go 2 to 1, then 1 to 0, and the third tick sends it.
        ticksLeft_ = -1;
        StartRequest(rule.action);
    } else if (ticksLeft_ > 0) {
        --ticksLeft_;
    }
    if (running_)
        timer_->start();
}

bool TConfigSession::AsksAgain(const StepRule& rule, TaskResult result) const {
    switch (rule.retryWhen) {
    case RetryWhen::Never:
        return false;
    case RetryWhen::Failed:
        return result != TaskResult::Success;
    case RetryWhen::WEPLinkStillDown:
        return rules_.askUnconnectedWEPAgain && result == TaskResult::Success &&
               run_.LinkStatus.State == CodeOf(LinkState::NotConnected) &&
               IsWEPSecurity(run_.WirelessProfile.Security);
    }
    return false;
}

// After a step went unanswered, only a link on the network asked for is a success (a WPS run
// asks for none by name).
TaskResult TConfigSession::LinkVerdict(TaskResult result) const {
    const LinkStatusRecord& link = run_.LinkStatus;
    const bool byWPS = run_.WirelessProfile.WPSMethod != CodeOf(WPSMethodCode::None);
    const bool linkAsked =
        link.State != CodeOf(LinkState::NotConnected) && (byWPS || link.SSID == run_.WirelessProfile.SSID);
    if (result == TaskResult::Success && !linkAsked)
        return TaskResult::NoAnswer;
    return result;
}

void TConfigSession::EndTask(TaskResult result) {
    LogPrint("TFormProgress::EndTask %d %d", int(step_), int(result));
    emit StepEnded(step_, result);
    if (!running_)
        return; // an outcome after the run closed has nothing to end
    const StepRule& rule = RuleFor(step_);
    if (rule.action == StepAction::WatchWPS)
        return Close(result); // nothing was asked: whatever ends the wait ends the run
    // A retry keeps the step and sets only a new wait; with retries 3, the fourth outcome that
    // asks again moves on.
    if (AsksAgain(rule, result) && RetryCount(rule) < rule.retries) {
        ++RetryCount(rule);
        ticksLeft_ = rule.retryWaitTicks;
        return;
    }
    // This is recorded only when no-answer leads somewhere other than failure; from then on, the
    // link judges the final result.
    if (result == TaskResult::NoAnswer && rule.onNoAnswer != rule.onFailure) {
        LogPrint("TFormProgress: no answer, the adapter's return decides");
        answersMissed_ = true;
    }
    const SessionStep next = result == TaskResult::Success    ? rule.onSuccess
                             : result == TaskResult::NoAnswer ? rule.onNoAnswer
                                                              : rule.onFailure;
    if (next == SessionStep::End)
        return Close(answersMissed_ ? LinkVerdict(result) : result);
    if (next == SessionStep::LinkStatus)
        LogPrint("**m_iTask = TASK_PROG_GETSTATUS**");
    Enter(next);
}
