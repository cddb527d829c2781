#include "client.h"

#include "protocol/dispatch/mainrouting.h"
#include "protocol/dispatch/uformprogress.h"
#include "protocol/dispatch/uformudp.h"
#include "protocol/dispatch/wpssteps.h"
#include "protocol/ucpdefs.h"
#include "protocol/uucp.h"
#include "report.h"
#include "settings/appsettings.h"
#include "settings/profile.h"
#include "settings/udebug.h"
#include "settings/uutility.h"
#include "waiter.h"

#include <QJsonArray>

namespace {

constexpr int kAnswerLimitMs = 30 * 1000; // far beyond the engine's own time-outs and re-login
// The WPS watch gives up after about 283 s, the steps after it take about a minute more.
constexpr int kWpsLimitMs = 15 * 60 * 1000;

QString taskText(int task) {
    switch (task) {
    case TASK_PROG_LOGIN:
        return QStringLiteral("logging in");
    case TASK_PROG_REBOOT:
        return QStringLiteral("restarting the adapter");
    case TASK_PROG_WL_SET:
        return QStringLiteral("sending the configuration");
    case TASK_PROG_REBOOT_WAIT:
        return QStringLiteral("waiting for the adapter to come back");
    case TASK_PROG_DISCAPDEV:
        return QStringLiteral("looking for adapters");
    case TASK_PROG_GETSTATUS:
        return QStringLiteral("asking for the link status");
    case TASK_PROG_WPS_WAIT:
        return QStringLiteral("waiting for WPS");
    case TASK_PROG_RELOGIN:
        return QStringLiteral("logging in again");
    default:
        return QStringLiteral("task %1").arg(task);
    }
}

QString wpsPhaseText(WPSPhase phase) {
    switch (phase) {
    case WPSPhase::SendConfiguration:
        return QStringLiteral("sending the configuration");
    case WPSPhase::Restart:
        return QStringLiteral("restarting the adapter");
    case WPSPhase::WaitForRestart:
        return QStringLiteral("waiting for the adapter to come back");
    case WPSPhase::AskLinkStatus:
        return QStringLiteral("asking for the link status");
    default:
        return {};
    }
}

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

QString LinkProblem(int result) {
    return result == TASK_RESULT_NO_ANSWER ? QStringLiteral("the adapter did not answer after its restart")
                                           : QStringLiteral("the link did not come up");
}

} // namespace

UcpClient::UcpClient(TRunValues& run, ProtocolClock& clock, DatagramNetwork& network,
                     const platform::NetworkInfoSource& networkInfo, ModalRunner& runner, Waiter& waiter,
                     std::function<void()> flushArp, QObject* parent)
    : QObject(parent), run_(run), clock_(clock), waiter_(waiter) {
    DispatcherHooks hooks;
    hooks.flushArp = std::move(flushArp);
    // No one to ask: the first failed login ends the command.
    hooks.promptPassword = [](const QString&) -> std::optional<QString> { return std::nullopt; };
    hooks.loginDialogShowing = [] { return false; };
    hooks.showWarning = [this](int kind) {
        if (kind == 3)
            refused_ = true;
        return 0;
    };
    hooks.showMessage = [this](const QString& message) {
        if (diagnostic_)
            diagnostic_(message);
    };
    dispatcher_ = new TFormUDP(run_, clock, network, networkInfo, runner, std::move(hooks), this);
    connect(dispatcher_, &TFormUDP::TaskDone, this,
            [this](TaskId task, TaskResult result) { mainDone_[int(task)] = int(result); });
    routing_ = new TMainRouting(*dispatcher_, this);
    connect(&dispatcher_->Progress(), &TProgressChain::TaskChanged, this,
            [this](int task) { Step(taskText(task)); });
}

UcpClient::~UcpClient() = default;

void UcpClient::Prepare(const Secret& loginPassword, PasswordOrigin origin) {
    startMs_ = clock_.nowMs();
    run_.LoginPassword = loginPassword.reveal();
    origin_ = origin;
    dispatcher_->SetTryStoredPasswords(origin == PasswordOrigin::Stored);
    run_.LocalMAC = dispatcher_->AddressLookup().FindLocalMAC();
}

void UcpClient::Step(const QString& text) {
    if (progress_)
        progress_(QString::asprintf("[%6.1f s] ", double(clock_.nowMs() - startMs_) / 1000.0) + text);
}

CommandResult UcpClient::Failed(int result) const {
    return {result, {}, {}, {}};
}

void UcpClient::WatchEngine() {
    if (engineWatched_ || !dispatcher_->Engine())
        return;
    engineWatched_ = true;
    connect(dispatcher_->Engine(), &TUCP::posted, this, [this](int message, int wParam, int lParam) {
        if (message == UM_LINK_STATUS) {
            statusAnswered_ = true;
        } else if (message == UM_TASK_DONE) {
            engineDone_[wParam] = lParam;
            if (wParam == TASK_PROG_GETSTATUS)
                statusAnswered_ = false;
        }
    });
}

