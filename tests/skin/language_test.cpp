// The language the program speaks: which written language wins, that a language without an
// installed picture set falls back to English, and that the set's pictures replace the English
// ones while pictures without words stay English.

#include "platform/language.h"
#include "skin/programlanguage.h"
#include "skin/uformres.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QFont>
#include <QTemporaryDir>

namespace {

struct LanguageCase {
    const char* what;
    const char* option;
    const char* iniLanguage; // nullptr: no key
    QStringList installed;   // language sets beside the program
    uint16_t id;             // 0: the locale's
    const char* spoken;
};

class ProgramLanguageTest : public ::testing::Test {
protected:
    // A program folder with Setup.ini and empty stand-ins for the picture sets named.
    QString programIn(const QTemporaryDir& dir, const char* iniLanguage, const QStringList& installed) {
        QFile ini(dir.filePath("Setup.ini"));
        EXPECT_TRUE(ini.open(QIODevice::WriteOnly));
        if (iniLanguage)
            ini.write(QByteArray("[Product]\nLanguage=") + iniLanguage + "\n");
        for (const QString& code : installed) {
            QFile set(dir.filePath("skin_" + code + ".rcc"));
            EXPECT_TRUE(set.open(QIODevice::WriteOnly));
        }
        return dir.filePath("Setup");
    }
};

TEST_F(ProgramLanguageTest, OptionThenIniThenLocaleAndOnlyInstalledLanguages) {
    // the stand-in sets cannot be opened, so every case ends in English pictures; what differs is
    // the identifier the licence follows and the language that was tried
    const LanguageCase cases[] = {
        {"the option wins over the INI key", "0411", "de", {}, 0x0411, "en"},
        {"the INI key when there is no option", "", "0x040C", {}, 0x040C, "en"},
        {"a code in the INI key", "", "es_MX", {}, 0x080A, "en"},
        {"an unreadable option falls through to the INI key", "klingon", "0407", {}, 0x0407, "en"},
        {"an unreadable INI key falls through to the locale", "", "??", {}, 0, "en"},
        {"a set that cannot be opened keeps English", "de", nullptr, {"de"}, 0x0407, "en"},
    };
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const ProgramLanguage chosen =
            UseProgramLanguage(QString::fromLatin1(c.option), programIn(dir, c.iniLanguage, c.installed));
        EXPECT_EQ(chosen.id, c.id != 0 ? c.id : platform::userLanguageId());
        EXPECT_EQ(chosen.code, QLatin1String(c.spoken));
        EXPECT_EQ(chosen.TextLanguage(), QString());
    }
}

#ifdef SKIN_LANGUAGE_DIR
TEST_F(ProgramLanguageTest, AnInstalledSetGivesItsPicturesAndItsIniSections) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString program = programIn(dir, nullptr, {});
    ASSERT_TRUE(QFile::copy(SKIN_LANGUAGE_DIR "/skin_de.rcc", dir.filePath("skin_de.rcc")));
    const TFormRes english;
    const QImage englishWelcome = english.Picture("ImgFrBgWelcome");
    const QImage englishBars = english.Picture("ImgS7");

    const ProgramLanguage chosen = UseProgramLanguage("de_AT", program);
    EXPECT_EQ(chosen.id, 0x0C07);
    EXPECT_EQ(chosen.code, QLatin1String("de"));
    EXPECT_EQ(chosen.TextLanguage(), QLatin1String("de"));
    const TFormRes german;
    EXPECT_NE(german.Picture("ImgFrBgWelcome"), englishWelcome);
    EXPECT_EQ(german.Picture("ImgFrBgWelcome").size(), englishWelcome.size());
    EXPECT_EQ(german.Picture("ImgS7"), englishBars); // no words: the English picture
}

// The desktop answers "Tahoma" with its CJK font under Japanese, whose digits are too thin.
TEST_F(ProgramLanguageTest, JapaneseWidgetsTakeLatinLettersFromDejaVu) {
    if (!QFile::exists(SKIN_LANGUAGE_DIR "/skin_ja.rcc"))
        GTEST_SKIP() << "built without Japanese";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString program = programIn(dir, nullptr, {});
    ASSERT_TRUE(QFile::copy(SKIN_LANGUAGE_DIR "/skin_ja.rcc", dir.filePath("skin_ja.rcc")));
    ASSERT_EQ(UseProgramLanguage("ja", program).code, QLatin1String("ja"));
    EXPECT_TRUE(QFont::substitutes(QStringLiteral("Tahoma"))
                    .contains(QStringLiteral("DejaVu Sans"), Qt::CaseInsensitive));
    QFont::removeSubstitutions(QStringLiteral("Tahoma"));
}
#endif

} // namespace
