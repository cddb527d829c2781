#pragma once
#include "platform/networkinfo.h"
#include "protocol/clock.h"
#include "protocol/datagram.h"
#include "protocol/ucpdefs.h"
#include "protocol/ucppacket.h"
#include "settings/passwordvault.h"
#include "settings/records.h"
#include "settings/runvalues.h"

#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>

#include <array>
#include <deque>
#include <functional>
#include <optional>

// The wizard's side of UCP: the endpoint, the connection to one adapter (peer MAC, peer port,
// sequence), the stack of commands awaiting an answer, the reply timer with one silent re-login,
// and the answer handlers. Outcomes leave through taskDone() and linkStatusAnswered(), always queued on the
// clock, never from inside the call that caused them. Window-free: Qt Core and Network only.
class TUCP : public QObject {
    Q_OBJECT
public:
    using ConsoleSink = std::function<void(const QString&)>;

    // Far above any real survey or LAN: anyone on the LAN can send site and discovery answers,
    // so the lists stop growing here. Records already held still update; a full site list keeps
    // its strongest networks, so a flood of weak names cannot push out the real ones.
    static constexpr int kMaxSiteRecords = 512;
    static constexpr int kMaxAPDevices = 512;

    // Opens the endpoint at once (per local address when the computer has several interfaces).
    // The answer handlers read and write `run`, which outlives the engine.
    TUCP(TRunValues& run, ProtocolClock& clock, DatagramNetwork& network,
         const platform::NetworkInfoSource& networkInfo, QObject* parent = nullptr);
    ~TUCP() override;

    // Where console lines go (the dispatcher's debug console); the default writes LogPrint.
    void SetConsole(ConsoleSink console);

    // ---- Requests: each sends one packet and (re)starts the reply timer with `timeout` ms.
    // reset true starts an operation afresh (stack emptied, current operation set); the engine
    // itself sends again with reset false.
    void Login(bool reset, int timeout, bool forgetPeer);
    void Logout(bool reset, int timeout);
    void Reboot(bool reset, int timeout);
    void ChangePassword(bool reset, int timeout);
    void SetConfiguration(bool reset, int timeout);
    // ChangePassword first when NewPassword differs from LoginPassword, then SetConfiguration.
    void WirelessSet(bool reset, int timeout);
    void GetSiteList(bool reset, int timeout);
    void ScanAP(bool reset, int timeout);
    void GetLinkStatus(bool reset, int timeout);
    void EnableWPS(bool reset, int timeout);

    // Appends copies of the surveyed sites / discovered adapters; returns how many there are
    // (also when `target` is null).
    int CopySiteList(QList<SiteRecord>* target);
    int CopyAPDevList(QList<APDeviceRecord>* target) const;
    // The last discovery heard more adapters than the list holds (the named one, TargetMAC, is
    // kept all the same).
    bool APDevListOverflowed() const { return apOverflowed_; }

    // Receive checks, decipher and dispatch of one datagram (the endpoint feeds this). A datagram
    // failing the checks is dropped without a line and counted.
    void ProcessDatagram(const QByteArray& datagram, const QHostAddress& sender, quint16 senderPort);
    // How many datagrams the receive checks dropped, at the endpoint or here.
    quint64 DroppedDatagrams() const;

