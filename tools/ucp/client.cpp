/*
 * Runs each ucp command against the TFormUDP dispatcher and the WPS session, turning their
 * signal-driven work into blocking calls. Each call waits on the Waiter until a flag or recorded
 * result appears or a time limit passes. The constructor fills the dispatcher's hooks for a run
 * with no user: password prompts return nothing, every warning is cancelled and a refused password
 * is noted. Prepare must run first to set the start time and the login password. Every command
 * except Discover logs in through LogIn, starts one request, and reads its outcome from state that
 * signal handlers fill (mainDone_, engineDone_, statusAnswered_) before returning a CommandResult.
 */
#include "client.h"

#include "protocol/dispatch/configsession.h"
#include "protocol/dispatch/mainrouting.h"
#include "protocol/dispatch/uformudp.h"
#include "protocol/dispatch/wpssession.h"
#include "protocol/ucpdefs.h"
#include "protocol/uucp.h"
#include "report.h"
#include "settings/appsettings.h"
#include "settings/profile.h"
#include "settings/profilecodes.h"
#include "settings/udebug.h"
#include "settings/uutility.h"
#include "waiter.h"

#include <QJsonArray>

namespace {

// Limit for a single answer or task outcome; a wait that runs out is read as no answer.
constexpr int kAnswerLimitMs = 30 * 1000; // far beyond the engine's own time-outs and re-login
// The WPS watch gives up after about 283 s, the steps after it take about a minute more.
constexpr int kWpsLimitMs = 15 * 60 * 1000;
// A run always ends by its own rules (a configuration with its restart takes about two minutes);
// this only keeps a stuck run from holding the command for ever.
constexpr int kRunLimitMs = 30 * 60 * 1000;

// Progress wording for each session step; End gives an empty text.
QString stepText(SessionStep step) {
    switch (step) {
    case SessionStep::Login:
        return QStringLiteral("logging in");
    case SessionStep::Reboot:
        return QStringLiteral("restarting the adapter");
    case SessionStep::Configure:
        return QStringLiteral("sending the configuration");
    case SessionStep::WaitForRestart:
        return QStringLiteral("waiting for the adapter to come back");
    case SessionStep::Discover:
        return QStringLiteral("looking for adapters");
    case SessionStep::LinkStatus:
        return QStringLiteral("asking for the link status");
    case SessionStep::WaitForWPS:
        return QStringLiteral("waiting for WPS");
    case SessionStep::Relogin:
        return QStringLiteral("logging in again");
    case SessionStep::End:
        break;
    }
    return {};
}

// Only the states after WPS begins have wording; any other state gives an empty text.
QString wpsStateText(WPSState state) {
    switch (state) {
    case WPSState::Entered:
        return QStringLiteral("the adapter is performing WPS");
    case WPSState::Restarting:
        return QStringLiteral("the adapter restarts after WPS");
    case WPSState::Done:
        return QStringLiteral("WPS done");
    case WPSState::Failed:
        return QStringLiteral("WPS failed or timed out");
    default:
        return {};
    }
}

// TASK_RESULT_NO_ANSWER means the adapter stayed silent after its restart; any other failure means
// it answered but the link is down.
QString LinkProblem(int result) {
    return result == TASK_RESULT_NO_ANSWER ? QStringLiteral("the adapter did not answer after its restart")
                                           : QStringLiteral("the link did not come up");
}

} // namespace

