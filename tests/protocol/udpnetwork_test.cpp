// Real sockets, loopback only: nothing here leaves 127.0.0.1.
#include "engine_fixture.h"
#include "protocol/clock.h"
#include "protocol/udpnetwork.h"
#include "settings/appsettings.h"
#include "settings/runvalues.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTimer>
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

// A flood must neither hold the event loop nor cost a copy per datagram: a wake-up reads at most
// kReadBatch of a backlog (a zero timer started by the first delivery runs before the backlog is
// through), the rest follows, and what the admission turns down is never delivered.
TEST(UdpNetwork, BacklogIsReadInBatchesAndRefusedDatagramsAreNeverDelivered) {
    UdpNetwork network;
    QObject owner;
    const quint16 port = freeLoopbackPort();
    DatagramEndpoint* receiver = network.createEndpoint(&owner);
    ASSERT_TRUE(receiver->open({kLoopback}, port));
    int read = 0;
    receiver->setAdmission([&](QByteArrayView datagram) {
        ++read;
        return datagram.startsWith("keep");
    });
    QList<QByteArray> delivered;
    int readWhenTimerRan = -1;
    QObject::connect(receiver, &DatagramEndpoint::datagramReceived, &owner, [&](const QByteArray& datagram) {
        if (delivered.isEmpty())
            QTimer::singleShot(0, &owner, [&] { readWhenTimerRan = read; });
        delivered.append(datagram);
    });

    QUdpSocket sender;
    ASSERT_TRUE(sender.bind(kLoopback, 0));
    const int total = 3 * UdpNetwork::kReadBatch + 20;
    for (int i = 0; i < total; ++i)
        ASSERT_GT(sender.writeDatagram((i % 2 ? "junk " : "keep ") + QByteArray::number(i), kLoopback, port),
                  0);
    ASSERT_TRUE(processUntil([&] { return read == total; }));

    ASSERT_EQ(delivered.size(), total / 2);
    EXPECT_EQ(delivered.first(), "keep 0");
    EXPECT_EQ(delivered.last(), "keep " + QByteArray::number(total - 2));
    EXPECT_GE(readWhenTimerRan, 1);
    EXPECT_LE(readWhenTimerRan, 2 * UdpNetwork::kReadBatch);
}

// 2,000 junk datagrams of 1,400 bytes ahead of the login answer (2.8 MB, more than a stock
// kernel's receive buffer) lost the answer while each cost a copy, log lines and a dump. They go
// in bursts that any buffer holds, so that the outcome does not hang on this host's speed (the
// benchmark gives the rate): each is dropped unseen and counted, and the answer is taken.
TEST(UdpNetwork, JunkAheadOfTheLoginAnswerIsDroppedUnseenAndTheLoginTaken) {
    TRunValues run;
    WritableAppSettings().Debug = true; // every datagram that got through would be dumped
    run.LocalMAC = kWizardMAC;
    run.LoginPassword = "pelto";
    ManualClock clock;
    UdpNetwork network(kLoopback); // the engine's broadcasts stay on this host
    FakeNetworkInfo info;
    TUCP engine(run, clock, network, info);
    QStringList console;
    engine.SetConsole([&](const QString& line) { console.append(line); });
    std::vector<Posted> posts;
    RecordOutcomes(engine, [&](const Posted& outcome) { posts.push_back(outcome); });
    engine.Login(true, 1500, true);
    ASSERT_TRUE(processUntil([&] { return engine.DroppedDatagrams() == 1; })) << "its own Login comes back";

    QUdpSocket adapter;
    ASSERT_TRUE(adapter.bind(kLoopback, 0));
    const QByteArray junk(1400, '\xA5');
    constexpr int kJunk = 2000;
    constexpr int kBurst = 50;
    for (int sent = 0; sent < kJunk; sent += kBurst) {
        for (int i = 0; i < kBurst; ++i)
            ASSERT_EQ(adapter.writeDatagram(junk, kLoopback, ucp::kPort), junk.size());
        ASSERT_TRUE(processUntil([&] { return engine.DroppedDatagrams() == quint64(1 + sent + kBurst); }))
            << sent;
    }
    QByteArray answer = ucp::BuildPacket(kAdapterMAC, 1, ucp::CmdLogin, QByteArray::fromHex("1770"));
    ucp::CipherPayload(answer, "pelto");
    ASSERT_EQ(adapter.writeDatagram(answer, kLoopback, ucp::kPort), answer.size());
    ASSERT_TRUE(processUntil([&] {
        clock.advance(0);
        return !posts.empty();
    }));

    EXPECT_EQ(posts, (std::vector<Posted>{TaskOutcome{TaskId::Login, TaskResult::Success}}));
    EXPECT_EQ(engine.PeerPort(), 6000);
    EXPECT_EQ(console.filter("PeerIP").size(), 1) << "the answer's only";
    EXPECT_EQ(console.filter("[Rx]").size(), 1);
    EXPECT_TRUE(console.contains(
        "receive checks dropped 2001 datagram(s): wrong magic word 2000, local mac address 1"))
        << console.join('\n').toStdString();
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
