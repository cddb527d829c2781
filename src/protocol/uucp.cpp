#include "protocol/uucp.h"

#include "protocol/ucppayload.h"
#include "protocol/uutladdress.h"
#include "settings/appsettings.h"
#include "settings/udebug.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace {

constexpr int kReloginTimeout = 1500;
// A Logout's answer takes milliseconds on a LAN. Kept short so that a status request nobody
// answers is still reported within the WPS watch's 3.5 s poll (1000 + 500 + 1500 ms), with room
// for coarse timers.
constexpr int kReloginLogoutTimeout = 500;
constexpr int kResendAfterReloginMs = 1000;

bool isZero(const MacAddress& mac) {
    return std::all_of(mac.begin(), mac.end(), [](uint8_t byte) { return byte == 0; });
}

// Outcome byte rule: a first payload byte of 0 means done; anything else, or nothing, failed.
TaskResult outcomeOf(const QByteArray& payload) {
    return !payload.isEmpty() && payload[0] == 0 ? TaskResult::Success : TaskResult::Failed;
}

// About as many lines as a survey's records may take, three for each answer.
constexpr int kDiscoveryLoggedAnswers = 2 * TUCP::kMaxSiteRecords / 3;

// Commands whose time-out may try one silent re-login.
bool mayRelogin(int command) {
    return command == ucp::CmdChangePassword || command == ucp::CmdSetConfiguration ||
           command == ucp::CmdGetLinkStatus || command == ucp::CmdGetSiteList || command == ucp::CmdEnableWPS;
}

} // namespace

TUCP::TUCP(TRunValues& run, ProtocolClock& clock, DatagramNetwork& network,
           const platform::NetworkInfoSource& networkInfo, QObject* parent)
    : QObject(parent), run_(run), clock_(clock), network_(network), networkInfo_(networkInfo),
      console_([](const QString& line) { LogPrint("%s", line); }) {
    replyTimer_ = clock_.createTimer(this);
    replyTimer_->setSingleShot(true);
    connect(replyTimer_, &ProtocolTimer::timeout, this, &TUCP::TimerProcTimeOutOnTimer1);
    OpenEndpoint();
}

TUCP::~TUCP() = default;

void TUCP::SetConsole(ConsoleSink console) {
    console_ = std::move(console);
}

bool TUCP::ReplyTimerActive() const {
    return replyTimer_->isActive();
}

// ---- Endpoint and sending -------------------------------------------------------------------

void TUCP::OpenEndpoint() {
    if (endpoint_) {
        // Closed at once so the old sockets cannot take answers meant for the new ones; the
        // sockets and the endpoint go later, as this may run inside the endpoint's own signal.
        endpoint_->close();
        endpoint_->disconnect(this);
        endpoint_->deleteLater();
        endpoint_ = nullptr;
    }
    addressTable_.clear();
    bindPerAddress_ = false;
    TUtlAddress lookup(&networkInfo_);
    if (lookup.InterfaceCount() > 1) {
        if (const auto adapters = lookup.AdapterTable())
            for (const platform::AdapterInfo& adapter : *adapters)
                for (const platform::Ipv4Entry& entry : adapter.addresses) {
                    const QHostAddress address(entry.address);
                    if (address.protocol() == QAbstractSocket::IPv4Protocol && address.toIPv4Address() != 0)
                        addressTable_.append(address);
                }
        bindPerAddress_ = !addressTable_.isEmpty();
    }
    endpoint_ = network_.createEndpoint(this);
    endpoint_->setAdmission([this](QByteArrayView datagram) { return PassesReceiveChecks(datagram); });
    connect(endpoint_, &DatagramEndpoint::datagramReceived, this, &TUCP::ProcessDatagram);
    endpoint_->open(addressTable_, ucp::kPort);
    peerPort_ = ucp::kPort;
}

void TUCP::Console(const QString& line) const {
    if (console_)
        console_(line);
}

void TUCP::DumpPacket(const char* tag, const QByteArray& bytes, const ucp::SecretRanges& secrets) const {
    if (!AppSettings.Debug)
        return;
    ucp::SecretRanges masked;
    for (const ucp::SecretRange& range : secrets)
        masked.append({range.offset + ucp::kHeaderSize, range.length});
    for (const QString& line : ucp::DumpLines(tag, bytes, masked))
        Console(line);
}

void TUCP::SendPacket(uint16_t sequence, uint8_t command, const QByteArray& payload,
                      const ucp::SecretRanges& secrets) {
    QByteArray packet = ucp::BuildPacket(run_.LocalMAC, sequence, command, payload);
    DumpPacket("[Tx]", packet, secrets);
    ucp::CipherPayload(packet, ucp::CipherKey(run_.LoginPassword));
    if (endpoint_)
        endpoint_->broadcast(packet, peerPort_); // a failed send shows as a time-out
}

