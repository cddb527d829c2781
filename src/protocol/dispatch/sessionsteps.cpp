#include "protocol/dispatch/sessionsteps.h"

#include <algorithm>
#include <array>

namespace {

using S = SessionStep;
using A = StepAction;
using R = RetryWhen;

// step, action, wait, retry when, retries, retry wait, on success, on failure, on no answer
constexpr std::array kSteps{
    StepRule{S::Login, A::LoginForgetPeer, 0, R::Never, 0, 0, S::End, S::End, S::End},
    // A restart whose answer went missing: the adapter's return and its link tell.
    StepRule{S::Reboot, A::Reboot, 0, R::Never, 0, 0, S::WaitForRestart, S::End, S::WaitForRestart},
    StepRule{S::Configure, A::Configure, 0, R::Never, 0, 0, S::Reboot, S::End, S::End},
    // Every login may fail while the adapter is still starting: the link status is asked anyway.
    StepRule{S::WaitForRestart, A::Login, kRestartWait, R::Failed, 9, 0, S::LinkStatus, S::LinkStatus,
             S::LinkStatus},
    StepRule{S::Discover, A::Discover, 0, R::Never, 0, 0, S::End, S::End, S::End},
    // A WEP link with a wrong key looks like one still associating: it gets more time.
    StepRule{S::LinkStatus, A::LinkStatus, 20, R::WEPLinkStillDown, 4, 20, S::End, S::End, S::End},
    StepRule{S::WaitForWPS, A::WatchWPS, 0, R::Never, 0, 0, S::Configure, S::End, S::End},
    StepRule{S::Relogin, A::Login, 0, R::Failed, 60, 0, S::End, S::End, S::End},
};

} // namespace

const StepRule& RuleFor(SessionStep step) {
    const auto found = std::find_if(kSteps.begin(), kSteps.end(),
                                    [step](const StepRule& rule) { return rule.step == step; });
    static const StepRule kEnd{S::End, A::WatchWPS, 0, R::Never, 0, 0, S::End, S::End, S::End};
    return found == kSteps.end() ? kEnd : *found;
}
