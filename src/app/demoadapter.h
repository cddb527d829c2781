#pragma once
#include "platform/networkinfo.h"
#include "protocol/clock.h"
#include "protocol/memorynetwork.h"
#include "sim/simulatedadapter.h"

#include <QString>

#include <memory>

// `Setup --demo`: a simulated adapter in this process on an in-memory network, so the wizard
// runs end to end without hardware and without sending anything on the real network.
class DemoAdapter {
public:
    // The adapter of `scenarioPath`, or the home example when the path is empty. Nothing, with
    // `error` set, when the scenario cannot be read or the adapter cannot start.
    static std::unique_ptr<DemoAdapter> Create(ProtocolClock& clock, const QString& scenarioPath,
                                               QString* error);

    DatagramNetwork& Network() { return network_; }
    const platform::NetworkInfoSource& NetworkInfo() const { return info_; }

private:
    explicit DemoAdapter(ProtocolClock& clock);

    MemoryNetwork network_;
    platform::OneCardInfo info_;
    std::unique_ptr<sim::SimulatedAdapter> adapter_;
};