void TUCP::StartReplyTimer(int timeout) {
    replyTimer_->setInterval(timeout);
    replyTimer_->start();
}

void TUCP::BeginOperation(bool reset, int operation, int command, bool allowRelogin) {
    if (!reset)
        return;
    if (operation != TASK_PROG_SITE_LIST)
        CloseSurvey();
    ++operationEpoch_;
    held_.reset();
    lateLoginWelcome_ = false;
    pending_.clear();
    currentOperation_ = operation;
    pending_.push_back(command);
    if (allowRelogin)
        reloginAllowed_ = true;
}

void TUCP::SendNumbered(uint8_t command, const QByteArray& payload, int timeout,
                        const ucp::SecretRanges& secrets) {
    ++sequence_;
    SendPacket(sequence_, command, payload, secrets);
    StartReplyTimer(timeout);
}

void TUCP::PostTaskDone(TaskId task, TaskResult result) {
    clock_.singleShot(0, this, [this, task, result] { emit taskDone(task, result); });
}

// The record as it is now: a later answer must not change what this outcome reports.
void TUCP::PostLinkStatus() {
    clock_.singleShot(0, this, [this, status = run_.LinkStatus] { emit linkStatusAnswered(status); });
}

// Only for a login that used the factory password: the user's remember choice decides.
void TUCP::PostPasswordToRemember() {
    const std::optional<QString> password =
        run_.RememberPassword ? std::optional<QString>(run_.LoginPassword) : std::nullopt;
    clock_.singleShot(0, this, [this, password] { emit passwordToRemember(password); });
}

void TUCP::PostPasswordStaged() {
    const StagedPassword staged{run_.NewPassword, run_.RememberPassword};
    clock_.singleShot(0, this, [this, staged] { emit passwordStaged(staged); });
}

// ---- Requests -------------------------------------------------------------------------------

void TUCP::Login(bool reset, int timeout, bool forgetPeer) {
    OpenEndpoint();
    BeginOperation(reset, TASK_PROG_LOGIN, ucp::CmdLogin, false);
    if (forgetPeer) {
        peerMAC_ = {};
        peerAddress_.clear();
        otherAdapters_.clear();
        loginForAnyAdapter_ = run_.TargetMAC == kAnyMAC;
    } else if (reset) {
        loginForAnyAdapter_ = false;
    }
    loginFromPeerAddress_ = !reset && !isZero(peerMAC_);
    lateLoginWelcome_ = false;
    loginPasswords_.removeAll(run_.LoginPassword);
    loginPasswords_.append(run_.LoginPassword);
    while (loginPasswords_.size() > kLoginAttemptsKept)
        loginPasswords_.removeFirst();
    sequence_ = 0;
    peerPort_ = ucp::kPort;
    SendPacket(0, ucp::CmdLogin, ucp::LoginPayload(run_.TargetMAC));
    StartReplyTimer(timeout);
}

void TUCP::Logout(bool reset, int timeout) {
    reloginLoggedOut_ = false; // from here on a Logout answer is this one's
    BeginOperation(reset, TASK_PROG_LOGOUT, ucp::CmdLogout, false);
    SendNumbered(ucp::CmdLogout, {}, timeout);
}

void TUCP::Reboot(bool reset, int timeout) {
    BeginOperation(reset, TASK_PROG_REBOOT, ucp::CmdReboot, false);
    SendNumbered(ucp::CmdReboot, {}, timeout);
}

// Staged before it goes out: the adapter may take it and its answer never arrive.
void TUCP::ChangePassword(bool reset, int timeout) {
    BeginOperation(reset, TASK_PROG_WL_SET, ucp::CmdChangePassword, true);
    PostPasswordStaged();
    ucp::SecretRanges secrets;
    const QByteArray block = ucp::PasswordBlock(run_.NewPassword, &secrets);
    SendNumbered(ucp::CmdChangePassword, block, timeout, secrets);
}

void TUCP::SetConfiguration(bool reset, int timeout) {
    BeginOperation(reset, TASK_PROG_WL_SET, ucp::CmdSetConfiguration, true);
    ucp::SecretRanges secrets;
    const std::optional<QByteArray> block = ucp::TryConfigurationBlock(run_.WirelessProfile, &secrets);
    if (!block) {
        RefuseUnreadableProfile();
        return;
    }
    SendNumbered(ucp::CmdSetConfiguration, *block, timeout, secrets);
}

