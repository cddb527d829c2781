#pragma once
#include "sim/scenario.h"

#include <optional>
#include <QByteArray>
#include <QList>

namespace sim {

// The 64 lower-case hexadecimal digits of the WPA pre-shared key that a passphrase gives for
// an SSID (PBKDF2-HMAC-SHA1, 4096 rounds, 32 bytes).
QByteArray wpaPskHex(const QString& passphrase, const QByteArray& ssid);

// Whether `config` joins `network`: same name, allowed band, same wireless type, and the
// security with the key that network takes.
bool joins(const AdapterConfiguration& config, const NetworkInRange& network);

// The strongest network in range that the configuration joins.
std::optional<NetworkInRange> joinableNetwork(const AdapterConfiguration& config,
                                              const QList<NetworkInRange>& networks);

} // namespace sim
