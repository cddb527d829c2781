#pragma once
#include "settings/records.h"

#include <array>
#include <cstdint>
#include <QByteArray>
#include <QString>

struct TWirelessProfile {
    int32_t OpMode = 0;
    int32_t GamingSetType = 0;
    int32_t HeadSetOption = 0;
    int32_t WPSMethod = 0;
    QString DevName;
    int32_t WlBand = 2;
    bool LanSettingsChanged = false;
    int32_t LanType = 1;
    QString LanIP;
    QString LanSubnet;
    QString LanGateway;
    QString LanDNS1;
    QString LanDNS2;
    int32_t WlType = 0;
    QString SSID;
    // The bytes of the survey record that SSID was taken from; empty when it was typed. Sent
    // only while SSID is still that record's name (SSIDOnWire).
    QByteArray SSIDBytes{};
    uint8_t BroadcastSSID = 1;
    uint8_t Channel = 0;
    int32_t Security = 0;
    int32_t WEPAuthen = 2;
    int32_t WEPKeyIndex = 0;
    QString WEPKey1;
    QString WEPKey2;
    QString WEPKey3;
    QString WEPKey4;
    QString WEPPassphrase;
    int32_t WPAEncry = 3;
    QString PSKKey;

    bool operator==(const TWirelessProfile&) const = default;
};

void LoadProfileDefaults(TWirelessProfile& profile);
void ResetProfile(TWirelessProfile& profile);
// Empties the four WEP keys and the WEP passphrase.
void ClearWEPKeys(TWirelessProfile& profile);
void FillProfileFromSite(const SiteRecord& site, TWirelessProfile& profile);
// A name typed for SSID, cut to kMaxNameBytes in UTF-8; the record's bytes go when it differs
// from the name they gave.
void SetTypedSSID(const QString& ssid, TWirelessProfile& profile);
// SSID from bytes that go back on the wire as they are.
void SetSSIDBytes(const QByteArray& bytes, TWirelessProfile& profile);
// The SSID field's bytes: the survey record's when SSID still reads as them, else SSID in UTF-8.
QByteArray SSIDOnWire(const TWirelessProfile& profile);

struct WEPKeySet {
    int32_t HexLength = 0;
    std::array<QString, 4> Keys;
};

// kind 1: 64-bit (five bytes), kind 2: 128-bit (thirteen bytes). False for any other kind.
std::pair<bool, WEPKeySet> GenerateWEPKeys(const QByteArray& passphrase, int kind);

enum class SecurityCode : int32_t;
// The profile's WEP security and the keys of its passphrase for that length.
void UseWEPPassphrase(TWirelessProfile& profile, SecurityCode wep);