UcpClient::UcpClient(TRunValues& run, ProtocolClock& clock, DatagramNetwork& network,
                     const platform::NetworkInfoSource& networkInfo, PasswordVault& vault, Waiter& waiter,
                     std::function<void()> flushArp, QObject* parent)
    : QObject(parent), run_(run), clock_(clock), waiter_(waiter) {
    DispatcherHooks hooks;
    hooks.flushArp = std::move(flushArp);
    // No one to ask: the first failed login ends the command.
    hooks.promptPassword = [](const QString&) -> std::optional<QString> { return std::nullopt; };
    hooks.loginDialogShowing = [] { return false; };
    // A refused password is noted so that LogIn reports TASK_RESULT_REFUSED rather than no answer;
    // every warning is answered Cancel.
    hooks.showWarning = [this](WarningKind kind) {
        if (kind == WarningKind::PasswordRefused)
            refused_ = true;
        return WarningAnswer::Cancel;
    };
    // Dispatcher messages reach the user only when a diagnostic callback is set.
    hooks.showMessage = [this](const QString& message) {
        if (diagnostic_)
            diagnostic_(message);
    };
    dispatcher_ = new TFormUDP(run_, clock, network, networkInfo, vault, std::move(hooks), this);
    // Main-window task outcomes are kept by task number and read by WaitForMainOutcome, so a
    // callback that reuses a task must first remove its earlier entry.
    connect(dispatcher_, &TFormUDP::TaskDone, this,
            [this](TaskId task, TaskResult result) { mainDone_[int(task)] = int(result); });
    connect(dispatcher_, &TFormUDP::AnotherAdapterAnswered, this, &UcpClient::NameBothAdapters);
    // The WPS session shares the dispatcher and run values with the other commands.
    wps_ = new TWPSSession(clock, *dispatcher_, run_, this);
    // Every step change of the configuration session becomes a progress line.
    connect(&dispatcher_->Progress(), &TConfigSession::StepChanged, this,
            [this](SessionStep step) { Step(stepText(step)); });
}

UcpClient::~UcpClient() = default;

// Must run before any command: it starts the clock that Step measures from and places the login
// password in the run values. Stored passwords are tried only when the password itself came from
// the store.
void UcpClient::Prepare(const Secret& loginPassword, PasswordOrigin origin) {
    startMs_ = clock_.nowMs();
    run_.LoginPassword = loginPassword.reveal();
    origin_ = origin;
    dispatcher_->SetTryStoredPasswords(origin == PasswordOrigin::Stored);
    run_.LocalMAC = dispatcher_->AddressLookup().FindLocalMAC();
}

// Prefixes the time since Prepare: 12345 ms gives "[  12.3 s] logging in". Nothing is printed
// without a progress callback.
void UcpClient::Step(const QString& text) {
    if (progress_)
        progress_(QString::asprintf("[%6.1f s] ", double(clock_.nowMs() - startMs_) / 1000.0) + text);
}

// A failure carries only its code, with no JSON, text or problem.
CommandResult UcpClient::Failed(int result) const {
    return {result, {}, {}, {}};
}

// The engine may not exist before a login, so this runs after each login attempt and connects only
// once, when the engine is there.
void UcpClient::WatchEngine() {
    if (engineWatched_ || !dispatcher_->Engine())
        return;
    engineWatched_ = true;
    // statusAnswered_ has three states. It is unset while waiting, true once a link-status answer
    // arrives, and false whenever the GetStatus task ends. Whichever of the last two comes first
    // ends the wait in Status.
    connect(dispatcher_->Engine(), &TUCP::linkStatusAnswered, this, [this] { statusAnswered_ = true; });
    connect(dispatcher_->Engine(), &TUCP::taskDone, this, [this](TaskId task, TaskResult result) {
        engineDone_[task] = result;
        if (task == TaskId::GetStatus)
            statusAnswered_ = false;
    });
}

// The start call receives a callback that stores the result; the wait lasts up to kRunLimitMs.
// nullopt means the callback did not come in time, and each caller maps that to its own failure.
template <typename Result, typename Start> std::optional<Result> UcpClient::Await(Start start) {
    std::optional<Result> result;
    start([&result](Result r) { result = r; });
    waiter_.WaitUntil([&result] { return result.has_value(); }, kRunLimitMs);
    return result;
}

// Callers treat any non-zero value as a failure and pass it on. refused_ is cleared first so that
// only this login's refusal counts.
int UcpClient::LogIn(Target target) {
    refused_ = false;
    const bool loggedIn =
        Await<bool>([&](auto done) { dispatcher_->EnsureLoggedIn(target, this, done); }).value_or(false);
    WatchEngine();
    if (loggedIn) {
        LogPrint("ucp: logged in with %s", LoginSourceText());
        return TASK_RESULT_SUCCESS;
    }
    return refused_ ? TASK_RESULT_REFUSED : TASK_RESULT_NO_ANSWER;
}

