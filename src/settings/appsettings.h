#pragma once
#include "settings/uthreadini.h"

#include <array>
#include <cstdint>
#include <memory>
#include <QLocale>
#include <QString>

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

// The program's settings: filled once at start (LoadAppSettings), read-only afterwards.
extern const TAppSettings& AppSettings;
// The same object for what fills it: the start-up, a tool that renders each language in turn, and
// tests that set up their case. Nothing that runs in a program after start writes through it.
TAppSettings& WritableAppSettings();

// Built-in values that the "Setting" keys "FactoryPassword" and "DefaultCipherKey" default to.
inline constexpr const char* kFactoryPasswordDefault = "pelto";
inline constexpr const char* kDefaultCipherKeyDefault = "tobrimenax8167quvrep";
inline constexpr const char* kWebUrlDefault = "https://www.example.com/register";

// Builds AppSettings for the executable at `executablePath`, with the user's language `langId`.
bool LoadAppSettings(const QString& executablePath, uint16_t langId, const QString& textLanguage = QString());
// The same for the running program and the user's locale.
bool LoadAppSettings();

// "Message"/key with the English default, read at the moment a message is shown.
QString ReadMessage(const QString& key, const QString& defaultText);

// Display texts of codes; a code outside the listed values gives an empty text.
QString BandText(int band);
QString SecurityText(int security);     // profile security codes 0..9
QString SiteSecurityText(int security); // survey records: 0 none, 1 WEP, 2 WPA
// Survey records: "2.4", "5", "5 + 2.4", with the decimal sign of `locale` (the wizard passes its
// language's).
QString SiteBandText(int band, const QLocale& locale = QLocale::c());
QString WEPAuthenText(int authen);
QString WPAEncryText(int encry);
QString WlTypeText(int type);
QString LanTypeText(int type);
QString ChannelText(int channel); // 0 is "AutoChannel"

// The licence file for the user's language: "EULA_%04X", then the low byte, else EULAPath.
QString LicenceFilePath();
