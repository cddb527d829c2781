// Every translated text follows its language's glossary (i18n/glossary/<code>.tsv): where the English
// names a term, the translation uses the glossary's word for it, and no text uses a word the glossary
// rules out. One place that drifts ("Kennwort" here, "Passwort" there) is what a reader notices first.

#include "settings/appsettings.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

namespace {

const QStringList kLanguages{"de", "es", "fr", "ja"};

struct Text {
    QString where;
    QString english;
    QString translation;
};

struct Term {
    int line = 0;
    QRegularExpression english; // invalid: the row applies to every text
    QRegularExpression required;
    QRegularExpression avoided;
    QString note;
};

// I18N_ROOT checks another checkout's words with this build.
QString root(const QString& relative) {
    return qEnvironmentVariable("I18N_ROOT", QStringLiteral(PROJECT_ROOT)) + '/' + relative;
}

QString readUtf8(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// The finished translations of a Qt Linguist file; each plural form counts as a text of its own.
QList<Text> catalogueTexts(const QString& path) {
    QList<Text> texts;
    QXmlStreamReader xml(readUtf8(path));
    QString context, source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value("type").toString();
            if (type == QLatin1String("unfinished") || type == QLatin1String("vanished") ||
                type == QLatin1String("obsolete"))
                continue;
            const QString where = path.section('/', -2) + " " + context;
            const QString plain = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            texts << Text{where, source, plain};
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return texts;
}

// INI keys of "[Section.<code>]" beside the same key of "[Section]", or beside the built-in English
// text of a display string. A key with no English anywhere is still read for the words ruled out.
QList<Text> iniTexts(const QString& path, const QString& language) {
    QHash<QString, QString> english;
    for (const DisplayStringDefault& text : kDisplayStringDefaults)
        english.insert(QStringLiteral("String/") + QLatin1String(text.key), QString::fromUtf8(text.text));
    QList<QPair<QString, QString>> translated; // (section/key, value)
    QString section;
    for (QString line : readUtf8(path).split('\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(';'))
            continue;
        if (line.startsWith('[') && line.endsWith(']')) {
            section = line.mid(1, line.size() - 2);
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (equals <= 0)
            continue;
        const QString key = line.left(equals).trimmed(), value = line.mid(equals + 1).trimmed();
        if (section.endsWith('.' + language))
            translated << qMakePair(section.chopped(language.size() + 1) + '/' + key, value);
        else if (!section.contains('.'))
            english.insert(section + '/' + key, value);
    }
    QList<Text> texts;
    for (const auto& [name, value] : translated)
        texts << Text{"Setup.ini " + name, english.value(name), value};
    return texts;
}

// "Key[de]=..." of the desktop entry beside "Key=...".
QList<Text> desktopTexts(const QString& path, const QString& language) {
    QHash<QString, QString> english;
    QList<QPair<QString, QString>> translated;
    const QString suffix = '[' + language + ']';
    for (const QString& line : readUtf8(path).split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals <= 0)
            continue;
        const QString key = line.left(equals), value = line.mid(equals + 1);
        if (key.endsWith(suffix))
            translated << qMakePair(key.chopped(suffix.size()), value);
        else if (!key.contains('['))
            english.insert(key, value);
    }
    QList<Text> texts;
    for (const auto& [key, value] : translated)
        if (english.contains(key) && key != QLatin1String("Keywords"))
            texts << Text{"desktop entry " + key, english.value(key), value};
    return texts;
}

QRegularExpression pattern(const QString& text) {
    return QRegularExpression(text, QRegularExpression::CaseInsensitiveOption |
                                        QRegularExpression::UseUnicodePropertiesOption);
}

// Columns: English pattern ("*": every text), the pattern the translation must match (may be empty),
// the pattern it must not match (may be empty), a note for translators. Lines starting with # are comments.
QList<Term> glossary(const QString& language) {
    QList<Term> terms;
    const QString path = root("i18n/glossary/" + language + ".tsv");
    const QStringList lines = readUtf8(path).split('\n');
    EXPECT_FALSE(lines.join("").trimmed().isEmpty()) << path.toStdString() << " is missing or empty";
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].trimmed().isEmpty() || lines[i].startsWith('#'))
            continue;
        const QStringList columns = lines[i].split('\t');
        Term term;
        term.line = int(i + 1);
        if (columns.value(0) != QLatin1String("*"))
            term.english = pattern(columns.value(0));
        if (!columns.value(1).isEmpty())
            term.required = pattern(columns.value(1));
        if (!columns.value(2).isEmpty())
            term.avoided = pattern(columns.value(2));
        term.note = columns.value(3);
        for (const QRegularExpression* re : {&term.english, &term.required, &term.avoided})
            EXPECT_TRUE(re->pattern().isEmpty() || re->isValid())
                << path.toStdString() << ":" << term.line << ": " << re->errorString().toStdString();
        terms << term;
    }
    return terms;
}

QList<Text> textsOf(const QString& language) {
    return catalogueTexts(root("i18n/setup_" + language + ".ts")) +
           catalogueTexts(root("artwork/i18n/skin_" + language + ".ts")) +
           iniTexts(root("packaging/Setup.ini"), language) +
           desktopTexts(root("packaging/com.marlocorvane.AdapterSetup.desktop"), language);
}

bool applies(const Term& term, const Text& text) {
    if (term.english.pattern().isEmpty())
        return true;
    return !text.english.isEmpty() && term.english.match(text.english).hasMatch();
}

TEST(Glossary, EveryTranslationUsesTheGlossarysWords) {
    for (const QString& language : kLanguages) {
        SCOPED_TRACE(language.toStdString());
        const QList<Term> terms = glossary(language);
        const QList<Text> texts = textsOf(language);
        ASSERT_FALSE(texts.isEmpty());
        for (const Term& term : terms) {
            for (const Text& text : texts) {
                if (!applies(term, text))
                    continue;
                const auto said = [&] {
                    return QStringLiteral("glossary %1.tsv:%2 (%3)\n  %4\n  en: %5\n  %1: %6")
                        .arg(language)
                        .arg(term.line)
                        .arg(term.note, text.where, text.english, text.translation)
                        .toStdString();
                };
                if (!term.required.pattern().isEmpty()) {
                    EXPECT_TRUE(term.required.match(text.translation).hasMatch())
                        << "lacks the term: " << said();
                }
                if (!term.avoided.pattern().isEmpty()) {
                    EXPECT_FALSE(term.avoided.match(text.translation).hasMatch())
                        << "uses a word ruled out: " << said();
                }
            }
        }
    }
}

} // namespace
