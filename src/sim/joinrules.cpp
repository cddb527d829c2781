/*
 * Decides whether an adapter configuration would associate with a simulated network in range.
 * joins checks the name first, then band and wireless type, then security. For WEP it compares the
 * key in the configured slot. For WPA it accepts either the passphrase itself or the 64-digit hex
 * PSK derived from it. joinableNetwork picks among the networks that pass.
 */
#include "sim/joinrules.h"

#include "settings/profilecodes.h"
#include "settings/wirenames.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>

namespace sim {
namespace {

// A configured band of 2 accepts a network on any band.
bool bandAllowed(int configuredBand, int networkBand) {
    return configuredBand == 2 || configuredBand == networkBand;
}

bool isHexDigits(const QByteArray& text) {
    for (char c : text)
        if (!std::isxdigit(uint8_t(c)))
            return false;
    return true;
}

bool wepKeyRight(const AdapterConfiguration& config, const NetworkInRange& network) {
    // Any WEP code other than WEP64 expects a 13-byte key.
    const int expectedLength = config.security == CodeOf(SecurityCode::WEP64) ? 5 : 13;
    if (network.wepKey.size() != expectedLength || config.wepKeyIndex != network.wepKeyIndex)
        return false;
    if (config.wepKeyIndex < 0 || config.wepKeyIndex > 3)
        return false;
    return config.wepKeys[size_t(config.wepKeyIndex)] == network.wepKey;
}

bool wpaKeyRight(const AdapterConfiguration& config, const NetworkInRange& network) {
    // A 64-digit hex psk is compared, ignoring case, with the key derived from the network's
    // passphrase and SSID; any other psk must equal the passphrase bytes.
    if (config.psk.size() == 64 && isHexDigits(config.psk))
        return config.psk.toLower() == wpaPskHex(network.passphrase, NameToBytes(network.ssid));
    return config.psk == network.passphrase.toLatin1();
}

} // namespace

QByteArray wpaPskHex(const QString& passphrase, const QByteArray& ssid) {
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha1, passphrase.toLatin1(), ssid, 4096, 32)
        .toHex();
}

bool joins(const AdapterConfiguration& config, const NetworkInRange& network) {
    if (config.ssid.isEmpty() || config.ssid != NameToBytes(network.ssid))
        return false;
    if (!bandAllowed(config.band, network.band) || config.wirelessType != network.wirelessType)
        return false;
    switch (SiteSecurity(network.security)) {
    case SiteSecurity::Open:
        return config.security == CodeOf(SecurityCode::Disabled);
    case SiteSecurity::WEP:
        return IsWEPSecurity(config.security) && wepKeyRight(config, network);
    case SiteSecurity::WPA:
        return IsWPAPersonalSecurity(config.security) && wpaKeyRight(config, network);
    }
    return false;
}

std::optional<NetworkInRange> joinableNetwork(const AdapterConfiguration& config,
                                              const QList<NetworkInRange>& networks) {
    std::optional<NetworkInRange> best;
    // The strict comparison keeps the earlier network when two have equal signal.
    for (const NetworkInRange& network : networks)
        if (joins(config, network) && (!best || network.signal > best->signal))
            best = network;
    return best;
}

} // namespace sim
