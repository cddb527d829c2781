/*
 * Runs the progress dialog's task chain on a one-second tick. Each tick sends the current task's
 * request once, with tick_ as the guard, and each answer comes back through EndTask. EndTask then
 * asks again, chains to the next task through Continue, or closes the run. The timer is stopped at
 * the start of every tick and restarted only while running_ holds, so a Close made during a tick
 * stays closed. The retry counters carry over from task to task within a run and are zeroed by
 * Close.
 */
#include "protocol/dispatch/uformprogress.h"

#include "protocol/dispatch/modalrun.h"
#include "settings/runvalues.h"
#include "settings/udebug.h"

namespace {
constexpr int kTickMs = 1000;
constexpr int kRebootWaitLoginTick = 20;
constexpr int kMaxRebootLogins = 9;  // further logins after the first, task 6
constexpr int kMaxRelogins = 60;     // further logins after the first, task 11
constexpr int kMaxStatusRetries = 3; // a WEP link is asked up to four more times
constexpr int kWaitTicks = -20;      // the next request goes out at the 21st tick
} // namespace

TProgressChain::TProgressChain(const TRunValues& run, ProtocolClock& clock, ProgressOperations& operations,
                               QObject* parent)
    : QObject(parent), run_(run), clock_(clock), operations_(operations),
      timerProgress_(clock.createTimer(this)) {
    timerProgress_->setInterval(kTickMs);
    connect(timerProgress_, &ProtocolTimer::timeout, this, &TProgressChain::TimerProgressTimer);
}

const char* TProgressChain::TitleFor(int task) {
    switch (task) {
    case TASK_PROG_LOGIN:
        return "ImgProgTitle1";
    case TASK_PROG_WL_SET:
    case TASK_PROG_WPS_WAIT:
    case TASK_PROG_RELOGIN:
        return "ImgProgTitle2";
    case TASK_PROG_DISCAPDEV:
        return "ImgProgAPTitle1";
    default:
        return "";
    }
}

int TProgressChain::RunTask(int task, ModalRunner& runner) {
    Start(task);
    runner.Wait(*this);
    return result_;
}

void TProgressChain::Start(int task) {
    m_iTask = task;
    // Any nonzero result counts as failure in EndTask, so a run reports 1 unless Close sets
    // otherwise.
    result_ = 1;
    running_ = true;
    step_ = 0;
    tick_ = 0;
    emit TaskChanged(task);
    timerProgress_->start();
}

// The timer keeps running and step_ keeps counting, so the animation does not restart when one
// task chains into the next.
void TProgressChain::Continue(int task, int tick) {
    m_iTask = task;
    result_ = 1;
    tick_ = tick;
    emit TaskChanged(task);
}

void TProgressChain::Close(int result) {
    loginRetries_ = 0;
    statusRetries_ = 0;
    result_ = result;
    running_ = false;
    timerProgress_->stop();
    emit Finished(result);
}

void TProgressChain::TimerProgressTimer() {
    timerProgress_->stop();
    ++step_;
    emit Stepped(step_);
    switch (m_iTask) {
    case TASK_PROG_LOGIN:
        if (tick_ == 0) {
            tick_ = 1;
            operations_.StartLogin(true);
        }
        break;
    case TASK_PROG_REBOOT:
        if (tick_ == 0) {
            tick_ = 1;
            operations_.StartReboot();
        }
        break;
    case TASK_PROG_WL_SET:
        if (tick_ == 0) {
            tick_ = 1;
            operations_.StartWirelessSet();
        }
        break;
    case TASK_PROG_REBOOT_WAIT:
        // Ticks 0 to 19 only count. At tick 20 the login goes out and tick_ moves to 21, after
        // which nothing is sent until a failed answer puts tick_ back to 20.
        if (tick_ <= kRebootWaitLoginTick) {
            if (tick_ == kRebootWaitLoginTick)
                operations_.StartLogin(false);
            ++tick_;
        }
        break;
    case TASK_PROG_DISCAPDEV:
        if (tick_ == 0) {
            tick_ = 1;
            operations_.StartDiscover();
        }
        break;
    case TASK_PROG_GETSTATUS:
        // tick_ grows on every tick after the request, so the request is never sent twice unless
        // EndTask sets tick_ negative again.
        if (tick_ == 0)
            operations_.StartLinkStatus();
        ++tick_;
        break;
    case TASK_PROG_WPS_WAIT:
        if (operations_.CurrentWPSState() == WPSState::Done) {
            // With tick 0 the wireless settings go out on the next tick.
            Continue(TASK_PROG_WL_SET, 0);
        } else if (operations_.CurrentWPSState() == WPSState::Failed) {
            EndTask(1);
            return;
        }
        break;
    case TASK_PROG_RELOGIN:
        if (tick_ == 0) {
            tick_ = 1;
            operations_.StartLogin(false);
        }
        break;
    default:
        break;
    }
    if (running_)
        timerProgress_->start();
}

void TProgressChain::EndTask(int r) {
    LogPrint("TFormProgress::EndTask %d %d", m_iTask, r);
    if (!running_)
        return; // an outcome after the run closed has nothing to end
    const bool wep = run_.WirelessProfile.Security == 1 || run_.WirelessProfile.Security == 2;
    switch (m_iTask) {
    case TASK_PROG_REBOOT:
        if (r == 0) {
            loginRetries_ = 0;
            Continue(TASK_PROG_REBOOT_WAIT, 0);
            return;
        }
        break;
    case TASK_PROG_WL_SET:
        if (r == 0) {
            Continue(TASK_PROG_REBOOT, 0);
            return;
        }
        break;
    case TASK_PROG_REBOOT_WAIT:
        // Setting tick_ to 20 makes the next tick log in again. After the tenth failure, or after
        // any success, the chain goes on to the link status all the same.
        if (r != 0 && loginRetries_ < kMaxRebootLogins) {
            ++loginRetries_;
            tick_ = kRebootWaitLoginTick;
            return;
        }
        LogPrint("**m_iTask = TASK_PROG_GETSTATUS**");
        statusRetries_ = 0;
        Continue(TASK_PROG_GETSTATUS, kWaitTicks);
        return;
    case TASK_PROG_GETSTATUS:
        // The test allows statusRetries_ values 0 to 3. A successful answer with link state 0 on a
        // WEP profile therefore waits another 21 ticks, up to four times.
        if (r == 0 && run_.LinkStatus.State == 0 && wep && statusRetries_ <= kMaxStatusRetries) {
            ++statusRetries_;
            tick_ = kWaitTicks;
            return;
        }
        break;
    case TASK_PROG_RELOGIN:
        if (r != 0 && loginRetries_ < kMaxRelogins) {
            ++loginRetries_;
            // Tick 0 makes the next tick send the login again.
            tick_ = 0;
            return;
        }
        break;
    default:
        break;
    }
    // Any outcome not handled above closes the whole run with that result. This includes the
    // login, discovery, WPS wait and the refused chain steps.
    Close(r);
}
