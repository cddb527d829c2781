// The languages of the skin: each shipped catalogue draws a set holding the pictures with words, and
// a catalogue that lacks a word or whose word does not fit stops the build, naming the picture.

#include "renderrun.h"
#include "skin/holders.h"

#include <functional>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QResource>
#include <QTemporaryDir>

namespace {

// Each run allows the renderer 120000 ms; a run that outlasts it comes back with exit code -1, so
// the exit-code checks below fail instead of hanging.
RenderRun run(const QStringList& arguments) {
    return RunSkinRender(arguments, 120000);
}

// Only builds the path from the directory compiled in, e.g. "de" gives
// SKIN_CATALOGUE_DIR/skin_de.ts; a missing file is reported later by readText.
QString catalogueOf(const QString& language) {
    return QStringLiteral(SKIN_CATALOGUE_DIR "/skin_%1.ts").arg(language);
}

// A file that cannot be opened records a non-fatal failure naming the path and yields empty text,
// so the calling test goes on and fails on its own checks.
QString readText(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

// Returns the full path for the renderer's arguments; the QFile closes as the function returns, so
// the bytes are on disk before the renderer starts.
QString writeText(const QTemporaryDir& dir, const QString& name, const QString& text) {
    QFile file(dir.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
    return file.fileName();
}

// Unlike readText, a missing resource gives an empty array without a failure, so each caller
// decides whether an empty picture is an error.
QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(SkinLanguages, EachBuiltSetHoldsThePicturesWithWordsInItsLanguage) {
    // SKIN_LANGUAGES is a comma-separated list fixed at build time; SkipEmptyParts turns an empty
    // value into an empty list, which marks the English-only build.
    const QStringList languages = QStringLiteral(SKIN_LANGUAGES).split(',', Qt::SkipEmptyParts);
    if (languages.isEmpty())
        GTEST_SKIP() << "built with English only";
    for (const QString& language : languages) {
        SCOPED_TRACE(language.toStdString());
        const QString file = QStringLiteral(SKIN_LANGUAGE_DIR "/skin_%1.rcc").arg(language);
        const QString root = "/skin-test-" + language;
        // Each language set is mounted under its own root, e.g. "de" under /skin-test-de, so its
        // pictures are read as ":/skin-test-de/skin/de/…" beside the built-in ":/skin/" set
        // without clashing.
        ASSERT_TRUE(QResource::registerResource(file, root));
        const QString set = ":" + root + "/skin/" + language + "/";
        // a page and a face with words differ from English at every scale; bars have no words
        for (const char* picture : {"ImgFrBgWelcome.jpg", "ImgFrBgWelcome@2x.jpg", "ImgBtnNextN.bmp"}) {
            SCOPED_TRACE(picture);
            const QByteArray translated = readBytes(set + QLatin1String(picture));
            // An empty result means the picture is missing from the language set, which stops this
            // language at once.
            ASSERT_FALSE(translated.isEmpty());
            EXPECT_NE(translated, readBytes(":/skin/" + QLatin1String(picture)));
        }
        // ImgS7 is expected to be absent from the language set, so a set does not repeat a picture
        // that the language does not change.
        EXPECT_FALSE(QFile::exists(set + "ImgS7.bmp"));
        // Unregistering with the same file and root removes the mount before the next language is
        // mounted.
        EXPECT_TRUE(QResource::unregisterResource(file, root));
    }
}

// The German catalogue with one entry changed.
QString changedCatalogue(const QString& source, const QString& translation) {
    // The new translation is spliced in after the first exact match of the source: from the next
    // "<translation" up to and including the following "</translation>", so the replacement must
    // bring its own whole element.
    QString text = readText(catalogueOf("de"));
    const QString sourceTag = "<source>" + source + "</source>";
    const qsizetype at = text.indexOf(sourceTag);
    EXPECT_GE(at, 0) << source.toStdString();
    const qsizetype from = text.indexOf("<translation", at);
    // The end adds the length of "</translation>" (14) to where the closing tag starts, so the old
    // closing tag is replaced as well.
    const qsizetype to = text.indexOf("</translation>", from) + qsizetype(strlen("</translation>"));
    return text.replace(from, to - from, translation);
}

TEST(SkinLanguages, RefusesCataloguesThatWouldSpoilAPicture) {
    // what names the case in the failure trace; each string in expected must appear somewhere in
    // the renderer's stderr.
    struct Case {
        const char* what;
        QString catalogue;
        QStringList expected;
    };
    // Each case breaks the German catalogue in one way; three of them expect the picture's name in
    // the message, while the illustration case expects only the missing word.
    const Case cases[] = {
        {"a word left out",
         changedCatalogue("Next", "<translation type=\"unfinished\"></translation>"),
         {"ImgBtnNextN", "no de translation of \"Next\""}},
        {"a label wider than its face",
         changedCatalogue("Save", "<translation>Alle Einstellungen speichern</translation>"),
         {"ImgBtnSaveN", "does not fit"}},
        {"a title too long for its dialog",
         changedCatalogue("Adapter not found",
                          "<translation>Der Adapter wurde leider nirgends gefunden</translation>"),
         {"ImgBgWarningNoAdapter2", "needs"}},
        {"an illustration's word left out",
         changedCatalogue("WPS button", "<translation></translation>"),
         {"no de translation of \"WPS button\""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh temporary directory per case keeps one case's output and catalogue from being
        // read by the next.
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const RenderRun result =
            run({"--table", SKIN_PICTURE_TABLE, "--fonts", SKIN_FONT_DIR, "--out", dir.filePath("out"),
                 "--catalogue", writeText(dir, "skin_de.ts", c.catalogue), "--language-qrc",
                 dir.filePath("out/skin.qrc"), "--prefix", "/skin/de"});
        // Exit code 1 means a catalogue was refused; a crash or a timeout would give -1 and fail
        // here.
        EXPECT_EQ(result.exitCode, 1);
        for (const QString& fragment : c.expected)
            EXPECT_TRUE(result.errors.contains(fragment)) << result.errors.toStdString();
    }
}

TEST(SkinLanguages, ExtractingKeepsTranslationsAndMarksNewTexts) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString table = readText(SKIN_PICTURE_TABLE);
    // Renaming the label "Next" to "Onward" in a copy of the table adds one new source text and
    // removes one, while every other text stays as it was.
    table.replace("\"label\": \"Next\"", "\"label\": \"Onward\"");
    const QString catalogue = dir.filePath("skin_de.ts");
    // Extraction merges the shipped German catalogue with the changed table and writes to a
    // separate path, so the shipped file is left as it is.
    const RenderRun result = run({"--table", writeText(dir, "pictures.json", table), "--fonts", SKIN_FONT_DIR,
                                  "--catalogue", catalogueOf("de"), "--extract", catalogue});
    ASSERT_EQ(result.exitCode, 0) << result.errors.toStdString();
    const QString written = readText(catalogue);
    EXPECT_TRUE(written.contains("<TS version=\"2.1\" language=\"de\" sourcelanguage=\"en\">"));
    // For a new text, the extracomment names one face that carries it, counts the others (e.g.
    // "and 2 more"), and gives the width in pixels that the word must fit, and its translation is
    // an empty unfinished element.
    EXPECT_TRUE(written.contains(
        QRegularExpression("<source>Onward</source>\\s*<extracomment>Button face ImgBtnNext[NHD] and 2 more; "
                           "\\d+ px wide</extracomment>\\s*<translation type=\"unfinished\"/>")))
        << written.toStdString();
    // A text that is still in the table keeps its existing German translation.
    EXPECT_TRUE(
        written.contains(QRegularExpression("<source>Cancel</source>\\s*<extracomment>[^<]+</"
                                            "extracomment>\\s*<translation>Abbrechen</translation>")));
    // a text no longer in the table leaves the catalogue; a phase keeps its own entry
    EXPECT_FALSE(written.contains("<source>Next</source>"));
    // The two "Welcome" entries are told apart by the comment "stepper", so each keeps its own
    // translation: "Start" for the one with the comment and "Willkommen" for the one without.
    EXPECT_TRUE(
        written.contains(QRegularExpression("<source>Welcome</source>\\s*<comment>stepper</comment>\\s*"
                                            "<extracomment>[^<]+</extracomment>\\s*<translation>Start<")));
    EXPECT_TRUE(written.contains(QRegularExpression("<source>Welcome</source>\\s*<extracomment>[^<]+</"
                                                    "extracomment>\\s*<translation>Willkommen<")));
}

// The four languages are listed here rather than taken from SKIN_LANGUAGES, so this check also
// runs in an English-only build, and a language shipped later needs its code added to this list.
TEST(SkinLanguages, ShippedCataloguesAreCurrent) {
    // extracting again from the table must give the same files: no text untranslated or stale
    for (const QString language : {"de", "es", "fr", "ja"}) {
        SCOPED_TRACE(language.toStdString());
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString fresh = dir.filePath("skin.ts");
        const RenderRun result = run({"--table", SKIN_PICTURE_TABLE, "--fonts", SKIN_FONT_DIR, "--catalogue",
                                      catalogueOf(language), "--extract", fresh});
        ASSERT_EQ(result.exitCode, 0) << result.errors.toStdString();
        // The whole text is compared, so the order of entries, whitespace and the pixel widths in
        // extracomments must match as well, not only the translations.
        EXPECT_EQ(readText(fresh), readText(catalogueOf(language)));
    }
}

} // namespace
