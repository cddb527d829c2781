/*
 * Holds the wizard's shared state and the settings read from the INI file beside the program.
 * LoadAppSettings fills the AppSettings global and creates its ThreadIni. ReadMessage,
 * LicenceFilePath, the user-guide launcher and LoadProfileDefaults read from that store, and all
 * but ReadMessage dereference AppSettings.Ini without checking, so LoadAppSettings must run first.
 * Per-run values live in one hidden TRunValues object that global references alias, and that
 * ResetRunWideValues and FreshRunValues replace as a whole. Helpers map numeric profile codes to
 * display strings from the INI's String section. The remembered password goes through a
 * replaceable PasswordVault, which is the platform credential store unless another is installed.
 */
#include "settings/uglobalvar.h"

#include "platform/credentialstore.h"
#include "platform/executable.h"
#include "platform/language.h"
#include "platform/shellopen.h"
#include "settings/profilecodes.h"
#include "settings/udebug.h"
#include "settings/uutility.h"
#include "settings/wirenames.h"

#include <QFileInfo>

// Entry i gives the key and fallback text that LoadAppSettings reads into DisplayStrings[i] from
// section String.
const std::array<DisplayStringDefault, kDisplayStringCount> kDisplayStringDefaults{{
    {"BandMix", "2.4 GHz or 5 GHz"},
    {"Band5GHz", "5 GHz"},
    {"Band2GHz", "2.4 GHz"},
    {"Auto", "Auto"},
    {"None", "None"},
    {"AutoChannel", "Auto"},
    {"Enabled", "Enabled"},
    {"Disabled", "Disabled"},
    {"StaticIP", "Static IP"},
    {"Automatically", "Automatically"},
    {"Infrastructure", "Infrastructure"},
    {"AdHoc", "Ad-Hoc"},
    {"AuthenOpen", "Open"},
    {"AuthenShared", "Shared"},
    {"Security_Disable", "Disabled"},
    {"Security_WEP", "WEP"},
    {"Security_WEP64", "WEP(64-Bit)"},
    {"Security_WEP128", "WEP(128-Bit)"},
    {"Security_8021x", "RADIUS"},
    {"Security_WPA-PSK", "WPA-Personal"},
    {"Security_WPA2-PSK", "WPA2-Personal"},
    {"Security_WPAPSK_Auto", "WPA/WPA2 Personal"},
    {"Security_WPA", "WPA-Enterprise"},
    {"Security_WPA2", "WPA2-Enterprise"},
    {"Security_WPA_Auto", "WPA/WPA2 Enterprise"},
    {"WPAEncryTKIP", "TKIP"},
    {"WPAEncrypAES", "AES"},
    {"WPAEncrypAuto", "TKIP or AES"},
}};

TAppSettings AppSettings;

namespace {
// The one run-wide value set. The global references below bind to its members, so assigning or
// swapping its contents changes what every alias sees without rebinding any of them.
TRunValues runValues;
} // namespace

TRunValues& RunValues() {
    return runValues;
}

// Each alias is bound once to a member of runValues, stays valid for the program's life and
// follows every reset and swap.
TWirelessProfile& WirelessProfile = runValues.WirelessProfile;
QString& LoginPassword = runValues.LoginPassword;
QString& NewPassword = runValues.NewPassword;
QString& APPassword = runValues.APPassword;
LinkStatusRecord& LinkStatus = runValues.LinkStatus;
MacAddress& TargetMAC = runValues.TargetMAC;
MacAddress& LocalMAC = runValues.LocalMAC;
APDeviceRecord& SelectedAPDevice = runValues.SelectedAPDevice;
std::array<uint8_t, 128>& Channels24 = runValues.Channels24;
std::array<uint8_t, 128>& Channels5 = runValues.Channels5;
quint32& WPSPin = runValues.WPSPin;
bool& PasswordChangeRequired = runValues.PasswordChangeRequired;
bool& RememberPassword = runValues.RememberPassword;
bool& PasswordChangeAccepted = runValues.PasswordChangeAccepted;
bool& ShowOpenNetworkWarning = runValues.ShowOpenNetworkWarning;

