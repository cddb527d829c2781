#include "protocol/dispatch/uformudp.h"

#include "protocol/dispatch/modalrun.h"
#include "protocol/ucppacket.h"
#include "protocol/urc4encry.h"
#include "protocol/uucp.h"
#include "settings/appsettings.h"
#include "settings/profile.h"
#include "settings/udebug.h"

#include <algorithm>

namespace {
constexpr int kLoginTimeout = 1500;
constexpr int kDiscoverTimeout = 3000;
constexpr int kStatusTimeout = 1000;
constexpr int kWPSPollMs = 3500;
constexpr int kWPSTagLimit = 80;
constexpr int kWPSTagAfterRestart = 60;
constexpr int kNoAnswer = 10; // ResponseWPSStatus's "no answer"
constexpr int kMaxCipherKey = 128;
} // namespace

void UseWEPPassphrase(TWirelessProfile& profile, SecurityCode wep) {
    const WEPKeySet keys = GenerateWEPKeys(profile.WEPPassphrase.toLatin1(), CodeOf(wep)).second;
    profile.Security = CodeOf(wep);
    profile.WEPKey1 = keys.Keys[0];
    profile.WEPKey2 = keys.Keys[1];
    profile.WEPKey3 = keys.Keys[2];
    profile.WEPKey4 = keys.Keys[3];
}

TFormUDP::TFormUDP(TRunValues& run, ProtocolClock& clock, DatagramNetwork& network,
                   const platform::NetworkInfoSource& networkInfo, ModalRunner& runner, DispatcherHooks hooks,
                   QObject* parent)
    : QObject(parent), run_(run), clock_(clock), network_(network), networkInfo_(networkInfo),
      runner_(runner), hooks_(std::move(hooks)), address_(&networkInfo, hooks_.showMessage, hooks_.flushArp),
      progress_(new TConfigSession(clock, *this, run, {}, this)), timerWPS_(clock.createTimer(this)) {
    timerWPS_->setInterval(kWPSPollMs);
    connect(timerWPS_, &ProtocolTimer::timeout, this, &TFormUDP::TimerWPSTimer);
}

TFormUDP::~TFormUDP() {
    if (timerWPS_->isActive())
        StopWPSWatch(WPSState::Waiting);
    if (engine_) {
        engine_->Logout(true, kLoginTimeout);
        delete engine_;
        engine_ = nullptr;
    }
}

void TFormUDP::Start() {
    run_.LoginPassword = ReadRememberedPassword();
    run_.LocalMAC = address_.FindLocalMAC();
}

TUCP& TFormUDP::EnsureEngine() {
    if (!engine_) {
        engine_ = new TUCP(run_, clock_, network_, networkInfo_, this);
        engine_->SetConsole([this](const QString& line) { LogLine(line); });
        connect(engine_, &TUCP::posted, this, &TFormUDP::WndProc);
        connect(engine_, &TUCP::passwordToRemember, this, &TFormUDP::KeepRememberedPassword);
        connect(engine_, &TUCP::passwordStaged, this, &TFormUDP::KeepStagedPassword);
    }
    return *engine_;
}

void TFormUDP::LogLine(const QString& text) {
    if (AppSettings.Debug && hooks_.consoleLine)
        hooks_.consoleLine(text);
    LogPrint("%s", text);
}

// ---- Operations ----------------------------------------------------------------------------

void TFormUDP::Login(bool forgetPeer) {
    currentOperation_ = TASK_PROG_LOGIN;
    address_.FlushArp();
    EnsureEngine().Login(true, kLoginTimeout, forgetPeer);
}

void TFormUDP::Logout() {
    currentOperation_ = TASK_PROG_LOGIN; // a logout answer must not end anything that waits
    if (engine_)
        engine_->Logout(true, kLoginTimeout);
    loggedIn_ = false;
}

void TFormUDP::Reboot() {
    currentOperation_ = TASK_PROG_REBOOT;
    if (engine_)
        engine_->Reboot(true, kLoginTimeout);
    loggedIn_ = false;
}

void TFormUDP::WirelessSet() {
    currentOperation_ = TASK_PROG_WL_SET;
    if (engine_)
        engine_->WirelessSet(true, kLoginTimeout);
}

void TFormUDP::SiteSurvey() {
    currentOperation_ = TASK_PROG_SITE_LIST;
    if (engine_)
        engine_->GetSiteList(true, kLoginTimeout);
}

void TFormUDP::Discover() {
    currentOperation_ = TASK_PROG_DISCAPDEV;
    address_.FlushArp();
    EnsureEngine().ScanAP(true, kDiscoverTimeout);
}

void TFormUDP::LinkStatusRequest() {
    currentOperation_ = TASK_PROG_GETSTATUS;
    if (engine_)
        engine_->GetLinkStatus(true, kStatusTimeout);
}

