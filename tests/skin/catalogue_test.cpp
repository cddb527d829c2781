// Where every word a person reads comes from: the catalogues and the installed INI file's texts,
// each word translated, English left only for names and words the language shares; and the
// widgets' catalogues holding every word the sources ask for (one missing there shows in English).

#include "settings/appsettings.h"
#include "settings/inifile.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

// Checks the user-facing text of the program: every catalogue message is finished and translated,
// the installed INI file gives every display string in each language's section, and the widgets'
// catalogues match what lupdate finds in the sources. readCatalogue reads a catalogue into Message
// entries. kNames and kSameAsEnglish, through mayStayEnglish, decide when a text equal to its
// English source is allowed. The keys of kSameAsEnglish also define the set of languages that both
// the catalogue and INI tests expect.
struct Message {
    QString context;
    QString source;
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty
};

// A message is appended only when its translation element is read. Its context comes from the last
// name element seen, so a message with no translation never appears in the list.
QList<Message> readCatalogue(const QString& path) {
    QList<Message> messages;
    QFile file(path);
    // An unreadable file is a non-fatal failure and gives an empty list, so the calling test goes
    // on.
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot open " << path.toStdString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"message")
            message = Message{context, {}, {}, {}};
        else if (xml.name() == u"source")
            message.source = xml.readElementText();
        else if (xml.name() == u"translation") {
            message.type = xml.attributes().value(QStringLiteral("type")).toString();
            // A plural's forms are read as one text.
            message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            messages << message;
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

// Names every language keeps: standards, units, and the adapter's own light labels.
const QSet<QString> kNames = {"WPS",
                              "WEP",
                              "PIN",
                              "SSID",
                              "DNS 1",
                              "DNS 2",
                              "GHz",
                              "5 GHz",
                              "Power",
                              "LAN",
                              "RADIUS",
                              "TKIP",
                              "AES",
                              "WPA-Personal",
                              "WPA2-Personal",
                              "WPA/WPA2 Personal",
                              "WPA-Enterprise",
                              "WPA2-Enterprise",
                              "WPA/WPA2 Enterprise"};

// Words each language writes as English does besides the names.
const QMap<QString, QSet<QString>> kSameAsEnglish = {
    {"de", {"OK", "Firmware", "Gateway", "Passphrase", "Band", "Signal", "Information", "Start", "Auto"}},
    {"fr", {"OK", "Signal", "Information", "Auto", "Infrastructure"}},
    {"es", {"Firmware", "No", "Auto"}},
    {"ja", {"OK", "2.4 GHz", "Ch", "%1%"}},
};

bool mayStayEnglish(const QString& language, const QString& word) {
    // kSameAsEnglish is const, so an unknown language looks up an empty set instead of adding an
    // entry.
    return kNames.contains(word) || kSameAsEnglish[language].contains(word);
}

QStringList catalogues() {
    QStringList paths;
    for (const char* folder : {"/i18n", "/artwork/i18n"})
        for (const QFileInfo& file : QDir(SOURCE_ROOT + QLatin1String(folder)).entryInfoList({"*.ts"}))
            paths << file.filePath();
    return paths;
}

// "setup_de.ts" -> "de"
QString languageOf(const QString& path) {
    const QString base = QFileInfo(path).completeBaseName();
    // With no underscore, lastIndexOf gives -1 and the whole base name is returned.
    return base.mid(base.lastIndexOf(u'_') + 1);
}

TEST(Catalogues, EveryWordIsTranslatedAndEnglishStaysOnlyWhereTheLanguageSharesTheWord) {
    const QStringList paths = catalogues();
    // Each language key must have exactly two catalogues across the two folders, so one extra or
    // missing .ts file fails here.
    ASSERT_EQ(paths.size(), 2 * kSameAsEnglish.size()) << "a widgets' and a pictures' catalogue per language";
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        const QString language = languageOf(path);
        ASSERT_TRUE(kSameAsEnglish.contains(language));
        for (const Message& m : readCatalogue(path)) {
            const std::string where = (m.context + u' ' + m.source).toStdString();
            // A type of "unfinished", "vanished" or "obsolete" fails the test, so only finished,
            // current messages pass.
            EXPECT_TRUE(m.type.isEmpty()) << where << " is " << m.type.toStdString();
            EXPECT_FALSE(m.translation.trimmed().isEmpty()) << where << " has no translation";
            // A text equal to its source is allowed only for shared names and that language's
            // listed words. For example, "Signal" passes in de but not in es.
            if (m.translation == m.source) {
                EXPECT_TRUE(mayStayEnglish(language, m.source)) << where << " is left in English";
            }
        }
    }
}

// The installed INI file's texts: every display string in each language's own section.
TEST(Catalogues, TheInstalledIniGivesEveryDisplayStringInEachLanguage) {
    const IniFile ini(QStringLiteral(SOURCE_ROOT "/packaging/Setup.ini"));
    for (const QString& language : kSameAsEnglish.keys()) {
        const QString section = QStringLiteral("String.") + language;
        for (const DisplayStringDefault& text : kDisplayStringDefaults) {
            const QString english = QString::fromUtf8(text.text);
            // The empty default makes a missing key show up as an empty value and fail the next
            // check.
            const QString value = ini.ReadString(section, QString::fromLatin1(text.key), QString());
            EXPECT_FALSE(value.isEmpty()) << section.toStdString() << " has no " << text.key;
            if (value == english) {
                EXPECT_TRUE(mayStayEnglish(language, english))
                    << section.toStdString() << " leaves " << text.key << " in English";
            }
        }
    }
}

// lupdate over the sources: every word a widget asks tr() for is in each widgets' catalogue.
TEST(Catalogues, TheWidgetsCataloguesHoldEveryWordOfTheSources) {
    const QString lupdate = QStringLiteral(LUPDATE_EXECUTABLE);
    // An empty or missing lupdate path skips the test instead of failing it.
    if (lupdate.isEmpty() || !QFile::exists(lupdate))
        GTEST_SKIP() << "no lupdate (Debian package qt6-l10n-tools)";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fresh = dir.filePath("setup_xx.ts");
    QProcess run;
    // -no-obsolete and -locations none leave only the messages the sources ask for now, without
    // file positions.
    run.start(lupdate, {SOURCE_ROOT "/src", "-extensions", "cpp,h", "-no-obsolete", "-locations", "none",
                        "-silent", "-ts", fresh});
    ASSERT_TRUE(run.waitForFinished(120000));
    ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    QSet<QString> asked;
    for (const Message& m : readCatalogue(fresh))
        asked << m.context + u'\n' + m.source;
    ASSERT_FALSE(asked.isEmpty());
    for (const QString& path : catalogues()) {
        // Only catalogues named setup_ are widget catalogues, which lupdate can rebuild from the
        // sources. The ones from /artwork/i18n are skipped.
        if (!QFileInfo(path).fileName().startsWith(u"setup_"))
            continue;
        SCOPED_TRACE(path.toStdString());
        QSet<QString> held;
        for (const Message& m : readCatalogue(path))
            held << m.context + u'\n' + m.source;
        // Both differences are reported, so a word missing from a catalogue and a word no longer
        // asked for each fail the test.
        for (const QString& word : asked - held)
            ADD_FAILURE() << "not in the catalogue: " << QString(word).replace(u'\n', u' ').toStdString();
        for (const QString& word : held - asked)
            ADD_FAILURE() << "no longer asked for: " << QString(word).replace(u'\n', u' ').toStdString();
    }
}

} // namespace
