#include "protocol/dispatch/uformudp.h"

#include "protocol/ucppacket.h"
#include "protocol/urc4encry.h"
#include "protocol/uucp.h"
#include "settings/appsettings.h"
#include "settings/profile.h"
#include "settings/udebug.h"
#include "settings/uutility.h"

#include <algorithm>
#include <utility>

namespace {
// The run's estimate reads the same times.
constexpr int kLoginTimeout = kRequestTimes.loginMs;
constexpr int kDiscoverTimeout = kRequestTimes.discoverMs;
constexpr int kStatusTimeout = kRequestTimes.statusMs;
constexpr int kWPSPollMs = kRequestTimes.wpsPollMs;
constexpr int kWPSTagLimit = kRequestTimes.wpsPollLimit;
constexpr int kWPSTagAfterRestart = kRequestTimes.wpsPollsAfterRestart;
constexpr int kNoAnswer = 10; // ResponseWPSStatus's "no answer"
constexpr int kMaxCipherKey = 128;
} // namespace

TFormUDP::TFormUDP(TRunValues& run, ProtocolClock& clock, DatagramNetwork& network,
                   const platform::NetworkInfoSource& networkInfo, PasswordVault& vault,
                   DispatcherHooks hooks, QObject* parent)
    : QObject(parent), run_(run), clock_(clock), network_(network), networkInfo_(networkInfo),
      passwords_(vault), hooks_(std::move(hooks)),
      address_(&networkInfo, hooks_.showMessage, hooks_.flushArp),
      progress_(new TConfigSession(clock, *this, run, {}, this)), timerWPS_(clock.createTimer(this)) {
    timerWPS_->setInterval(kWPSPollMs);
    connect(timerWPS_, &ProtocolTimer::timeout, this, &TFormUDP::TimerWPSTimer);
    connect(progress_, &TConfigSession::Finished, this, &TFormUDP::RunEnded);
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
    run_.LoginPassword = passwords_.ReadRemembered();
    run_.LocalMAC = address_.FindLocalMAC();
}