void TFormUDP::EnableWPS() {
    currentOperation_ = TASK_PROG_ENABLE_WPS;
    if (engine_)
        engine_->EnableWPS(true, kStatusTimeout);
}

int TFormUDP::CopySiteList(QList<SiteRecord>* list) const {
    return engine_ ? engine_->CopySiteList(list) : 0;
}

int TFormUDP::CopyAPDevList(QList<APDeviceRecord>* list) const {
    return engine_ ? engine_->CopyAPDevList(list) : 0;
}

// ---- Progress runs -------------------------------------------------------------------------

std::optional<TaskResult> TFormUDP::RunProgressTask(SessionStep first) {
    if (progress_->IsRunning())
        return std::nullopt;
    return progress_->RunTask(first, runner_);
}

bool TFormUDP::RunWirelessSet() {
    return RunProgressTask(SessionStep::Configure) == TaskResult::Success;
}

std::optional<TaskResult> TFormUDP::RunConfiguration(bool wep64Fallback) {
    const std::optional<TaskResult> first = RunProgressTask(SessionStep::Configure);
    if (first != TaskResult::Success || !wep64Fallback ||
        run_.LinkStatus.State != CodeOf(LinkState::NotConnected))
        return first;
    emit TryingWEP64();
    UseWEPPassphrase(run_.WirelessProfile, SecurityCode::WEP64);
    return RunProgressTask(SessionStep::Configure);
}

bool TFormUDP::RunDiscovery() {
    return RunProgressTask(SessionStep::Discover) == TaskResult::Success;
}

bool TFormUDP::RunRelogin() {
    return RunProgressTask(SessionStep::Relogin) == TaskResult::Success;
}

bool TFormUDP::RunWPSWait() {
    return RunProgressTask(SessionStep::WaitForWPS).has_value();
}

// The passwords worth one silent attempt before the user is asked: the one in use (at start the
// remembered one), the staged one, the factory password; each only once.
QList<TFormUDP::PasswordAttempt> TFormUDP::PasswordsToTry() const {
    QList<PasswordAttempt> attempts{{run_.LoginPassword, LoginSource::InUse}};
    if (!tryStoredPasswords_)
        return attempts;
    const auto add = [&attempts](const QString& password, LoginSource source) {
        const bool tried =
            std::any_of(attempts.cbegin(), attempts.cend(),
                        [&password](const PasswordAttempt& a) { return a.password == password; });
        if (!tried)
            attempts.append({password, source});
    };
    if (const std::optional<StagedPassword> staged = ReadStagedPassword())
        add(staged->password, LoginSource::Staged);
    add(AppSettings.FactoryPassword, LoginSource::Factory);
    return attempts;
}

// One login run per password; the result of the last one, the password in use left as it was
// when none answered (so that the prompt shows it).
std::optional<TaskResult> TFormUDP::TryPasswords(const QList<PasswordAttempt>& attempts) {
    const QString inUse = run_.LoginPassword;
    std::optional<TaskResult> result = TaskResult::NoAnswer;
    for (const PasswordAttempt& attempt : attempts) {
        run_.LoginPassword = attempt.password;
        result = RunProgressTask(SessionStep::Login);
        if (result == TaskResult::Success) {
            lastLoginSource_ = attempt.source;
            return result;
        }
        if (result != TaskResult::NoAnswer)
            break; // refused, or another run is going
    }
    run_.LoginPassword = inUse;
    return result;
}

bool TFormUDP::EnsureLoggedIn(std::optional<MacAddress> mac) {
    if (loggedIn_)
        return true;
    if (hooks_.loginDialogShowing && hooks_.loginDialogShowing())
        return false;
    run_.TargetMAC = mac.value_or(kAnyMAC);
    bool firstTry = true;
    bool typed = false;
    for (;;) {
        const std::optional<TaskResult> result =
            typed ? RunProgressTask(SessionStep::Login) : TryPasswords(PasswordsToTry());
        if (!result)
            return false;
        if (result == TaskResult::Success) {
            if (typed)
                lastLoginSource_ = LoginSource::Typed;
            loggedIn_ = true;
            return true;
        }
        if (result == TaskResult::Refused) {
            if (hooks_.showWarning)
                hooks_.showWarning(3);
            return false;
        }
        if (firstTry) {
            firstTry = false;
            const std::optional<QString> entered =
                hooks_.promptPassword ? hooks_.promptPassword(run_.LoginPassword) : std::nullopt;
            if (!entered)
                return false;
            run_.LoginPassword = *entered;
            typed = true;
        } else {
            if (!hooks_.showWarning || hooks_.showWarning(2) != 1)
                return false;
            firstTry = true;
            typed = false;
        }
    }
}

