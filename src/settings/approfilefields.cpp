/*
 * Moves access-point values between device records, the profile and page fields without touching
 * any window. DeviceTexts formats one device record for display, cutting wire strings to fixed
 * lengths before making them terminal-safe. LoadAPBasicFields and StoreAPBasicFields copy the
 * basic settings to and from a TWirelessProfile and a separate password string.
 */
#include "settings/approfilefields.h"

#include "settings/appsettings.h"
#include "settings/terminaltext.h"
#include "settings/uutility.h"

namespace {
constexpr int kMaxDomain = 8;
constexpr int kMaxFirmware = 16;
constexpr int kMaxSSID = 32;
// LanType code for an address obtained automatically; an unselected network choice falls back to
// it.
constexpr int kAutomatically = 1;
} // namespace

// The names come from the wire: their invisible characters show as their numbers.
APDeviceTexts DeviceTexts(const APDeviceRecord& device) {
    return {TerminalSafe(device.DeviceName),
            TerminalSafe(device.Domain.left(kMaxDomain)),
            TerminalSafe(device.FirmwareVersion.left(kMaxFirmware)),
            FormatMAC(device.MAC.data()),
            TerminalSafe(device.SSID.left(kMaxSSID)),
            ChannelText(device.Channel),
            SecurityText(device.Security)};
}

APBasicFields LoadAPBasicFields(const TWirelessProfile& profile, const QString& apPassword) {
    return {profile.DevName, apPassword,        profile.LanType,
            profile.LanIP,   profile.LanSubnet, profile.LanGateway};
}

bool APAddressesEditable(std::optional<int> network) {
    return network.value_or(kAutomatically) != kAutomatically;
}

void StoreAPBasicFields(const APBasicFields& fields, TWirelessProfile& profile, QString& apPassword) {
    profile.DevName = fields.EdtDevName;
    apPassword = fields.EdtPassword;
    // Set on every store, even when no value differs from what the profile held.
    profile.LanSettingsChanged = true;
    profile.LanType = fields.CmbNetwork.value_or(kAutomatically);
    profile.LanIP = fields.IPEditIP;
    profile.LanSubnet = fields.IPEditSubnet;
    profile.LanGateway = fields.IPEditGateway;
}
