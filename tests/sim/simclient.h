/*
 * Test bench that sends hand-built requests to simulated adapters over an in-memory network driven
 * by a manual clock. request lays out the header byte by byte and enciphers the payload through
 * rc4, except for command 9. SimBench owns the clock, the network and a client endpoint on port
 * 5432, and starts adapters on that shared network. Each datagram the client receives goes through
 * collect into answers. exchange and the helpers built on it clear answers, send one request, move
 * virtual time forward, and read what arrived.
 */
#pragma once
// A bare client for driving the simulated adapter in virtual time: it writes request bytes by
// hand and reads answers by hand, so it shares no code with the adapter's own packet codec.
#include "manualclock.h"
#include "protocol/memorynetwork.h"
#include "protocol/urc4encry.h"
#include "sim/simulatedadapter.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QStringList>

namespace simtest {

inline const QHostAddress kClientAddress{QStringLiteral("10.0.0.1")};
inline const QHostAddress kAdapterAddress{QStringLiteral("10.0.0.2")};
inline constexpr std::array<uint8_t, 6> kClientMac{0x02, 0xC1, 0x1E, 0x47, 0x00, 0x01};
inline constexpr char kPhrase[] =
    "Ahlphl tbvvux yvkbyj kgz rhzwit qczn. Rsplbj admit this station to the session. Thanks!!";

// The bytes are taken by value and changed in place. The same call enciphers requests here and
// deciphers answers in Answer::clear.
inline QByteArray rc4(const QByteArray& key, QByteArray bytes) {
    Rc4Transform(key, QByteArray("tobrimenax8167quvrep"), reinterpret_cast<uint8_t*>(bytes.data()),
                 size_t(bytes.size()));
    return bytes;
}

// Each value is cut to one char, so only 0–255 keep their value.
inline QByteArray bytes(std::initializer_list<int> values) {
    QByteArray out;
    for (int value : values)
        out.append(char(value));
    return out;
}

// One request, header written field by field.
inline QByteArray request(uint8_t command, quint16 sequence, const QByteArray& clearPayload,
                          const QByteArray& password) {
    // Layout: 8-byte tag, a byte 1, the 6-byte client MAC at offset 9, the big-endian sequence at
    // 15, the command at 17, the big-endian length of the clear payload at 18, and the payload
    // from 20. collect reads answers at these same offsets.
    QByteArray out("SWP12345");
    out.append(char(1));
    out.append(reinterpret_cast<const char*>(kClientMac.data()), 6);
    out.append(char(sequence >> 8)).append(char(sequence & 0xFF));
    out.append(char(command));
    out.append(char(clearPayload.size() >> 8)).append(char(clearPayload.size() & 0xFF));
    out.append(command == 9 ? clearPayload : rc4(password, clearPayload));
    return out;
}

inline QByteArray loginPayload(const std::array<uint8_t, 6>& target = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}) {
    // Gives 6 + 88 = 94 bytes. The default all-FF target is a MAC that matches no single adapter.
    return QByteArray(reinterpret_cast<const char*>(target.data()), 6) + QByteArray(kPhrase, 88);
}

struct Answer {
    QByteArray raw;
    std::array<uint8_t, 6> sender{};
    quint16 sequence = 0;
    int command = 0;
    QByteArray payload; // as received (still enciphered)
    qint64 atMs = 0;
    // Always 5432, the only port the constructor's handler passes in.
    quint16 toPort = 0;

    QByteArray clear(const QByteArray& password) const {
        return command == 9 ? payload : rc4(password, payload);
    }
};

class SimBench {
public:
    SimBench() {
        // client_ is also the connection's context, so the handler goes away when the destructor
        // deletes client_.
        client_ = network.createEndpoint(nullptr, kClientAddress);
        client_->open({kClientAddress}, 5432);
        QObject::connect(
            client_, &DatagramEndpoint::datagramReceived, client_,
            [this](const QByteArray& datagram, const QHostAddress&, quint16) { collect(datagram, 5432); });
    }
    // network and clock are declared before adapters_, so they are destroyed after the adapters
    // that use them.
    ~SimBench() { delete client_; }