// Which password worked, never the password.
QString UcpClient::LoginSourceText() const {
    // Staged and factory logins are named from the dispatcher. A typed or in-use password is named
    // by its origin, and a remembered one equal to the factory password is called the factory
    // password.
    switch (dispatcher_->LastLoginSource()) {
    case TFormUDP::LoginSource::Staged:
        return QStringLiteral("the staged password");
    case TFormUDP::LoginSource::Factory:
        return QStringLiteral("the factory password");
    case TFormUDP::LoginSource::Typed:
    case TFormUDP::LoginSource::InUse:
        break;
    }
    if (origin_ == PasswordOrigin::Given)
        return QStringLiteral("the given password");
    return run_.LoginPassword == AppSettings.FactoryPassword ? QStringLiteral("the factory password")
                                                             : QStringLiteral("the remembered password");
}

// As the main window does after the login, with the new-password page's answer; a new password
// given without the factory password in use is sent all the same.
void UcpClient::SetPasswords(const std::optional<Secret>& newPassword) {
    // A new password is set when the login rules ask for one or whenever one was given. When the
    // rules ask and none was given, the login password is sent again as the new one.
    if (DecidePasswordAfterLogin(run_) == AfterLogin::NewPassword || newPassword)
        run_.NewPassword = newPassword ? newPassword->reveal() : run_.LoginPassword;
    run_.RememberPassword = remember_;
}

// Waits up to kAnswerLimitMs for TaskDone on this operation; no entry by then reads as no answer.
int UcpClient::WaitForMainOutcome(int operation) {
    waiter_.WaitUntil([this, operation] { return mainDone_.contains(operation); }, kAnswerLimitMs);
    return mainDone_.value(operation, TASK_RESULT_NO_ANSWER);
}

// Any state other than NotConnected counts as up. A down link with a status answer is a failure; a
// down link without one, unset or false, is no answer.
int UcpClient::LinkResult() const {
    if (run_.LinkStatus.State != CodeOf(LinkState::NotConnected))
        return TASK_RESULT_SUCCESS;
    return statusAnswered_.value_or(false) ? TASK_RESULT_FAILED : TASK_RESULT_NO_ANSWER;
}

// ---- Commands --------------------------------------------------------------------------------

// Which adapter this run talks to is chosen by whichever answered first: the user is told.
void UcpClient::NameBothAdapters(const MacAddress& other) {
    // Nothing is reported without a diagnostic callback or an engine, because the message names
    // the engine's peer.
    if (!diagnostic_ || !dispatcher_->Engine())
        return;
    diagnostic_(
        QStringLiteral("ucp: another adapter answered too (%1); this run talks to %2: name the one you "
                       "mean with --target MAC")
            .arg(FormatMAC(other.data()), FormatMAC(dispatcher_->Engine()->PeerMAC().data())));
}

CommandResult UcpClient::Discover(Target target) {
    run_.TargetMAC = target.value_or(kAnyMAC); // a flood that fills the list keeps this one
    // The discovery's own result is not used: whatever answered is copied out, even an empty list.
    Await<bool>([this](auto done) { dispatcher_->RunDiscovery(this, done); });
    QList<APDeviceRecord> found;
    dispatcher_->CopyAPDevList(&found);
    const bool overflowed = dispatcher_->DiscoveryOverflowed();
    if (overflowed && diagnostic_)
        diagnostic_(QStringLiteral("ucp: more than %1 adapters answered; the list is cut (name yours with "
                                   "--target MAC)")
                        .arg(TUCP::kMaxAPDevices));
    QList<APDeviceRecord> adapters;
    // With --target, only the matching adapter is kept, so a target that did not answer yields an
    // empty list and still succeeds.
    for (const APDeviceRecord& adapter : std::as_const(found))
        if (!target || adapter.MAC == *target)
            adapters << adapter;
    QJsonArray list;
    for (const APDeviceRecord& adapter : std::as_const(adapters))
        list.append(AdapterJson(adapter));
    QJsonObject json{{"adapters", list}};
    // The overflow mark appears only when the list was cut.
    if (overflowed)
        json.insert(QStringLiteral("overflowed"), true);
    return {TASK_RESULT_SUCCESS, json, AdaptersText(adapters), {}};
}

CommandResult UcpClient::Login(Target target) {
    if (const int result = LogIn(target))
        return Failed(result);
    LoginFacts facts;
    // Reached only after LogIn returned success.
    facts.mac = dispatcher_->Engine()->PeerMAC();
    facts.port = dispatcher_->Engine()->PeerPort();
    facts.wpsPin = run_.WPSPin;
    facts.channels24 = run_.Channels24;
    facts.channels5 = run_.Channels5;
    return {TASK_RESULT_SUCCESS, LoginJson(facts), LoginText(facts), {}};
}