    // ---- State, for the dispatcher and for inspection.
    int CurrentOperation() const { return currentOperation_; }
    // Bottom first; the last entry is the command being waited for.
    QList<int> PendingCommands() const { return QList<int>(pending_.begin(), pending_.end()); }
    uint16_t Sequence() const { return sequence_; }
    const MacAddress& PeerMAC() const { return peerMAC_; }
    quint16 PeerPort() const { return peerPort_; }
    bool ReloginAllowed() const { return reloginAllowed_; }
    bool ReplyTimerActive() const;
    bool BindPerAddress() const { return bindPerAddress_; }
    const QList<QHostAddress>& BoundAddresses() const { return addressTable_; }

signals:
    // An operation ended (UM_TASK_DONE).
    void taskDone(TaskId task, TaskResult result);
    // The adapter answered a link-status request (UM_LINK_STATUS); a request left unanswered
    // ends as taskDone(GetStatus, NoAnswer) instead.
    void linkStatusAnswered(LinkStatusRecord status);
    // The remembered password is to follow the login: the one to keep, or nothing to forget it.
    // Posted like the outcomes and ahead of the outcome that follows it; the engine never
    // touches the credential store itself.
    void passwordToRemember(std::optional<QString> password);
    // The adapter accepted a new password; it applies it only at its next restart, whatever
    // becomes of the rest of the run. Posted the same way; the dispatcher keeps it.
    void passwordStaged(StagedPassword staged);
    // A login for any adapter was answered by more than one: the one logged in to is PeerMAC(),
    // this is another (posted once per adapter and login).
    void anotherAdapterAnswered(MacAddress mac);

private:
    // Endpoint and sending.
    void OpenEndpoint();
    void Console(const QString& line) const;
    // `secrets` are ranges of the payload.
    void DumpPacket(const char* tag, const QByteArray& bytes, const ucp::SecretRanges& secrets = {}) const;
    void SendPacket(uint16_t sequence, uint8_t command, const QByteArray& payload,
                    const ucp::SecretRanges& secrets = {});
    void StartReplyTimer(int timeout);
    void RefuseUnreadableProfile();
    void BeginOperation(bool reset, int operation, int command, bool allowRelogin);
    void SendNumbered(uint8_t command, const QByteArray& payload, int timeout,
                      const ucp::SecretRanges& secrets = {});
    void PostTaskDone(TaskId task, TaskResult result);
    void PostLinkStatus();
    void PostPasswordToRemember();
    void PostPasswordStaged();
    int TopCommand() const { return pending_.empty() ? 0 : pending_.back(); }
    void TimerProcTimeOutOnTimer1();
    void StartRelogin();
    // The re-login's Logout is on top, the interrupted command under it.
    bool ReloginLoggingOut() const;
    void LoginAfterReloginLogout();
    void SendAgain();

    bool PassesReceiveChecks(QByteArrayView datagram);
    void ReportDropped();

    // Answer handlers.
    void Dispatch(const ucp::Packet& packet, const QByteArray& datagram, const QHostAddress& sender);
    bool FromPeerAddress(const QHostAddress& sender) const;
    bool AcceptFromPeer(const ucp::Packet& packet, const QHostAddress& sender, const char* mismatchLine);
    // An answer to the command a re-login interrupted waits until the re-login is over.
    bool HoldDuringRelogin(const ucp::Packet& packet, const QByteArray& datagram, const QHostAddress& sender);
    bool TakeHeldAnswer();
    // The password among the login attempts out under which `datagram` reads as a login answer,
    // with the payload as it reads.
    struct LoginReading {
        QString password;
        QByteArray payload;
    };
    std::optional<LoginReading> PasswordReading(const QByteArray& datagram) const;
    void NoteAnotherAdapter(const MacAddress& mac);
    // Retires the awaited `command`; true when it was the operation's last one, to be reported.
    bool Retire(uint8_t command);
    void Finish(uint8_t command, TaskId task, TaskResult result);
    void ProcCmdLogin(const ucp::Packet& packet, const QByteArray& datagram, const QHostAddress& sender);
    void LoginAnswered(const QByteArray& payload, const ucp::Packet& packet, const QHostAddress& sender);
    void ProcCmdLogout(const ucp::Packet& packet, const QHostAddress& sender);
    void ProcCmdReboot(const ucp::Packet& packet, const QHostAddress& sender);
    void ProcCmdChangePassword(const ucp::Packet& packet, const QHostAddress& sender);
    void ProcCmdSetConfiguration(const ucp::Packet& packet, const QHostAddress& sender);
    void ProcCmdGetLinkStatus(const ucp::Packet& packet, const QHostAddress& sender);
    void ProcCmdGetSiteList(const ucp::Packet& packet, int datagramSize, const QHostAddress& sender);
    void ProcCmdScanAP(const ucp::Packet& packet, bool logged);
    void KeepInFullAPDevList(const APDeviceRecord& device);
    void ProcCmdEnableWPS(const ucp::Packet& packet, const QHostAddress& sender);
    void MergeSiteRecords(const ucp::Packet& packet, int datagramSize);
    void MergeSiteRecord(int i, const SiteRecord& site);
    void StoreInFullSiteList(const SiteRecord& site);
    void OpenSurvey();
    void CloseSurvey();
    void LogSurveyTally();

