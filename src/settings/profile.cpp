/*
 * Fills and edits TWirelessProfile. Defaults come from the [Setting] section of AppSettings.Ini,
 * and a surveyed site overwrites the wireless part. The SSID helpers keep SSID and SSIDBytes
 * consistent, so raw survey bytes are sent only while SSID still names them. GenerateWEPKeys turns
 * a passphrase into four WEP keys, which UseWEPPassphrase stores together with the matching
 * security code.
 */
#include "settings/profile.h"

#include "settings/appsettings.h"
#include "settings/profilecodes.h"
#include "settings/uutility.h"
#include "settings/wirenames.h"

void LoadProfileDefaults(TWirelessProfile& p) {
    ThreadIni& ini = *AppSettings.Ini;
    const QString s = QStringLiteral("Setting");
    // A missing or non-numeric key gives the fallback here, and text keys fall back to empty.
    auto integer = [&](const char* key, int def) {
        return ini.ReadInteger(s, QString::fromLatin1(key), def);
    };
    auto text = [&](const char* key) { return ini.ReadString(s, QString::fromLatin1(key), ""); };

    // These fields do not come from the INI file and are reset on every load.
    p.WPSMethod = CodeOf(WPSMethodCode::None);
    p.OpMode = integer("DefaultOpMode", 0);
    p.GamingSetType = integer("DefaultGamingSetType", 0);
    p.HeadSetOption = integer("DefaultHeadSetOption", 0);
    p.DevName = text("DefaultDevName");
    p.WlBand = integer("DefaultWlBand", 2);
    p.LanSettingsChanged = false;
    p.LanType = integer("DefaultLanType", 1);
    p.LanIP = text("DefaultLanIP");
    p.LanSubnet = text("DefaultLanSubnet");
    p.LanGateway = text("DefaultLanGateway");
    p.LanDNS1 = text("DefaultLanDNS1");
    p.LanDNS2 = text("DefaultLanDNS2");
    p.WlType = integer("DefaultWlType", 0);
    p.SSID = text("DefaultSSID");
    p.SSIDBytes.clear();
    // The INI integer is cut to a byte, so 300 would become 44.
    p.BroadcastSSID = uint8_t(integer("DefaultBraodcastSSID", 0));
    p.Channel = uint8_t(integer("DefaultChannel", 0));
    p.Security = integer("DefaultSecurity", 0);
    p.WEPAuthen = integer("DefaultWEPAuthen", 2);
    p.WEPKeyIndex = 0;
    ClearWEPKeys(p);
    p.WPAEncry = integer("DefaultWPAEncry", 3);
    p.PSKKey = text("DefaultPSKKey");
}

void ClearWEPKeys(TWirelessProfile& p) {
    p.WEPKey1.clear();
    p.WEPKey2.clear();
    p.WEPKey3.clear();
    p.WEPKey4.clear();
    p.WEPPassphrase.clear();
}

void ResetProfile(TWirelessProfile& profile) {
    LoadProfileDefaults(profile);
    // A reset differs from plain defaults only in these two modes, which are set to 1 whatever the
    // INI file says.
    profile.OpMode = 1;
    profile.GamingSetType = 1;
}

void FillProfileFromSite(const SiteRecord& site, TWirelessProfile& p) {
    p.LanSettingsChanged = false;
    p.WlType = 0;
    p.SSID = site.SSID;
    p.SSIDBytes = site.SSIDBytes;
    p.Channel = 0;
    // Only the security part that matches the site is reset. An unknown site security leaves
    // Security and its keys as they were, and Open leaves old WEP keys and PSK in place.
    switch (SiteSecurity(site.Security)) {
    case SiteSecurity::Open:
        p.Security = CodeOf(SecurityCode::Disabled);
        break;
    case SiteSecurity::WEP:
        p.Security = CodeOf(SecurityCode::WEP64);
        p.WEPAuthen = 2;
        p.WEPKeyIndex = 0;
        ClearWEPKeys(p);
        break;
    case SiteSecurity::WPA:
        p.Security = CodeOf(SecurityCode::WPAAutoPersonal);
        p.WPAEncry = 3;
        p.PSKKey.clear();
        break;
    default:
        break;
    }
}