CommandResult UcpClient::Survey(Target target, int waitMs) {
    if (const int result = LogIn(target))
        return Failed(result);
    // A SiteList outcome from an earlier request would end the wait below at once, so it is
    // removed first.
    engineDone_.remove(TaskId::SiteList);
    Step(QStringLiteral("surveying for %1 s").arg(waitMs / 1000));
    dispatcher_->SiteSurvey();
    // Answers keep arriving after the first one has ended the request.
    waiter_.WaitFor(waitMs);
    // After the fixed wait, allows up to kAnswerLimitMs more for the request to end.
    waiter_.WaitUntil([this] { return engineDone_.contains(TaskId::SiteList); }, kAnswerLimitMs);
    QList<SiteRecord> sites;
    dispatcher_->CopySiteList(&sites);
    sites = StrongestFirst(sites);
    // Any network found counts as success, whatever the request ended with. An empty list reports
    // the request's result, or no answer if the request never ended.
    const int result = sites.isEmpty() ? int(engineDone_.value(TaskId::SiteList, TaskResult::NoAnswer))
                                       : TASK_RESULT_SUCCESS;
    if (result != TASK_RESULT_SUCCESS)
        return Failed(result);
    QJsonArray list;
    for (const SiteRecord& site : std::as_const(sites))
        list.append(SiteJson(site));
    return {result, {{"networks", list}}, SurveyText(sites), {}};
}

CommandResult UcpClient::Status(Target target) {
    if (const int result = LogIn(target))
        return Failed(result);
    // Cleared so the wait sees only this request's outcome. A false outcome, where the task ended
    // without an answer, also fails as no answer.
    statusAnswered_.reset();
    dispatcher_->LinkStatusRequest();
    waiter_.WaitUntil([this] { return statusAnswered_.has_value(); }, kAnswerLimitMs);
    if (!statusAnswered_.value_or(false))
        return Failed(TASK_RESULT_NO_ANSWER);
    return {TASK_RESULT_SUCCESS, LinkJson(run_.LinkStatus), LinkText(run_.LinkStatus), {}};
}

CommandResult UcpClient::Configure(Target target, const ConfigureRequest& request,
                                   const std::optional<Secret>& newPassword) {
    run_.WirelessProfile = request.profile;
    if (const int result = LogIn(target))
        return Failed(result);
    SetPasswords(newPassword);
    // Cleared so LinkResult judges only status seen during this configuration.
    statusAnswered_.reset();
    // The 128-bit keys did not bring the link up: the same passphrase as 64-bit.
    const auto fallback = [this] {
        Step(QStringLiteral("the link stayed down: trying 64-bit keys"));
        LogPrint("ucp configure: try WEP64");
        // The 64-bit attempt gets its own status outcome rather than the one left by the 128-bit
        // attempt.
        statusAnswered_.reset();
    };
    // No callback within kRunLimitMs counts as Failed.
    int result = int(Await<TaskResult>([&](auto done) {
                         dispatcher_->RunConfiguration(request.wepFallback, this, done, fallback);
                     }).value_or(TaskResult::Failed));
    QString problem;
    // Even when the configuration was sent, the command fails if the link did not come up
    // afterwards.
    if (result == TASK_RESULT_SUCCESS) {
        result = LinkResult();
        if (result != TASK_RESULT_SUCCESS)
            problem = LinkProblem(result);
    }
    QJsonObject json{{"link", LinkJson(run_.LinkStatus)}};
    return {result, json, LinkText(run_.LinkStatus), problem};
}

