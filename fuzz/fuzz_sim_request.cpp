// The simulated adapter's request path: header checks, decipher under its password, the session
// rules and every request handler, the configuration-block reader included.
//
// Input: [setup] then datagrams, each [flags] [length:2] [bytes]. setup bit 0 logs in first;
// setup bit 1 hands the rest of the input to the configuration-block reader alone. Flags:
//   bit 0  the bytes are [sequence:2] [command] [payload], framed from the client's MAC
//   bit 1  the payload is enciphered under the adapter's password as a client would
//   bit 2  time runs to the next deadline afterwards (answers, reboot, WPS)
//   bit 3  the datagram goes to the adapter's answer port instead of 5432
#include "fuzzsupport.h"

#include "manualclock.h"
#include "protocol/memorynetwork.h"
#include "protocol/urc4encry.h"
#include "settings/appsettings.h"
#include "sim/adapterwire.h"
#include "sim/simulatedadapter.h"

namespace {

const QHostAddress kClientAddress(QStringLiteral("10.0.0.1"));
const QHostAddress kAdapterAddress(QStringLiteral("10.0.0.2"));
const sim::Mac kClientMac{0x02, 0xC1, 0x1E, 0x47, 0x00, 0x01};
const sim::Mac kAdapterMac{0x00, 0x0C, 0x43, 0x26, 0x60, 0x01};
constexpr quint16 kAnswerPort = 6000;
const QByteArray kPassword("pelto");

sim::AdapterScenario Scenario() {
    sim::AdapterScenario s;
    s.mac = kAdapterMac;
    s.answerPort = kAnswerPort;
    sim::NetworkInRange wpa;
    wpa.ssid = QStringLiteral("HomeNet");
    wpa.security = 2;
    wpa.passphrase = QStringLiteral("correct horse");
    sim::NetworkInRange wep;
    wep.ssid = QStringLiteral("OldRouter");
    wep.security = 1;
    wep.wepKey = QByteArray::fromHex("0102030405");
    s.networks = {wpa, wep};
    s.survey.recordsPerDatagram = 1;
    return s;
}

QByteArray Enciphered(QByteArray payload) {
    Rc4Transform(kPassword, QByteArray(kDefaultCipherKeyDefault), reinterpret_cast<uint8_t*>(payload.data()),
                 size_t(payload.size()));
    return payload;
}

QByteArray Request(uint16_t sequence, uint8_t command, const QByteArray& payload, bool encipher) {
    QByteArray out(sim::kMagic, 8);
    out.append(char(1));
    out.append(reinterpret_cast<const char*>(kClientMac.data()), 6);
    out.append(char(sequence >> 8)).append(char(sequence & 0xFF));
    out.append(char(command));
    out.append(char(payload.size() >> 8 & 0xFF)).append(char(payload.size() & 0xFF));
    out.append(encipher && command != uint8_t(sim::Command::ScanAP) ? Enciphered(payload) : payload);
    return out;
}

// What every answer must be, whatever was asked: a header that states exactly the payload that
// follows it, from the adapter's own MAC.
void CheckAnswer(const QByteArray& datagram, const QHostAddress& sender) {
    if (sender != kAdapterAddress)
        return; // the client's own broadcast
    fuzz::Require(datagram.size() >= sim::kHeaderSize, "an answer shorter than its header");
    fuzz::Require(datagram.startsWith(QByteArray(sim::kMagic, 8)), "an answer without the magic");
    fuzz::Require(datagram.mid(9, 6) == QByteArray(reinterpret_cast<const char*>(kAdapterMac.data()), 6),
                  "an answer from another MAC");
    const int stated = uint8_t(datagram[18]) << 8 | uint8_t(datagram[19]);
    fuzz::Require(stated == datagram.size() - sim::kHeaderSize, "an answer's length field is not its size");
}

void ReadConfigurationBlockTwice(const QByteArray& block) {
    const auto once = sim::readConfigurationBlock(block, sim::AdapterConfiguration{});
    if (!once)
        return;
    // The block states the whole result: applying it again changes nothing.
    const auto twice = sim::readConfigurationBlock(block, once->configuration);
    fuzz::Require(twice.has_value(), "a block read once is refused the second time");
    fuzz::Require(twice->configuration == once->configuration, "a configuration block is not idempotent");
}

struct Bench {
    ManualClock clock;
    MemoryNetwork network{clock};
    sim::SimulatedAdapter adapter{Scenario(), network, clock, {{kAdapterAddress}, 1.0, kPassword, {}}};
    DatagramEndpoint* client = network.createEndpoint(nullptr, kClientAddress);

    Bench() {
        QObject::connect(&adapter, &sim::SimulatedAdapter::logLine, &adapter,
                         [](const QString& line) { (void)line.size(); });
        fuzz::Require(adapter.start(), "the adapter did not start");
        client->open({kClientAddress}, sim::kUcpPort);
        QObject::connect(client, &DatagramEndpoint::datagramReceived, client,
                         [](const QByteArray& datagram, const QHostAddress& sender, quint16) {
                             CheckAnswer(datagram, sender);
                         });
    }
    ~Bench() { delete client; }

    void logIn() {
        const QByteArray anyAdapter(6, char(0xFF));
        send(Request(0, uint8_t(sim::Command::Login), anyAdapter + QByteArray(sim::kClientPhrase, 88), true),
             sim::kUcpPort);
        clock.advance(100);
    }
    void send(const QByteArray& datagram, quint16 port) {
        client->broadcast(datagram, port);
        clock.advance(1);
    }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::MakeApplication<QCoreApplication>(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::InputReader input(data, size);
    const uint8_t setup = input.byte();
    if (setup & 2) {
        ReadConfigurationBlockTwice(input.rest());
        return 0;
    }
    {
        Bench bench;
        if (setup & 1)
            bench.logIn();
        while (!input.atEnd()) {
            const uint8_t flags = input.byte();
            const QByteArray bytes = input.piece();
            const fuzz::RequestFields fields = fuzz::ReadRequestFields(bytes);
            const QByteArray datagram =
                flags & 1 ? Request(fields.sequence, fields.command, fields.payload, flags & 2) : bytes;
            bench.send(datagram, flags & 8 ? kAnswerPort : sim::kUcpPort);
            if (flags & 4)
                bench.clock.advanceToNext();
        }
    }
    fuzz::DeleteLaterNow();
    return 0;
}