// Resets every run value to its default except the wireless profile, which is moved out and back
// so it survives the reset.
void ResetRunWideValues() {
    TWirelessProfile profile = std::move(runValues.WirelessProfile);
    runValues = TRunValues{};
    runValues.WirelessProfile = std::move(profile);
}

// Swaps runValues with saved_, so while the guard lives the aliases see what saved_ held; the
// destructor swaps again and restores the earlier values.
FreshRunValues::FreshRunValues() {
    std::swap(saved_, runValues);
}

FreshRunValues::~FreshRunValues() {
    std::swap(saved_, runValues);
}

// ---- Settings -------------------------------------------------------------------------------

bool LoadAppSettings(const QString& executablePath, uint16_t langId) {
    // AppPath keeps a trailing slash, and the INI sits beside the executable under its complete
    // base name: "/opt/w/setup.bin" gives AppPath "/opt/w/" and the file "/opt/w/setup.ini".
    const QFileInfo exe(executablePath);
    TAppSettings& s = AppSettings;
    s.AppPath = exe.absolutePath() + QLatin1Char('/');
    s.LangID = langId;
    // A langId of 0x0409 logs "LangID: 0409".
    LogPrint("LangID: %04X", unsigned(langId));
    // No mutex name is passed, so this store serialises the threads of this process only.
    s.Ini = std::make_unique<ThreadIni>(s.AppPath + exe.completeBaseName() + QStringLiteral(".ini"));
    ThreadIni& ini = *s.Ini;

    const QString product = QStringLiteral("Product");
    s.CompanyName = ini.ReadString(product, QStringLiteral("CompanyName"), "Marlo-Corvane ,LLC.");
    s.ShortName = ini.ReadString(product, QStringLiteral("ShortName"), "KVB310T");
    // Derived from ShortName, so it follows whatever name the INI sets.
    s.MutexName = s.ShortName + QStringLiteral("_Mutex");
    const QString baseName = exe.completeBaseName();
    s.AppTitle = ini.ReadString(product, QStringLiteral("AppTitle"), baseName);
    s.MsgTitle = ini.ReadString(product, QStringLiteral("MsgTitle"), baseName + QStringLiteral(" Message"));
    const QString reader = ini.ReadString(product, QStringLiteral("AcrobatReader"), "");
    // An unset reader stays empty instead of becoming the bare folder path.
    s.AcrobatReaderPath = reader.isEmpty() ? QString() : s.AppPath + reader;
    s.AcrobatReaderTitle =
        ini.ReadString(product, QStringLiteral("AcrobatReaderTitle"), "Adobe Reader 7.0.5 - Setup");
    s.EULAPath = s.AppPath + ini.ReadString(product, QStringLiteral("EULA"), "");
    s.WebUrl = ini.ReadString(product, QStringLiteral("WebUrl"), kWebUrlDefault);

    const QString setting = QStringLiteral("Setting");
    s.SupportAdHocA = ini.ReadBool(setting, QStringLiteral("SupportAdHocA"), false);
    s.Debug = ini.ReadBool(setting, QStringLiteral("Debug"), false);
    s.FactoryPassword = ini.ReadString(setting, QStringLiteral("FactoryPassword"), kFactoryPasswordDefault);
    s.DefaultCipherKey =
        ini.ReadString(setting, QStringLiteral("DefaultCipherKey"), kDefaultCipherKeyDefault);

    {
        // One lock for the whole table, so the file is read once for all the strings rather than
        // once per key.
        ThreadIni::Locked locked(ini);
        for (int i = 0; i < kDisplayStringCount; ++i)
            s.DisplayStrings[i] = locked.file().ReadString(QStringLiteral("String"),
                                                           QString::fromLatin1(kDisplayStringDefaults[i].key),
                                                           QString::fromUtf8(kDisplayStringDefaults[i].text));
    }
    // Always returns true; keys missing from the INI take the defaults given here.
    return true;
}

bool LoadAppSettings() {
    return LoadAppSettings(platform::executablePath(), platform::userLanguageId());
}

QString ReadMessage(const QString& key, const QString& defaultText) {
    // Before LoadAppSettings has created the store, callers get their own default text back.
    if (!AppSettings.Ini)
        return defaultText;
    return AppSettings.Ini->ReadString(QStringLiteral("Message"), key, defaultText);
}

