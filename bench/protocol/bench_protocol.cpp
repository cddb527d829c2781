// Each packet runs the full 256-step RC4 key schedule, so every path is measured next to its
// floor: key schedule + keystream over the same bytes (BM_Rc4Floor/<bytes>).
#include "manualclock.h"
#include "platform/networkinfo.h"
#include "protocol/memorynetwork.h"
#include "protocol/ucppayload.h"
#include "protocol/udpnetwork.h"
#include "protocol/urc4encry.h"
#include "protocol/uucp.h"
#include "settings/appsettings.h"
#include "settings/records.h"
#include "settings/runvalues.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QUdpSocket>

#include <memory>
#include <vector>

namespace {

const MacAddress kAdapterMAC{0x00, 0x0A, 0x0B, 0x0C, 0x0D, 0x01};
constexpr int kLoginAnswerPayload = 11;
constexpr int kSurveyDatagram = 1406;

class NoInterfaces : public platform::NetworkInfoSource {
public:
    int interfaceCount() const override { return 1; }
    QList<platform::AdapterInfo> adapters() const override { return {}; }
};

constexpr const char* kPassword = "pelto";

TRunValues runWideDefaults() {
    WritableAppSettings().Debug = false;
    TRunValues run;
    run.LocalMAC = {0x02, 0, 0, 0, 0, 1};
    run.LoginPassword = run.NewPassword = kPassword;
    return run;
}

QByteArray answer(uint8_t command, uint16_t sequence, const QByteArray& payload) {
    QByteArray packet = ucp::BuildPacket(kAdapterMAC, sequence, command, payload);
    ucp::CipherPayload(packet, kPassword);
    return packet;
}

QByteArray siteRecords(int count) {
    QByteArray records;
    for (int i = 0; i < count; ++i) {
        QByteArray record(ucp::kSiteRecordSize, '\0');
        const QByteArray ssid = "network-" + QByteArray::number(i);
        record.replace(0, int(ssid.size()), ssid);
        record[33] = char(i % 2);
        record[34] = char(1 + i % 11);
        record[35] = char(i % 100);
        records.append(record);
    }
    return records;
}

// An engine on the in-memory medium with its default console (LogPrint, no log file open).
struct Bench {
    TRunValues run = runWideDefaults();
    ManualClock clock;
    MemoryNetwork network{clock};
    NoInterfaces info;
    TUCP engine{run, clock, network, info};
};

void BM_Rc4Floor(benchmark::State& state) {
    const QByteArray key = "pelto";
    QByteArray bytes(int(state.range(0)), 'x');
    for (auto _ : state) {
        Rc4Transform(reinterpret_cast<const uint8_t*>(key.constData()), size_t(key.size()),
                     reinterpret_cast<uint8_t*>(bytes.data()), size_t(bytes.size()));
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Rc4Floor)->Arg(94)->Arg(kLoginAnswerPayload)->Arg(kSurveyDatagram - 20)->Arg(1000 * 38);

void BM_BuildLoginRequest(benchmark::State& state) {
    const TRunValues run = runWideDefaults();
    for (auto _ : state) {
        QByteArray packet =
            ucp::BuildPacket(run.LocalMAC, 0, ucp::CmdLogin, ucp::LoginPayload(run.TargetMAC));
        ucp::CipherPayload(packet, ucp::CipherKey(run.LoginPassword));
        benchmark::DoNotOptimize(packet.data());
    }
}
BENCHMARK(BM_BuildLoginRequest);

// Paths that need fresh engine state per packet run in batches: the state of a whole batch is
// prepared with the timers paused, then the batch's packets are processed with the timers on.
// "per_packet" is the CPU time of one packet.
template <typename Prepare, typename Process>
void runBatched(benchmark::State& state, int batch, Prepare prepare, Process process) {
    std::vector<std::unique_ptr<Bench>> benches;
    for (int i = 0; i < batch; ++i)
        benches.push_back(std::make_unique<Bench>());
    for (auto _ : state) {
        state.PauseTiming();
        for (auto& bench : benches) {
            prepare(*bench);
            bench->clock.advance(2);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
        for (auto& bench : benches)
            process(*bench);
    }
    state.counters["per_packet"] = benchmark::Counter(
        double(batch), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["sites"] = benches.front()->engine.CopySiteList(nullptr);
}

void BM_ReceiveLoginAnswer(benchmark::State& state) {
    const QByteArray datagram = answer(ucp::CmdLogin, 1, QByteArray::fromHex("1538 00BC614E 02 0106 01 24"));
    const QHostAddress sender("10.0.0.2");
    runBatched(
        state, 64, [](Bench& bench) { bench.engine.Login(true, 1500, true); },
        [&](Bench& bench) { bench.engine.ProcessDatagram(datagram, sender, 5432); });
}
BENCHMARK(BM_ReceiveLoginAnswer);

void BM_ReceiveSurveyAnswer(benchmark::State& state) {
    Bench bench;
    const int payloadSize = kSurveyDatagram - ucp::kHeaderSize;
    QByteArray payload = siteRecords(payloadSize / ucp::kSiteRecordSize + 1).left(payloadSize);
    const QByteArray datagram = answer(ucp::CmdGetSiteList, 4, payload);
    const QHostAddress sender("10.0.0.2");
    bench.engine.Login(true, 1500, true);
    bench.engine.ProcessDatagram(answer(ucp::CmdLogin, 1, "\x15\x38"), sender, 5432);
    bench.engine.GetSiteList(true, 1500);
    // The first answer fills the list; the ones after it merge into it, as more answers of a survey do.
    for (auto _ : state)
        bench.engine.ProcessDatagram(datagram, sender, 5432);
    state.counters["sites"] = bench.engine.CopySiteList(nullptr);
}
BENCHMARK(BM_ReceiveSurveyAnswer);

void BM_MergeThousandSurveyRecords(benchmark::State& state) {
    const QByteArray datagram = answer(ucp::CmdGetSiteList, 4, siteRecords(1000));
    const QHostAddress sender("10.0.0.2");
    auto logIn = [&](Bench& bench) {
        bench.engine.Login(true, 1500, true);
        bench.engine.ProcessDatagram(answer(ucp::CmdLogin, 1, "\x15\x38"), sender, 5432);
    };
    runBatched(
        state, 4,
        [&](Bench& bench) {
            if (bench.engine.PeerMAC() != kAdapterMAC)
                logIn(bench);
            bench.engine.GetSiteList(true, 1500); // an empty list again
        },
        [&](Bench& bench) { bench.engine.ProcessDatagram(datagram, sender, 5432); });
}
BENCHMARK(BM_MergeThousandSurveyRecords);

// Junk as a noisy or hostile LAN sends it: 1,400 bytes that fail the header check.
QByteArray junkDatagram() {
    return QByteArray(1400, '\xA5');
}

// The receive path's discard rate: junk read from a loopback socket by the real UdpNetwork
// endpoint and turned down by the engine's checks, batch by batch as wake-ups come. Each burst is
// sent with the timers paused (on loopback the send call queues it at the receiver), then drained
// with them on. items_per_second is the figure.
void BM_DiscardJunkThroughUdpNetwork(benchmark::State& state) {
    const TRunValues run = runWideDefaults();
    UdpNetwork network;
    QObject owner;
    DatagramEndpoint* endpoint = network.createEndpoint(&owner);
    const QHostAddress loopback(QHostAddress::LocalHost);
    if (!endpoint->open({loopback}, 0))
        return state.SkipWithError("cannot bind on 127.0.0.1");
    const quint16 port = endpoint->findChildren<QUdpSocket*>().front()->localPort();
    quint64 dropped = 0;
    endpoint->setAdmission([&](QByteArrayView datagram) {
        if (ucp::CheckDatagram(datagram, run.LocalMAC) == ucp::Check::Passed)
            return true;
        ++dropped;
        return false;
    });
    QUdpSocket sender;
    sender.bind(loopback, 0);
    const QByteArray junk = junkDatagram();
    const int burst = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < burst; ++i)
            sender.writeDatagram(junk, loopback, port);
        const quint64 target = dropped + quint64(burst);
        state.ResumeTiming();
        while (dropped < target)
            QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * burst);
}
BENCHMARK(BM_DiscardJunkThroughUdpNetwork)->Arg(100)->UseRealTime();

// The same datagram handed to the engine straight, as an endpoint that reads no socket does.
void BM_DiscardJunkInTheEngine(benchmark::State& state) {
    Bench bench;
    const QByteArray junk = junkDatagram();
    const QHostAddress sender("10.0.0.2");
    for (auto _ : state)
        bench.engine.ProcessDatagram(junk, sender, 5432);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DiscardJunkInTheEngine);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
