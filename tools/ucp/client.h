#pragma once
#include "inputs.h"
#include "platform/networkinfo.h"
#include "protocol/clock.h"
#include "protocol/datagram.h"
#include "protocol/ucpdefs.h"
#include "secret.h"
#include "settings/records.h"
#include "settings/runvalues.h"

#include <QHash>
#include <QJsonObject>
#include <QObject>

#include <functional>
#include <optional>

class PasswordVault;
class TFormUDP;
class TWPSSession;
class Waiter;

// The outcome of one command: the result code (also the exit status: 0 success, 1 the adapter
// reported a failure or the link stayed down, 5 no answer, 6 login refused), the JSON fields
// besides "result", and the text for a person.
struct CommandResult {
    int result = 0;
    QJsonObject json;
    QString text;    // adapter texts in it have passed TerminalSafe
    QString problem; // why it failed, when the result code alone does not say
};

// `ucp`'s commands on the task dispatcher and the configuration and WPS sessions, exactly as the
// wizard's pages drive them, but with no window: the login prompt is never shown (a failed
// login ends the command), and warnings become result codes.
class UcpClient : public QObject {
    Q_OBJECT
public:
    using LineSink = std::function<void(const QString&)>;

    // `flushArp` runs before every login and discovery (tests pass one that touches nothing).
    // `run` holds the profile and the adapter's answers for the client's lifetime; `vault` keeps the
    // remembered and the staged password and outlives the client.
    UcpClient(TRunValues& run, ProtocolClock& clock, DatagramNetwork& network,
              const platform::NetworkInfoSource& networkInfo, PasswordVault& vault, Waiter& waiter,
              std::function<void()> flushArp = platform::flushArpCache, QObject* parent = nullptr);
    ~UcpClient() override;

    // A line per step, with the time since the command began (diagnostics, never data).
    void SetProgressSink(LineSink sink) { progress_ = std::move(sink); }
    // Messages of the local adapter lookup.
    void SetDiagnosticSink(LineSink sink) { diagnostic_ = std::move(sink); }
    // Data a person needs before the command ends (the WPS PIN).
    void SetAnnounceSink(LineSink sink) { announce_ = std::move(sink); }

    // Where the login password came from: named by the user (a file, the environment), or taken
    // from the store (the remembered one, else the factory password).
    enum class PasswordOrigin { Given, Stored };
    // The dispatcher's start-up with the chosen password in place of the remembered one. A stored
    // one is followed, when it gets no answer, by the staged and the factory password.
    void Prepare(const Secret& loginPassword, PasswordOrigin origin = PasswordOrigin::Given);
    // Whether a password change replaces the remembered password (the new-password page's
    // "remember" box); off, a login with the factory password forgets it, as the wizard does.
    void SetRememberPassword(bool remember) { remember_ = remember; }

    using Target = std::optional<MacAddress>;
    CommandResult Discover(Target target);
    CommandResult Login(Target target);
    CommandResult Survey(Target target, int waitMs);
    CommandResult Status(Target target);
    CommandResult Configure(Target target, const ConfigureRequest& request,
                            const std::optional<Secret>& newPassword);
    CommandResult Wps(Target target, int method, const std::optional<Secret>& newPassword);
    CommandResult Reboot(Target target);

    TFormUDP& Dispatcher() { return *dispatcher_; }

private:
    // Starts a run with a continuation and waits, at the command's top level, for its result.
    template <typename Result, typename Start> std::optional<Result> Await(Start start);
    int LogIn(Target target);
    void NameBothAdapters(const MacAddress& other);
    QString LoginSourceText() const;
    int EnableWPS();
    void SetPasswords(const std::optional<Secret>& newPassword);
    void WatchEngine();
    int WaitForMainOutcome(int operation);
    // 0 when the link is up; otherwise 1 when the adapter said so, 5 when it did not answer.
    int LinkResult() const;
    void Step(const QString& text);
    CommandResult Failed(int result) const;

    TRunValues& run_;
    ProtocolClock& clock_;
    Waiter& waiter_;
    TFormUDP* dispatcher_;
    TWPSSession* wps_;
    bool remember_ = false;
    PasswordOrigin origin_ = PasswordOrigin::Given;
    LineSink progress_;
    LineSink diagnostic_;
    LineSink announce_;
    qint64 startMs_ = 0;
    bool refused_ = false;
    bool engineWatched_ = false;
    QHash<TaskId, TaskResult> engineDone_; // as the engine reported it
    QHash<int, int> mainDone_;             // operation -> result, as the dispatcher forwarded it
    std::optional<bool> statusAnswered_;
};
