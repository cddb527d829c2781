/*
 * Moves values between a TWirelessProfile and the field structs of the wizard pages and the
 * security dialog. Each Load builds a page's fields from the profile, and each Store checks the
 * fields before writing them back. A Store returns the RuleMessage of the first rule broken and
 * leaves the profile unchanged, or returns nothing once the profile holds the new values.
 * ConfirmTexts turns the finished profile into the confirm page's labels.
 */
#include "settings/profilefields.h"

#include "settings/addressrules.h"
#include "settings/appsettings.h"
#include "settings/profilecodes.h"

namespace {

constexpr int kDisabled = CodeOf(SecurityCode::Disabled);
constexpr int kWPAAuto = CodeOf(SecurityCode::WPAAutoPersonal);

// Pointers in slot order let the loops fill the four key fields by index.
std::array<QString*, 4> wepKeys(TWirelessProfile& profile) {
    return {&profile.WEPKey1, &profile.WEPKey2, &profile.WEPKey3, &profile.WEPKey4};
}

// An out-of-range value gives nothing, which the Load functions turn into a default with value_or.
std::optional<int> valueIn(int value, int first, int last) {
    return value >= first && value <= last ? std::optional(value) : std::nullopt;
}

// The address fields store plain dotted text for what reads as an address, the rest as typed.
QString storedAddress(const QString& field) {
    const std::optional<uint32_t> address = AddressFromText(field);
    return address ? DottedAddress(*address) : field;
}

std::optional<RuleMessage> storePreSharedKey(const QString& text, TWirelessProfile& profile) {
    if (auto message = CheckPassphrase(text))
        return message;
    profile.WPAEncry = 3; // the encryption list has no items to choose from
    profile.PSKKey = text;
    return std::nullopt;
}

void storeGeneratedKeys(const QString& passphrase, int kind, TWirelessProfile& profile) {
    // The success flag is dropped, since the only caller here passes a WEP kind.
    const auto generated = GenerateWEPKeys(passphrase.toLatin1(), kind).second;
    const auto keys = wepKeys(profile);
    for (size_t i = 0; i < keys.size(); ++i)
        *keys[i] = generated.Keys[i];
}

std::optional<RuleMessage> storeDialogWEP(const SelSecurityFields& fields, TWirelessProfile& profile) {
    // A passphrase takes priority over a typed key: EdtWEPKey1 is read only when the passphrase is
    // empty.
    if (!fields.EdtWEPPassphrase.isEmpty()) {
        // With the level choice shown, keys are generated now for the chosen length and the
        // passphrase is not kept.
        if (fields.ShowSelWEPLevel) {
            profile.Security = fields.RBtn128 ? kWEP128 : kWEP64;
            storeGeneratedKeys(fields.EdtWEPPassphrase, profile.Security, profile);
            profile.WEPPassphrase.clear();
        } else {
            // The survey page generates the keys later, 128-bit first.
            profile.Security = kWEP128;
            ClearWEPKeys(profile);
            profile.WEPPassphrase = fields.EdtWEPPassphrase;
        }
    } else {
        // What was typed decides the length: 13 text characters give 128-bit, and 10 hex digits
        // give 64-bit.
        const WEPKeyEntry entry = ReadWEPKeyEntry(fields.EdtWEPKey1);
        if (entry.error)
            return entry.error;
        profile.Security = entry.kind;
        ClearWEPKeys(profile);
        profile.WEPKey1 = entry.hexKey;
    }
    // Each successful path ends with authentication 2 and key index 0.
    profile.WEPAuthen = 2;
    profile.WEPKeyIndex = 0;
    return std::nullopt;
}

// Blanks count as characters.
std::optional<RuleMessage> CheckSSID(const QString& ssid) {
    if (!ssid.isEmpty())
        return std::nullopt;
    return RuleMessage{QStringLiteral("MsgNoSSID"),
                       ReadMessage(QStringLiteral("MsgNoSSID"), QStringLiteral("No SSID"))};
}

QString text(DisplayString which) {
    return AppSettings.Text(which);
}

QString confirmBand(int band) {
    // Only bands 0 and 1 have their own text. Band 2 and any other value show the mixed-band text.
    return band == 0 || band == 1 ? BandText(band) : text(DisplayString::BandMix);
}

QString confirmSecurity(int security) {
    // RADIUS and enterprise codes show an empty label.
    return security == kDisabled || IsWEPSecurity(security) || IsWPAPersonalSecurity(security)
               ? SecurityText(security)
               : QString();
}

QString confirmAuthen(const TWirelessProfile& profile) {
    if (profile.Security == kDisabled)
        return text(DisplayString::None);
    if (IsWEPSecurity(profile.Security))
        return WEPAuthenText(profile.WEPAuthen);
    if (IsWPAPersonalSecurity(profile.Security))
        return WPAEncryText(profile.WPAEncry);
    return {};
}

} // namespace

