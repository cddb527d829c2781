/*
 * Simulates one adapter answering client requests over UDP, as an AdapterScenario and its fault
 * plan describe. Datagrams come in through receive and read, which decode, filter and decipher
 * them, and dispatch hands each request to a handler that changes state and calls answer. answer,
 * transmit and sendNow apply the scenario's loss, impostor, replay, delay, duplication, corruption
 * and reordering faults before a datagram leaves. Password and configuration changes are only
 * staged and take effect when a reboot finishes. Reboot and WPS move the adapter through phases,
 * and a timer set through afterDelay does nothing once the phase epoch has changed.
 */
#include "sim/simulatedadapter.h"

#include "sim/adapterwire.h"
#include "sim/joinrules.h"

#include "settings/appsettings.h"
#include "settings/profilecodes.h"
#include "settings/wirenames.h"

#include <cmath>
#include <QJsonArray>
#include <QSet>

namespace sim {
namespace {

// A Login whose target is all ones addresses every adapter; any other target must equal the
// scenario's MAC.
constexpr Mac kAnyAdapter{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
// The link state it reports once joined (any state but the two named ones means connected).
constexpr int kLinkConnected = 1;

// Order of precedence: the passed value, then the application setting, then the built-in text; an
// empty value counts as unset at each level.
QByteArray orDefault(const QByteArray& value, const QString& setting, const char* builtIn) {
    if (!value.isEmpty())
        return value;
    return setting.isEmpty() ? QByteArray(builtIn) : setting.toLatin1();
}

QString decodeErrorText(DecodeError error) {
    switch (error) {
    case DecodeError::TooShort:
        return QStringLiteral("shorter than a header");
    case DecodeError::BadMagic:
        return QStringLiteral("wrong magic word");
    case DecodeError::BadVersion:
        return QStringLiteral("wrong protocol version");
    case DecodeError::Truncated:
        return QStringLiteral("shorter than its payload length");
    case DecodeError::None:
        break;
    }
    return {};
}

// How long a reordered answer waits for the next one before it goes out anyway; well within
// the client's reply timer.
constexpr int kReorderHoldMs = 300;

// Snapshot for storedState: addresses become dotted quads and WEP keys uppercase hex, so the exact
// bytes can be read.
QJsonObject configurationJson(const AdapterConfiguration& config) {
    const auto address = [](const std::array<uint8_t, 4>& a) {
        return QStringLiteral("%1.%2.%3.%4").arg(a[0]).arg(a[1]).arg(a[2]).arg(a[3]);
    };
    QJsonArray wepKeys;
    for (const QByteArray& key : config.wepKeys)
        wepKeys.append(QString::fromLatin1(key.toHex().toUpper()));
    return {{"lanType", config.lanType},
            {"lanIP", address(config.lanIP)},
            {"lanSubnet", address(config.lanSubnet)},
            {"lanGateway", address(config.lanGateway)},
            {"band", config.band},
            {"wirelessType", config.wirelessType},
            {"ssid", NameFromBytes(config.ssid)},
            {"channel", config.channel},
            {"security", config.security},
            {"wepKeyIndex", config.wepKeyIndex},
            {"wepKeys", wepKeys},
            {"wepAuthentication", config.wepAuthentication},
            {"wpaEncryption", config.wpaEncryption},
            {"psk", QString::fromLatin1(config.psk)}};
}

// What a second adapter that wants the client to fail would answer.
QByteArray impostorPayload(Command command) {
    // Each payload is the failing form of its command's answer. An empty Login payload is a
    // refusal, as in onLogin. A 0 byte means WPS did not start, and a 1 byte is failure for the
    // commands that use 0 for success.
    switch (command) {
    case Command::Login:
        return {};
    case Command::GetLinkStatus:
        return linkStatusAnswer(0, 0, "Impostor");
    case Command::GetSiteList:
        return siteRecord(NetworkInRange{QStringLiteral("Impostor"), 0, 1, 99, 0, 0, {}, {}, 0}, 99);
    case Command::EnableWPS:
        return QByteArray(1, '\0');
    default:
        return QByteArray(1, '\1');
    }
}

// Builds the configuration a finished WPS leaves behind. A 5-byte WEP key selects WEP64 and any
// other length WEP128, with the key stored at the network's key index. A WPA network gets auto
// personal security with its passphrase as PSK.
AdapterConfiguration configurationFor(const NetworkInRange& network) {
    AdapterConfiguration config;
    config.band = network.band;
    config.wirelessType = network.wirelessType;
    config.ssid = NameToBytes(network.ssid);
    config.channel = network.channel;
    if (network.security == CodeOf(SiteSecurity::WEP)) {
        config.security = CodeOf(network.wepKey.size() == 5 ? SecurityCode::WEP64 : SecurityCode::WEP128);
        config.wepKeyIndex = network.wepKeyIndex;
        config.wepKeys[size_t(network.wepKeyIndex)] = network.wepKey;
    } else if (network.security == CodeOf(SiteSecurity::WPA)) {
        config.security = CodeOf(SecurityCode::WPAAutoPersonal);
        config.psk = network.passphrase.toLatin1();
    }
    return config;
}

} // namespace

SimulatedAdapter::SimulatedAdapter(AdapterScenario scenario, DatagramNetwork& network, ProtocolClock& clock,
                                   AdapterOptions options, QObject* parent)
    : QObject(parent), scenario_(std::move(scenario)), network_(network), clock_(clock),
      options_(std::move(options)), random_(scenario_.faults.seed) {
    // Resolved once here, so password_ and every cipher call get a non-empty factory password and
    // default key.
    options_.factoryPassword =
        orDefault(options_.factoryPassword, AppSettings.FactoryPassword, kFactoryPasswordDefault);
    options_.defaultCipherKey =
        orDefault(options_.defaultCipherKey, AppSettings.DefaultCipherKey, kDefaultCipherKeyDefault);
    password_ = scenario_.password ? scenario_.password->toLatin1() : options_.factoryPassword;
    // Active and staged start equal, so storedState shows nothing pending until a SetConfiguration
    // is accepted.
    active_ = staged_ = scenario_.configuration;
    // Copies of the fault counts, so the scenario keeps the original plan while these run down.
    ignoresLeft_ = scenario_.faults.ignore;
    lossesLeft_ = scenario_.faults.lose;
    failuresLeft_ = scenario_.faults.fail;
    powerCutsLeft_ = scenario_.faults.powerCutAfter;
}

bool SimulatedAdapter::start() {
    // Calling stop first lets start be called again: old endpoints close, and pending afterDelay
    // timers lose their epoch.
    stop();
    // Port 5432 is opened first; an answer port that differs becomes endpoints_[1], the index
    // receive uses to recognise it.
    QList<quint16> ports{kUcpPort};
    if (scenario_.answerPort != kUcpPort)
        ports << scenario_.answerPort;
    for (quint16 port : ports) {
        DatagramEndpoint* endpoint = network_.createEndpoint(this);
        endpoints_ << endpoint;
        connect(endpoint, &DatagramEndpoint::datagramReceived, this,
                [this, endpoint](const QByteArray& datagram, const QHostAddress& address,
                                 quint16 senderPort) { receive(endpoint, datagram, address, senderPort); });
        // If any port fails to open, the endpoints already opened are closed again and the adapter
        // stays Stopped.
        if (!endpoint->open(options_.bindAddresses, port)) {
            log(QStringLiteral("cannot listen on UDP port %1").arg(port));
            stop();
            return false;
        }
    }
    phase_ = Phase::Running;
    ++phaseEpoch_;
    // At start a joinable configured network is up at once, unlike after a reboot, where
    // joinDelayMs applies.
    joinConfigured(clock_.nowMs());
    log(QStringLiteral("listening: MAC %1, answer port %2")
            .arg(formatMac(scenario_.mac))
            .arg(scenario_.answerPort));
    emit stateChanged();
    return true;
}

void SimulatedAdapter::stop() {
    for (DatagramEndpoint* endpoint : std::as_const(endpoints_)) {
        endpoint->close();
        endpoint->deleteLater();
    }
    endpoints_.clear();
    // The new epoch makes afterDelay timers set before the stop do nothing when they fire.
    phase_ = Phase::Stopped;
    ++phaseEpoch_;
}

// ---- Receiving ------------------------------------------------------------------------------

void SimulatedAdapter::receive(DatagramEndpoint* endpoint, const QByteArray& datagram,
                               const QHostAddress& address, quint16 port) {
    // An adapter that serves 5432 before its answer port: of two requests sent back to back to
    // the two ports, the one to 5432 is read first.
    const bool answerPort = endpoints_.size() > 1 && endpoint == endpoints_[1];
    // The lag uses clock_.singleShot directly, so it is neither scaled nor cancelled by a phase
    // change. The QPointer skips the read if stop deleted the endpoint in the meantime.
    if (answerPort && scenario_.faults.answerPortLagMs > 0) {
        clock_.singleShot(scenario_.faults.answerPortLagMs, this,
                          [this, guard = QPointer<DatagramEndpoint>(endpoint), datagram, address, port] {
                              if (guard)
                                  read(guard, datagram, address, port);
                          });
        return;
    }
    read(endpoint, datagram, address, port);
}

void SimulatedAdapter::read(DatagramEndpoint* endpoint, const QByteArray& datagram,
                            const QHostAddress& address, quint16 port) {
    const Decoded decoded = decode(datagram);
    const QString from = QStringLiteral("%1:%2").arg(address.toString()).arg(port);
    if (decoded.error != DecodeError::None) {
        log(QStringLiteral("dropped %1 bytes from %2: %3")
                .arg(datagram.size())
                .arg(from, decodeErrorText(decoded.error)));
        return;
    }
    // With broadcast answers the adapter hears its own datagrams and its impostor's, which must
    // not be read as requests.
    if (decoded.packet.sender == scenario_.mac || decoded.packet.sender == scenario_.faults.impostor)
        return; // its own broadcast answer
    Request request{endpoint, address, port, decoded.packet, {}};
    const QString name = commandName(request.packet.command);
    const QString what =
        QStringLiteral("%1 seq %2 from %3 (%4)")
            .arg(name.isEmpty() ? QStringLiteral("command %1").arg(request.packet.command) : name)
            .arg(request.packet.sequence)
            .arg(from, formatMac(request.packet.sender));
    // The phase checks come before the drop draw, so a request that arrives while restarting or
    // stopped takes no number from random_.
    if (phase_ == Phase::Rebooting || phase_ == Phase::WpsRestarting) {
        log(what + QStringLiteral(": restarting, no answer"));
        return;
    }
    if (phase_ == Phase::Stopped)
        return;
    if (chance(scenario_.faults.dropRequestRate)) {
        log(what + QStringLiteral(": request lost (fault)"));
        return;
    }
    if (name.isEmpty()) {
        log(what + QStringLiteral(": unknown command, no answer"));
        return;
    }
    log(QStringLiteral("rx ") + what);
    // ScanAP travels in the clear and is kept as is. Every other payload is deciphered with the
    // current password; under a wrong password this gives bytes the payload readers reject.
    request.clearPayload = request.packet.command == uint8_t(Command::ScanAP)
                               ? request.packet.payload
                               : cipher(request.packet.payload, password_, options_.defaultCipherKey);
    dispatch(request);
    // Runs after the answer was queued, and only while still Running, so a Reboot or EnableWPS
    // that just changed the phase uses up no power-cut count.
    if (phase_ == Phase::Running && consumePowerCut(Command(request.packet.command)))
        powerCut();
}

void SimulatedAdapter::dispatch(const Request& request) {
    const auto command = Command(request.packet.command);
    // Login and ScanAP are the only commands served without a session; every other one passes
    // through hasSession.
    if (command == Command::Login)
        return onLogin(request);
    if (command == Command::ScanAP)
        return onScanAP(request);
    if (!hasSession(request))
        return;
    switch (command) {
    case Command::Logout:
        return onLogout(request);
    case Command::Reboot:
        return onReboot(request);
    case Command::ChangePassword:
        return onChangePassword(request);
    case Command::SetConfiguration:
        return onSetConfiguration(request);
    case Command::GetLinkStatus:
        return onGetLinkStatus(request);
    case Command::GetSiteList:
        return onGetSiteList(request);
    case Command::EnableWPS:
        return onEnableWPS(request);
    case Command::Login:
    case Command::ScanAP:
        break;
    }
}

// Requests with an empty payload carry nothing to decipher, so the session from the last
// accepted Login is what keeps a client with the wrong password unanswered.
bool SimulatedAdapter::hasSession(const Request& request) {
    if (session_ && *session_ == request.packet.sender)
        return true;
    log(QStringLiteral("   not logged in from that client, no answer"));
    return false;
}

// Rule shared by consumeIgnore, consumeFailure and consumePowerCut: an absent or 0 count does
// nothing, a positive one applies and counts down, and a negative one applies every time. With
// ignore {Login: 2}, the first two Logins get no answer and the third is served.
bool SimulatedAdapter::consumeIgnore(Command command) {
    auto it = ignoresLeft_.find(command);
    if (it == ignoresLeft_.end() || *it == 0)
        return false;
    if (*it > 0)
        --*it;
    log(QStringLiteral("   ignored (fault)"));
    return true;
}

bool SimulatedAdapter::consumeFailure(Command command) {
    auto it = failuresLeft_.find(command);
    if (it == failuresLeft_.end() || *it == 0)
        return false;
    if (*it > 0)
        --*it;
    log(QStringLiteral("   answered as failed (fault)"));
    return true;
}

bool SimulatedAdapter::consumePowerCut(Command command) {
    auto it = powerCutsLeft_.find(command);
    if (it == powerCutsLeft_.end() || *it == 0)
        return false;
    if (*it > 0)
        --*it;
    return true;
}

// ---- Requests -------------------------------------------------------------------------------

void SimulatedAdapter::onLogin(const Request& request) {
    // A payload that does not decipher to a login block gets no answer at all, rather than a
    // refusal.
    const auto target = readLoginRequest(request.clearPayload);
    if (!target) {
        log(QStringLiteral("   not deciphered with this adapter's password, no answer"));
        return;
    }
    if (*target != kAnyAdapter && *target != scenario_.mac) {
        log(QStringLiteral("   meant for %1, no answer").arg(formatMac(*target)));
        return;
    }
    // Ignore is checked after the target test, so Logins meant for other adapters use up no count.
    if (consumeIgnore(Command::Login))
        return;
    // A Login answer carries the request's sequence plus one, wrapping 65535 to 0; every other
    // command echoes the sequence.
    const quint16 sequence = quint16(request.packet.sequence + 1);
    if (scenario_.faults.refuseLogin || consumeFailure(Command::Login)) {
        log(QStringLiteral("   refused"));
        answer(request, sequence, {});
        return;
    }
    // Only one session is kept: a login from another MAC takes it over, and the earlier client
    // then goes unanswered.
    session_ = request.packet.sender;
    log(QStringLiteral("   accepted, target %1").arg(formatMac(*target)));
    answer(request, sequence,
           loginAnswer(scenario_.answerPort, scenario_.wpsPin, scenario_.channels24, scenario_.channels5));
}

void SimulatedAdapter::onLogout(const Request& request) {
    if (consumeIgnore(Command::Logout))
        return;
    // Failure is a single 1 byte and success a single 0 byte, the same in the handlers below.
    if (consumeFailure(Command::Logout))
        return answer(request, request.packet.sequence, QByteArray(1, '\1'));
    session_.reset();
    answer(request, request.packet.sequence, QByteArray(1, '\0'));
}

void SimulatedAdapter::onReboot(const Request& request) {
    if (consumeIgnore(Command::Reboot))
        return;
    if (consumeFailure(Command::Reboot))
        return answer(request, request.packet.sequence, QByteArray(1, '\1'));
    // The answer is queued before beginReboot, so it goes out before the silence begins.
    answer(request, request.packet.sequence, QByteArray(1, '\0'));
    beginReboot();
}

void SimulatedAdapter::onChangePassword(const Request& request) {
    const auto password = readPasswordBlock(request.clearPayload);
    if (!password) {
        log(QStringLiteral("   not deciphered with this adapter's password, no answer"));
        return;
    }
    if (consumeIgnore(Command::ChangePassword))
        return;
    if (consumeFailure(Command::ChangePassword))
        return answer(request, request.packet.sequence, QByteArray(1, '\1'));
    // Only staged: answers keep using password_ until finishReboot puts the new password into
    // effect.
    stagedPassword_ = *password;
    log(QStringLiteral("   new password (hidden) staged for the next reboot"));
    emit stateChanged();
    answer(request, request.packet.sequence, QByteArray(1, '\0'));
}

void SimulatedAdapter::onSetConfiguration(const Request& request) {
    const auto update = readConfigurationBlock(request.clearPayload, staged_);
    if (!update) {
        log(QStringLiteral("   not a configuration block under this adapter's password, no answer"));
        return;
    }
    // Logged before the ignore and failure checks, so the log shows what even an unanswered
    // request would have set.
    log(QStringLiteral("   ") + update->description);
    if (consumeIgnore(Command::SetConfiguration))
        return;
    if (consumeFailure(Command::SetConfiguration))
        return answer(request, request.packet.sequence, QByteArray(1, '\1'));
    // The whole staged configuration is replaced by the block's result; active_ changes only at
    // the next reboot.
    staged_ = update->configuration;
    log(QStringLiteral("   staged for the next reboot"));
    emit stateChanged();
    answer(request, request.packet.sequence, QByteArray(1, '\0'));
}

void SimulatedAdapter::onGetLinkStatus(const Request& request) {
    if (consumeIgnore(Command::GetLinkStatus))
        return;
    // A forced failure reports not connected with signal 0, but still names the configured SSID.
    const Link link = consumeFailure(Command::GetLinkStatus)
                          ? Link{CodeOf(LinkState::NotConnected), 0, active_.ssid}
                          : currentLink();
    log(QStringLiteral("   link state %1, signal %2, \"%3\"")
            .arg(link.state)
            .arg(link.signal)
            .arg(NameFromBytes(link.ssid)));
    answer(request, request.packet.sequence, linkStatusAnswer(link.state, link.signal, link.ssid));
}

void SimulatedAdapter::onGetSiteList(const Request& request) {
    if (consumeIgnore(Command::GetSiteList))
        return;
    const QList<QByteArray> answers = surveyAnswers(consumeFailure(Command::GetSiteList));
    log(QStringLiteral("   survey in %1 answer(s)").arg(answers.size()));
    floodSurvey(request);
    // Answers go through answerLater, so delays are scaled and pending answers are dropped if a
    // reboot or WPS starts first. With delayMs 0 and gapMs 50, the first answer leaves at once and
    // the third after 100 ms before scaling.
    for (int i = 0; i < answers.size(); ++i)
        answerLater(scenario_.survey.delayMs + i * scenario_.survey.gapMs, request, answers[i]);
}

// A crowded or hostile neighbourhood: weak networks under the adapter's own MAC and address, sent
// before the real answer, enough to fill any list the client keeps.
void SimulatedAdapter::floodSurvey(const Request& request) {
    const int total = scenario_.faults.siteFlood;
    if (total == 0)
        return;
    log(QStringLiteral("   %1 weak networks sent ahead (fault)").arg(total));
    // With siteFlood 100, three datagrams go out holding 36, 36 and 28 records, with signals
    // cycling from 1 to 20.
    constexpr int kPerDatagram = 36;
    for (int first = 0; first < total; first += kPerDatagram) {
        QByteArray records;
        for (int i = first; i < std::min(total, first + kPerDatagram); ++i)
            records += siteRecord(NetworkInRange{QStringLiteral("flood-%1").arg(i), 0, 1, 0, 0, 0, {}, {}, 0},
                                  1 + i % 20);
        // sendNow skips answer and transmit, so flood datagrams are never lost, copied, delayed,
        // reordered or kept for replay.
        sendNow(request, encodeAnswer(scenario_.mac, request, request.packet.sequence, records));
    }
}

void SimulatedAdapter::onScanAP(const Request& request) {
    // Adapters answer ScanAP with the same command and a payload, so a ScanAP with a payload here
    // is another adapter's answer.
    if (!request.packet.payload.isEmpty()) {
        log(QStringLiteral("   carries a payload: an answer, not a request; ignored"));
        return;
    }
    if (consumeIgnore(Command::ScanAP))
        return;
    // Reports the joined network's channel if there is one, else the configured channel.
    const int channel = joined_ ? joined_->channel : active_.channel;
    answer(request, request.packet.sequence, deviceRecord(scenario_, active_.ssid, channel, active_.security),
           true);
}

void SimulatedAdapter::onEnableWPS(const Request& request) {
    if (consumeIgnore(Command::EnableWPS))
        return;
    // EnableWPS reverses the usual codes: 1 means started and 0 means not started.
    if (consumeFailure(Command::EnableWPS) || !scenario_.wps.starts) {
        answer(request, request.packet.sequence, QByteArray(1, '\0'));
        return;
    }
    answer(request, request.packet.sequence, QByteArray(1, '\1'));
    // A repeated request during WPS is answered, but the WPS timers are not started again.
    if (phase_ != Phase::WpsReporting)
        beginWps();
}

// ---- Answers --------------------------------------------------------------------------------

void SimulatedAdapter::answer(const Request& request, quint16 sequence, const QByteArray& payload,
                              bool clear) {
    const auto command = Command(request.packet.command);
    // The loss is taken after the handler has already changed state, so the client hears nothing
    // about a request that still took effect.
    if (auto lost = lossesLeft_.find(command); lost != lossesLeft_.end() && *lost != 0) {
        if (*lost > 0)
            --*lost;
        log(QStringLiteral("   carried out, its answer lost (fault)"));
        return;
    }
    // A second adapter answers first, except a login, where the first answer wins.
    const bool impostor = scenario_.faults.impostor && command != Command::ScanAP;
    if (impostor && command != Command::Login)
        answerAsImpostor(request, sequence);
    const QByteArray datagram = encodeAnswer(scenario_.mac, request, sequence, payload, clear);
    // The earlier answer, which may belong to another command or client, goes out just ahead of
    // this one. lastAnswer_ is set even when this answer is delayed.
    if (scenario_.faults.replay && !lastAnswer_.isEmpty()) {
        log(QStringLiteral("   an earlier answer sent again (fault)"));
        transmit(request, lastAnswer_);
    }
    lastAnswer_ = datagram;
    // This timer is unscaled and not tied to the phase epoch, so a delayed answer still leaves
    // during a reboot.
    if (const int delay = scenario_.faults.delayMs.value(command); delay > 0) {
        log(QStringLiteral("   answer delayed by %1 ms (fault)").arg(delay));
        clock_.singleShot(delay, this, [this, request, datagram] { transmit(request, datagram); });
    } else {
        transmit(request, datagram);
    }
    if (impostor && command == Command::Login)
        answerAsImpostor(request, sequence);
}

void SimulatedAdapter::answerAsImpostor(const Request& request, quint16 sequence) {
    const Mac impostor = *scenario_.faults.impostor;
    log(QStringLiteral("   %1 answers as failed (fault)").arg(formatMac(impostor)));
    sendNow(request,
            encodeAnswer(impostor, request, sequence, impostorPayload(Command(request.packet.command))));
}

QByteArray SimulatedAdapter::encodeAnswer(const Mac& sender, const Request& request, quint16 sequence,
                                          const QByteArray& payload, bool clear) const {
    Packet packet;
    packet.sender = sender;
    packet.sequence = sequence;
    packet.command = request.packet.command;
    // Enciphered with the password in effect at this moment, so after a reboot that applied a
    // staged password, answers use the new one.
    packet.payload = clear ? payload : cipher(payload, password_, options_.defaultCipherKey);
    return encode(packet);
}

void SimulatedAdapter::answerLater(int delayMs, const Request& request, const QByteArray& payload) {
    // A delay of 0 or less answers at once, within this call.
    if (delayMs <= 0)
        return answer(request, request.packet.sequence, payload);
    afterDelay(delayMs, [this, request, payload] { answer(request, request.packet.sequence, payload); });
}

bool SimulatedAdapter::chance(double rate) {
    // A rate of 0 draws nothing from random_, so a fault left off does not change the choices the
    // seed gives the others.
    return rate > 0 && random_.generateDouble() < rate;
}

void SimulatedAdapter::transmit(const Request& request, const QByteArray& datagram) {
    // Each of the duplicates + 1 copies gets its own drop, corruption and reorder draws; with
    // duplicates 2, three copies are tried.
    for (int copy = 0; copy <= scenario_.faults.duplicates; ++copy) {
        if (chance(scenario_.faults.dropRate)) {
            log(QStringLiteral("   answer lost (fault)"));
            continue;
        }
        QByteArray sent = datagram;
        if (chance(scenario_.faults.corruptRate)) {
            const int at = int(random_.bounded(quint32(sent.size())));
            // bounded(255) gives 0 to 254, so the XOR mask runs from 1 to 255 and the chosen byte
            // always changes.
            sent[at] = char(sent[at] ^ char(1 + random_.bounded(255u)));
            log(QStringLiteral("   byte %1 of the answer changed (fault)").arg(at));
        }
        // Only one answer is held at a time. It goes out right after the next copy sent, or after
        // kReorderHoldMs if none follows.
        if (!heldAnswer_ && chance(scenario_.faults.reorderRate)) {
            log(QStringLiteral("   answer held back behind the next (fault)"));
            heldAnswer_.emplace(request, sent);
            clock_.singleShot(kReorderHoldMs, this, [this] { releaseHeldAnswer(); });
            continue;
        }
        sendNow(request, sent);
        releaseHeldAnswer();
    }
}

void SimulatedAdapter::releaseHeldAnswer() {
    if (!heldAnswer_)
        return;
    // The slot is cleared before sending, so a later transmit can hold a new answer.
    const auto [request, datagram] = *heldAnswer_;
    heldAnswer_.reset();
    sendNow(request, datagram);
}

void SimulatedAdapter::sendNow(const Request& request, const QByteArray& datagram) {
    if (!request.endpoint)
        return;
    // A broadcast answer goes to the requester's port on the broadcast address, not to the
    // requester's own address.
    if (scenario_.answerTo == AnswerAddressing::Broadcast)
        request.endpoint->broadcast(datagram, request.port);
    else
        request.endpoint->sendTo(datagram, request.address, request.port);
}

QJsonObject SimulatedAdapter::storedState() const {
    // When nothing is staged, the staged password shows as the current one.
    return {{"name", scenario_.name},
            {"mac", formatMac(scenario_.mac)},
            {"password", QString::fromLatin1(password_)},
            {"configuration", configurationJson(active_)},
            {"stagedPassword", QString::fromLatin1(stagedPassword_.value_or(password_))},
            {"stagedConfiguration", configurationJson(staged_)}};
}

QList<QByteArray> SimulatedAdapter::surveyAnswers(bool empty) const {
    QList<QByteArray> records;
    // Rounds run from repeats - 1 down to 0, lowering the signal by 10 for each round left. With
    // repeats 3 and signal 70, the copies go out at 50, 60 and then 70, never below 0.
    if (!empty)
        for (int round = scenario_.survey.repeats - 1; round >= 0; --round)
            for (const NetworkInRange& network : scenario_.networks)
                records << siteRecord(network, std::max(0, network.signal - 10 * round));
    // The default packs as many 38-byte records as fit after the 20-byte header: (65507 - 20) / 38
    // = 1723.
    const int perAnswer = scenario_.survey.recordsPerDatagram > 0 ? scenario_.survey.recordsPerDatagram
                                                                  : kMaxSiteRecordsPerAnswer;
    QList<QByteArray> answers;
    for (int at = 0; at < records.size(); at += perAnswer) {
        QByteArray payload;
        for (int i = at; i < std::min<int>(int(records.size()), at + perAnswer); ++i)
            payload += records[i];
        answers << payload;
    }
    // No records still makes one empty answer, so the client hears back.
    if (answers.isEmpty())
        answers << QByteArray();
    return answers;
}

// ---- Phases ---------------------------------------------------------------------------------

void SimulatedAdapter::powerCut() {
    // A second cut while rebooting does not start the silence over.
    if (phase_ == Phase::Stopped || phase_ == Phase::Rebooting)
        return;
    log(QStringLiteral("power cut (fault)"));
    beginReboot();
}

void SimulatedAdapter::beginReboot() {
    phase_ = Phase::Rebooting;
    ++phaseEpoch_;
    // The session ends with the reboot, so the client has to log in again.
    session_.reset();
    log(QStringLiteral("rebooting, silent for %1 ms").arg(scaled(scenario_.rebootSilenceMs)));
    afterDelay(scenario_.rebootSilenceMs, [this] { finishReboot(); });
}

void SimulatedAdapter::finishReboot() {
    if (stagedPassword_) {
        password_ = *stagedPassword_;
        stagedPassword_.reset();
        log(QStringLiteral("new password in effect"));
    }
    // Staged settings become active only here, whether the reboot came from a Reboot request or a
    // power cut.
    active_ = staged_;
    phase_ = Phase::Running;
    ++phaseEpoch_;
    // The link comes up a scaled joinDelayMs after the restart; until then currentLink reports not
    // connected.
    joinConfigured(clock_.nowMs() + scaled(scenario_.joinDelayMs));
    emit stateChanged();
}

void SimulatedAdapter::beginWps() {
    phase_ = Phase::WpsReporting;
    ++phaseEpoch_;
    log(QStringLiteral("WPS started"));
    // Each timer belongs to the epoch current when it was set, so a phase change during reporting
    // or restarting cancels the rest of WPS.
    afterDelay(scenario_.wps.reportMs, [this] {
        phase_ = Phase::WpsRestarting;
        ++phaseEpoch_;
        log(QStringLiteral("WPS over, restarting"));
        afterDelay(scenario_.wps.restartMs, [this] { finishWps(); });
    });
}

void SimulatedAdapter::finishWps() {
    phase_ = Phase::Running;
    ++phaseEpoch_;
    for (const NetworkInRange& network : std::as_const(scenario_.networks)) {
        // If joins is empty or names no network in range, the configuration stays as it was.
        if (!scenario_.wps.joins.isEmpty() && network.ssid == scenario_.wps.joins) {
            // Both copies are replaced, which discards any configuration staged by
            // SetConfiguration.
            active_ = staged_ = configurationFor(network);
            break;
        }
    }
    joinConfigured(clock_.nowMs());
    emit stateChanged();
}

void SimulatedAdapter::joinConfigured(qint64 linkUpAtMs) {
    // joined_ stays empty when joinableNetwork finds no network the active configuration can join.
    joined_ = joinableNetwork(active_, scenario_.networks);
    linkUpAtMs_ = linkUpAtMs;
    if (joined_)
        log(QStringLiteral("joins \"%1\" in %2 ms")
                .arg(joined_->ssid)
                .arg(std::max<qint64>(0, linkUpAtMs - clock_.nowMs())));
    else if (!active_.ssid.isEmpty())
        log(QStringLiteral("cannot join \"%1\" with this configuration").arg(NameFromBytes(active_.ssid)));
}

SimulatedAdapter::Link SimulatedAdapter::currentLink() const {
    // WPS reporting wins over everything else. A joined network counts only once its link-up time
    // has passed; otherwise the link is reported as not connected with the configured SSID.
    if (phase_ == Phase::WpsReporting)
        return {CodeOf(LinkState::InWPS), 0, {}};
    if (joined_ && clock_.nowMs() >= linkUpAtMs_)
        return {kLinkConnected, joined_->signal, NameToBytes(joined_->ssid)};
    return {CodeOf(LinkState::NotConnected), 0, active_.ssid};
}

int SimulatedAdapter::scaled(int milliseconds) const {
    // With timeScale 0.1, 15000 ms becomes 1500; a negative result becomes 0.
    return std::max(0, int(std::lround(milliseconds * options_.timeScale)));
}

void SimulatedAdapter::afterDelay(int milliseconds, std::function<void()> action) {
    // The epoch is taken now, so any phase change or stop before the timer fires skips the action.
    const quint64 epoch = phaseEpoch_;
    clock_.singleShot(scaled(milliseconds), this, [this, epoch, action = std::move(action)] {
        if (epoch == phaseEpoch_)
            action();
    });
}

void SimulatedAdapter::log(const QString& text) {
    // Prefixes each line with the scenario name, so logs from several adapters can be told apart.
    emit logLine(QStringLiteral("[%1] %2").arg(scenario_.name, text));
}

} // namespace sim