namespace {

QString textOf(DisplayString which) {
    return AppSettings.Text(which);
}

// Gives the text of table[code]; a negative or too-large code gives an empty string. For example,
// SecurityText(4) gives the Security_WPA_PSK text and SecurityText(10) gives an empty string.
template <size_t N> QString pick(int code, const std::array<DisplayString, N>& table) {
    return code >= 0 && size_t(code) < N ? textOf(table[code]) : QString();
}

} // namespace

QString BandText(int band) {
    return pick(band, std::array{DisplayString::Band2GHz, DisplayString::Band5GHz, DisplayString::BandMix});
}

QString SecurityText(int security) {
    using D = DisplayString;
    return pick(security,
                std::array{D::Security_Disable, D::Security_WEP64, D::Security_WEP128, D::Security_8021x,
                           D::Security_WPA_PSK, D::Security_WPA2_PSK, D::Security_WPAPSK_Auto,
                           D::Security_WPA, D::Security_WPA2, D::Security_WPA_Auto});
}

QString SiteSecurityText(int security) {
    return pick(security, std::array{DisplayString::Security_Disable, DisplayString::Security_WEP,
                                     DisplayString::Security_WPA_PSK});
}

// Any band other than 0 or 1, negative values included, reads "5 + 2.4".
QString SiteBandText(int band) {
    return band == 0 ? QStringLiteral("2.4") : band == 1 ? QStringLiteral("5") : QStringLiteral("5 + 2.4");
}

QString WEPAuthenText(int authen) {
    return pick(authen,
                std::array{DisplayString::AuthenOpen, DisplayString::AuthenShared, DisplayString::Auto});
}

// Codes are one-based here: 0 gives empty, 1 TKIP, 2 AES, 3 the TKIP-or-AES text, and 4 falls
// outside the table and gives empty.
QString WPAEncryText(int encry) {
    return encry == 0 ? QString()
                      : pick(encry - 1, std::array{DisplayString::WPAEncryTKIP, DisplayString::WPAEncrypAES,
                                                   DisplayString::WPAEncrypAuto});
}

QString WlTypeText(int type) {
    return pick(type, std::array{DisplayString::Infrastructure, DisplayString::AdHoc});
}

QString LanTypeText(int type) {
    return pick(type, std::array{DisplayString::StaticIP, DisplayString::Automatically});
}

// Channel 0 shows the auto text; every other channel prints as its number.
QString ChannelText(int channel) {
    return channel == 0 ? textOf(DisplayString::AutoChannel) : QString::number(channel);
}

// Tries the full language id first, then its low byte alone. LangID 0x0409 looks up EULA_0409,
// then EULA_0009, and with neither set falls back to EULAPath.
QString LicenceFilePath() {
    ThreadIni& ini = *AppSettings.Ini;
    const QString product = QStringLiteral("Product");
    QString value = ini.ReadString(product, QString::asprintf("EULA_%04X", unsigned(AppSettings.LangID)), "");
    if (value.isEmpty())
        value =
            ini.ReadString(product, QString::asprintf("EULA_%04X", unsigned(AppSettings.LangID & 0xFF)), "");
    return value.isEmpty() ? AppSettings.EULAPath : AppSettings.AppPath + value;
}

DocumentLauncher SystemDocumentLauncher() {
    return {platform::hasApplicationFor, platform::shellOpen};
}

int OpenUserGuide() {
    return OpenUserGuideWith(SystemDocumentLauncher());
}

// Returns 2 when the INI names no guide, the file is missing or opening fails, 3 when the desktop
// has no application for it, and 0 once it is opened.
int OpenUserGuideWith(const DocumentLauncher& launcher) {
    const QString name =
        AppSettings.Ini->ReadString(QStringLiteral("Product"), QStringLiteral("UserGuide"), "");
    if (name.isEmpty())
        return 2;
    const QString document = AppSettings.AppPath + name;
    if (!QFileInfo::exists(document))
        return 2;
    if (!launcher.hasApplicationFor(document))
        return 3;
    return launcher.open(document) ? 0 : 2;
}

// ---- Profile --------------------------------------------------------------------------------