// A static address that cannot be read would reach the adapter as 0.0.0.0 and cut it off the
// network: the run fails before anything (a password change included) is sent.
void TUCP::RefuseUnreadableProfile() {
    Console(QStringLiteral("SetConfiguration: the static address cannot be read, nothing sent"));
    pending_.clear();
    PostTaskDone(TaskId::WirelessSet, TaskResult::Failed);
}

void TUCP::WirelessSet(bool reset, int timeout) {
    BeginOperation(reset, TASK_PROG_WL_SET, ucp::CmdSetConfiguration, false);
    if (!ucp::TryConfigurationBlock(run_.WirelessProfile, nullptr)) {
        RefuseUnreadableProfile();
        return;
    }
    if (run_.NewPassword != run_.LoginPassword) {
        pending_.push_back(ucp::CmdChangePassword);
    } else if (run_.PasswordChangeRequired && run_.RememberPassword) {
        // Not remembering it leaves the store as it is: the password there may still be the
        // adapter's, and this login with the factory one only came first.
        PostPasswordToRemember();
    }
    reloginAllowed_ = true;
    if (TopCommand() == ucp::CmdChangePassword)
        ChangePassword(false, timeout);
    else if (TopCommand() == ucp::CmdSetConfiguration)
        SetConfiguration(false, timeout);
}

void TUCP::GetSiteList(bool reset, int timeout) {
    BeginOperation(reset, TASK_PROG_SITE_LIST, ucp::CmdGetSiteList, true);
    OpenSurvey();
    SendNumbered(ucp::CmdGetSiteList, {}, timeout);
}

void TUCP::ScanAP(bool reset, int timeout) {
    BeginOperation(reset, TASK_PROG_DISCAPDEV, ucp::CmdScanAP, false);
    m_pAPDevList.clear();
    if (apOutside_ > 0)
        LogPrint("ProcCmdScanAP: %d answers outside a discovery window dropped", apOutside_);
    apOutside_ = 0;
    apDevListFullLogged_ = false;
    apOverflowed_ = false;
    apLines_.Reset(kDiscoveryLoggedAnswers);
    sequence_ = 0;
    peerPort_ = ucp::kPort;
    SendPacket(0, ucp::CmdScanAP, {});
    StartReplyTimer(timeout);
}

void TUCP::GetLinkStatus(bool reset, int timeout) {
    BeginOperation(reset, TASK_PROG_GETSTATUS, ucp::CmdGetLinkStatus, true);
    SendNumbered(ucp::CmdGetLinkStatus, {}, timeout);
}

void TUCP::EnableWPS(bool reset, int timeout) {
    BeginOperation(reset, TASK_PROG_ENABLE_WPS, ucp::CmdEnableWPS, true);
    SendNumbered(ucp::CmdEnableWPS, {}, timeout);
}

int TUCP::CopySiteList(QList<SiteRecord>* target) {
    if (target)
        target->append(m_pSiteList);
    LogPrint("m_pSiteList->Count %d", int(m_pSiteList.size()));
    LogSurveyTally();
    return int(m_pSiteList.size());
}

int TUCP::CopyAPDevList(QList<APDeviceRecord>* target) const {
    if (target)
        target->append(m_pAPDevList);
    return int(m_pAPDevList.size());
}

// ---- Time-out and sending again -------------------------------------------------------------

void TUCP::TimerProcTimeOutOnTimer1() {
    ReportDropped();
    Console(QStringLiteral("TimerProcTimeOut OnTimer"));
    replyTimer_->stop();
    if (pending_.empty())
        return;
    const int top = TopCommand();
    if (mayRelogin(top) && reloginAllowed_) {
        StartRelogin();
        return;
    }
    if (ReloginLoggingOut()) { // its Logout went unanswered: log in all the same
        LoginAfterReloginLogout();
        return;
    }
    if (top == ucp::CmdLogin && pending_.size() > 1 && held_ &&
        held_->packet.header.Command == pending_[pending_.size() - 2]) {
        pending_.pop_back(); // the re-login went unanswered, the command did not
        TakeHeldAnswer();
        return;
    }
    TaskResult result = TaskResult::Success; // a discovery window ends by its time-out
    if (top == ucp::CmdScanAP && apLines_.unlogged > 0)
        LogPrint("ProcCmdScanAP: %d answers of this discovery not logged", apLines_.unlogged);
    if (top != ucp::CmdScanAP) {
        LogPrint("TUCP::TimerProcTimeOutOnTimer1 %d", currentOperation_);
        result = TaskResult::NoAnswer;
    }
    PostTaskDone(TaskId(currentOperation_), result);
    // A slow adapter's answer may still come before anything else is asked; it logs in then.
    lateLoginWelcome_ = top == ucp::CmdLogin && pending_.size() == 1;
    currentOperation_ = 0;
    pending_.clear();
    ++operationEpoch_;
}