    sim::SimulatedAdapter& start(sim::AdapterScenario scenario, double timeScale = 1.0,
                                 QHostAddress address = kAdapterAddress) {
        sim::AdapterOptions options;
        options.bindAddresses = {address};
        options.timeScale = timeScale;
        // Each adapter gets the shared network and clock, so one advance of the clock moves every
        // adapter and the client together.
        auto adapter = std::make_unique<sim::SimulatedAdapter>(std::move(scenario), network, clock, options);
        QObject::connect(adapter.get(), &sim::SimulatedAdapter::logLine, adapter.get(),
                         [this](const QString& line) { log << line; });
        EXPECT_TRUE(adapter->start());
        adapters_.push_back(std::move(adapter));
        // The reference stays valid while the bench lives, because the adapter sits behind a
        // unique_ptr and growing the vector moves only the pointer.
        return *adapters_.back();
    }

    void send(uint8_t command, quint16 sequence, const QByteArray& clearPayload = {},
              const QByteArray& password = "pelto", quint16 port = 5432) {
        client_->broadcast(request(command, sequence, clearPayload, password), port);
    }

    // Sends, lets `ms` of virtual time pass, and returns what arrived meanwhile.
    QList<Answer> exchange(uint8_t command, quint16 sequence, const QByteArray& clearPayload = {},
                           const QByteArray& password = "pelto", int ms = 100) {
        // Clearing first means only datagrams that arrive during this exchange's advance are
        // returned.
        answers.clear();
        send(command, sequence, clearPayload, password);
        clock.advance(ms);
        return answers;
    }

    bool login(const QByteArray& password = "pelto") {
        const QList<Answer> got = exchange(1, 0, loginPayload(), password);
        // Success needs exactly one answer whose deciphered payload has at least two bytes. No
        // answer, or answers from several adapters, counts as failure.
        return got.size() == 1 && got[0].clear(password).size() >= 2;
    }

    // The link state byte, signal and SSID; none when unanswered.
    std::optional<std::tuple<int, int, QByteArray>> linkStatus(const QByteArray& password = "pelto") {
        const QList<Answer> got = exchange(7, 4, {}, password);
        if (got.size() != 1)
            return std::nullopt;
        const QByteArray clear = got[0].clear(password);
        // An answer too short to hold a state, a signal and an SSID gives -1, -1 and an empty
        // SSID, so it can be told apart from no answer.
        if (clear.size() < 3)
            return std::tuple<int, int, QByteArray>{-1, -1, {}};
        // The SSID runs from byte 2 up to the first NUL, because QByteArray built from a char
        // pointer stops there.
        return std::tuple<int, int, QByteArray>{uint8_t(clear[0]), uint8_t(clear[1]),
                                                QByteArray(clear.constData() + 2)};
    }

    // Both refer to the adapter started last, so start must have been called first.
    sim::SimulatedAdapter::Phase adapterPhase() const { return adapters_.back()->phase(); }
    sim::SimulatedAdapter& adapter() { return *adapters_.back(); }

    ManualClock clock;
    MemoryNetwork network{clock};
    QList<Answer> answers;
    QStringList log;

private:
    void collect(const QByteArray& datagram, quint16 port) {
        if (datagram.size() < 20 ||
            datagram.mid(9, 6) == QByteArray(reinterpret_cast<const char*>(kClientMac.data()), 6))
            return; // its own broadcast
        Answer answer;
        answer.raw = datagram;
        std::copy_n(reinterpret_cast<const uint8_t*>(datagram.constData() + 9), 6, answer.sender.begin());
        answer.sequence = quint16((uint8_t(datagram[15]) << 8) | uint8_t(datagram[16]));
        answer.command = uint8_t(datagram[17]);
        // The length comes from bytes 18–19, and mid stops at the end of the datagram if it holds
        // fewer bytes than that.
        answer.payload = datagram.mid(20, (uint8_t(datagram[18]) << 8) | uint8_t(datagram[19]));
        answer.atMs = clock.nowMs();
        answer.toPort = port;
        answers << answer;
    }

    DatagramEndpoint* client_ = nullptr;
    std::vector<std::unique_ptr<sim::SimulatedAdapter>> adapters_;
};

} // namespace simtest
