#pragma once
// The engine's surroundings with nothing in them, for the receive target and the corpus writer.
#include "platform/networkinfo.h"

namespace fuzz {

class NoInterfaces : public platform::NetworkInfoSource {
public:
    int interfaceCount() const override { return 1; }
    QList<platform::AdapterInfo> adapters() const override { return {}; }
};

} // namespace fuzz
