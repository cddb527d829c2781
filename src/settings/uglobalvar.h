#pragma once
#include "settings/uthreadini.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <QByteArray>
#include <QString>

// ---- Shared records written by the protocol's answer handlers -------------------------------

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

// ---- Application settings ------------------------------------------------------------------

// Keys of section "String" held in the display-string table, in table order.
enum class DisplayString {
    BandMix,
    Band5GHz,
    Band2GHz,
    Auto,
    None,
    AutoChannel,
    Enabled,
    Disabled,
    StaticIP,
    Automatically,
    Infrastructure,
    AdHoc,
    AuthenOpen,
    AuthenShared,
    Security_Disable,
    Security_WEP,
    Security_WEP64,
    Security_WEP128,
    Security_8021x,
    Security_WPA_PSK,
    Security_WPA2_PSK,
    Security_WPAPSK_Auto,
    Security_WPA,
    Security_WPA2,
    Security_WPA_Auto,
    WPAEncryTKIP,
    WPAEncrypAES,
    WPAEncrypAuto,
};
constexpr int kDisplayStringCount = 28;

struct DisplayStringDefault {
    const char* key;
    const char* text;
};
extern const std::array<DisplayStringDefault, kDisplayStringCount> kDisplayStringDefaults;

struct TAppSettings {
    bool Debug = false;
    QString AppPath; // with a trailing separator
    std::unique_ptr<ThreadIni> Ini;
    QString CompanyName;
    QString ShortName;
    QString MutexName;
    QString AppTitle;
    QString MsgTitle;
    QString AcrobatReaderPath;
    QString AcrobatReaderTitle;
    QString EULAPath;
    bool SupportAdHocA = false;
    uint16_t LangID = 0;
    QString WebUrl;
    std::array<QString, kDisplayStringCount> DisplayStrings;
    // The adapter's factory password and the cipher key used when a password is empty.
    QString FactoryPassword;
    QString DefaultCipherKey;

    const QString& Text(DisplayString which) const { return DisplayStrings[size_t(which)]; }
};

extern TAppSettings AppSettings;

// Built-in values that the "Setting" keys "FactoryPassword" and "DefaultCipherKey" default to.
inline constexpr const char* kFactoryPasswordDefault = "pelto";
inline constexpr const char* kDefaultCipherKeyDefault = "tobrimenax8167quvrep";
inline constexpr const char* kWebUrlDefault = "https://www.example.com/register";

// Builds AppSettings for the executable at `executablePath`, with the user's language `langId`.
bool LoadAppSettings(const QString& executablePath, uint16_t langId);
// The same for the running program and the user's locale.
bool LoadAppSettings();

// "Message"/key with the English default, read at the moment a message is shown.
QString ReadMessage(const QString& key, const QString& defaultText);

// Display texts of codes; a code outside the listed values gives an empty text.
QString BandText(int band);
QString SecurityText(int security);     // profile security codes 0..9
QString SiteSecurityText(int security); // survey records: 0 none, 1 WEP, 2 WPA
QString SiteBandText(int band);         // survey records: "2.4", "5", "5 + 2.4"
QString WEPAuthenText(int authen);
QString WPAEncryText(int encry);
QString WlTypeText(int type);
QString LanTypeText(int type);
QString ChannelText(int channel); // 0 is "AutoChannel"

// The licence file for the user's language: "EULA_%04X", then the low byte, else EULAPath.
QString LicenceFilePath();

// 0 opened, 2 could not be opened, 3 no application for the document's type.
int OpenUserGuide();
// How the desktop is asked about and handed a document (tests pass their own).
struct DocumentLauncher {
    std::function<bool(const QString& path)> hasApplicationFor;
    std::function<bool(const QString& path)> open;
};
DocumentLauncher SystemDocumentLauncher();
int OpenUserGuideWith(const DocumentLauncher& launcher);

// ---- The wireless profile -------------------------------------------------------------------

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

// ---- WEP keys from a passphrase -------------------------------------------------------------

struct WEPKeySet {
    int32_t HexLength = 0;
    std::array<QString, 4> Keys;
};