void LoadProfileDefaults(TWirelessProfile& p) {
    // Each lambda call takes the store's lock on its own. Keys absent from Setting keep the
    // defaults shown: WlBand 2 is BandMix in BandText, LanType 1 is Automatically, WEPAuthen 2 is
    // Auto, and WPAEncry 3 is TKIP or AES.
    ThreadIni& ini = *AppSettings.Ini;
    const QString s = QStringLiteral("Setting");
    auto integer = [&](const char* key, int def) {
        return ini.ReadInteger(s, QString::fromLatin1(key), def);
    };
    auto text = [&](const char* key) { return ini.ReadString(s, QString::fromLatin1(key), ""); };

    // Always None, whatever the INI holds.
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
    // Narrowed to one byte, so an INI value of 256 becomes 0.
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

// Loads the INI defaults, then forces OpMode and GamingSetType to 1 whatever the INI says.
void ResetProfile(TWirelessProfile& profile) {
    LoadProfileDefaults(profile);
    profile.OpMode = 1;
    profile.GamingSetType = 1;
}

// Takes the name and raw name bytes from a scanned site and sets infrastructure (WlType 0) on the
// auto channel. A security value outside the three known kinds leaves every security field as it
// was.
void FillProfileFromSite(const SiteRecord& site, TWirelessProfile& p) {
    p.LanSettingsChanged = false;
    p.WlType = 0;
    p.SSID = site.SSID;
    p.SSIDBytes = site.SSIDBytes;
    p.Channel = 0;
    switch (SiteSecurity(site.Security)) {
    case SiteSecurity::Open:
        p.Security = CodeOf(SecurityCode::Disabled);
        break;
    // A WEP site becomes WEP64 with Auto authentication, key index 0 and every key and passphrase
    // cleared.
    case SiteSecurity::WEP:
        p.Security = CodeOf(SecurityCode::WEP64);
        p.WEPAuthen = 2;
        p.WEPKeyIndex = 0;
        ClearWEPKeys(p);
        break;
    // A WPA site becomes WPA/WPA2 Personal with either cipher (WPAEncry 3) and an empty key.
    case SiteSecurity::WPA:
        p.Security = CodeOf(SecurityCode::WPAAutoPersonal);
        p.WPAEncry = 3;
        p.PSKKey.clear();
        break;
    default:
        break;
    }
}

// Typing the same name keeps the raw bytes. A new name is cut to kMaxNameBytes and drops them, so
// SSIDOnWire encodes the text instead.
void SetTypedSSID(const QString& ssid, TWirelessProfile& p) {
    if (ssid == p.SSID)
        return;
    p.SSID = NameCutToBytes(ssid, kMaxNameBytes);
    p.SSIDBytes.clear();
}

void SetSSIDBytes(const QByteArray& bytes, TWirelessProfile& p) {
    p.SSID = NameFromBytes(bytes);
    p.SSIDBytes = bytes;
}

// Raw bytes are sent only while they still decode to the shown name, so bytes taken from a site
// survive until the name is edited.
QByteArray SSIDOnWire(const TWirelessProfile& p) {
    if (!p.SSIDBytes.isEmpty() && NameFromBytes(p.SSIDBytes) == p.SSID)
        return p.SSIDBytes;
    return NameToBytes(p.SSID);
}

// ---- WEP key generation ---------------------------------------------------------------------

std::pair<bool, WEPKeySet> GenerateWEPKeys(const QByteArray& passphrase, int kind) {
    // Returns false only for a non-WEP kind. An empty passphrase succeeds with HexLength set and
    // the keys left as constructed.
    WEPKeySet result;
    if (!IsWEPSecurity(kind))
        return {false, result};
    const bool wep64 = kind == CodeOf(SecurityCode::WEP64);
    // WEP64 takes 5 key bytes (10 hex digits); any other WEP kind takes 13 (26 digits).
    const int keyBytes = wep64 ? 5 : 13;
    result.HexLength = 2 * keyBytes;
    if (passphrase.isEmpty())
        return {true, result};

    const auto* bytes = reinterpret_cast<const uint8_t*>(passphrase.constData());
    const qsizetype length = passphrase.size();
    if (wep64) {
        // Folds the passphrase into 32 bits, XORing byte i in at byte position i mod 4; for
        // "abcde", 'e' lands on the same low byte as 'a'.
        uint32_t word = 0;
        for (qsizetype i = 0; i < length; ++i)
            word ^= uint32_t(bytes[i]) << (8 * (i % 4));
        for (QString& key : result.Keys) {
            uint8_t keyData[5];
            for (uint8_t& b : keyData) {
                // Each key byte steps the word to word*214013+2531011 modulo 2^32 and keeps bits
                // 16 to 23. The word carries on from one key to the next.
                word = word * 214013u + 2531011u;
                b = uint8_t(word >> 16);
            }
            key = BytesToHex(keyData, 5);
        }
    } else {
        // The passphrase repeats to fill 64 bytes: "abc" fills "abcabc…a", ending on 'a' since 64
        // = 21·3 + 1. The first 13 bytes of that buffer's MD5 become one key, copied into every
        // slot.
        uint8_t buffer[64];
        for (int i = 0; i < 64; ++i)
            buffer[i] = bytes[i % length];
        const auto digest = MD5Digest(buffer, sizeof buffer);
        const QString key = BytesToHex(digest.data(), 13);
        result.Keys.fill(key);
    }
    return {true, result};
}

// ---- Remembered password --------------------------------------------------------------------

namespace {

class CredentialStoreVault final : public PasswordVault {
public:
    // A store object is built on each call from the company name. Write and Forget return the
    // store's error text, which LogStoreFailure logs when it is non-empty.
    std::optional<QString> Read() override { return store().read(key()); }
    QString Write(const QString& password) override { return store().write(key(), password); }
    QString Forget() override { return store().remove(key()); }

    // One entry: the remember choice as '1' or '0', then the password.
    std::optional<StagedPassword> ReadStaged() override {
        const std::optional<QString> entry = store().read(stagedKey());
        if (!entry || entry->isEmpty())
            return std::nullopt;
        // The entry "1secret" reads back as password "secret" with remember set; a missing or
        // empty entry gives nothing.
        return StagedPassword{entry->mid(1), entry->front() == QLatin1Char('1')};
    }
    QString WriteStaged(const StagedPassword& staged) override {
        return store().write(stagedKey(),
                             (staged.remember ? QStringLiteral("1") : QStringLiteral("0")) + staged.password);
    }
    QString ForgetStaged() override { return store().remove(stagedKey()); }

private:
    static platform::CredentialStore store() { return platform::CredentialStore(AppSettings.CompanyName); }
    static QString key() { return AppSettings.ShortName + QStringLiteral("/PW"); }
    static QString stagedKey() { return AppSettings.ShortName + QStringLiteral("/PW-staged"); }
};

// Holds the installed vault; it stays empty until SetPasswordVault or the first vault() call fills
// it.
std::unique_ptr<PasswordVault>& vaultSlot() {
    static std::unique_ptr<PasswordVault> vault;
    return vault;
}

// Creates the credential-store vault lazily on first use. A vault installed by SetPasswordVault
// before then is used instead, and installing null makes the next call create the default again.
PasswordVault& vault() {
    auto& slot = vaultSlot();
    if (!slot)
        slot = std::make_unique<CredentialStoreVault>();
    return *slot;
}

} // namespace

void SetPasswordVault(std::unique_ptr<PasswordVault> newVault) {
    vaultSlot() = std::move(newVault);
}

QString ReadRememberedPassword() {
    const std::optional<QString> remembered = vault().Read();
    // Falls back to the factory password when the vault returns nothing.
    return remembered ? *remembered : AppSettings.FactoryPassword;
}

namespace {
// Store failures are logged and otherwise ignored; the error text carries no secret.
void LogStoreFailure(const char* operation, const QString& error) {
    // Empty error text means success and logs nothing.
    if (!error.isEmpty())
        LogPrint("%s: %s", operation, error);
}
} // namespace

void WriteRememberedPassword(const QString& password) {
    LogStoreFailure("WriteRememberedPassword", vault().Write(password));
}

void ForgetRememberedPassword() {
    LogStoreFailure("ForgetRememberedPassword", vault().Forget());
}

std::optional<StagedPassword> ReadStagedPassword() {
    return vault().ReadStaged();
}

void WriteStagedPassword(const StagedPassword& staged) {
    LogStoreFailure("WriteStagedPassword", vault().WriteStaged(staged));
}

void ForgetStagedPassword() {
    LogStoreFailure("ForgetStagedPassword", vault().ForgetStaged());
}
