#pragma once
#include "protocol/dispatch/sessionsteps.h"

#include <QtGlobal>

#include <vector>

// How long the dispatcher gives its requests and the WPS watch; the requests and the run's
// estimate read the same numbers.
struct RequestTimes {
    int tickMs = 1000;
    int loginMs = 1500;
    int discoverMs = 3000;
    int statusMs = 1000;
    // The engine's silent re-login before it sends an unanswered configuration request once more
    // (logout, login, the pause before sending again).
    int reloginMs = 3000;
    int wpsPollMs = 3500;
    int wpsPollLimit = 80;
    int wpsPollsAfterRestart = 60;
    // A router that takes WPS at once: the adapter reports WPS for a few seconds, then restarts.
    int wpsExpectedPolls = 6;
};
inline constexpr RequestTimes kRequestTimes{};

// How long one step takes: as expected, each further try once it runs over, and at most.
struct StepTimes {
    SessionStep step = SessionStep::End;
    int expectedMs = 0;
    int tryMs = 0;
    int limitMs = 0;
};

// What of the run's values changes its times.
struct RunFacts {
    bool wepProfile = false;     // an unconnected link is asked again
    bool passwordChange = false; // the configuration step sends two requests
};

// The steps a run from `first` goes through when every step succeeds, each timed from the step
// table's waits and tries and the requests' time-outs.
std::vector<StepTimes> PlanRun(SessionStep first, const SessionRules& rules, const RunFacts& facts,
                               const RequestTimes& times = kRequestTimes);

// The time left as a person is told it: 0 under ten seconds, then 5-second steps under a minute,
// half minutes under two, whole minutes above.
int RoundedSecondsLeft(int msLeft);

// The meter and the time left of one run, from its plan; the caller passes the time in. The meter
// never moves back and is full only once the run has ended; a step that ends early moves it on, a
// step that runs over makes the time left grow by one of its tries at a time. The time left shown
// counts down; it goes up only when the estimate grew by more than a small step.
class RunEstimate {
public:
    struct Reading {
        double fraction = 0;
        int msLeft = 0;
        int secondsShown = 0; // RoundedSecondsLeft, held against small rises
    };

    void Begin(std::vector<StepTimes> plan, qint64 nowMs);
    // A run that carries on where the last one stopped short of full: the time and the meter go on.
    void Continue(std::vector<StepTimes> plan, qint64 nowMs);
    // A step not in the plan leaves the estimate where it was.
    void Enter(SessionStep step, qint64 nowMs);
    void Finish();
    // The reading at `nowMs`; it becomes the one shown.
    Reading Update(qint64 nowMs);
    const Reading& Shown() const { return shown_; }

private:
    int MsLeft(qint64 nowMs) const;

    std::vector<StepTimes> plan_;
    size_t current_ = 0;
    qint64 begunMs_ = 0;
    qint64 stepBegunMs_ = 0;
    bool finished_ = false;
    Reading shown_;
};
