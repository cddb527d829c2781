#pragma once
#include "protocol/ucpdefs.h"

// The steps of a run against the adapter. Their numbers are the progress-task numbers, which the
// log lines name.
enum class SessionStep : int {
    Login = TASK_PROG_LOGIN,
    Reboot = TASK_PROG_REBOOT,
    Configure = TASK_PROG_WL_SET,
    WaitForRestart = TASK_PROG_REBOOT_WAIT,
    Discover = TASK_PROG_DISCAPDEV,
    LinkStatus = TASK_PROG_GETSTATUS,
    WaitForWPS = TASK_PROG_WPS_WAIT,
    Relogin = TASK_PROG_RELOGIN,
    End = 0,
};

// What a step asks of the adapter once its wait is over.
enum class StepAction {
    LoginForgetPeer, // a first login: any adapter may answer
    Login,           // the adapter logged in to before
    Reboot,
    Configure,
    Discover,
    LinkStatus,
    WatchWPS, // nothing is sent: every tick looks at the WPS watch
};

// When an outcome sends the step round again instead of on.
enum class RetryWhen {
    Never,
    Failed,          // any result but success
    WEPLinkStillDown // success, a WEP profile, and the link is not up yet
};

// A wait of this value is the session's own time for the adapter's restart (SessionRules).
inline constexpr int kRestartWait = -1;

// Waits are one-second ticks after entering the step (or after the outcome that asks again).
struct StepRule {
    SessionStep step;
    StepAction action;
    int waitTicks;
    RetryWhen retryWhen;
    int retries; // further tries after the first
    int retryWaitTicks;
    SessionStep onSuccess;
    SessionStep onFailure;
    // No answer is not a refusal: a restart whose answer was lost may be under way all the same.
    SessionStep onNoAnswer;
};

// The one table: the configuration run is Configure -> Reboot -> WaitForRestart -> LinkStatus; a
// WPS run waits for the watch and continues as a configuration run.
const StepRule& RuleFor(SessionStep step);

// Where the two users of the table differ: the WPS progress page gives the adapter longer to come
// back, asks for the link once and keeps its login count when the run is over.
struct SessionRules {
    int restartWaitTicks = 20;
    bool askUnconnectedWEPAgain = true;
    bool clearCountsAtEnd = true;
};

inline SessionRules WPSPageRules() {
    return {30, false, false};
}

// A run's progress: the step, the ticks since the run began, how much of the run's expected time
// is behind it (0 to 1, full only once it has ended) and the time left as a person is told it
// (RoundedSecondsLeft: 0 is under ten seconds), and the estimate it comes from.
struct SessionProgress {
    SessionStep step = SessionStep::End;
    int ticks = 0;
    double fraction = 0;
    int secondsLeft = 0;
    int msLeft = 0;
};