// Sent to the answer port, the Logout could be read after a Login sent straight after it to 5432
// (two sockets), and would end the session just opened: the Login then waits for the Logout's
// answer or its time-out. Both to 5432, one socket reads them in order and the Login goes at once.
void TUCP::StartRelogin() {
    reloginAllowed_ = false;
    reloginLoggedOut_ = true;
    pending_.push_back(ucp::CmdLogout);
    SendNumbered(ucp::CmdLogout, {}, kReloginLogoutTimeout);
    if (peerPort_ == ucp::kPort)
        LoginAfterReloginLogout();
}

bool TUCP::ReloginLoggingOut() const {
    return TopCommand() == ucp::CmdLogout && pending_.size() > 1;
}

void TUCP::LoginAfterReloginLogout() {
    pending_.back() = ucp::CmdLogin;
    Login(false, kReloginTimeout, false);
}

void TUCP::SendAgain() {
    switch (TopCommand()) {
    case ucp::CmdChangePassword:
        ChangePassword(false, 1500);
        break;
    case ucp::CmdSetConfiguration:
        SetConfiguration(false, 1500);
        break;
    case ucp::CmdGetLinkStatus:
        GetLinkStatus(false, 800);
        break;
    case ucp::CmdGetSiteList:
        GetSiteList(false, 1500);
        break;
    case ucp::CmdEnableWPS:
        EnableWPS(false, 800);
        break;
    default:
        break;
    }
}

// ---- Receiving ------------------------------------------------------------------------------

void TUCP::ProcessDatagram(const QByteArray& datagram, const QHostAddress& sender, quint16 senderPort) {
    if (!PassesReceiveChecks(datagram))
        return;
    QByteArray clear = datagram;
    ucp::Packet packet;
    packet.header = ucp::ReadHeader(clear);
    const bool discoveryAnswer = packet.header.Command == ucp::CmdScanAP;
    if (discoveryAnswer && TopCommand() != ucp::CmdScanAP) {
        ++apOutside_; // logged with the next discovery
        return;
    }
    // A flood inside a discovery window logs no more than a survey would; the rest is counted.
    const bool logged = !discoveryAnswer || apLines_.Take();
    if (logged) {
        ReportDropped();
        Console(QString());
        Console(QStringLiteral("PeerIP: %1:%2 Len:%3")
                    .arg(sender.toString())
                    .arg(senderPort)
                    .arg(datagram.size()));
    }
    if (!discoveryAnswer) // discovery answers travel in clear
        ucp::CipherPayload(clear, ucp::CipherKey(run_.LoginPassword));
    packet.payload = clear.mid(ucp::kHeaderSize, packet.header.PayloadLength);
    if (logged && AppSettings.Debug)
        DumpPacket("[Rx]", clear, ucp::ReceivedSecrets(packet.header.Command, packet.payload));
    if (discoveryAnswer)
        ProcCmdScanAP(packet, logged);
    else
        Dispatch(packet, datagram, sender);
}

// A flood of junk, or of packets carrying our own MAC, would cost a log line and a dump each and
// could fill the socket's buffer ahead of the real answer: such datagrams are only counted.
bool TUCP::PassesReceiveChecks(QByteArrayView datagram) {
    const ucp::Check check = ucp::CheckDatagram(datagram, run_.LocalMAC);
    if (check == ucp::Check::Passed)
        return true;
    ++dropped_[size_t(check)];
    return false;
}

quint64 TUCP::DroppedDatagrams() const {
    return std::accumulate(dropped_.begin(), dropped_.end(), notFromAdapter_);
}

// One line for all drops since the last one, when something else is logged anyway.
void TUCP::ReportDropped() {
    if (dropped_ == droppedReported_ && notFromAdapter_ == notFromAdapterReported_)
        return;
    QStringList reasons;
    quint64 count = notFromAdapter_ - notFromAdapterReported_;
    if (count > 0)
        reasons << QStringLiteral("not from the adapter's address %1").arg(count);
    for (size_t check = 0; check < dropped_.size(); ++check) {
        const quint64 since = dropped_[check] - droppedReported_[check];
        if (since == 0)
            continue;
        count += since;
        reasons << QStringLiteral("%1 %2").arg(QLatin1String(ucp::CheckText(ucp::Check(check)))).arg(since);
    }
    Console(QStringLiteral("receive checks dropped %1 datagram(s): %2").arg(count).arg(reasons.join(", ")));
    droppedReported_ = dropped_;
    notFromAdapterReported_ = notFromAdapter_;
}

