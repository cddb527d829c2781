#pragma once
#include <array>
#include <cstdint>
#include <QByteArray>
#include <QString>

// What the adapter reports, as the protocol's answer handlers write it. Plain data, kept at the
// bottom so that the rules which show it need nothing of the protocol.

// One network found by a site survey.
struct SiteRecord {
    QString SSID; // SSIDBytes as read (NameFromBytes)
    uint8_t Band = 0;
    uint8_t Channel = 0;
    uint8_t Signal = 0;
    uint8_t Security = 0; // 0 open, 1 WEP, 2 WPA
    uint8_t WirelessType = 0;
    // The record's own bytes: joining the network must send them back unchanged.
    QByteArray SSIDBytes{};
    bool operator==(const SiteRecord&) const = default;
};

// One adapter found by a discovery window.
struct APDeviceRecord {
    QString DeviceName;
    QString Domain;
    QString FirmwareVersion;
    std::array<uint8_t, 6> MAC{};
    QString SSID;
    uint8_t Channel = 0;  // 0: chosen automatically
    uint8_t Security = 0; // 0 to 9
    bool operator==(const APDeviceRecord&) const = default;
};

// The adapter's last reported link state.
struct LinkStatusRecord {
    uint8_t State = 0; // 0 not connected; 2 also means "in WPS"
    uint8_t Signal = 0;
    QString SSID;
    bool operator==(const LinkStatusRecord&) const = default;
};

using MacAddress = std::array<uint8_t, 6>;
inline constexpr MacAddress kAnyMAC{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