// ---- Outcomes ------------------------------------------------------------------------------

void TFormUDP::PostMain(std::function<void()> emission) {
    clock_.singleShot(0, this, std::move(emission));
}

void TFormUDP::PostTaskDone(int operation, int result) {
    PostMain(
        [this, task = TaskId(operation), outcome = TaskResult(result)] { emit TaskDone(task, outcome); });
}

// The record as it is now: a later answer must not change what this outcome reports.
void TFormUDP::PostLinkStatus() {
    PostMain([this, status = run_.LinkStatus] { emit LinkStatusReported(status); });
}

bool TFormUDP::RunningAnotherStep(SessionStep step) const {
    return progress_->IsRunning() && progress_->Step() != step;
}

void TFormUDP::EndOrPost(int operation, int result) {
    if (progress_->IsRunning())
        progress_->EndTask(TaskResult(result));
    else
        PostTaskDone(operation, result);
}

// Runs from the event loop, never inside the engine's answer handling: the credential store may
// wait for its service.
void TFormUDP::KeepRememberedPassword(const std::optional<QString>& password) {
    if (password)
        WriteRememberedPassword(*password);
    else
        ForgetRememberedPassword();
}

void TFormUDP::KeepStagedPassword(const StagedPassword& staged) {
    WriteStagedPassword(staged);
}

// A login shows which password the adapter has in effect, not what it still holds staged: a
// login with the staged password settles it (it becomes the remembered one when the user chose
// to remember it, and is no longer staged); a login with any other password leaves it staged,
// since the adapter applies it at its next restart. A later accepted password change replaces it.
void TFormUDP::SettleStagedPassword(const QString& working) {
    const std::optional<StagedPassword> staged = ReadStagedPassword();
    if (!staged || staged->password != working)
        return;
    LogPrint("TFormUDP: the staged password is in effect");
    if (staged->remember)
        WriteRememberedPassword(staged->password);
    ForgetStagedPassword();
}

void TFormUDP::WndProc(int message, int wParam, int lParam) {
    if (message == UM_LINK_STATUS) {
        if (WPSTimerOn()) {
            ResponseWPSStatus(wParam);
        } else if (progress_->IsRunning()) {
            LogPrint("TFormUDP::WndProc UM_LINK_STATUS FormProgress->EndTask");
            progress_->EndTask(TaskResult::Success);
        } else {
            LogPrint("TFormUDP::WndProc UM_LINK_STATUS Application->MainFormHandle");
            PostLinkStatus();
        }
        return;
    }
    if (message != UM_TASK_DONE)
        return;
    switch (wParam) {
    case TASK_PROG_LOGIN:
        LogPrint("TFormUDP::WndProc TASK_PROG_LOGIN");
        if (lParam == TASK_RESULT_SUCCESS)
            SettleStagedPassword(run_.LoginPassword);
        if (currentOperation_ == TASK_PROG_LOGIN)
            EndOrPost(TASK_PROG_LOGIN, lParam);
        break;
    case TASK_PROG_LOGOUT:
        LogPrint("TFormUDP::WndProc TASK_PROG_LOGOUT");
        if (lParam == 0)
            loggedIn_ = false;
        break;
    case TASK_PROG_REBOOT:
        LogPrint("TFormUDP::WndProc TASK_PROG_REBOOT");
        // A reboot sent just before a run (the re-login after a refused WPS) is not that run's
        // step: its answer would end the run before the adapter was logged in to again.
        if (currentOperation_ == TASK_PROG_REBOOT && !RunningAnotherStep(SessionStep::Reboot))
            EndOrPost(TASK_PROG_REBOOT, lParam);
        break;
    case TASK_PROG_WL_SET:
        LogPrint("TFormUDP::WndProc TASK_PROG_WL_SET");
        if (currentOperation_ == TASK_PROG_WL_SET)
            EndOrPost(TASK_PROG_WL_SET, lParam);
        break;
    case TASK_PROG_DISCAPDEV:
        LogPrint("TFormUDP::WndProc TASK_PROG_DISCAPDEV");
        if (currentOperation_ == TASK_PROG_DISCAPDEV && progress_->IsRunning())
            progress_->EndTask(TaskResult(lParam));
        break;
    case TASK_PROG_GETSTATUS:
        run_.LinkStatus = {};
        if (WPSTimerOn())
            ResponseWPSStatus(kNoAnswer);
        else if (progress_->IsRunning())
            progress_->EndTask(TaskResult::Success);
        else
            PostLinkStatus();
        break;
    case TASK_PROG_ENABLE_WPS:
        LogPrint("TFormUDP::WndProc TASK_PROG_ENABLE_WPS");
        PostTaskDone(TASK_PROG_ENABLE_WPS, lParam);
        break;
    default:
        break;
    }
}