void TUCP::Dispatch(const ucp::Packet& packet, const QByteArray& datagram, const QHostAddress& sender) {
    if (HoldDuringRelogin(packet, datagram, sender))
        return;
    switch (packet.header.Command) {
    case ucp::CmdLogin:
        ProcCmdLogin(packet, datagram, sender);
        break;
    case ucp::CmdLogout:
        ProcCmdLogout(packet, sender);
        break;
    case ucp::CmdReboot:
        ProcCmdReboot(packet, sender);
        break;
    case ucp::CmdChangePassword:
        ProcCmdChangePassword(packet, sender);
        break;
    case ucp::CmdSetConfiguration:
        ProcCmdSetConfiguration(packet, sender);
        break;
    case ucp::CmdGetLinkStatus:
        ProcCmdGetLinkStatus(packet, sender);
        break;
    case ucp::CmdGetSiteList:
        ProcCmdGetSiteList(packet, int(datagram.size()), sender);
        break;
    case ucp::CmdEnableWPS:
        ProcCmdEnableWPS(packet, sender);
        break;
    default:
        break; // unassigned codes are dropped silently
    }
}

// Anyone on the LAN can send an answer with the adapter's MAC: once a login named the adapter,
// only its address answers.
bool TUCP::FromPeerAddress(const QHostAddress& sender) const {
    return peerAddress_.isNull() || sender == peerAddress_;
}

// Steps 1 to 3 of every handler but Login and ScanAP.
bool TUCP::AcceptFromPeer(const ucp::Packet& packet, const QHostAddress& sender, const char* mismatchLine) {
    if (packet.header.SenderMAC != peerMAC_) {
        Console(QString::fromLatin1(mismatchLine));
        return false;
    }
    if (!FromPeerAddress(sender)) {
        if (packet.header.Command == ucp::CmdGetSiteList)
            ++tally_.outside;
        else
            ++notFromAdapter_;
        return false;
    }
    // Only the answer being waited for moves the connection on: the late answer to a re-login's
    // Logout would otherwise overwrite the sequence the Login answer is checked against.
    if (TopCommand() == packet.header.Command) {
        sequence_ = packet.header.Sequence;
        replyTimer_->stop();
    }
    return true;
}

// Steps 5 and 6: retire the awaited command; then send the next step or report.
bool TUCP::Retire(uint8_t command) {
    if (TopCommand() != command)
        return false;
    pending_.pop_back();
    if (pending_.empty())
        return true;
    // The operation's next step is a request of its own: a slow adapter may need a re-login for it
    // as much as for the first.
    if (mayRelogin(TopCommand()))
        reloginAllowed_ = true;
    SendAgain();
    return false;
}

void TUCP::Finish(uint8_t command, TaskId task, TaskResult result) {
    if (Retire(command))
        PostTaskDone(task, result);
}

// The adapter was slow, not gone: its answer to the command under the re-login still answers
// it. Taken once the re-login is over, so that the connection the adapter now has is known.
bool TUCP::HoldDuringRelogin(const ucp::Packet& packet, const QByteArray& datagram,
                             const QHostAddress& sender) {
    const bool reloginOnTop =
        pending_.size() > 1 && (TopCommand() == ucp::CmdLogin || TopCommand() == ucp::CmdLogout);
    if (!reloginOnTop || held_ || pending_[pending_.size() - 2] != packet.header.Command ||
        packet.header.SenderMAC != peerMAC_ || !FromPeerAddress(sender))
        return false;
    held_ = HeldAnswer{packet, datagram, sender};
    Console(QStringLiteral("answer held until the re-login ends"));
    return true;
}

bool TUCP::TakeHeldAnswer() {
    std::optional<HeldAnswer> answer = std::exchange(held_, std::nullopt);
    if (!answer || TopCommand() != answer->packet.header.Command)
        return false;
    Console(QStringLiteral("taking the answer that came during the re-login"));
    Dispatch(answer->packet, answer->datagram, answer->sender);
    return true;
}

std::optional<TUCP::LoginReading> TUCP::PasswordReading(const QByteArray& datagram) const {
    QStringList candidates{run_.LoginPassword};
    for (auto attempt = loginPasswords_.crbegin(); attempt != loginPasswords_.crend(); ++attempt)
        if (!candidates.contains(*attempt))
            candidates << *attempt;
    const ucp::Header header = ucp::ReadHeader(datagram);
    for (const QString& password : std::as_const(candidates)) {
        QByteArray clear = datagram;
        ucp::CipherPayload(clear, ucp::CipherKey(password));
        QByteArray payload = clear.mid(ucp::kHeaderSize, header.PayloadLength);
        if (ucp::PlausibleLoginAnswer(payload))
            return LoginReading{password, std::move(payload)};
    }
    return std::nullopt;
}