int UcpClient::LogIn(Target target) {
    refused_ = false;
    const bool loggedIn = dispatcher_->EnsureLoggedIn(target);
    WatchEngine();
    if (loggedIn) {
        LogPrint("ucp: logged in with %s", LoginSourceText());
        return TASK_RESULT_SUCCESS;
    }
    return refused_ ? TASK_RESULT_REFUSED : TASK_RESULT_NO_ANSWER;
}

// Which password worked, never the password.
QString UcpClient::LoginSourceText() const {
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
    if (DecidePasswordAfterLogin(run_) == AfterLogin::NewPassword || newPassword)
        run_.NewPassword = newPassword ? newPassword->reveal() : run_.LoginPassword;
    run_.RememberPassword = remember_;
}

int UcpClient::RunChain(const std::function<bool()>& run) {
    std::optional<int> result;
    const auto connection =
        connect(&dispatcher_->Progress(), &TProgressChain::Finished, this, [&result](int r) { result = r; });
    const bool succeeded = run();
    disconnect(connection);
    return result.value_or(succeeded ? TASK_RESULT_SUCCESS : TASK_RESULT_FAILED);
}

int UcpClient::WaitForMainOutcome(int operation) {
    waiter_.WaitUntil([this, operation] { return mainDone_.contains(operation); }, kAnswerLimitMs);
    return mainDone_.value(operation, TASK_RESULT_NO_ANSWER);
}

int UcpClient::LinkResult() const {
    if (run_.LinkStatus.State != 0)
        return TASK_RESULT_SUCCESS;
    return statusAnswered_.value_or(false) ? TASK_RESULT_FAILED : TASK_RESULT_NO_ANSWER;
}

// ---- Commands --------------------------------------------------------------------------------

CommandResult UcpClient::Discover(Target target) {
    dispatcher_->RunDiscovery();
    QList<APDeviceRecord> found;
    dispatcher_->CopyAPDevList(&found);
    QList<APDeviceRecord> adapters;
    for (const APDeviceRecord& adapter : std::as_const(found))
        if (!target || adapter.MAC == *target)
            adapters << adapter;
    QJsonArray list;
    for (const APDeviceRecord& adapter : std::as_const(adapters))
        list.append(AdapterJson(adapter));
    return {TASK_RESULT_SUCCESS, {{"adapters", list}}, AdaptersText(adapters), {}};
}

