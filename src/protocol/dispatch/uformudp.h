#pragma once
#include "platform/networkinfo.h"
#include "protocol/clock.h"
#include "protocol/datagram.h"
#include "protocol/dispatch/adapterrequests.h"
#include "protocol/dispatch/configsession.h"
#include "protocol/dispatch/warningkind.h"
#include "protocol/ucpdefs.h"
#include "protocol/uutladdress.h"
#include "settings/passwordvault.h"
#include "settings/profile.h"
#include "settings/profilecodes.h"
#include "settings/records.h"
#include "settings/runvalues.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class TUCP;

// What the user interface supplies: the login dialog, the warnings and the debug console.
// `ucp` and tests supply their own.
struct DispatcherHooks {
    // The login dialog, pre-filled with `current`; the typed password, or nothing on Cancel.
    std::function<std::optional<QString>(const QString& current)> promptPassword;
    // True while the login dialog is already showing.
    std::function<bool()> loginDialogShowing;
    // Warning dialog: NoAdapter (Continue looks again) or PasswordRefused.
    std::function<WarningAnswer(WarningKind kind)> showWarning;
    // Protocol lines for the debug console (only called while `Debug` is on).
    std::function<void(const QString&)> consoleLine;
    // Messages of the local adapter lookup (plain message box).
    std::function<void(const QString&)> showMessage;
    // Flushes the OS's ARP cache before a login or a discovery; tests replace it.
    std::function<void()> flushArp = platform::flushArpCache;
};

// The single door to the adapter: starts operations on the engine, routes every outcome to
// the running configuration session or to the main window, runs the WPS watch and the login
// procedure with its password prompt. Window-free; the wizard's hidden form and `ucp` wrap it.
// Runs never wait in place: each is started with a continuation that gets its result, posted, so
// no answer's handler is still on the stack when a caller shows a dialog or starts the next run.
class TFormUDP : public QObject, public ProgressOperations, public AdapterRequests {
    Q_OBJECT
public:
    // `run` and `vault` outlive the dispatcher; the engine and the configuration run share `run`.
    TFormUDP(TRunValues& run, ProtocolClock& clock, DatagramNetwork& network,
             const platform::NetworkInfoSource& networkInfo, PasswordVault& vault, DispatcherHooks hooks,
             QObject* parent = nullptr);
    ~TFormUDP() override;

    // Start-up: the remembered password and the computer's own MAC.
    void Start();

    // ---- Operations (each sets the current operation; those marked create the engine).
    void Login(bool forgetPeer); // creates
    void Logout();
    void Reboot();
    void WirelessSet();
    void SiteSurvey() override;
    void Discover(); // creates
    void LinkStatusRequest() override;
    void EnableWPS() override;

    int CopySiteList(QList<SiteRecord>* list) const override;
    int CopyAPDevList(QList<APDeviceRecord>* list) const override;
    // The last discovery heard more adapters than its list holds.
    bool DiscoveryOverflowed() const;

    // ---- Progress runs. Each continuation is called once, from the event loop, unless `context`
    // is gone by then.
    // Runs from `first` to the end; false (and no call) while busy.
    bool RunProgressTask(SessionStep first, QObject* context, RunDone done);
    void RunWirelessSet(QObject* context, Done done);
    // The configuration run (the 64-bit fallback as AdapterRequests says); the last run's result,
    // Failed when busy.
    void RunConfiguration(bool wep64Fallback, QObject* context, RunDone done,
                          std::function<void()> tryingWEP64 = {}) override;
    void RunDiscovery(QObject* context, Done done) override;
    // Done: the WPS wait ended (not refused for a run already going).
    void RunWPSWait(QObject* context, Done done);
    // Logs in with the password in use, then the staged one, then the factory password, then
    // asks the user (the login dialog, then the no-adapter warning). Already logged in: true at
    // once; otherwise refused (false) while busy.
    void EnsureLoggedIn(std::optional<MacAddress> mac, QObject* context, Done done);
    // A run or a login procedure is going, or its result is on its way to the caller.
    bool Busy() const;
    // Which password the last login procedure got in with.
    enum class LoginSource { InUse, Staged, Factory, Typed };
    LoginSource LastLoginSource() const { return lastLoginSource_; }
    // Off: only the password in use is tried (one the user named).
    void SetTryStoredPasswords(bool on) { tryStoredPasswords_ = on; }

    // ---- WPS watch.
    void StartWPSWatch() override;
    void ArmWPSTimeLimit() override;
    void StopWPSWatch(::WPSState finalState) override;
    void ResponseWPSStatus(int status);
    ::WPSState WPSState() const override { return wpsState_; }
    int WPSTag() const { return wpsTag_; }
    bool WPSTimerOn() const;