void TUCP::NoteAnotherAdapter(const MacAddress& mac) {
    if (otherAdapters_.contains(mac))
        return;
    otherAdapters_.append(mac);
    clock_.singleShot(0, this, [this, mac] { emit anotherAdapterAnswered(mac); });
}

void TUCP::ProcCmdLogin(const ucp::Packet& packet, const QByteArray& datagram, const QHostAddress& sender) {
    if (!isZero(peerMAC_) && packet.header.SenderMAC != peerMAC_) {
        if (loginForAnyAdapter_ && packet.header.Sequence == 1 && PasswordReading(datagram))
            NoteAnotherAdapter(packet.header.SenderMAC);
        Console(QStringLiteral("ProcCmdLogin: MAC doesn't match"));
        return;
    }
    if (loginFromPeerAddress_ && !FromPeerAddress(sender)) {
        ++notFromAdapter_;
        return;
    }
    if (packet.header.Sequence != uint16_t(sequence_ + 1)) {
        Console(QStringLiteral("ProcCmdLogin: sequence num doesn't match"));
        return;
    }
    // Read under the key of the attempt it answers: a slow adapter's answer to an earlier
    // password arrives during the next attempt, and means that earlier password got in.
    std::optional<LoginReading> reading;
    if (packet.payload.size() >= 2) {
        reading = PasswordReading(datagram);
        if (!reading) {
            Console(QStringLiteral("ProcCmdLogin: answer reads under no password tried, dropped"));
            return;
        }
    }
    sequence_ = packet.header.Sequence;
    if (std::exchange(lateLoginWelcome_, false) && pending_.empty()) {
        Console(QStringLiteral("ProcCmdLogin: late answer to the last login, taken"));
        currentOperation_ = TASK_PROG_LOGIN;
        pending_.push_back(ucp::CmdLogin);
    }
    if (TopCommand() != ucp::CmdLogin) {
        Console(QStringLiteral("ProcCmdLogin: ignore package"));
        return;
    }
    replyTimer_->stop();
    pending_.pop_back();
    if (sequence_ != 1)
        return;

    TaskResult result = TaskResult::Refused;
    if (!reading) {
        Console(QStringLiteral("ProcCmdLogin: Login fail"));
    } else {
        if (reading->password != run_.LoginPassword) {
            Console(
                QStringLiteral("ProcCmdLogin: the answer is to an earlier attempt, whose password got in"));
            run_.LoginPassword = reading->password;
        }
        LoginAnswered(reading->payload, packet, sender);
        result = TaskResult::Success;
    }
    if (!pending_.empty()) {
        if (TakeHeldAnswer())
            return;
        // The command interrupted by a time-out goes out again once the adapter settled.
        const quint64 epoch = operationEpoch_;
        clock_.singleShot(kResendAfterReloginMs, this, [this, epoch] {
            if (epoch == operationEpoch_)
                SendAgain();
        });
        return;
    }
    PostTaskDone(TaskId::Login, result);
}

void TUCP::LoginAnswered(const QByteArray& payload, const ucp::Packet& packet, const QHostAddress& sender) {
    Console(QStringLiteral("ProcCmdLogin: Login success"));
    const ucp::LoginData data = ucp::ReadLoginData(payload);
    peerMAC_ = packet.header.SenderMAC;
    peerAddress_ = sender;
    sequence_ = 3;
    peerPort_ = data.Port;
    loginPasswords_.clear();
    // A silent re-login inside an operation keeps a password change already accepted: the
    // adapter still applies it at its next restart.
    if (pending_.empty())
        run_.PasswordChangeAccepted = false;
    run_.WPSPin = data.WPSPin;
    run_.Channels24 = data.Channels24;
    run_.Channels5 = data.Channels5;
}

void TUCP::ProcCmdLogout(const ucp::Packet& packet, const QHostAddress& sender) {
    if (!AcceptFromPeer(packet, sender, "ProcCmdLogout: MAC doesn't match"))
        return;
    const TaskResult result = outcomeOf(packet.payload);
    Console(result == TaskResult::Success ? QStringLiteral("ProcCmdLogout: Logout success")
                                          : QStringLiteral("ProcCmdLogout: Logout fail"));
    if (reloginLoggedOut_) {
        // Reported, it would tell the dispatcher the session ended just as it is opened again.
        // Only the first answer moves the re-login on; late copies find the Login on top.
        if (ReloginLoggingOut())
            LoginAfterReloginLogout();
        return;
    }
    PostTaskDone(TaskId::Logout, result);
    if (TopCommand() != ucp::CmdLogout)
        return;
    pending_.pop_back();
    SendAgain();
}