// ---- TFrameSSID ----------------------------------------------------------------------------

SSIDFields LoadSSIDFields(const TWirelessProfile& profile) {
    return {profile.SSID, true};
}

std::optional<RuleMessage> StoreSSIDFields(const SSIDFields& fields, TWirelessProfile& profile) {
    if (auto message = CheckSSID(fields.EdtSSID))
        return message;
    // Infrastructure is WlType 0, and anything else is stored as 1.
    profile.WlType = fields.RBtnInfrastructure ? 0 : 1;
    SetTypedSSID(fields.EdtSSID, profile);
    return std::nullopt;
}

// ---- TFrameHProfSSID -----------------------------------------------------------------------

HProfSSIDFields LoadHProfSSIDFields(const TWirelessProfile& profile) {
    return {profile.SSID, profile.Channel};
}

std::optional<RuleMessage> StoreHProfSSIDFields(const HProfSSIDFields& fields, TWirelessProfile& profile) {
    if (auto message = CheckSSID(fields.EdtSSID))
        return message;
    // This page always makes an ad hoc network with no security, and CmbChannel is cut to a byte.
    profile.LanSettingsChanged = false;
    profile.WlType = 1;
    SetTypedSSID(fields.EdtSSID, profile);
    profile.Channel = uint8_t(fields.CmbChannel);
    profile.Security = kDisabled;
    return std::nullopt;
}

// ---- TFrameWlMode --------------------------------------------------------------------------

WlModeFields LoadWlModeFields(const TWirelessProfile& profile) {
    // Bands 0 and 1 each set their own flag, while 2 or any unknown band sets the first one.
    return {profile.WlBand != 0 && profile.WlBand != 1, profile.WlBand == 1, profile.WlBand == 0};
}

std::optional<RuleMessage> StoreWlModeFields(const WlModeFields& fields, TWirelessProfile& profile) {
    // If several flags are set, 2.4 GHz wins, then 5 GHz. With none set, 2 is stored.
    profile.WlBand = fields.RBtn2GHz ? 0 : fields.RBtn5GHz ? 1 : 2;
    return std::nullopt;
}

// ---- TFrameSecurity ------------------------------------------------------------------------

SecurityFields LoadSecurityFields(const TWirelessProfile& profile) {
    const bool wep = IsWEPSecurity(profile.Security);
    const bool psk = IsWPAPersonalSecurity(profile.Security);
    return {psk, wep, !wep && !psk};
}

std::optional<RuleMessage> StoreSecurityFields(const SecurityFields& fields, TWirelessProfile& profile) {
    // WPA always becomes the auto kind. WEP keeps an existing 64- or 128-bit choice, and otherwise
    // starts at 64-bit.
    if (fields.RBtnPSK)
        profile.Security = kWPAAuto;
    else if (fields.RBtnWEP)
        profile.Security = IsWEPSecurity(profile.Security) ? profile.Security : kWEP64;
    else
        profile.Security = kDisabled;
    return std::nullopt;
}

// ---- TFrameWEP -----------------------------------------------------------------------------

