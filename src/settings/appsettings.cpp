/*
 * Holds the program's one TAppSettings object, fills it from an INI file named after the
 * executable, and turns numeric codes into display texts. LoadAppSettings has to run first: the
 * text helpers read DisplayStrings, which stay empty until then, and LicenceFilePath dereferences
 * Ini without a check, while ReadMessage falls back to its default when Ini is null. Each text
 * helper maps a code through a small DisplayString table via pick, which gives empty text for
 * codes outside the table.
 */
#include "settings/appsettings.h"

#include "platform/executable.h"
#include "platform/language.h"
#include "settings/udebug.h"

#include <QFileInfo>

// Entries must follow the DisplayString enum's order, since loading reads entry i into
// DisplayStrings[i] and Text indexes by the enum value.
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

namespace {
// Kept in an unnamed namespace so other files reach it only through the const AppSettings
// reference or WritableAppSettings.
TAppSettings settings;
} // namespace

const TAppSettings& AppSettings = settings;

TAppSettings& WritableAppSettings() {
    return settings;
}

bool LoadAppSettings(const QString& executablePath, uint16_t langId, const QString& textLanguage) {
    const QFileInfo exe(executablePath);
    TAppSettings& s = settings;
    // AppPath ends in '/', so the file names appended below need no separator.
    s.AppPath = exe.absolutePath() + QLatin1Char('/');
    s.LangID = langId;
    LogPrint("LangID: %04X", unsigned(langId));
    // The INI path is the executable's folder plus its base name with .ini: a program at
    // /opt/app/tool.exe reads /opt/app/tool.ini.
    s.Ini = std::make_unique<ThreadIni>(s.AppPath + exe.completeBaseName() + QStringLiteral(".ini"));
    ThreadIni& ini = *s.Ini;
    ini.SetTextLanguage(textLanguage);

    const QString product = QStringLiteral("Product");
    s.CompanyName = ini.ReadString(product, QStringLiteral("CompanyName"), "Marlo-Corvane ,LLC.");
    s.ShortName = ini.ReadString(product, QStringLiteral("ShortName"), "KVB310T");
    // Derived after ShortName is read, so an INI override of ShortName changes the mutex name too.
    s.MutexName = s.ShortName + QStringLiteral("_Mutex");
    const QString baseName = exe.completeBaseName();
    s.AppTitle = ini.ReadString(product, QStringLiteral("AppTitle"), baseName);
    s.MsgTitle = ini.ReadString(product, QStringLiteral("MsgTitle"), baseName + QStringLiteral(" Message"));
    const QString reader = ini.ReadString(product, QStringLiteral("AcrobatReader"), "");
    // An empty entry leaves the path empty instead of pointing at the folder itself.
    s.AcrobatReaderPath = reader.isEmpty() ? QString() : s.AppPath + reader;
    s.AcrobatReaderTitle =
        ini.ReadString(product, QStringLiteral("AcrobatReaderTitle"), "Adobe Reader 7.0.5 - Setup");
    // Unlike the reader path, an empty EULA entry leaves EULAPath equal to AppPath.
    s.EULAPath = s.AppPath + ini.ReadString(product, QStringLiteral("EULA"), "");
    s.WebUrl = ini.ReadString(product, QStringLiteral("WebUrl"), kWebUrlDefault);

    const QString setting = QStringLiteral("Setting");
    s.SupportAdHocA = ini.ReadBool(setting, QStringLiteral("SupportAdHocA"), false);
    s.Debug = ini.ReadBool(setting, QStringLiteral("Debug"), false);
    s.FactoryPassword = ini.ReadString(setting, QStringLiteral("FactoryPassword"), kFactoryPasswordDefault);
    s.DefaultCipherKey =
        ini.ReadString(setting, QStringLiteral("DefaultCipherKey"), kDefaultCipherKeyDefault);

    {
        // The whole table is read through the file that the Locked guard exposes, for the length
        // of this block.
        ThreadIni::Locked locked(ini);
        for (int i = 0; i < kDisplayStringCount; ++i)
            s.DisplayStrings[i] = locked.file().ReadString(QStringLiteral("String"),
                                                           QString::fromLatin1(kDisplayStringDefaults[i].key),
                                                           QString::fromUtf8(kDisplayStringDefaults[i].text));
    }
    // No path here returns false.
    return true;
}

bool LoadAppSettings() {
    return LoadAppSettings(platform::executablePath(), platform::userLanguageId());
}

QString ReadMessage(const QString& key, const QString& defaultText) {
    if (!AppSettings.Ini)
        return defaultText;
    return AppSettings.Ini->ReadString(QStringLiteral("Message"), key, defaultText);
}

namespace {

QString textOf(DisplayString which) {
    return AppSettings.Text(which);
}

template <size_t N> QString pick(int code, const std::array<DisplayString, N>& table) {
    // The signed check comes first so a negative code never becomes a huge size_t index: with a
    // three-entry table, 3 and -1 both give empty text.
    return code >= 0 && size_t(code) < N ? textOf(table[code]) : QString();
}

} // namespace

QString BandText(int band) {
    // Codes 0, 1 and 2 give 2.4 GHz, 5 GHz and the mixed text, the reverse of the enum's order.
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

QString SiteBandText(int band, const QLocale& locale) {
    const QString low = locale.toString(2.4);
    // Any band other than 0 or 1 gives the combined text; under a German locale the low band shows
    // as 2,4.
    return band == 0 ? low : band == 1 ? QStringLiteral("5") : QStringLiteral("5 + ") + low;
}

QString WEPAuthenText(int authen) {
    return pick(authen,
                std::array{DisplayString::AuthenOpen, DisplayString::AuthenShared, DisplayString::Auto});
}

QString WPAEncryText(int encry) {
    // Code 0 has no text; codes 1 to 3 shift down one into the table, so 2 gives AES, and 4 or
    // more gives empty text.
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

QString ChannelText(int channel) {
    // Every non-zero value, negative ones too, prints as its number.
    return channel == 0 ? textOf(DisplayString::AutoChannel) : QString::number(channel);
}

QString LicenceFilePath() {
    ThreadIni& ini = *AppSettings.Ini;
    const QString product = QStringLiteral("Product");
    // Tries the full language id first, then only its low byte: for 0x0409 the keys are EULA_0409,
    // then EULA_0009.
    QString value = ini.ReadString(product, QString::asprintf("EULA_%04X", unsigned(AppSettings.LangID)), "");
    if (value.isEmpty())
        value =
            ini.ReadString(product, QString::asprintf("EULA_%04X", unsigned(AppSettings.LangID & 0xFF)), "");
    // A found entry is relative to AppPath; when neither key is set, the general EULA path is
    // returned.
    return value.isEmpty() ? AppSettings.EULAPath : AppSettings.AppPath + value;
}