CommandResult UcpClient::Login(Target target) {
    if (const int result = LogIn(target))
        return Failed(result);
    LoginFacts facts;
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
    engineDone_.remove(TASK_PROG_SITE_LIST);
    Step(QStringLiteral("surveying for %1 s").arg(waitMs / 1000));
    dispatcher_->SiteSurvey();
    // Answers keep arriving after the first one has ended the request.
    waiter_.WaitFor(waitMs);
    waiter_.WaitUntil([this] { return engineDone_.contains(TASK_PROG_SITE_LIST); }, kAnswerLimitMs);
    QList<SiteRecord> sites;
    dispatcher_->CopySiteList(&sites);
    sites = StrongestFirst(sites);
    const int result =
        sites.isEmpty() ? engineDone_.value(TASK_PROG_SITE_LIST, TASK_RESULT_NO_ANSWER) : TASK_RESULT_SUCCESS;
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
    statusAnswered_.reset();
    int result = RunChain([this] { return dispatcher_->RunWirelessSet(); });
    if (result == TASK_RESULT_SUCCESS && request.wepFallback && run_.LinkStatus.State == 0) {
        // The passphrase's 128-bit keys did not bring the link up: the same passphrase as 64-bit.
        Step(QStringLiteral("the link stayed down: trying 64-bit keys"));
        LogPrint("ucp configure: try WEP64");
        const auto [ok, keys] = GenerateWEPKeys(run_.WirelessProfile.WEPPassphrase.toLatin1(), 1);
        run_.WirelessProfile.Security = 1;
        run_.WirelessProfile.WEPKey1 = keys.Keys[0];
        run_.WirelessProfile.WEPKey2 = keys.Keys[1];
        run_.WirelessProfile.WEPKey3 = keys.Keys[2];
        run_.WirelessProfile.WEPKey4 = keys.Keys[3];
        statusAnswered_.reset();
        result = RunChain([this] { return dispatcher_->RunWirelessSet(); });
    }
    QString problem;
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
    if (method == 1 && !pin)
        return {
            TASK_RESULT_FAILED, {}, {}, QStringLiteral("the adapter's WPS PIN is out of range; try wps pbc")};

    if (const int enabled = EnableWPS())
        return Failed(enabled);

    ResetProfile(run_.WirelessProfile);
    run_.WirelessProfile.WPSMethod = method;
    if (method == 1 && announce_)
        announce_(QStringLiteral("WPS PIN %1: enter it at the router now").arg(*pin));
    else if (announce_)
        announce_(QStringLiteral("press the WPS button on the router now"));

    dispatcher_->StartWPSWatch();
    TWPSSteps steps(clock_, *dispatcher_);
    // The page moves on to the link status after a refused configuration or restart too; the
    // command does not call that a success. Connected first, so it sees the phase it answers.
    int stepFailure = TASK_RESULT_SUCCESS;
    connect(routing_, &TMainRouting::WPSProgressOutcome, &steps, [&steps, &stepFailure](int value) {
        const bool sending =
            steps.Phase() == WPSPhase::SendConfiguration || steps.Phase() == WPSPhase::Restart;
        if (sending && value != TASK_RESULT_SUCCESS)
            stepFailure = value;
    });
    bool nextPressed = false;
    // Next leaves the progress page at once, as the window does.
    connect(&steps, &TWPSSteps::PressNext, &steps, [&nextPressed, this] {
        nextPressed = true;
        routing_->SetView(MainView::Other);
    });
    connect(routing_, &TMainRouting::WPSProgressOutcome, &steps, &TWPSSteps::Outcome);
    WPSState shownState = WPSState::Waiting;
    WPSPhase shownPhase = WPSPhase::Waiting;
    connect(&steps, &TWPSSteps::MeterStepped, &steps, [&, this] {
        if (const WPSState state = dispatcher_->WPSState(); state != shownState) {
            shownState = state;
            Step(wpsStateText(state));
        }
        if (const WPSPhase phase = steps.Phase(); phase != shownPhase) {
            shownPhase = phase;
            Step(wpsPhaseText(phase));
        }
    });
    Step(QStringLiteral("waiting for the adapter to enter WPS"));
    statusAnswered_.reset();
    routing_->SetView(MainView::WPSProgress);
    steps.EnterPage();
    waiter_.WaitUntil([&nextPressed] { return nextPressed; }, kWpsLimitMs);
    routing_->SetView(MainView::Other);
    if (!nextPressed || !steps.LeavePageForward()) {
        steps.LeavePageBack();
        return Failed(TASK_RESULT_NO_ANSWER);
    }

    const WPSState state = dispatcher_->WPSState();
    int result = TASK_RESULT_FAILED;
    QString problem;
    if (state != WPSState::Done) {
        problem = wpsStateText(state);
    } else if (stepFailure != TASK_RESULT_SUCCESS) {
        result = stepFailure;
    } else {
        result = LinkResult();
        if (result != TASK_RESULT_SUCCESS)
            problem = LinkProblem(result);
    }
    QJsonObject json{{"wps_state", int(state)}, {"link", LinkJson(run_.LinkStatus)}};
    if (method == 1)
        json.insert(QStringLiteral("pin"), *pin);
    return {result, json, wpsStateText(state) + QLatin1Char('\n') + LinkText(run_.LinkStatus), problem};
}

// The connect-method page's WPS button: 0 once the WPS pages may follow, else the failure.
int UcpClient::EnableWPS() {
    Step(QStringLiteral("starting WPS on the adapter"));
    bool showWPSProc = false;
    std::optional<int> relogin;
    routing_->SetView(MainView::ConnectMethod);
    const auto shown =
        connect(routing_, &TMainRouting::ShowWPSProc, this, [&showWPSProc] { showWPSProc = true; });
    const auto ended = connect(&dispatcher_->Progress(), &TProgressChain::Finished, this,
                               [&relogin](int r) { relogin = r; });
    mainDone_.remove(TASK_PROG_ENABLE_WPS);
    dispatcher_->EnableWPS();
    const int enabled = WaitForMainOutcome(TASK_PROG_ENABLE_WPS);
    disconnect(shown);
    disconnect(ended);
    routing_->SetView(MainView::Other);
    if (showWPSProc)
        return TASK_RESULT_SUCCESS;
    // Refused to start WPS, restarted and not logged in to again: the re-login's failure.
    return enabled == TASK_RESULT_FAILED ? relogin.value_or(TASK_RESULT_FAILED) : enabled;
}

CommandResult UcpClient::Reboot(Target target) {
    if (const int result = LogIn(target))
        return Failed(result);
    mainDone_.remove(TASK_PROG_REBOOT);
    Step(QStringLiteral("restarting the adapter"));
    dispatcher_->Reboot();
    const int result = WaitForMainOutcome(TASK_PROG_REBOOT);
    return {
        result, {}, result == TASK_RESULT_SUCCESS ? QStringLiteral("the adapter restarts\n") : QString(), {}};
}