CommandResult UcpClient::Wps(Target target, int method, const std::optional<Secret>& newPassword) {
    if (const int result = LogIn(target))
        return Failed(result);
    SetPasswords(newPassword);

    // No router takes a PIN of more than eight digits: WPS is not started with it.
    const std::optional<QString> pin = FormatWPSPin(run_.WPSPin);
    const bool byPin = method == CodeOf(WPSMethodCode::PIN);
    // The PIN is checked before EnableWPS, so an out-of-range PIN ends the command before WPS is
    // started.
    if (byPin && !pin)
        return {
            TASK_RESULT_FAILED, {}, {}, QStringLiteral("the adapter's WPS PIN is out of range; try wps pbc")};

    if (const int enabled = EnableWPS())
        return Failed(enabled);

    // The profile is reset and given only the chosen method.
    ResetProfile(run_.WirelessProfile);
    run_.WirelessProfile.WPSMethod = method;
    if (byPin && announce_)
        announce_(QStringLiteral("WPS PIN %1: enter it at the router now").arg(*pin));
    else if (announce_)
        announce_(QStringLiteral("press the WPS button on the router now"));

    dispatcher_->StartWPSWatch();
    TWPSSession& session = *wps_;
    bool ended = false;
    // Both connections capture locals by reference, and both are removed before any return below.
    const auto endedSeen = connect(&session, &TWPSSession::Ended, this, [&ended] { ended = true; });
    WPSState shownState = WPSState::Waiting;
    SessionStep shownStep = SessionStep::WaitForWPS;
    const auto progressSeen =
        connect(&session, &TWPSSession::Progressed, this, [&, this](SessionProgress progress) {
            // Lines are printed only on change, so repeated signals with the same state and step
            // add nothing.
            if (const WPSState state = dispatcher_->WPSState(); state != shownState) {
                shownState = state;
                Step(wpsStateText(state));
            }
            if (progress.step != shownStep) {
                shownStep = progress.step;
                Step(stepText(progress.step));
            }
        });
    Step(QStringLiteral("waiting for the adapter to enter WPS"));
    statusAnswered_.reset();
    session.Start();
    // kWpsLimitMs covers the watch and the steps after it.
    waiter_.WaitUntil([&ended] { return ended; }, kWpsLimitMs);
    disconnect(endedSeen);
    disconnect(progressSeen);
    // Ended: the page would press Next, which it may refuse.
    if (!ended || !session.Finish()) {
        // Timed out, or Finish refused: the session is abandoned and the command reports no
        // answer.
        session.GiveUp();
        return Failed(TASK_RESULT_NO_ANSWER);
    }

    // The page moves on to the link status after a refused configuration or restart too; the
    // command does not call that a success.
    const WPSResult ending = session.Result();
    const WPSState state = ending.state;
    int result = TASK_RESULT_FAILED;
    QString problem;
    // Three outcomes. If WPS did not finish, the command fails with the state as the problem. If
    // it finished but a later step failed, that step's code is returned without a problem text.
    // Otherwise the link decides.
    if (state != WPSState::Done) {
        problem = wpsStateText(state);
    } else if (ending.steps != TaskResult::Success) {
        result = int(ending.steps);
    } else {
        result = LinkResult();
        if (result != TASK_RESULT_SUCCESS)
            problem = LinkProblem(result);
    }
    QJsonObject json{{"wps_state", int(state)}, {"link", LinkJson(run_.LinkStatus)}};
    // The PIN appears in the JSON only for the PIN method.
    if (byPin)
        json.insert(QStringLiteral("pin"), *pin);
    return {result, json, wpsStateText(state) + QLatin1Char('\n') + LinkText(run_.LinkStatus), problem};
}

// The connect-method page's WPS button: 0 once the WPS pages may follow, else the failure.
int UcpClient::EnableWPS() {
    // Waits up to kAnswerLimitMs for EnableEnded; if none comes, the result is no answer.
    Step(QStringLiteral("starting WPS on the adapter"));
    std::optional<TaskResult> enabled;
    const auto seen =
        connect(wps_, &TWPSSession::EnableEnded, this, [&enabled](TaskResult result) { enabled = result; });
    wps_->Enable();
    waiter_.WaitUntil([&enabled] { return enabled.has_value(); }, kAnswerLimitMs);
    disconnect(seen);
    return int(enabled.value_or(TaskResult::NoAnswer));
}

CommandResult UcpClient::Reboot(Target target) {
    if (const int result = LogIn(target))
        return Failed(result);
    // A reboot outcome from an earlier request would be read at once, so it is removed first.
    mainDone_.remove(TASK_PROG_REBOOT);
    Step(QStringLiteral("restarting the adapter"));
    dispatcher_->Reboot();
    const int result = WaitForMainOutcome(TASK_PROG_REBOOT);
    // Text is given only on success; a failed reboot returns its code alone.
    return {
        result, {}, result == TASK_RESULT_SUCCESS ? QStringLiteral("the adapter restarts\n") : QString(), {}};
}