TUCP& TFormUDP::EnsureEngine() {
    if (!engine_) {
        engine_ = new TUCP(run_, clock_, network_, networkInfo_, this);
        engine_->SetConsole([this](const QString& line) { LogLine(line); });
        connect(engine_, &TUCP::taskDone, this, &TFormUDP::OnTaskDone);
        connect(engine_, &TUCP::linkStatusAnswered, this, &TFormUDP::OnLinkStatus);
        connect(engine_, &TUCP::passwordToRemember, this, &TFormUDP::KeepRememberedPassword);
        connect(engine_, &TUCP::passwordStaged, this, &TFormUDP::KeepStagedPassword);
        connect(engine_, &TUCP::anotherAdapterAnswered, this, [this](const MacAddress& other) {
            LogPrint("TFormUDP: another adapter answered the login too: %s", FormatMAC(other.data()));
            emit AnotherAdapterAnswered(other);
        });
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

bool TFormUDP::DiscoveryOverflowed() const {
    return engine_ && engine_->APDevListOverflowed();
}

// ---- Progress runs -------------------------------------------------------------------------

// The caller's continuation never runs inside the handler of the answer that ended the run.
void TFormUDP::Deliver(QObject* context, std::function<void()> call) {
    ++deliveries_;
    clock_.singleShot(0, this, [this, guard = QPointer<QObject>(context), call = std::move(call)] {
        --deliveries_;
        if (guard)
            call();
    });
}

bool TFormUDP::Busy() const {
    return progress_->IsRunning() || login_.has_value() || deliveries_ > 0;
}

// Refused while busy: between a run's end and its result's delivery the run's owner may still
// go on (the login procedure's next password, the 64-bit keys), and no one may start a run there.
bool TFormUDP::RunProgressTask(SessionStep first, QObject* context, RunDone done) {
    return !Busy() && StartRun(first, context, std::move(done));
}

bool TFormUDP::StartRun(SessionStep first, QObject* context, RunDone done, TConfigSession::Meter meter) {
    if (progress_->IsRunning())
        return false;
    runDone_ = std::move(done);
    runContext_ = context;
    progress_->Start(first, meter);
    return true;
}

void TFormUDP::RunEnded(TaskResult result) {
    RunDone done = std::exchange(runDone_, nullptr);
    if (done)
        Deliver(runContext_, [done = std::move(done), result] { done(result); });
}

// A run whose caller hears only whether it went through by `wentThrough`; false when refused.
void TFormUDP::RunForVerdict(SessionStep first, QObject* context, Done done,
                             bool (*wentThrough)(TaskResult)) {
    if (!RunProgressTask(first, context,
                         [done, wentThrough](TaskResult result) { done(wentThrough(result)); }))
        Deliver(context, [done = std::move(done)] { done(false); });
}

namespace {
bool succeeded(TaskResult result) {
    return result == TaskResult::Success;
}
bool ended(TaskResult) {
    return true;
}
} // namespace

void TFormUDP::RunWirelessSet(QObject* context, Done done) {
    RunForVerdict(SessionStep::Configure, context, std::move(done), succeeded);
}

void TFormUDP::RunConfiguration(bool wep64Fallback, QObject* context, RunDone done,
                                std::function<void()> tryingWEP64) {
    const auto retry = [this, wep64Fallback, context, done, tryingWEP64](TaskResult first) {
        if (first != TaskResult::Success || !wep64Fallback ||
            run_.LinkStatus.State != CodeOf(LinkState::NotConnected))
            return done(first);
        if (tryingWEP64)
            tryingWEP64();
        UseWEPPassphrase(run_.WirelessProfile, SecurityCode::WEP64);
        if (!StartRun(SessionStep::Configure, context, done, TConfigSession::Meter::FollowsLast))
            done(TaskResult::Failed);
    };
    // The 64-bit pass goes on with the first pass's meter, which is full only after the last pass.
    const bool mayBeFollowed = wep64Fallback && IsWEPSecurity(run_.WirelessProfile.Security);
    if (Busy() ||
        !StartRun(SessionStep::Configure, context, retry,
                  mayBeFollowed ? TConfigSession::Meter::MayBeFollowed : TConfigSession::Meter::Own))
        Deliver(context, [done = std::move(done)] { done(TaskResult::Failed); });
}

void TFormUDP::RunDiscovery(QObject* context, Done done) {
    RunForVerdict(SessionStep::Discover, context, std::move(done), succeeded);
}

void TFormUDP::RunWPSWait(QObject* context, Done done) {
    RunForVerdict(SessionStep::WaitForWPS, context, std::move(done), ended);
}

// The passwords worth one silent attempt before the user is asked: the one in use (at start the
// remembered one), the staged one, the factory password; each once, then the first once more: a
// slow adapter's answer to the last attempt arrives during it, and is read under its own key.
QList<TFormUDP::PasswordAttempt> TFormUDP::PasswordsToTry() const {
    QList<PasswordAttempt> attempts{{run_.LoginPassword, LoginSource::InUse}};
    if (tryStoredPasswords_)
        AddStoredPasswords(attempts);
    attempts.append(attempts.first());
    return attempts;
}

void TFormUDP::AddStoredPasswords(QList<PasswordAttempt>& attempts) const {
    const auto add = [&attempts](const QString& password, LoginSource source) {
        const bool tried =
            std::any_of(attempts.cbegin(), attempts.cend(),
                        [&password](const PasswordAttempt& a) { return a.password == password; });
        if (!tried)
            attempts.append({password, source});
    };
    if (const std::optional<StagedPassword> staged = passwords_.ReadStaged())
        add(staged->password, LoginSource::Staged);
    add(AppSettings.FactoryPassword, LoginSource::Factory);
}

void TFormUDP::EnsureLoggedIn(std::optional<MacAddress> mac, QObject* context, Done done) {
    const bool refused = !loggedIn_ && (Busy() || (hooks_.loginDialogShowing && hooks_.loginDialogShowing()));
    if (loggedIn_ || refused) {
        Deliver(context, [done = std::move(done), ok = !refused] { done(ok); });
        return;
    }
    run_.TargetMAC = mac.value_or(kAnyMAC);
    login_ = LoginProcedure{};
    login_->context = context;
    login_->done = std::move(done);
    BeginLoginRound();
}

// One silent login run per password, the first that answers wins.
void TFormUDP::BeginLoginRound() {
    login_->attempts = PasswordsToTry();
    login_->next = 0;
    login_->typed = false;
    login_->inUse = run_.LoginPassword;
    TryLoginAttempt();
}

void TFormUDP::TryLoginAttempt() {
    run_.LoginPassword = login_->attempts[login_->next].password;
    if (!StartRun(SessionStep::Login, this, [this](TaskResult r) { LoginAttemptEnded(r); }))
        EndLogin(false);
}

void TFormUDP::LoginAttemptEnded(TaskResult result) {
    if (result == TaskResult::Success) {
        // A slow adapter's answer may be to an earlier attempt: the engine names its password.
        const auto answered =
            std::find_if(login_->attempts.cbegin(), login_->attempts.cend(),
                         [this](const PasswordAttempt& a) { return a.password == run_.LoginPassword; });
        lastLoginSource_ =
            (answered != login_->attempts.cend() ? *answered : login_->attempts[login_->next]).source;
        loggedIn_ = true;
        return EndLogin(true);
    }
    if (!login_->typed) {
        if (result == TaskResult::NoAnswer && ++login_->next < login_->attempts.size())
            return TryLoginAttempt();
        // None answered: the password in use stays as it was, so that the prompt shows it.
        run_.LoginPassword = login_->inUse;
    }
    if (result == TaskResult::Refused) {
        if (hooks_.showWarning)
            hooks_.showWarning(WarningKind::PasswordRefused);
        return EndLogin(false);
    }
    LoginFailed();
}

// No answer: the user is asked for a password once, then whether to look again.
void TFormUDP::LoginFailed() {
    if (login_->firstRound) {
        login_->firstRound = false;
        const std::optional<QString> entered =
            hooks_.promptPassword ? hooks_.promptPassword(run_.LoginPassword) : std::nullopt;
        if (!entered)
            return EndLogin(false);
        run_.LoginPassword = *entered;
        login_->attempts = {{*entered, LoginSource::Typed}};
        login_->next = 0;
        login_->typed = true;
        return TryLoginAttempt();
    }
    if (!hooks_.showWarning || hooks_.showWarning(WarningKind::NoAdapter) != WarningAnswer::Continue)
        return EndLogin(false);
    login_->firstRound = true;
    BeginLoginRound();
}

void TFormUDP::EndLogin(bool ok) {
    LoginProcedure ended = std::move(*login_);
    login_.reset();
    Deliver(ended.context, [done = std::move(ended.done), ok] { done(ok); });
}

// ---- Outcomes ------------------------------------------------------------------------------

void TFormUDP::PostMain(std::function<void()> emission) {
    clock_.singleShot(0, this, std::move(emission));
}

void TFormUDP::PostTaskDone(TaskId task, TaskResult result) {
    PostMain([this, task, result] { emit TaskDone(task, result); });
}

// The record as it is now: a later answer must not change what this outcome reports.
void TFormUDP::PostLinkStatus() {
    PostMain([this, status = run_.LinkStatus] { emit LinkStatusReported(status); });
}

bool TFormUDP::RunningAnotherStep(SessionStep step) const {
    return progress_->IsRunning() && progress_->Step() != step;
}

void TFormUDP::EndOrPost(TaskId task, TaskResult result) {
    if (progress_->IsRunning())
        progress_->EndTask(result);
    else
        PostTaskDone(task, result);
}

// Runs from the event loop, never inside the engine's answer handling: the credential store may
// wait for its service.
void TFormUDP::KeepRememberedPassword(const std::optional<QString>& password) {
    if (password)
        passwords_.WriteRemembered(*password);
    else
        passwords_.ForgetRemembered();
}

void TFormUDP::KeepStagedPassword(const StagedPassword& staged) {
    passwords_.WriteStaged(staged);
}

// A login shows which password the adapter has in effect, not what it still holds staged: a
// login with the staged password settles it (it becomes the remembered one when the user chose
// to remember it, and is no longer staged); a login with any other password leaves it staged,
// since the adapter applies it at its next restart. A later accepted password change replaces it.
void TFormUDP::SettleStagedPassword(const QString& working) {
    const std::optional<StagedPassword> staged = passwords_.ReadStaged();
    if (!staged || staged->password != working)
        return;
    LogPrint("TFormUDP: the staged password is in effect");
    if (staged->remember)
        passwords_.WriteRemembered(staged->password);
    passwords_.ForgetStaged();
}

void TFormUDP::OnLinkStatus(const LinkStatusRecord& status) {
    if (WPSTimerOn()) {
        ResponseWPSStatus(status.State);
    } else if (progress_->IsRunning()) {
        LogPrint("TFormUDP::WndProc UM_LINK_STATUS FormProgress->EndTask");
        progress_->EndTask(TaskResult::Success);
    } else {
        LogPrint("TFormUDP::WndProc UM_LINK_STATUS Application->MainFormHandle");
        PostLinkStatus();
    }
}

void TFormUDP::OnTaskDone(TaskId task, TaskResult result) {
    switch (task) {
    case TaskId::Login:
        LogPrint("TFormUDP::WndProc TASK_PROG_LOGIN");
        // Posted: the credential store may wait for its service, never inside an answer's handler.
        if (result == TaskResult::Success)
            PostMain([this, working = run_.LoginPassword] { SettleStagedPassword(working); });
        if (currentOperation_ == TASK_PROG_LOGIN)
            EndOrPost(task, result);
        break;
    case TaskId::Logout:
        LogPrint("TFormUDP::WndProc TASK_PROG_LOGOUT");
        if (result == TaskResult::Success)
            loggedIn_ = false;
        break;
    case TaskId::Reboot:
        LogPrint("TFormUDP::WndProc TASK_PROG_REBOOT");
        // A reboot sent just before a run (the re-login after a refused WPS) is not that run's
        // step: its answer would end the run before the adapter was logged in to again.
        if (currentOperation_ == TASK_PROG_REBOOT && !RunningAnotherStep(SessionStep::Reboot))
            EndOrPost(task, result);
        break;
    case TaskId::WirelessSet:
        LogPrint("TFormUDP::WndProc TASK_PROG_WL_SET");
        if (currentOperation_ == TASK_PROG_WL_SET)
            EndOrPost(task, result);
        break;
    case TaskId::DiscoverAP:
        LogPrint("TFormUDP::WndProc TASK_PROG_DISCAPDEV");
        if (currentOperation_ == TASK_PROG_DISCAPDEV && progress_->IsRunning())
            progress_->EndTask(result);
        break;
    case TaskId::GetStatus:
        run_.LinkStatus = {};
        if (WPSTimerOn())
            ResponseWPSStatus(kNoAnswer);
        else if (progress_->IsRunning())
            progress_->EndTask(TaskResult::Success);
        else
            PostLinkStatus();
        break;
    case TaskId::EnableWPS:
        LogPrint("TFormUDP::WndProc TASK_PROG_ENABLE_WPS");
        PostTaskDone(task, result);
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
        if (wpsRestartUnseen_ && status == CodeOf(LinkState::NotConnected)) {
            // Never seen in WPS, back without a link: that silence was a lost poll, no restart.
            LogLine(QStringLiteral("adapter answered without a link: still waiting for WPS"));
            wpsState_ = WPSState::Waiting;
            wpsRestartUnseen_ = false;
            return;
        }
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