WEPFields LoadWEPFields(const TWirelessProfile& profile) {
    WEPFields fields;
    // A security that is not WEP shows 64-bit. An out-of-range authentication falls back to 2, and
    // an out-of-range index to 0.
    fields.CmbWEP = valueIn(profile.Security, kWEP64, kWEP128).value_or(kWEP64);
    fields.CmbAuthen = valueIn(profile.WEPAuthen, 0, 2).value_or(2);
    fields.CmbKeyIndex = valueIn(profile.WEPKeyIndex, 0, 3).value_or(0);
    fields.EdtPassphrase = {profile.WEPPassphrase, true};
    const QString* keys[4] = {&profile.WEPKey1, &profile.WEPKey2, &profile.WEPKey3, &profile.WEPKey4};
    for (size_t i = 0; i < fields.EdtKey.size(); ++i)
        fields.EdtKey[i] = {*keys[i], true};
    return fields;
}

void WEPPassphraseTyped(WEPFields& fields) {
    // With no length chosen, the key fields are left as they are.
    if (!fields.CmbWEP)
        return;
    const QString& passphrase = fields.EdtPassphrase.Text;
    const auto generated = GenerateWEPKeys(passphrase.toLatin1(), *fields.CmbWEP).second;
    for (size_t i = 0; i < fields.EdtKey.size(); ++i)
        fields.EdtKey[i] = {passphrase.isEmpty() ? QString() : generated.Keys[i], false};
}

std::optional<RuleMessage> StoreWEPFields(const WEPFields& fields, TWirelessProfile& profile) {
    // A missing choice means 64-bit and key 1.
    const int kind = fields.CmbWEP.value_or(1);
    const int index = fields.CmbKeyIndex.value_or(0);
    // An index outside 0 to 3 is checked as an empty key, so it gets the wrong-length message.
    if (index < 0 || index > 3)
        return CheckWEPKey({}, kind);
    // Only the selected key must be valid. The others are checked below but cannot make the store
    // fail.
    if (auto message = CheckWEPKey(fields.EdtKey[size_t(index)].Text, kind))
        return message;
    profile.Security = kind;
    profile.WEPKeyIndex = index;
    profile.WEPPassphrase = fields.EdtPassphrase.Text;
    const auto keys = wepKeys(profile);
    // Each valid key is stored upper-case, so "abcdef0123" becomes "ABCDEF0123". An invalid key is
    // emptied rather than rejected.
    for (size_t i = 0; i < keys.size(); ++i) {
        const QString& key = fields.EdtKey[i].Text;
        *keys[i] = IsWEPKey(key, kind) ? key.toUpper() : QString();
    }
    profile.WEPAuthen = fields.CmbAuthen.value_or(2);
    return std::nullopt;
}

// ---- TFramePSK -----------------------------------------------------------------------------

PSKFields LoadPSKFields(const TWirelessProfile& profile) {
    // The flag is set only when a key is already stored.
    return {{profile.PSKKey, !profile.PSKKey.isEmpty()}};
}

std::optional<RuleMessage> StorePSKFields(const PSKFields& fields, TWirelessProfile& profile) {
    return storePreSharedKey(fields.EdtPassphrase.Text, profile);
}

// ---- TFrameSPWPAPSK -------------------------------------------------------------------------

SPWPAPSKFields LoadSPWPAPSKFields(const TWirelessProfile& profile) {
    // An encryption outside 1 to 3 shows as 3.
    return {LoadPSKFields(profile).EdtPassphrase, valueIn(profile.WPAEncry, 1, 3).value_or(3)};
}

std::optional<RuleMessage> StoreSPWPAPSKFields(const SPWPAPSKFields& fields, TWirelessProfile& profile) {
    if (auto message = CheckPassphrase(fields.EdtPassphrase.Text))
        return message;
    // This page stores the chosen encryption, using 3 when none is chosen.
    profile.WPAEncry = fields.CmbEncryption.value_or(3);
    profile.PSKKey = fields.EdtPassphrase.Text;
    return std::nullopt;
}

