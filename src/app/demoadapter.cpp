/*
 * Builds the in-process demo network. An in-memory network uses the computer's address as its
 * default, one network card is reported on it, and a simulated adapter loaded from a scenario file
 * sits at a second address on the same network. Create loads the scenario first, then builds the
 * object, then starts the adapter; any failure returns null with the reason written to `error`.
 */
#include "app/demoadapter.h"

namespace {
const char kComputerAddress[] = "192.0.2.10";
const char kAdapterAddress[] = "192.0.2.20";
const char kHomeScenario[] = ":/demo/home.json";
} // namespace

DemoAdapter::DemoAdapter(ProtocolClock& clock)
    : network_(clock), info_({QStringLiteral("demo0"),
                              {0x02, 0xDE, 0x30, 0x00, 0x00, 0x01},
                              {{QString::fromLatin1(kComputerAddress), QStringLiteral("255.255.255.0")}},
                              {}}) {
    network_.setDefaultAddress(QHostAddress(QString::fromLatin1(kComputerAddress)));
}

std::unique_ptr<DemoAdapter> DemoAdapter::Create(ProtocolClock& clock, const QString& scenarioPath,
                                                 QString* error) {
    // An empty path falls back to the scenario stored in the Qt resources.
    const QString path = scenarioPath.isEmpty() ? QString::fromLatin1(kHomeScenario) : scenarioPath;
    const sim::ScenarioLoad load = sim::loadScenarioFile(path);
    // Only the first adapter of the scenario is simulated, and a scenario with none counts as an
    // error.
    if (!load.error.isEmpty() || load.adapters.isEmpty()) {
        *error = load.error.isEmpty() ? path + QStringLiteral(": no adapter") : load.error;
        return nullptr;
    }
    std::unique_ptr<DemoAdapter> demo(new DemoAdapter(clock));
    sim::AdapterOptions options;
    options.bindAddresses = {QHostAddress(QString::fromLatin1(kAdapterAddress))};
    demo->adapter_ =
        std::make_unique<sim::SimulatedAdapter>(load.adapters.first(), demo->network_, clock, options);
    if (!demo->adapter_->start()) {
        *error = QStringLiteral("the demo adapter could not start");
        return nullptr;
    }
    return demo;
}