    // ---- State.
    bool LoggedIn() const { return loggedIn_; }
    int CurrentOperation() const { return currentOperation_; }
    TUCP* Engine() const { return engine_; }
    TRunValues& Run() const { return run_; }
    TConfigSession& Progress() { return *progress_; }
    TUtlAddress& AddressLookup() { return address_; }

    // The console's line: to the console when `Debug` is on, always to the log as a finished line.
    void LogLine(const QString& text);

    // Debug console cipher buttons: hex of `text` enciphered with `key`, then its decipherment.
    QString BtnEncryClick(const QString& key, const QString& text);
    QString BtnDecryClick(const QString& key);

    // The engine's outcomes (posted; public for the tests' tables of outcomes). Their log lines
    // keep the message handler's name, TFormUDP::WndProc.
    void OnTaskDone(TaskId task, TaskResult result);
    void OnLinkStatus(const LinkStatusRecord& status);

    // ProgressOperations
    void StartLogin(bool forgetPeer) override { Login(forgetPeer); }
    void StartReboot() override { Reboot(); }
    void StartWirelessSet() override { WirelessSet(); }
    void StartDiscover() override { Discover(); }
    void StartLinkStatus() override { LinkStatusRequest(); }
    ::WPSState CurrentWPSState() const override { return wpsState_; }

signals:
    // The outcomes for the main window, always posted: never from inside the call that caused them.
    void TaskDone(TaskId task, TaskResult result);
    // A link-status answer, or the cleared record when the adapter did not answer.
    void LinkStatusReported(LinkStatusRecord status);
    void WPSEntered();
    // A login for any adapter was answered by another one too (the one logged in to is the
    // engine's peer).
    void AnotherAdapterAnswered(MacAddress other);

private:
    TUCP& EnsureEngine();
    void PostMain(std::function<void()> emission);
    void PostTaskDone(TaskId task, TaskResult result);
    void PostLinkStatus();
    void EndOrPost(TaskId task, TaskResult result);
    bool RunningAnotherStep(SessionStep step) const;
    bool StartRun(SessionStep first, QObject* context, RunDone done,
                  TConfigSession::Meter meter = TConfigSession::Meter::Own);
    void RunForVerdict(SessionStep first, QObject* context, Done done, bool (*wentThrough)(TaskResult));
    void Deliver(QObject* context, std::function<void()> call);
    void RunEnded(TaskResult result);
    struct PasswordAttempt {
        QString password;
        LoginSource source;
    };
    QList<PasswordAttempt> PasswordsToTry() const;
    void AddStoredPasswords(QList<PasswordAttempt>& attempts) const;
    // The login procedure's state between its runs and its questions to the user.
    struct LoginProcedure {
        QList<PasswordAttempt> attempts;
        int next = 0;
        bool typed = false;
        bool firstRound = true;
        QString inUse; // the password in use before the silent attempts
        QPointer<QObject> context;
        Done done;
    };
    void BeginLoginRound();
    void TryLoginAttempt();
    void LoginAttemptEnded(TaskResult result);
    void LoginFailed();
    void EndLogin(bool ok);
    void KeepRememberedPassword(const std::optional<QString>& password);
    void KeepStagedPassword(const StagedPassword& staged);
    void SettleStagedPassword(const QString& working);
    void TimerWPSTimer();

    TRunValues& run_;
    ProtocolClock& clock_;
    DatagramNetwork& network_;
    const platform::NetworkInfoSource& networkInfo_;
    PasswordStore passwords_;
    DispatcherHooks hooks_;
    TUtlAddress address_;
    TUCP* engine_ = nullptr;
    TConfigSession* progress_;
    ProtocolTimer* timerWPS_;
    RunDone runDone_;
    QPointer<QObject> runContext_;
    int deliveries_ = 0; // continuations posted and not yet called
    std::optional<LoginProcedure> login_;
    bool loggedIn_ = false;
    int currentOperation_ = 0;
    ::WPSState wpsState_ = ::WPSState::Waiting;
    int wpsTag_ = -2;
    // Push button: the adapter went silent before it was seen in WPS. Its answers in WPS may all
    // have been lost; its return after the restart then ends the watch, and a state 2 still
    // counts as entering WPS.
    bool wpsRestartUnseen_ = false;
    QByteArray cipherBuffer_;
    bool hasCipherBuffer_ = false;
    bool tryStoredPasswords_ = true;
    LoginSource lastLoginSource_ = LoginSource::InUse;
};