    TRunValues& run_;
    ProtocolClock& clock_;
    DatagramNetwork& network_;
    const platform::NetworkInfoSource& networkInfo_;
    ConsoleSink console_;

    QList<QHostAddress> addressTable_;
    DatagramEndpoint* endpoint_ = nullptr;
    MacAddress peerMAC_{};
    quint16 peerPort_ = ucp::kPort;
    bool bindPerAddress_ = false;
    int currentOperation_ = 0;
    std::deque<int> pending_;
    uint16_t sequence_ = 0;
    ProtocolTimer* replyTimer_ = nullptr;
    bool reloginAllowed_ = false;
    // Per failed check, indexed by ucp::Check; and how many of them the console was told of.
    std::array<quint64, ucp::kCheckCount> dropped_{};
    std::array<quint64, ucp::kCheckCount> droppedReported_{};
    // A re-login's Logout went out since the last Logout operation: Logout answers are its own
    // and report nothing.
    bool reloginLoggedOut_ = false;
    // Changes whenever an operation starts afresh, so that a delayed send-again of an
    // abandoned operation is dropped.
    quint64 operationEpoch_ = 0;
    QList<SiteRecord> m_pSiteList;
    // Position + 1 of each (SSID bytes, band) in m_pSiteList, so that a large survey merges in
    // linear time. Bytes, not names: "Caf\xE9" and "Caf\xC3\xA9" read alike but are two networks.
    QHash<QPair<QByteArray, uint8_t>, qsizetype> siteIndex_;
    QList<APDeviceRecord> m_pAPDevList;
    // Where the logged-in adapter answers from: site answers from elsewhere are not its own,
    // whatever MAC they carry.
    QHostAddress peerAddress_;
    // Site answers are taken from a survey request until the next operation starts. What a
    // flood brings beyond that is counted and logged once, not line by line.
    bool surveyOpen_ = false;
    // Log lines a flood may still take; what goes beyond them is counted.
    struct LineBudget {
        int left = 0;
        int unlogged = 0;
        void Reset(int lines) { left = lines, unlogged = 0; }
        bool Take() { return left > 0 ? (--left, true) : (++unlogged, false); }
    };
    struct SurveyTally {
        int outside = 0;  // answers while no survey was open, or from another address
        int dropped = 0;  // networks that did not fit a full list (new or pushed out)
        LineBudget lines; // for this survey's records
    } tally_;
    static constexpr int kSurveyLogLines = 2 * kMaxSiteRecords;
    // Discovery answers count only inside a discovery window, and log within the survey's budget.
    int apOutside_ = 0;
    bool apDevListFullLogged_ = false;
    bool apOverflowed_ = false;
    LineBudget apLines_;
    // Answers with the adapter's MAC from another address: not its own.
    quint64 notFromAdapter_ = 0;
    quint64 notFromAdapterReported_ = 0;
    // A silent re-login is answered from the adapter's address; a login started afresh for the
    // same adapter (after its restart) may find it at another one.
    bool loginFromPeerAddress_ = false;
    // The passwords of the login attempts since the last accepted login, newest last: a slow
    // adapter's answer to an earlier attempt arrives during a later one.
    QStringList loginPasswords_;
    static constexpr int kLoginAttemptsKept = 4;
    // Adapters other than the peer that answered the current login for any adapter.
    QList<MacAddress> otherAdapters_;
    bool loginForAnyAdapter_ = false;
    // The last login timed out and nothing was sent since: its answer may still arrive.
    bool lateLoginWelcome_ = false;
    struct HeldAnswer {
        ucp::Packet packet;
        QByteArray datagram;
        QHostAddress sender;
    };
    std::optional<HeldAnswer> held_;
};
