/*
 * Checks the application settings built from the product's ini file through SettingsFixture:
 * defaults when the file gives nothing, overrides from the Product, Setting, String and Message
 * sections, language-suffixed sections, code-to-text lookups, the licence file chosen by language
 * ID, and opening the user guide through a DocumentLauncher. Each load() replaces AppSettings and
 * the texts, so within a test every check reflects the most recent load. The launcher tests record
 * what the desktop was asked to open, so failures can be told apart by return code without
 * starting anything.
 */
#include "settings_fixture.h"

#include "platform/shellopen.h"
#include "settings/appsettings.h"
#include "settings/userguide.h"

#include <QDir>

namespace {

// With empty ini content, paths fall back to the fixture's folder and every display string equals
// its compiled default. ReadMessage hands back its own default when no Message key exists.
TEST_F(SettingsFixture, DefaultsWithoutIniFile) {
    load();
    EXPECT_EQ(AppSettings.AppPath, folder());
    EXPECT_EQ(AppSettings.AppTitle, QStringLiteral("Setup"));
    EXPECT_EQ(AppSettings.MsgTitle, QStringLiteral("Setup Message"));
    EXPECT_EQ(AppSettings.CompanyName, QStringLiteral("Marlo-Corvane ,LLC."));
    EXPECT_EQ(AppSettings.MutexName, QStringLiteral("KVB310T_Mutex"));
    EXPECT_EQ(AppSettings.AcrobatReaderPath, QString());
    EXPECT_EQ(AppSettings.AcrobatReaderTitle, QStringLiteral("Adobe Reader 7.0.5 - Setup"));
    EXPECT_EQ(AppSettings.EULAPath, folder());
    EXPECT_FALSE(AppSettings.Debug);
    EXPECT_FALSE(AppSettings.SupportAdHocA);
    EXPECT_EQ(AppSettings.FactoryPassword, QStringLiteral("pelto"));
    EXPECT_EQ(AppSettings.DefaultCipherKey, QStringLiteral("tobrimenax8167quvrep"));
    EXPECT_EQ(AppSettings.LangID, 0x0409);
    for (int i = 0; i < kDisplayStringCount; ++i)
        EXPECT_EQ(AppSettings.DisplayStrings[i], QString::fromUtf8(kDisplayStringDefaults[i].text));
    EXPECT_EQ(ReadMessage(QStringLiteral("MsgExit"), QStringLiteral("Do you want to exit the Setup Wizard?")),
              QStringLiteral("Do you want to exit the Setup Wizard?"));
}

// ShortName=ABC turns the mutex name into "ABC_Mutex", and file names from Product are joined to
// folder(). SupportAdHocA=0x1 is read as hex and so is true. String keys replace the texts
// BandText(1) and SecurityText(4) return.
TEST_F(SettingsFixture, IniOverridesProductSettingAndStrings) {
    load("[Product]\nShortName=ABC\nAppTitle=Adapter Setup\nAcrobatReader=reader.bin\nEULA=eula.txt\n"
         "[Setting]\nDebug=1\nSupportAdHocA=0x1\nFactoryPassword=admin\nDefaultCipherKey=k\n"
         "[String]\nBand5GHz=5 GHz band\nSecurity_WPA-PSK=WPA\n[Message]\nMsgExit=Leave?\n");
    EXPECT_EQ(AppSettings.MutexName, QStringLiteral("ABC_Mutex"));
    EXPECT_EQ(AppSettings.AppTitle, QStringLiteral("Adapter Setup"));
    EXPECT_EQ(AppSettings.MsgTitle, QStringLiteral("Setup Message")); // from the file name, not AppTitle
    EXPECT_EQ(AppSettings.AcrobatReaderPath, folder() + QStringLiteral("reader.bin"));
    EXPECT_EQ(AppSettings.EULAPath, folder() + QStringLiteral("eula.txt"));
    EXPECT_TRUE(AppSettings.Debug);
    EXPECT_TRUE(AppSettings.SupportAdHocA);
    EXPECT_EQ(AppSettings.FactoryPassword, QStringLiteral("admin"));
    EXPECT_EQ(AppSettings.DefaultCipherKey, QStringLiteral("k"));
    EXPECT_EQ(BandText(1), QStringLiteral("5 GHz band"));
    EXPECT_EQ(SecurityText(4), QStringLiteral("WPA"));
    EXPECT_EQ(ReadMessage(QStringLiteral("MsgExit"), QStringLiteral("default")), QStringLiteral("Leave?"));
}

// The language's sections belong to the settings loaded with it: a later load without it reads
// the plain ones again.
TEST_F(SettingsFixture, TheTextLanguageComesWithTheSettingsLoaded) {
    // The same ini is loaded twice. With ID 0x0407 and "de", the .de sections win. A plain load
    // drops the language, and since MsgExit exists only in Message.de, ReadMessage then returns
    // its default "Exit?".
    const QByteArray ini = "[Product]\nAppTitle=Setup\n[Product.de]\nAppTitle=Einrichtung\n"
                           "[String]\nBand5GHz=5 GHz\n[String.de]\nBand5GHz=5-GHz-Band\n"
                           "[Message.de]\nMsgExit=Beenden?\n";
    load(ini, 0x0407, QStringLiteral("de"));
    EXPECT_EQ(AppSettings.AppTitle, QStringLiteral("Einrichtung"));
    EXPECT_EQ(BandText(1), QStringLiteral("5-GHz-Band"));
    EXPECT_EQ(ReadMessage(QStringLiteral("MsgExit"), QStringLiteral("Exit?")), QStringLiteral("Beenden?"));
    load(ini);
    EXPECT_EQ(AppSettings.AppTitle, QStringLiteral("Setup"));
    EXPECT_EQ(BandText(1), QStringLiteral("5 GHz"));
    EXPECT_EQ(ReadMessage(QStringLiteral("MsgExit"), QStringLiteral("Exit?")), QStringLiteral("Exit?"));
}

TEST_F(SettingsFixture, DebugZeroInHexIsFalse) {
    // A hex zero counts as false, so Debug is judged by its number, not by the value being
    // present.
    load("[Setting]\nDebug=0x0\n");
    EXPECT_FALSE(AppSettings.Debug);
}

TEST_F(SettingsFixture, CodeTexts) {
    load();
    // Each row pairs a lookup function with a code. Codes outside a table, such as band 3 or
    // security 10 and -1, give empty text.
    const struct {
        QString (*text)(int);
        int code;
        const char* expected;
    } cases[] = {
        {BandText, 0, "2.4 GHz"},
        {BandText, 2, "2.4 GHz or 5 GHz"},
        {BandText, 3, ""},
        {SecurityText, 0, "Disabled"},
        {SecurityText, 6, "WPA/WPA2 Personal"},
        {SecurityText, 9, "WPA/WPA2 Enterprise"},
        {SecurityText, 10, ""},
        {SecurityText, -1, ""},
        {SiteSecurityText, 0, "Disabled"},
        {SiteSecurityText, 1, "WEP"},
        {SiteSecurityText, 2, "WPA-Personal"},
        {[](int band) { return SiteBandText(band); }, 0, "2.4"},
        {[](int band) { return SiteBandText(band); }, 1, "5"},
        {[](int band) { return SiteBandText(band); }, 7, "5 + 2.4"},
        {WEPAuthenText, 2, "Auto"},
        {WPAEncryText, 0, ""},
        {WPAEncryText, 3, "TKIP or AES"},
        {WlTypeText, 1, "Ad-Hoc"},
        {LanTypeText, 0, "Static IP"},
        {ChannelText, 0, "Auto"},
        {ChannelText, 11, "11"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text(c.code), QString::fromUtf8(c.expected)) << c.code << " " << c.expected;
}

// The survey list's band column sits under a heading such as "2,4 GHz": one decimal sign on the page.
TEST(DisplayTexts, BandsTakeTheDecimalSignOfTheLanguage) {
    const struct {
        const char* locale;
        int band;
        const char* expected;
    } cases[] = {{"de", 0, "2,4"}, {"fr", 7, "5 + 2,4"}, {"es", 0, "2,4"}, {"ja", 0, "2.4"}, {"de", 1, "5"}};
    // The band's decimal sign follows the locale: comma for de, fr and es, point for ja. Band 1
    // ("5") has no decimal part, so it reads the same everywhere.
    for (const auto& c : cases)
        EXPECT_EQ(SiteBandText(c.band, QLocale(QString::fromLatin1(c.locale))),
                  QString::fromLatin1(c.expected))
            << c.locale;
}

// The lookup tries the key for the exact ID first, so 0x0404 takes EULA_0404. Without it, 0x0404
// falls back to EULA_0004, and failing that to plain EULA. For 0x0C07, a key for another ID such
// as EULA_0407 is not taken, so plain EULA is used.
TEST_F(SettingsFixture, LicenceFileByLanguage) {
    const struct {
        const char* ini;
        uint16_t lang;
        const char* file;
    } cases[] = {
        {"[Product]\nEULA=en.txt\nEULA_0404=tw.txt\nEULA_0004=zh.txt\n", 0x0404, "tw.txt"},
        {"[Product]\nEULA=en.txt\nEULA_0004=zh.txt\n", 0x0404, "zh.txt"},
        {"[Product]\nEULA=en.txt\n", 0x0404, "en.txt"},
        {"[Product]\nEULA=en.txt\nEULA_0407=de.txt\n", 0x0C07, "en.txt"},
    };
    for (const auto& c : cases) {
        // Each case reloads with its own ini and language ID before asking for the path.
        load(c.ini, c.lang);
        EXPECT_EQ(LicenceFilePath(), folder() + QString::fromLatin1(c.file)) << c.ini;
    }
}

// What the desktop was asked to open, answering `opens`.
struct RecordingOpener {
    QStringList opened;
    bool opens = true;
    DocumentLauncher launcher(std::function<bool(const QString&)> hasApplicationFor) {
        return {std::move(hasApplicationFor), [this](const QString& path) {
                    opened << path;
                    return opens;
                }};
    }
};

// Returns 2 when the named guide is missing or no guide is named, and 3 when the file exists but
// nothing on the desktop handles its type. In none of these is the opener called, which the last
// check shows.
TEST_F(SettingsFixture, OpenUserGuideFailures) {
    RecordingOpener desktop;
    const DocumentLauncher launcher = desktop.launcher(platform::hasApplicationFor);
    load("[Product]\nUserGuide=guide.xyz-unknown\n");
    EXPECT_EQ(OpenUserGuideWith(launcher), 2); // the document is missing
    QFile guide(dir.filePath(QStringLiteral("guide.xyz-unknown")));
    ASSERT_TRUE(guide.open(QIODevice::WriteOnly));
    // Binary content under an unknown extension, so no application can be found for it by its
    // type.
    guide.write("\x01\x02\x03 binary");
    guide.close();
    EXPECT_EQ(OpenUserGuideWith(launcher), 3); // nothing on this desktop opens such a file
    load("[Product]\n");
    EXPECT_EQ(OpenUserGuideWith(launcher), 2); // no guide named
    EXPECT_TRUE(desktop.opened.isEmpty());
}

// A desktop whose only application for PDF files is known to xdg-mime; the document goes to the
// desktop's opener by its full path.
TEST_F(SettingsFixture, OpenUserGuideHandsTheDocumentToTheDesktop) {
    // Builds private XDG data and config folders holding a desktop entry for application/pdf and a
    // mimeapps.list naming it the default. It then points XDG_DATA_HOME and XDG_CONFIG_HOME at
    // them, so platform::hasApplicationFor finds exactly this handler.
    QTemporaryDir desktopFolder;
    QDir().mkpath(desktopFolder.filePath(QStringLiteral("data/applications")));
    QDir().mkpath(desktopFolder.filePath(QStringLiteral("config")));
    const auto write = [](const QString& path, const QByteArray& content) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    };
    write(desktopFolder.filePath(QStringLiteral("data/applications/guideviewer.desktop")),
          "[Desktop Entry]\nType=Application\nName=Guide viewer\nExec=true %f\nMimeType=application/pdf;\n");
    write(desktopFolder.filePath(QStringLiteral("config/mimeapps.list")),
          "[Default Applications]\napplication/pdf=guideviewer.desktop\n");
    qputenv("XDG_DATA_HOME", desktopFolder.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", desktopFolder.filePath(QStringLiteral("config")).toUtf8());

    load("[Product]\nUserGuide=guide.pdf\n");
    // The guide file is written after load(), so its existence is checked when the guide is
    // opened, not when settings are read. Success returns 0 and passes the full path.
    write(dir.filePath(QStringLiteral("guide.pdf")), "%PDF-1.4\n");
    RecordingOpener desktop;
    const DocumentLauncher launcher = desktop.launcher(platform::hasApplicationFor);
    EXPECT_EQ(OpenUserGuideWith(launcher), 0);
    EXPECT_EQ(desktop.opened, QStringList{dir.filePath(QStringLiteral("guide.pdf"))});

    // An opener that fails gives 2, the same code as a missing document.
    desktop.opens = false; // the opener could not be started
    EXPECT_EQ(OpenUserGuideWith(launcher), 2);
    // Clears the variables so later tests see the real desktop again.
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("XDG_CONFIG_HOME");
}

} // namespace