void TUCP::ProcCmdReboot(const ucp::Packet& packet, const QHostAddress& sender) {
    if (!AcceptFromPeer(packet, sender, "ProcCmdReboot: MAC doesn't match"))
        return;
    const TaskResult result = outcomeOf(packet.payload);
    if (result == TaskResult::Success) {
        Console(QStringLiteral("ProcCmdReboot: Reboot success"));
        if (run_.PasswordChangeAccepted) {
            run_.LoginPassword = run_.NewPassword;
            if (run_.PasswordChangeRequired)
                PostPasswordToRemember();
            run_.PasswordChangeAccepted = false;
        }
    } else {
        Console(QStringLiteral("ProcCmdReboot: Reboot fail"));
    }
    Finish(ucp::CmdReboot, TaskId::Reboot, result);
}

void TUCP::ProcCmdChangePassword(const ucp::Packet& packet, const QHostAddress& sender) {
    if (!AcceptFromPeer(packet, sender, "ProcCmdChangePassword: MAC doesn't match"))
        return;
    const TaskResult result = outcomeOf(packet.payload);
    if (result == TaskResult::Success) {
        Console(QStringLiteral("ProcCmdChangePassword: ChangePassword success"));
        run_.PasswordChangeAccepted = true;
    } else {
        Console(QStringLiteral("ProcCmdChangePassword: ChangePassword fail"));
    }
    Finish(ucp::CmdChangePassword, TaskId::WirelessSet, result);
}

void TUCP::ProcCmdSetConfiguration(const ucp::Packet& packet, const QHostAddress& sender) {
    if (!AcceptFromPeer(packet, sender, "ProcCmdSetConfiguration: MAC doesn't match"))
        return;
    const TaskResult result = outcomeOf(packet.payload);
    Console(result == TaskResult::Success
                ? QStringLiteral("ProcCmdSetConfiguration: SetConfiguration success")
                : QStringLiteral("ProcCmdSetConfiguration: SetConfiguration fail"));
    Finish(ucp::CmdSetConfiguration, TaskId::WirelessSet, result);
}

void TUCP::ProcCmdGetLinkStatus(const ucp::Packet& packet, const QHostAddress& sender) {
    if (!AcceptFromPeer(packet, sender, "ProcCmdGetLinkStatus: MAC doesn't match"))
        return;
    Console(QStringLiteral("ProcCmdGetLinkStatus: GetLinkStatus"));
    run_.LinkStatus = ucp::ReadLinkStatus(packet.payload);
    if (Retire(ucp::CmdGetLinkStatus))
        PostLinkStatus();
}

void TUCP::ProcCmdGetSiteList(const ucp::Packet& packet, int datagramSize, const QHostAddress& sender) {
    if (!AcceptFromPeer(packet, sender, "ProcCmdGetSiteList: MAC doesn't match"))
        return;
    // Only the adapter's own address, while a survey is open, fills the list.
    if (!surveyOpen_ || sender != peerAddress_) {
        ++tally_.outside;
        return;
    }
    Console(QStringLiteral("ProcCmdGetSiteList: GetSiteList"));
    MergeSiteRecords(packet, datagramSize);
    Finish(ucp::CmdGetSiteList, TaskId::SiteList, TaskResult::Success);
}

void TUCP::OpenSurvey() {
    CloseSurvey();
    m_pSiteList.clear();
    siteIndex_.clear();
    surveyOpen_ = true;
    tally_.lines.Reset(kSurveyLogLines);
}

void TUCP::CloseSurvey() {
    LogSurveyTally();
    surveyOpen_ = false;
}

void TUCP::LogSurveyTally() {
    if (tally_.outside == 0 && tally_.dropped == 0 && tally_.lines.unlogged == 0)
        return;
    LogPrint("GetSiteList: %d answers dropped (no survey open, or not from the adapter), %d networks "
             "dropped by the full list (%d kept, the strongest), %d record lines not logged",
             tally_.outside, tally_.dropped, int(kMaxSiteRecords), tally_.lines.unlogged);
    tally_.outside = tally_.dropped = tally_.lines.unlogged = 0;
}

