/*
 * Estimates how far a run has got and how long it has left. PlanRun follows each step's success
 * branch and gives each step an expected time, a time per further try and a limit. RunEstimate
 * walks that plan as steps are entered, adding what is left of the current step to the expected
 * times of the later ones. Update shows a fraction that never falls and a coarsely rounded seconds
 * figure.
 */
#include "protocol/dispatch/runestimate.h"

#include <algorithm>
#include <cmath>

namespace {

// Short of full until the run has really ended.
constexpr double kMostBeforeTheEnd = 0.99;
// The time left shown goes up only when the estimate is this much above it.
constexpr int kRiseShownMs = 10000;
// Bounds the plan, so a success chain that loops back still ends.
constexpr size_t kLongestPlan = 16;

// How long a request may go unanswered before its step hears "no answer".
int requestMs(StepAction action, const RunFacts& facts, const RequestTimes& times) {
    switch (action) {
    case StepAction::LoginForgetPeer:
    case StepAction::Login:
    case StepAction::Reboot:
        return times.loginMs;
    case StepAction::Configure: {
        const int requests = facts.passwordChange ? 2 : 1;
        // Budgets two logins and a relogin per request, and twice that with a password change:
        // loginMs 5000 and reloginMs 3000 give 13000 or 26000 ms.
        return requests * (2 * times.loginMs + times.reloginMs);
    }
    case StepAction::Discover:
        return times.discoverMs;
    case StepAction::LinkStatus:
        return times.statusMs;
    case StepAction::WatchWPS:
        return times.wpsPollMs;
    }
    return 0;
}

bool triesAgain(const StepRule& rule, const SessionRules& rules, const RunFacts& facts) {
    switch (rule.retryWhen) {
    case RetryWhen::Never:
        return false;
    case RetryWhen::Failed:
        return rule.retries > 0;
    case RetryWhen::WEPLinkStillDown:
        return rule.retries > 0 && rules.askUnconnectedWEPAgain && facts.wepProfile;
    }
    return false;
}

StepTimes timesOf(const StepRule& rule, const SessionRules& rules, const RunFacts& facts,
                  const RequestTimes& times) {
    // A WPS watch expects wpsExpectedPolls polls, retries one poll at a time, and is over two
    // polls past the poll limit.
    if (rule.action == StepAction::WatchWPS)
        return {rule.step, times.wpsExpectedPolls * times.wpsPollMs, times.wpsPollMs,
                (times.wpsPollLimit + 2) * times.wpsPollMs};
    const int wait = rule.waitTicks == kRestartWait ? rules.restartWaitTicks : rule.waitTicks;
    const int request = requestMs(rule.action, facts, times);
    // The request goes out on the tick after the wait; a discovery listens for its whole window.
    int expected = (wait + 1) * times.tickMs;
    if (rule.action == StepAction::Discover)
        expected += request;
    if (!triesAgain(rule, rules, facts))
        return {rule.step, expected, request, expected + request};
    // A refused or unanswered try waits for its time-out; an unconnected link is answered at once.
    const int again = (rule.retryWaitTicks + 1) * times.tickMs;
    // With retryWaitTicks 2, tickMs 1000 and a 5000 ms request, a failed try costs 8000 ms and a
    // WEP recheck 3000 ms. With 3 retries and no wait, the limit is 1000 + 5000 + 24000 ms.
    const int tryMs = rule.retryWhen == RetryWhen::Failed ? again + request : again;
    return {rule.step, expected, tryMs, expected + request + rule.retries * tryMs};
}

// Left of a step after `inStep` ms: what is still expected, and once over that, up to the end of
// the try under way.
int stepMsLeft(const StepTimes& step, qint64 inStep) {
    if (inStep < step.expectedMs)
        return int(step.expectedMs - inStep);
    if (inStep >= step.limitMs || step.tryMs <= 0)
        return 0;
    // Past the expected time, the end moves one try at a time: expected 1000, try 8000 and 3000 ms
    // into the step give 6000 ms left.
    const qint64 tries = (inStep - step.expectedMs) / step.tryMs + 1;
    return int(std::min<qint64>(step.expectedMs + tries * step.tryMs, step.limitMs) - inStep);
}

} // namespace

std::vector<StepTimes> PlanRun(SessionStep first, const SessionRules& rules, const RunFacts& facts,
                               const RequestTimes& times) {
    std::vector<StepTimes> plan;
    for (SessionStep step = first; step != SessionStep::End && plan.size() < kLongestPlan;
         step = RuleFor(step).onSuccess)
        plan.push_back(timesOf(RuleFor(step), rules, facts, times));
    return plan;
}

int RoundedSecondsLeft(int msLeft) {
    const double seconds = msLeft / 1000.0;
    const auto nearest = [seconds](int unit) { return int(std::lround(seconds / unit)) * unit; };
    // 42 s shows 40, 80 s shows 90, 130 s shows 120, and anything under 10 s shows 0.
    if (seconds < 10)
        return 0;
    if (seconds < 57.5)
        return nearest(5);
    if (seconds < 105)
        return nearest(30);
    return nearest(60);
}

void RunEstimate::Begin(std::vector<StepTimes> plan, qint64 nowMs) {
    plan_ = std::move(plan);
    current_ = 0;
    begunMs_ = nowMs;
    stepBegunMs_ = nowMs;
    finished_ = false;
    shown_ = {};
    shown_.msLeft = MsLeft(nowMs);
    shown_.secondsShown = RoundedSecondsLeft(shown_.msLeft);
}

void RunEstimate::Continue(std::vector<StepTimes> plan, qint64 nowMs) {
    plan_ = std::move(plan);
    current_ = 0;
    stepBegunMs_ = nowMs;
    finished_ = false;
    Update(nowMs);
}

void RunEstimate::Enter(SessionStep step, qint64 nowMs) {
    // Only later plan entries are searched, so a step off the planned path, or an earlier one,
    // leaves the estimate on the current step.
    for (size_t i = current_ + 1; i < plan_.size(); ++i) {
        if (plan_[i].step == step) {
            current_ = i;
            stepBegunMs_ = nowMs;
            return;
        }
    }
}

void RunEstimate::Finish() {
    finished_ = true;
    shown_ = {1.0, 0, 0};
}

int RunEstimate::MsLeft(qint64 nowMs) const {
    if (current_ >= plan_.size())
        return 0;
    int left = stepMsLeft(plan_[current_], nowMs - stepBegunMs_);
    for (size_t i = current_ + 1; i < plan_.size(); ++i)
        left += plan_[i].expectedMs;
    return left;
}

RunEstimate::Reading RunEstimate::Update(qint64 nowMs) {
    if (finished_)
        return shown_;
    const int left = MsLeft(nowMs);
    const double elapsed = double(std::max<qint64>(0, nowMs - begunMs_));
    // 30 s elapsed and 10 s left give 0.75; the fraction is capped at 0.99 and never drops below
    // what was shown.
    const double fraction = elapsed + left > 0 ? elapsed / (elapsed + left) : kMostBeforeTheEnd;
    shown_.fraction = std::max(shown_.fraction, std::min(fraction, kMostBeforeTheEnd));
    shown_.msLeft = left;
    const int rounded = RoundedSecondsLeft(left);
    // The seconds fall whenever the rounding does, but rise only once the time left exceeds the
    // shown value by more than 10 s: with 40 shown and 48 s left, 40 stays.
    if (rounded < shown_.secondsShown || left > shown_.secondsShown * 1000 + kRiseShownMs)
        shown_.secondsShown = rounded;
    return shown_;
}
