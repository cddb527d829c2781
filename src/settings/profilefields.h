#pragma once
#include "settings/keyrules.h"
#include "settings/profile.h"

#include <array>
#include <optional>
#include <QString>

// The field values of the pages that store into the profile, without their windows. Load gives
// what a page's controls show when it is entered; Store is its Next: on a broken rule nothing is
// stored and the rule's message comes back for the page to show.

// An edit that may hold a stored secret: while masked it shows "*" per character, and the first
// key press empties it, so a stored secret can be replaced but never read or extended.
struct MaskedText {
    QString Text;
    bool Masked = false;
    bool operator==(const MaskedText&) const = default;
};

// ---- TFrameSSID ----------------------------------------------------------------------------

struct SSIDFields {
    QString EdtSSID;
    bool RBtnInfrastructure = true; // else RBtnAdHoc
    bool operator==(const SSIDFields&) const = default;
};
SSIDFields LoadSSIDFields(const TWirelessProfile& profile);
// "MsgNoSSID" for an empty SSID; blanks count as characters.
std::optional<RuleMessage> StoreSSIDFields(const SSIDFields& fields, TWirelessProfile& profile);

// ---- TFrameHProfSSID -----------------------------------------------------------------------

struct HProfSSIDFields {
    QString EdtSSID;
    int CmbChannel = 0; // value of the selected channel item: 0 for Auto or none
    bool operator==(const HProfSSIDFields&) const = default;
};
HProfSSIDFields LoadHProfSSIDFields(const TWirelessProfile& profile);
// "MsgNoSSID" for an empty SSID; else a head-to-head network without security, and the LAN
// settings no longer count as changed.
std::optional<RuleMessage> StoreHProfSSIDFields(const HProfSSIDFields& fields, TWirelessProfile& profile);

// ---- TFrameWlMode --------------------------------------------------------------------------

struct WlModeFields {
    bool RBtnMix = true;
    bool RBtn5GHz = false;
    bool RBtn2GHz = false;
    bool operator==(const WlModeFields&) const = default;
};
WlModeFields LoadWlModeFields(const TWirelessProfile& profile);
std::optional<RuleMessage> StoreWlModeFields(const WlModeFields& fields, TWirelessProfile& profile);

// ---- TFrameSecurity ------------------------------------------------------------------------

struct SecurityFields {
    bool RBtnPSK = false;
    bool RBtnWEP = false;
    bool RBtnDisable = true;
    bool operator==(const SecurityFields&) const = default;
};
SecurityFields LoadSecurityFields(const TWirelessProfile& profile);
// Never refuses. WEP keeps a WEP length already chosen; WPA becomes WPA/WPA2 Personal.
std::optional<RuleMessage> StoreSecurityFields(const SecurityFields& fields, TWirelessProfile& profile);

// ---- TFrameWEP -----------------------------------------------------------------------------

struct WEPFields {
    std::optional<int> CmbWEP; // selected value: 1 64-bit, 2 128-bit
    MaskedText EdtPassphrase;
    std::array<MaskedText, 4> EdtKey; // EdtKey1..EdtKey4
    std::optional<int> CmbKeyIndex;   // 0..3
    std::optional<int> CmbAuthen;     // 0 open, 1 shared, 2 auto
    bool operator==(const WEPFields&) const = default;
};
WEPFields LoadWEPFields(const TWirelessProfile& profile);
// A change of the passphrase: the four keys generated for the selected length (emptied for an
// empty passphrase) and shown unmasked. Nothing happens while no length is selected.
void WEPPassphraseTyped(WEPFields& fields);
// Only the key of the selected index must be valid; the others are stored when valid (in upper
// case) and emptied when not.
std::optional<RuleMessage> StoreWEPFields(const WEPFields& fields, TWirelessProfile& profile);

// ---- TFramePSK -----------------------------------------------------------------------------

struct PSKFields {
    MaskedText EdtPassphrase;
    bool operator==(const PSKFields&) const = default;
};
PSKFields LoadPSKFields(const TWirelessProfile& profile);
std::optional<RuleMessage> StorePSKFields(const PSKFields& fields, TWirelessProfile& profile);

// ---- TFrameSPWPAPSK -------------------------------------------------------------------------

// The security-profile WPA page: the PSK page's passphrase with an encryption list of its own.
struct SPWPAPSKFields {
    MaskedText EdtPassphrase;
    std::optional<int> CmbEncryption; // selected value: 1 TKIP, 2 AES, 3 TKIP or AES
    bool operator==(const SPWPAPSKFields&) const = default;
};
// The stored encryption when the list holds it, else "TKIP or AES".
SPWPAPSKFields LoadSPWPAPSKFields(const TWirelessProfile& profile);
// The PSK page's passphrase rules; then the selected encryption (3 when none), whatever the
// security kind.
std::optional<RuleMessage> StoreSPWPAPSKFields(const SPWPAPSKFields& fields, TWirelessProfile& profile);

// ---- TFrameInternet ------------------------------------------------------------------------

struct InternetFields {
    bool RBtnDHCP = true; // else RBtnStaticIP
    QString IPEditIP;
    QString IPEditSubnet;
    QString IPEditGateway;
    QString IPEditDNS1;
    QString IPEditDNS2;
    bool operator==(const InternetFields&) const = default;
};
InternetFields LoadInternetFields(const TWirelessProfile& profile);
// A static address passes the address rules first. All five fields are stored (readable addresses
// as plain dotted text) and the LAN settings count as changed.
std::optional<RuleMessage> StoreInternetFields(const InternetFields& fields, TWirelessProfile& profile);

// ---- TFormSelSecurity ----------------------------------------------------------------------

struct SelSecurityFields {
    bool PlWEP = false; // the WEP panel shows; else the PSK panel
    QString EdtWEPPassphrase;
    QString EdtWEPKey1;
    QString EdtPSKKey;
    bool ShowSelWEPLevel = true; // "Setting"/"ShowSelWEPLevel" as read at Connect
    bool RBtn128 = false;        // the level dialog's answer, when it was asked
    bool operator==(const SelSecurityFields&) const = default;
};
SelSecurityFields LoadSelSecurityFields(const TWirelessProfile& profile);
// "Setting"/"ShowSelWEPLevel", true when absent.
bool ReadShowSelWEPLevel();
// Connect asks the WEP level dialog first: a passphrase was typed and the setting is on.
bool NeedsWEPLevel(const SelSecurityFields& fields, const TWirelessProfile& profile);
// The profile's security decides the rule: WEP (a passphrase, or one key whose length decides the
// kind) or the WPA pre-shared key. Any other security has no rule: nothing is stored and an empty
// message comes back (the dialog stays open without a box).
std::optional<RuleMessage> StoreSelSecurityFields(const SelSecurityFields& fields, TWirelessProfile& profile);

// ---- TFrameConfirm -------------------------------------------------------------------------

struct ConfirmLabels {
    QString LbSSID;
    QString LbWlBand;
    QString LbWlType;
    QString LbChannel;
    QString LbSecurity;
    QString LbAuthen;
    QString LbLanIP;
    QString LbLanSubnet;
    QString LbLanGateway;
    QString LbLanDNS1;
    QString LbLanDNS2;
    bool operator==(const ConfirmLabels&) const = default;
};
ConfirmLabels ConfirmTexts(const TWirelessProfile& profile);