void TUCP::MergeSiteRecords(const ucp::Packet& packet, int datagramSize) {
    const int length = int(packet.payload.size());
    const int count = length / ucp::kSiteRecordSize;
    if (tally_.lines.Take())
        LogPrint("rev site count %d(%d)", count, length);
    const qsizetype expected = std::min<qsizetype>(m_pSiteList.size() + count, kMaxSiteRecords);
    m_pSiteList.reserve(expected);
    siteIndex_.reserve(expected);
    for (int i = 0; i < count; ++i) {
        if (ucp::kHeaderSize + ucp::kSiteRecordSize * (i + 1) > datagramSize)
            break;
        MergeSiteRecord(i, ucp::ReadSiteRecord(packet.payload.constData() + ucp::kSiteRecordSize * i));
    }
}

void TUCP::MergeSiteRecord(int i, const SiteRecord& site) {
    if (site.SSID.isEmpty()) {
        if (tally_.lines.Take())
            LogPrint("   *%d SSID=%s Band=%d Ch=%d Signal=%d Security=%d WlType=%d", i, site.SSID, site.Band,
                     site.Channel, site.Signal, site.Security, site.WirelessType);
        return;
    }
    if (tally_.lines.Take())
        LogPrint("    %d SSID=%s Band=%d Ch=%d Signal=%d Security=%d WlType=%d", i, site.SSID, site.Band,
                 site.Channel, site.Signal, site.Security, site.WirelessType);
    const auto key = qMakePair(site.SSIDBytes, site.Band);
    if (const qsizetype position = siteIndex_.value(key)) {
        if (tally_.lines.Take())
            LogPrint("      Skip");
        SiteRecord& stored = m_pSiteList[position - 1];
        if (stored.Signal < site.Signal)
            stored = site;
    } else if (m_pSiteList.size() < kMaxSiteRecords) {
        m_pSiteList.append(site);
        siteIndex_.insert(key, m_pSiteList.size());
    } else {
        StoreInFullSiteList(site);
    }
}

// A new network takes the place of the weakest one held when it is stronger.
void TUCP::StoreInFullSiteList(const SiteRecord& site) {
    ++tally_.dropped;
    const auto weakest =
        std::min_element(m_pSiteList.begin(), m_pSiteList.end(),
                         [](const SiteRecord& a, const SiteRecord& b) { return a.Signal < b.Signal; });
    if (weakest == m_pSiteList.end() || weakest->Signal >= site.Signal)
        return;
    const qsizetype position = weakest - m_pSiteList.begin();
    siteIndex_.remove(qMakePair(weakest->SSIDBytes, weakest->Band));
    *weakest = site;
    siteIndex_.insert(qMakePair(site.SSIDBytes, site.Band), position + 1);
}

void TUCP::ProcCmdScanAP(const ucp::Packet& packet, bool logged) {
    if (packet.payload.size() != ucp::kAPDeviceRecordSize) {
        if (logged)
            Console(QStringLiteral("ProcCmdScanAP: wrong data length"));
        return;
    }
    if (logged)
        Console(QStringLiteral("ProcCmdScanAP: GetAPDevice"));
    const APDeviceRecord device = ucp::ReadAPDeviceRecord(packet.payload.constData());
    bool known = false;
    for (APDeviceRecord& stored : m_pAPDevList)
        if (stored.MAC == device.MAC) {
            stored = device;
            known = true;
        }
    if (known)
        return;
    if (m_pAPDevList.size() < kMaxAPDevices)
        m_pAPDevList.append(device);
    else
        KeepInFullAPDevList(device);
    // The pending ScanAP entry stays: the window ends with its time-out report.
}

// A flood can fill the list before the adapter answers: the one the user named still gets in.
void TUCP::KeepInFullAPDevList(const APDeviceRecord& device) {
    apOverflowed_ = true;
    if (device.MAC == run_.TargetMAC)
        m_pAPDevList.back() = device;
    if (!apDevListFullLogged_) {
        apDevListFullLogged_ = true;
        LogPrint("m_pAPDevList full (%d), further devices of this discovery dropped", int(kMaxAPDevices));
    }
}

void TUCP::ProcCmdEnableWPS(const ucp::Packet& packet, const QHostAddress& sender) {
    if (!AcceptFromPeer(packet, sender, "ProcCmdEnableWPS: MAC doesn't match"))
        return;
    const bool enabled = !packet.payload.isEmpty() && packet.payload[0] == 1;
    Console(enabled ? QStringLiteral("ProcCmdEnableWPS: WPS enabled")
                    : QStringLiteral("ProcCmdEnableWPS: WPS disabled"));
    Finish(ucp::CmdEnableWPS, TaskId::EnableWPS, enabled ? TaskResult::Success : TaskResult::Failed);
}