// ---- TFrameInternet ------------------------------------------------------------------------

InternetFields LoadInternetFields(const TWirelessProfile& profile) {
    return {profile.LanType == 1, profile.LanIP,   profile.LanSubnet,
            profile.LanGateway,   profile.LanDNS1, profile.LanDNS2};
}

std::optional<RuleMessage> StoreInternetFields(const InternetFields& fields, TWirelessProfile& profile) {
    // Addresses are checked only for a static setup. With DHCP, any text in the fields is stored.
    if (!fields.RBtnDHCP) {
        if (auto message = CheckStaticAddress(fields.IPEditIP, fields.IPEditSubnet, fields.IPEditGateway))
            return message;
    }
    profile.LanType = fields.RBtnDHCP ? 1 : 0;
    profile.LanIP = storedAddress(fields.IPEditIP);
    profile.LanSubnet = storedAddress(fields.IPEditSubnet);
    profile.LanGateway = storedAddress(fields.IPEditGateway);
    profile.LanDNS1 = storedAddress(fields.IPEditDNS1);
    profile.LanDNS2 = storedAddress(fields.IPEditDNS2);
    // This is set for DHCP too, so any successful store from this page marks the LAN settings as
    // changed.
    profile.LanSettingsChanged = true;
    return std::nullopt;
}

// ---- TFormSelSecurity ----------------------------------------------------------------------

SelSecurityFields LoadSelSecurityFields(const TWirelessProfile& profile) {
    SelSecurityFields fields;
    // Only the WEP panel flag comes from the profile, and the other fields keep their defaults.
    fields.PlWEP = IsWEPSecurity(profile.Security);
    return fields;
}

bool ReadShowSelWEPLevel() {
    // Without an INI file, the level choice is shown.
    if (!AppSettings.Ini)
        return true;
    return AppSettings.Ini->ReadBool(QStringLiteral("Setting"), QStringLiteral("ShowSelWEPLevel"), true);
}

bool NeedsWEPLevel(const SelSecurityFields& fields, const TWirelessProfile& profile) {
    return IsWEPSecurity(profile.Security) && !fields.EdtWEPPassphrase.isEmpty() && fields.ShowSelWEPLevel;
}

std::optional<RuleMessage> StoreSelSecurityFields(const SelSecurityFields& fields,
                                                  TWirelessProfile& profile) {
    // The profile's current security, not the fields, picks the branch.
    if (IsWEPSecurity(profile.Security))
        return storeDialogWEP(fields, profile);
    if (IsWPAPersonalSecurity(profile.Security))
        return storePreSharedKey(fields.EdtPSKKey, profile);
    // For any other security, nothing is stored and a message with empty key and text is returned.
    return RuleMessage{};
}

// ---- TFrameConfirm -------------------------------------------------------------------------

ConfirmLabels ConfirmTexts(const TWirelessProfile& profile) {
    ConfirmLabels labels;
    labels.LbSSID = profile.SSID;
    labels.LbWlBand = confirmBand(profile.WlBand);
    labels.LbWlType = text(profile.WlType == 1 ? DisplayString::AdHoc : DisplayString::Infrastructure);
    // The channel always shows as automatic, whatever Channel holds.
    labels.LbChannel = text(DisplayString::Auto);
    labels.LbSecurity = confirmSecurity(profile.Security);
    labels.LbAuthen = confirmAuthen(profile);
    // Any LanType other than 0 shows every address as automatic instead of its stored text.
    const bool automatic = profile.LanType != 0;
    const auto address = [&](const QString& value) { return automatic ? text(DisplayString::Auto) : value; };
    labels.LbLanIP = address(profile.LanIP);
    labels.LbLanSubnet = address(profile.LanSubnet);
    labels.LbLanGateway = address(profile.LanGateway);
    labels.LbLanDNS1 = address(profile.LanDNS1);
    labels.LbLanDNS2 = address(profile.LanDNS2);
    return labels;
}
