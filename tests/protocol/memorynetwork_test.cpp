/*
 * Tests an in-memory datagram network that delivers through the virtual clock rather than through
 * real sockets. Each endpoint the fixture creates gets an address, opens on a port and records
 * every datagram it receives, with receiver, sender, sender port and arrival time. The tests check
 * broadcast and unicast reach, the per-network delay, and a fault hook that returns a copy count
 * per receiver (0 drops, 2 duplicates). They also check a tap that sees sent datagrams, closed or
 * deleted endpoints, and which address an endpoint sends from.
 */
#include "manualclock.h"
#include "protocol/memorynetwork.h"

#include <gtest/gtest.h>
#include <QObject>

#include <vector>

namespace {

struct Received {
    QString at;
    QByteArray datagram;
    QString from;
    quint16 fromPort;
    qint64 time;
    bool operator==(const Received&) const = default;
};

class MemoryNetworkTest : public ::testing::Test {
protected:
    ManualClock clock;
    // The network delivers only when the clock advances; the clock is declared first, so it exists
    // before the network is built from it.
    MemoryNetwork network{clock};
    QObject owner;
    std::vector<Received> received;

    // Opening with an empty address list keeps the address given to createEndpoint; the port
    // defaults to 5432.
    DatagramEndpoint* endpoint(const QString& address, quint16 port = 5432) {
        DatagramEndpoint* e = network.createEndpoint(&owner, QHostAddress(address));
        EXPECT_TRUE(e->open({}, port));
        QObject::connect(e, &DatagramEndpoint::datagramReceived, &owner,
                         [this, address](const QByteArray& d, const QHostAddress& from, quint16 port) {
                             received.push_back({address, d, from.toString(), port, clock.nowMs()});
                         });
        return e;
    }
};

TEST_F(MemoryNetworkTest, BroadcastReachesEveryEndpointOnThePortIncludingTheSenderAfterTheDelay) {
    DatagramEndpoint* a = endpoint("10.0.0.1");
    endpoint("10.0.0.2");
    // Listening on 6000, so the broadcast to 5432 passes it by.
    endpoint("10.0.0.3", 6000);

    ASSERT_TRUE(a->broadcast("hi", 5432));
    EXPECT_TRUE(received.empty()) << "delivery must not happen inside the send";
    // Both matching endpoints, the sender included, receive at time 1, the delay in effect without
    // setDelay.
    clock.advance(1);

    const std::vector<Received> expected{{"10.0.0.1", "hi", "10.0.0.1", 5432, 1},
                                         {"10.0.0.2", "hi", "10.0.0.1", 5432, 1}};
    EXPECT_EQ(received, expected);
}

TEST_F(MemoryNetworkTest, SendToReachesOnlyThatAddressAndPort) {
    DatagramEndpoint* a = endpoint("10.0.0.1");
    endpoint("10.0.0.2");
    endpoint("10.0.0.2", 6000);
    // With a 5 ms delay the datagram is still absent after 4 ms and arrives at exactly 5.
    network.setDelay(5);

    a->sendTo("x", QHostAddress("10.0.0.2"), 6000);
    clock.advance(4);
    EXPECT_TRUE(received.empty());
    clock.advance(1);
    const std::vector<Received> expected{{"10.0.0.2", "x", "10.0.0.1", 5432, 5}};
    EXPECT_EQ(received, expected);
}

TEST_F(MemoryNetworkTest, FaultHookLosesOrDuplicatesPerDirection) {
    DatagramEndpoint* wizard = endpoint("10.0.0.1");
    DatagramEndpoint* adapter = endpoint("10.0.0.2");
    // Echoes to the sender are dropped, the wizard's request is dropped at every receiver, and the
    // adapter's answer arrives twice, giving two records at 10.0.0.1.
    network.setFaultHook([](const MemoryNetwork::Transmission& t, const QHostAddress& receiver) {
        if (receiver == t.from)
            return 0; // drop the echo to keep the expectations short
        return t.from == QHostAddress("10.0.0.1") ? 0 : 2;
    });
    std::vector<QByteArray> tapped;
    // The tap still lists the dropped request and lists the duplicated answer only once.
    network.setTap([&](const MemoryNetwork::Transmission& t) { tapped.push_back(t.datagram); });

    wizard->broadcast("request", 5432);
    adapter->broadcast("answer", 5432);
    clock.advance(1);

    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].datagram, "answer");
    EXPECT_EQ(received[1].datagram, "answer");
    EXPECT_EQ(received[0].at, "10.0.0.1");
    EXPECT_EQ(tapped, (std::vector<QByteArray>{"request", "answer"}));
}

TEST_F(MemoryNetworkTest, ClosedOrDestroyedEndpointsReceiveNothingAndCannotSend) {
    DatagramEndpoint* a = endpoint("10.0.0.1");
    DatagramEndpoint* b = endpoint("10.0.0.2");
    DatagramEndpoint* c = endpoint("10.0.0.3");
    a->broadcast("late", 5432);
    b->close();
    // With b closed, c deleted and the sender itself closed after queuing, the pending broadcast
    // reaches no one, and a closed endpoint's broadcast returns false.
    delete c;
    a->close();
    clock.advance(1);
    EXPECT_TRUE(received.empty());
    EXPECT_FALSE(a->broadcast("x", 5432));
}

TEST_F(MemoryNetworkTest, OpenWithAddressesTakesTheFirstAsItsOwn) {
    DatagramEndpoint* wizard = network.createEndpoint(&owner);
    // Of the addresses given to open, the first becomes the sender address seen by receivers.
    ASSERT_TRUE(wizard->open({QHostAddress("192.168.5.7"), QHostAddress("10.1.1.1")}, 5432));
    endpoint("10.0.0.2");
    wizard->broadcast("x", 5432);
    clock.advance(1);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].from, "192.168.5.7");
}

} // namespace
