// ucp-sim's scenario reader on arbitrary JSON text.
#include "fuzzsupport.h"

#include "manualclock.h"
#include "protocol/memorynetwork.h"
#include "sim/simulatedadapter.h"

#include <QJsonDocument>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::MakeApplication<QCoreApplication>(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // QByteArray::fromRawData wraps the fuzzer's buffer without copying it. Text that is not valid
    // JSON yields a null document, and that document still goes to parseScenario.
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
    const sim::ScenarioLoad load = sim::parseScenario(document);
    // A load must either fail with a message and no adapters, or succeed with at least one adapter
    // and an empty error.
    fuzz::Require(load.error.isEmpty() != load.adapters.isEmpty(),
                  "a scenario load with both or neither of adapters and error");
    // What the reader accepts, the adapter runs.
    ManualClock clock;
    MemoryNetwork network(clock);
    int host = 1;
    for (const sim::AdapterScenario& scenario : load.adapters) {
        const QHostAddress address(QStringLiteral("10.0.1.%1").arg(host++ % 250 + 1));
        sim::SimulatedAdapter adapter(scenario, network, clock, {{address}, 1.0, {}, {}});
        fuzz::Require(adapter.start(), "an accepted scenario does not start");
        // The started adapter gets 10 ms of virtual time before it goes out of scope at the end of
        // the iteration.
        clock.advance(10);
    }
    // Flushes whatever the adapters handed to deleteLater() during this input.
    fuzz::DeleteLaterNow();
    return 0;
}
