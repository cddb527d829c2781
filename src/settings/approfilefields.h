#pragma once
#include "settings/profile.h"
#include "settings/records.h"

#include <optional>
#include <QString>

// The access-point pages' field values, without their windows.

// ---- TFrameAPDevList / TFrameAPConfirm ---------------------------------------------------------

// What the device list's details and the confirmation's current settings show of one adapter.
struct APDeviceTexts {
    QString DeviceName;
    QString Domain;   // at most 8 characters
    QString FWVer;    // at most 16
    QString MAC;      // FormatMAC
    QString SSID;     // at most 32
    QString Channel;  // ChannelText: 0 is "AutoChannel"
    QString Security; // SecurityText: empty for 10 and above
    bool operator==(const APDeviceTexts&) const = default;
};
APDeviceTexts DeviceTexts(const APDeviceRecord& device);

// ---- TFrameAPBasicSet --------------------------------------------------------------------------

struct APBasicFields {
    QString EdtDevName;
    QString EdtPassword;
    std::optional<int> CmbNetwork; // 0 static address, 1 automatically
    QString IPEditIP;
    QString IPEditSubnet;
    QString IPEditGateway;
    bool operator==(const APBasicFields&) const = default;
};
APBasicFields LoadAPBasicFields(const TWirelessProfile& profile, const QString& apPassword);
// The address fields take addresses only with a static address (no selection counts as automatic).
bool APAddressesEditable(std::optional<int> network);
// No checks: everything is stored and the LAN settings count as changed.
void StoreAPBasicFields(const APBasicFields& fields, TWirelessProfile& profile, QString& apPassword);