void SetTypedSSID(const QString& ssid, TWirelessProfile& p) {
    // Retyping the same name keeps the survey bytes, so the SSID still goes out exactly as the
    // site sent it.
    if (ssid == p.SSID)
        return;
    p.SSID = NameCutToBytes(ssid, kMaxNameBytes);
    p.SSIDBytes.clear();
}

void SetSSIDBytes(const QByteArray& bytes, TWirelessProfile& p) {
    p.SSID = NameFromBytes(bytes);
    p.SSIDBytes = bytes;
}

QByteArray SSIDOnWire(const TWirelessProfile& p) {
    // The bytes are used only while they still decode to SSID, which also covers SSID being
    // assigned directly without SetTypedSSID.
    if (!p.SSIDBytes.isEmpty() && NameFromBytes(p.SSIDBytes) == p.SSID)
        return p.SSIDBytes;
    return NameToBytes(p.SSID);
}

// ---- WEP key generation ---------------------------------------------------------------------

std::pair<bool, WEPKeySet> GenerateWEPKeys(const QByteArray& passphrase, int kind) {
    WEPKeySet result;
    if (!IsWEPSecurity(kind))
        return {false, result};
    const bool wep64 = kind == CodeOf(SecurityCode::WEP64);
    const int keyBytes = wep64 ? 5 : 13;
    result.HexLength = 2 * keyBytes;
    // An empty passphrase gives success with four empty keys and HexLength set. Returning here
    // also keeps the 128-bit branch from taking an index modulo zero.
    if (passphrase.isEmpty())
        return {true, result};

    const auto* bytes = reinterpret_cast<const uint8_t*>(passphrase.constData());
    const qsizetype length = passphrase.size();
    if (wep64) {
        uint32_t word = 0;
        // The passphrase is folded into one 32-bit word, with byte i XORed in at bit 8*(i%4); "ab"
        // gives 0x6261.
        for (qsizetype i = 0; i < length; ++i)
            word ^= uint32_t(bytes[i]) << (8 * (i % 4));
        for (QString& key : result.Keys) {
            uint8_t keyData[5];
            for (uint8_t& b : keyData) {
                // Each key byte steps the word and takes its bits 16 to 23. The word carries on
                // across all twenty steps, so each key continues from where the previous one
                // stopped.
                word = word * 214013u + 2531011u;
                b = uint8_t(word >> 16);
            }
            key = BytesToHex(keyData, 5);
        }
    } else {
        // The passphrase is repeated to fill 64 bytes ("abc" gives abcabc...a), and a longer one
        // is cut at 64. The first 13 MD5 bytes become one key shared by all four slots.
        uint8_t buffer[64];
        for (int i = 0; i < 64; ++i)
            buffer[i] = bytes[i % length];
        const auto digest = MD5Digest(buffer, sizeof buffer);
        const QString key = BytesToHex(digest.data(), 13);
        result.Keys.fill(key);
    }
    return {true, result};
}

void UseWEPPassphrase(TWirelessProfile& profile, SecurityCode wep) {
    // A kind that is not WEP, or an empty passphrase, leaves all four keys empty. The key index
    // and authentication are not touched.
    const WEPKeySet keys = GenerateWEPKeys(profile.WEPPassphrase.toLatin1(), CodeOf(wep)).second;
    profile.Security = CodeOf(wep);
    profile.WEPKey1 = keys.Keys[0];
    profile.WEPKey2 = keys.Keys[1];
    profile.WEPKey3 = keys.Keys[2];
    profile.WEPKey4 = keys.Keys[3];
}