// ---- WPS watch -----------------------------------------------------------------------------

bool TFormUDP::WPSTimerOn() const {
    return timerWPS_->isActive();
}

void TFormUDP::StartWPSWatch() {
    wpsTag_ = -1;
    wpsRestartUnseen_ = false;
    timerWPS_->start();
    wpsState_ = WPSState::Waiting;
}

void TFormUDP::ArmWPSTimeLimit() {
    if (wpsState_ != WPSState::Waiting)
        return;
    if (wpsTag_ < 0)
        wpsTag_ = 0;
    if (!timerWPS_->isActive())
        timerWPS_->start();
}

void TFormUDP::StopWPSWatch(::WPSState finalState) {
    wpsTag_ = -2;
    timerWPS_->stop();
    wpsState_ = finalState;
}

void TFormUDP::TimerWPSTimer() {
    if (wpsTag_ > kWPSTagLimit) {
        LogLine(QStringLiteral("adapter enter WPS timeout 1"));
        StopWPSWatch(WPSState::Failed);
        return;
    }
    if (wpsTag_ >= 0)
        ++wpsTag_;
    LinkStatusRequest();
}

void TFormUDP::ResponseWPSStatus(int status) {
    LogPrint("TFormUDP::ResponseWPSStatus %d", status);
    if (status == CodeOf(LinkState::InWPS)) {
        if (wpsState_ == WPSState::Waiting || wpsRestartUnseen_) {
            wpsRestartUnseen_ = false;
            LogLine(QStringLiteral("adapter enter WPS"));
            PostMain([this] { emit WPSEntered(); });
            wpsState_ = WPSState::Entered;
            wpsTag_ = 1;
        }
        return;
    }
    const bool answered = status != kNoAnswer;
    if (run_.WirelessProfile.WPSMethod == CodeOf(WPSMethodCode::PIN)) {
        if ((wpsState_ == WPSState::Waiting || wpsState_ == WPSState::Entered) && !answered) {
            LogLine(QStringLiteral("adapter enter WPS(PIN) reboot"));
            wpsState_ = WPSState::Restarting;
            wpsTag_ = kWPSTagAfterRestart;
        } else if (wpsState_ == WPSState::Restarting && answered) {
            LogLine(QStringLiteral("adapter enter WPS(PIN) done"));
            StopWPSWatch(WPSState::Done);
        }
        return;
    }
    if (wpsState_ == WPSState::Waiting && wpsTag_ >= 0 && !answered) {
        // A poll without an answer already includes a silent re-login: the adapter is away,
        // most likely restarting after a WPS whose reports were lost. The time limit stays.
        LogLine(QStringLiteral("adapter enter WPS reboot"));
        wpsState_ = WPSState::Restarting;
        wpsRestartUnseen_ = true;
    } else if (wpsState_ == WPSState::Entered) {
        if (!answered) {
            LogLine(QStringLiteral("adapter enter WPS reboot"));
            wpsState_ = WPSState::Restarting;
            wpsTag_ = kWPSTagAfterRestart;
        } else {
            LogLine(QStringLiteral("adapter enter WPS timeout 2"));
            StopWPSWatch(WPSState::Failed);
        }
    } else if (wpsState_ == WPSState::Restarting && answered) {
        LogLine(QStringLiteral("adapter enter WPS done"));
        StopWPSWatch(WPSState::Done);
    }
}

// ---- Debug console cipher buttons ----------------------------------------------------------

namespace {
QByteArray cipherKey(const QString& key) {
    return key.left(kMaxCipherKey).toLatin1();
}
} // namespace

QString TFormUDP::BtnEncryClick(const QString& key, const QString& text) {
    cipherBuffer_ = text.toLatin1();
    hasCipherBuffer_ = !cipherBuffer_.isEmpty();
    if (!hasCipherBuffer_)
        return QStringLiteral("<NULL>");
    Rc4Transform(cipherKey(key), ucp::DefaultCipherKey(), reinterpret_cast<uint8_t*>(cipherBuffer_.data()),
                 size_t(cipherBuffer_.size()));
    QString hex;
    for (const char byte : cipherBuffer_)
        hex += QString::asprintf("%02X ", uint8_t(byte));
    return hex;
}

QString TFormUDP::BtnDecryClick(const QString& key) {
    if (!hasCipherBuffer_)
        return QStringLiteral("<NULL>");
    Rc4Transform(cipherKey(key), ucp::DefaultCipherKey(), reinterpret_cast<uint8_t*>(cipherBuffer_.data()),
                 size_t(cipherBuffer_.size()));
    const QString text = QString::fromLatin1(cipherBuffer_);
    cipherBuffer_.clear();
    hasCipherBuffer_ = false;
    return text;
}
