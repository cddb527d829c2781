// Real sockets, loopback only: nothing here leaves 127.0.0.1.
#include "protocol/clock.h"
#include "protocol/udpnetwork.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QUdpSocket>

#include <memory>

namespace {

const QHostAddress kLoopback(QHostAddress::LocalHost);

quint16 freeLoopbackPort() {
    QUdpSocket probe;
    EXPECT_TRUE(probe.bind(kLoopback, 0));
    return probe.localPort();
}

// Runs the event loop until `done` or a generous bound; loopback delivery takes microseconds.
template <typename Done> bool processUntil(Done done) {
    QElapsedTimer elapsed;
    elapsed.start();
    while (!done() && elapsed.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::processEvents();
    return done();
}

TEST(UdpNetwork, PerAddressEndpointGetsEachUnicastDatagramOnceWithItsSender) {
    UdpNetwork network;
    QObject owner;
    const quint16 port = freeLoopbackPort();
    const quint16 senderPort = freeLoopbackPort();
    DatagramEndpoint* receiver = network.createEndpoint(&owner);
    DatagramEndpoint* sender = network.createEndpoint(&owner);
    ASSERT_TRUE(receiver->open({kLoopback}, port));
    ASSERT_TRUE(sender->open({kLoopback}, senderPort));
    QSignalSpy received(receiver, &DatagramEndpoint::datagramReceived);

    ASSERT_TRUE(sender->sendTo("first", kLoopback, port));
    ASSERT_TRUE(sender->sendTo("second", kLoopback, port));
    ASSERT_TRUE(processUntil([&] { return received.size() >= 2; }));

    ASSERT_EQ(received.size(), 2);
    EXPECT_EQ(received[0][0].toByteArray(), "first");
    EXPECT_EQ(received[1][0].toByteArray(), "second");
    EXPECT_EQ(received[0][1].value<QHostAddress>(), kLoopback);
    EXPECT_EQ(received[0][2].toUInt(), senderPort);
}

TEST(UdpNetwork, SecondProgramMayBindTheSamePortAndClosedEndpointsCannotSend) {
    UdpNetwork network;
    QObject owner;
    const quint16 port = freeLoopbackPort();
    DatagramEndpoint* first = network.createEndpoint(&owner);
    DatagramEndpoint* second = network.createEndpoint(&owner);
    EXPECT_TRUE(first->open({kLoopback}, port));
    EXPECT_TRUE(second->open({kLoopback}, port));
    first->close();
    EXPECT_FALSE(first->isOpen());
    EXPECT_FALSE(first->sendTo("x", kLoopback, port));
}

// A burst of junk before the real answer must not crowd it out: no socket of an endpoint may
// hold less than a fresh socket gets from the system.
TEST(UdpNetwork, ReceiveBuffersAreNeverShrunk) {
    EXPECT_EQ(UdpNetwork::ReceiveBufferRequest(212992), UdpNetwork::kReceiveBuffer);
    EXPECT_EQ(UdpNetwork::ReceiveBufferRequest(8 << 20), 8 << 20);
    EXPECT_GE(UdpNetwork::kReceiveBuffer, 1 << 20);

    QUdpSocket fresh;
    ASSERT_TRUE(fresh.bind(kLoopback, 0));
    const int systemDefault = fresh.socketOption(QAbstractSocket::ReceiveBufferSizeSocketOption).toInt();
    UdpNetwork network;
    QObject owner;
    DatagramEndpoint* endpoint = network.createEndpoint(&owner);
    ASSERT_TRUE(endpoint->open({kLoopback}, freeLoopbackPort()));
    const QList<QUdpSocket*> sockets = endpoint->findChildren<QUdpSocket*>();
    ASSERT_FALSE(sockets.isEmpty());
    for (QUdpSocket* socket : sockets)
        EXPECT_GE(socket->socketOption(QAbstractSocket::ReceiveBufferSizeSocketOption).toInt(),
                  systemDefault);
}

TEST(QtClock, SingleShotRunsInTheEventLoopUnlessItsContextIsGone) {
    QtClock clock;
    bool ran = false;
    bool orphanRan = false;
    auto context = std::make_unique<QObject>();
    clock.singleShot(0, nullptr, [&] { ran = true; });
    clock.singleShot(0, context.get(), [&] { orphanRan = true; });
    EXPECT_FALSE(ran) << "never inside the call";
    context.reset();
    EXPECT_TRUE(processUntil([&] { return ran; }));
    EXPECT_FALSE(orphanRan);

    ProtocolTimer* timer = clock.createTimer(nullptr);
    std::unique_ptr<ProtocolTimer> owned(timer);
    timer->setInterval(5);
    timer->setSingleShot(true);
    QSignalSpy fired(timer, &ProtocolTimer::timeout);
    timer->start();
    EXPECT_TRUE(timer->isActive());
    EXPECT_TRUE(processUntil([&] { return fired.size() == 1; }));
    EXPECT_FALSE(timer->isActive());
}

} // namespace
