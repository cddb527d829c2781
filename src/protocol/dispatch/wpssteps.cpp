/*
 * Two one-second timers run the WPS page's work. timerProgress_ polls the dispatcher's WPS watch,
 * and once the watch reports Done, timerSendSet_ steps through the phases. Each phase issues its
 * dispatcher request on one tick, chosen by stepCounter_, and Outcome, fed by the main window,
 * moves to the next phase. Both timers advance the meter. EnterPage must come first: it resets the
 * meter, arms the watch's time limit and starts the polling.
 */
#include "protocol/dispatch/wpssteps.h"

#include "protocol/dispatch/uformudp.h"

namespace {
constexpr int kTickMs = 1000;
// The tick at which WaitForRestart logs in again; since the counter starts at 0 when the restart
// is accepted, the login goes out on the 31st tick.
constexpr int kLoginTick = 30;
constexpr int kMaxLogins = 9;
// AskLinkStatus counts up from here, so after 20 waiting ticks the request goes out on the 21st,
// when the counter reaches 0.
constexpr int kStatusWait = -20;
} // namespace

TWPSSteps::TWPSSteps(ProtocolClock& clock, TFormUDP& dispatcher, QObject* parent)
    : QObject(parent), dispatcher_(dispatcher), timerProgress_(clock.createTimer(this)),
      timerSendSet_(clock.createTimer(this)) {
    timerProgress_->setInterval(kTickMs);
    timerSendSet_->setInterval(kTickMs);
    connect(timerProgress_, &ProtocolTimer::timeout, this, &TWPSSteps::TimerProgressTimer);
    connect(timerSendSet_, &ProtocolTimer::timeout, this, &TWPSSteps::TimerSendSetTimer);
}

bool TWPSSteps::Working() const {
    return timerProgress_->isActive() || timerSendSet_->isActive();
}

void TWPSSteps::StopTimers() {
    timerProgress_->stop();
    timerSendSet_->stop();
}

void TWPSSteps::MeterStep() {
    ++meterCount_;
    emit MeterStepped(meterCount_);
}

void TWPSSteps::EnterPage() {
    meterCount_ = 0;
    emit MeterStepped(0);
    dispatcher_.ArmWPSTimeLimit();
    timerSendSet_->stop();
    timerProgress_->start();
}

bool TWPSSteps::LeavePageForward() {
    const WPSState state = dispatcher_.WPSState();
    if (state != WPSState::Done && state != WPSState::Failed)
        return false;
    StopTimers();
    return true;
}

void TWPSSteps::LeavePageBack() {
    dispatcher_.StopWPSWatch(WPSState::Waiting);
    StopTimers();
}

void TWPSSteps::ResetPage() {
    StopTimers();
}

void TWPSSteps::TimerProgressTimer() {
    switch (dispatcher_.WPSState()) {
    case WPSState::Done:
        timerProgress_->stop();
        phase_ = WPSPhase::SendConfiguration;
        stepCounter_ = 0;
        timerSendSet_->start();
        MeterStep();
        break;
    case WPSState::Failed:
        timerProgress_->stop();
        // A failed watch skips the configuration phases and lets the page move on at once.
        emit PressNext();
        break;
    default:
        MeterStep();
        break;
    }
}

void TWPSSteps::TimerSendSetTimer() {
    // Stopped during the step and started again at its end, so each tick waits a full interval
    // from the previous one.
    timerSendSet_->stop();
    MeterStep();
    switch (phase_) {
    case WPSPhase::SendConfiguration:
        if (stepCounter_ == 0) {
            stepCounter_ = 1;
            dispatcher_.WirelessSet();
        }
        break;
    case WPSPhase::Restart:
        if (stepCounter_ == 0) {
            stepCounter_ = 1;
            dispatcher_.Reboot();
        }
        break;
    case WPSPhase::WaitForRestart:
        // The counter stops one past the login tick; a failed login sets it back to the tick (see
        // Outcome), so the next tick logs in again.
        if (stepCounter_ <= kLoginTick) {
            if (stepCounter_ == kLoginTick)
                dispatcher_.Login(false); // flushes the ARP cache first
            ++stepCounter_;
        }
        break;
    case WPSPhase::AskLinkStatus:
        if (stepCounter_ == 0)
            dispatcher_.LinkStatusRequest();
        ++stepCounter_;
        break;
    default:
        break;
    }
    timerSendSet_->start();
}

void TWPSSteps::Outcome(int value) {
    if (phase_ == WPSPhase::SendConfiguration && value == 0) {
        phase_ = WPSPhase::Restart;
        stepCounter_ = 0;
    } else if (phase_ == WPSPhase::Restart && value == 0) {
        loginRetries_ = 0;
        phase_ = WPSPhase::WaitForRestart;
        stepCounter_ = 0;
    } else if (phase_ == WPSPhase::WaitForRestart) {
        // A failed login is retried at most kMaxLogins times (10 logins in all); a success or the
        // last failure moves on to the link status.
        if (value != 0 && loginRetries_ < kMaxLogins) {
            ++loginRetries_;
            stepCounter_ = kLoginTick;
        } else {
            phase_ = WPSPhase::AskLinkStatus;
            stepCounter_ = kStatusWait;
        }
    } else {
        timerSendSet_->stop();
        emit PressNext();
    }
}
