#pragma once
#include "manualclock.h"
#include "outcomes.h"
#include "protocol/memorynetwork.h"
#include "protocol/ucppayload.h"
#include "protocol/uucp.h"
#include "settings/appsettings.h"
#include "settings/passwordvault.h"
#include "settings/records.h"
#include "settings/runvalues.h"
#include "settings/udebug.h"

#include <gtest/gtest.h>
#include <QObject>

#include <memory>
#include <optional>
#include <vector>

// Fixed interface facts instead of the computer's own.
class FakeNetworkInfo : public platform::NetworkInfoSource {
public:
    int interfaceCount() const override { return count; }
    QList<platform::AdapterInfo> adapters() const override { return table; }
    int count = 1;
    QList<platform::AdapterInfo> table;
};

// A scripted adapter on the medium: it records every request it hears (deciphered with its
// own password) and answers only when the test tells it to.
class FakeAdapter : public QObject {
public:
    struct Request {
        ucp::Header header;
        QByteArray payload;
        quint16 port;
        qint64 at;
    };
    MacAddress mac;
    QByteArray key = "pelto";
    std::vector<Request> requests;

    FakeAdapter(MemoryNetwork& network, ManualClock& clock, const QString& address, const MacAddress& mac)
        : mac(mac), network_(network), clock_(clock), address_(address) {
        listenOn(ucp::kPort);
    }

    void listenOn(quint16 port) {
        DatagramEndpoint* endpoint = network_.createEndpoint(this, address_);
        endpoint->open({}, port);
        connect(
            endpoint, &DatagramEndpoint::datagramReceived, this,
            [this, port](const QByteArray& datagram, const QHostAddress&, quint16) { hear(datagram, port); });
        endpoints_.push_back(endpoint);
    }

    // Broadcasts one answer from this adapter's MAC.
    void answer(uint8_t command, uint16_t sequence, const QByteArray& payload, bool encipher = true) {
        endpoints_.front()->broadcast(packet(command, sequence, payload, encipher), ucp::kPort);
    }
    QByteArray packet(uint8_t command, uint16_t sequence, const QByteArray& payload,
                      bool encipher = true) const {
        QByteArray bytes = ucp::BuildPacket(mac, sequence, command, payload);
        if (encipher)
            ucp::CipherPayload(bytes, key);
        return bytes;
    }

    std::vector<uint8_t> commands() const {
        std::vector<uint8_t> list;
        for (const Request& r : requests)
            list.push_back(r.header.Command);
        return list;
    }
    const Request& last() const { return requests.back(); }

private:
    void hear(const QByteArray& datagram, quint16 port) {
        if (ucp::CheckDatagram(datagram, mac) != ucp::Check::Passed)
            return; // its own answers come back too
        QByteArray clear = datagram;
        ucp::CipherPayload(clear, key);
        const ucp::Header header = ucp::ReadHeader(clear);
        requests.push_back({header, clear.mid(ucp::kHeaderSize, header.PayloadLength), port, clock_.nowMs()});
    }

    MemoryNetwork& network_;
    ManualClock& clock_;
    QHostAddress address_;
    std::vector<DatagramEndpoint*> endpoints_;
};

inline const MacAddress kWizardMAC{0x02, 0x00, 0x00, 0x00, 0x00, 0x01};
inline const MacAddress kAdapterMAC{0x00, 0x0A, 0x0B, 0x0C, 0x0D, 0x01};
inline const MacAddress kOtherAdapterMAC{0x00, 0x0A, 0x0B, 0x0C, 0x0D, 0x02};

// The engine on the in-memory medium in virtual time, with one scripted adapter.
class EngineTest : public ::testing::Test {
protected:
    TRunValues run; // first member: it outlives the engines and adapters

    void SetUp() override {
        WritableAppSettings().Debug = false;
        WritableAppSettings().DefaultCipherKey = kDefaultCipherKeyDefault;
        run.LocalMAC = kWizardMAC;
        run.LoginPassword = run.NewPassword = "pelto";
        DebugLog::SetObserver([this](std::string_view line) { logged.append(QString::fromUtf8(line)); });
        makeEngine();
    }
    void TearDown() override {
        engine.reset();
        DebugLog::SetObserver({});
        WritableAppSettings().Debug = false;
    }

    void makeEngine() {
        engine.reset();
        engine = std::make_unique<TUCP>(run, clock, network, info);
        engine->SetConsole([this](const QString& line) { console.append(line); });
        RecordOutcomes(*engine, [this](const Posted& outcome) {
            posts.push_back(outcome);
            postTimes.push_back(clock.nowMs());
        });
        QObject::connect(engine.get(), &TUCP::passwordToRemember, engine.get(),
                         [this](const std::optional<QString>& password) {
                             vaultActions.push_back(password ? "write " + *password : QString("forget"));
                             reportsBeforePosts.push_back(posts.size());
                         });
    }

    // Logs in to `adapter`, answering with `port`; leaves the records of it behind.
    void loggedIn(FakeAdapter& to, quint16 port = ucp::kPort) {
        forget();
        engine->Login(true, 1500, true);
        clock.advance(1);
        to.answer(ucp::CmdLogin, 1, QByteArray(1, char(port >> 8)) + char(port & 0xFF));
        clock.advance(1);
        ASSERT_EQ(posts, (std::vector<Posted>{TaskOutcome{TaskId::Login, TaskResult::Success}}));
        forget();
    }
    void forget() {
        posts.clear();
        postTimes.clear();
        console.clear();
        logged.clear();
        adapter.requests.clear();
    }
    bool consoleHas(const QString& line) const { return console.contains(line); }

    ManualClock clock;
    MemoryNetwork network{clock};
    FakeNetworkInfo info;
    FakeAdapter adapter{network, clock, "10.0.0.2", kAdapterMAC};
    std::unique_ptr<TUCP> engine;
    std::vector<Posted> posts;
    std::vector<qint64> postTimes;
    QStringList console;
    QStringList logged;
    // What the engine asked the store to do, and how many outcomes had arrived before each ask.
    std::vector<QString> vaultActions;
    std::vector<size_t> reportsBeforePosts;
    // What reached the store itself: the engine leaves it to whoever listens.
};