// kind 1: 64-bit (five bytes), kind 2: 128-bit (thirteen bytes). False for any other kind.
std::pair<bool, WEPKeySet> GenerateWEPKeys(const QByteArray& passphrase, int kind);

// ---- Run-wide values ------------------------------------------------------------------------

using MacAddress = std::array<uint8_t, 6>;
inline constexpr MacAddress kAnyMAC{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

// The profile and the run-wide values of one wizard run, held together so that a run (or a
// test) can start from a fresh set.
struct TRunValues {
    TWirelessProfile WirelessProfile;
    QString LoginPassword;
    QString NewPassword;
    QString APPassword;
    LinkStatusRecord LinkStatus;
    MacAddress TargetMAC = kAnyMAC;
    MacAddress LocalMAC{};
    APDeviceRecord SelectedAPDevice;
    std::array<uint8_t, 128> Channels24{};
    std::array<uint8_t, 128> Channels5{};
    quint32 WPSPin = 0;
    bool PasswordChangeRequired = false;
    bool RememberPassword = false;
    bool PasswordChangeAccepted = false;
    bool ShowOpenNetworkWarning = true;
};

// The process-wide set; the names below are its members.
TRunValues& RunValues();

extern TWirelessProfile& WirelessProfile;
extern QString& LoginPassword;
extern QString& NewPassword;
extern QString& APPassword;
extern LinkStatusRecord& LinkStatus;
extern MacAddress& TargetMAC;
extern MacAddress& LocalMAC;
extern APDeviceRecord& SelectedAPDevice;
extern std::array<uint8_t, 128>& Channels24;
extern std::array<uint8_t, 128>& Channels5;
extern quint32& WPSPin;
extern bool& PasswordChangeRequired;
extern bool& RememberPassword;
extern bool& PasswordChangeAccepted;
extern bool& ShowOpenNetworkWarning;

// Puts every run-wide value back to its initial state; the profile is kept.
void ResetRunWideValues();

// Gives the process-wide set fresh initial values for its lifetime and puts the previous values
// back afterwards. The set stays at one address, so the names above stay bound to it.
class FreshRunValues {
public:
    FreshRunValues();
    ~FreshRunValues();
    FreshRunValues(const FreshRunValues&) = delete;
    FreshRunValues& operator=(const FreshRunValues&) = delete;

private:
    TRunValues saved_;
};

// ---- The remembered password ----------------------------------------------------------------

// A new password the adapter accepted but applies only at its next restart (a power cut is
// enough), kept until a login shows which password the adapter has; `remember` is the user's
// remember choice for it.
struct StagedPassword {
    QString password;
    bool remember = false;
    bool operator==(const StagedPassword&) const = default;
};

// Where the remembered password lives. The default is the OS credential store, keyed by
// CompanyName and ShortName.
class PasswordVault {
public:
    virtual ~PasswordVault() = default;
    virtual std::optional<QString> Read() = 0;
    virtual QString Write(const QString& password) = 0; // error text, empty on success
    virtual QString Forget() = 0;

    // The staged password, under a key of its own next to the remembered one. A vault without
    // such a place (tests, tools) keeps it in memory.
    virtual std::optional<StagedPassword> ReadStaged() { return staged_; }
    virtual QString WriteStaged(const StagedPassword& staged) {
        staged_ = staged;
        return {};
    }
    virtual QString ForgetStaged() {
        staged_.reset();
        return {};
    }

private:
    std::optional<StagedPassword> staged_;
};

// Replaces the vault (tests); null restores the credential store.
void SetPasswordVault(std::unique_ptr<PasswordVault> vault);

// The remembered password, or the factory password when none is remembered or the store fails.
QString ReadRememberedPassword();
void WriteRememberedPassword(const QString& password);
void ForgetRememberedPassword();

// Store failures read as nothing staged, and are logged without the secret.
std::optional<StagedPassword> ReadStagedPassword();
void WriteStagedPassword(const StagedPassword& staged);
void ForgetStagedPassword();
