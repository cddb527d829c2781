/*
 * Collects the readable strings of the pictures description, reads and writes Qt Linguist TS
 * catalogues, and returns translated copies of entries and the brand. visitTexts and Translator
 * walk JSON by the same rules (readable keys, joined line arrays, inherited "context"), so each
 * string collected is the one looked up later. Messages are keyed by source and context; the
 * context is stored as the message's comment, under the single TS context kContext.
 */
#include "catalogue.h"

#include "scenes.h"

#include <QFile>
#include <QJsonArray>
#include <QSaveFile>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

const QString kContext = QStringLiteral("Skin");

// Keys whose strings a person reads; everything else (names, styles, kinds) stays as written.
bool isReadable(const QString& key) {
    // The key is the nearest enclosing key and is passed on to array elements, so every string of
    // an "items" array counts.
    static const QSet<QString> keys{"text", "title", "intro",  "hint",    "label",  "items",
                                    "sub",  "word",  "phases", "columns", "caption"};
    return keys.contains(key);
}

// "@key" refers to another key of the same entry and is resolved when drawing.
bool isText(const QString& s) {
    return !s.trimmed().isEmpty() && !s.startsWith(QLatin1Char('@'));
}

// A text may be written as an array of lines; its catalogue entry is the lines joined.
bool isLines(const QJsonValue& v) {
    // An empty or mixed array is not lines; a mixed one is walked element by element.
    if (!v.isArray() || v.toArray().isEmpty())
        return false;
    for (const QJsonValue& line : v.toArray())
        if (!line.isString())
            return false;
    return true;
}

QString joinLines(const QJsonArray& lines) {
    QStringList joined;
    for (const QJsonValue& line : lines)
        joined << line.toString();
    // The lines "Next" and "step" become one string with a newline between them.
    return joined.join(QLatin1Char('\n'));
}

// An object's "context" key gives its texts their own catalogue entries.
QString contextOf(const QJsonObject& object, const QString& outer) {
    // Nested objects inherit the outer context unless they set their own; the "context" string
    // itself is not under a readable key and is never collected.
    return object.value("context").toString(outer);
}

template <typename Visit>
void visitTexts(const QJsonValue& value, const QString& key, const QString& context, Visit&& visit) {
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            visitTexts(it.value(), it.key(), contextOf(object, context), visit);
    } else if (value.isArray()) {
        // Only a "text" array of strings becomes one message; other arrays, such as "items", give
        // one message per string.
        if (key == QLatin1String("text") && isLines(value)) {
            visit(joinLines(value.toArray()), context);
            return;
        }
        for (const QJsonValue& element : value.toArray())
            visitTexts(element, key, context, visit);
    } else if (value.isString() && isReadable(key) && isText(value.toString())) {
        visit(value.toString(), context);
    }
}

// Rebuilds an entry with every readable string replaced by its translation, following visitTexts'
// rules; a missing translation is reported through m_problems and the source text is kept.
class Translator {
public:
    Translator(const Catalogue& catalogue, QString picture, QStringList* problems)
        : m_catalogue(catalogue), m_picture(std::move(picture)), m_problems(problems) {}

    QJsonValue value(const QJsonValue& v, const QString& key, const QString& context) const {
        if (v.isObject())
            return object(v.toObject(), context);
        if (v.isArray()) {
            if (key == QLatin1String("text") && isLines(v))
                return text(joinLines(v.toArray()), context);
            QJsonArray out;
            for (const QJsonValue& element : v.toArray())
                out.append(value(element, key, context));
            return out;
        }
        if (v.isString() && isReadable(key) && isText(v.toString()))
            return text(v.toString(), context);
        return v;
    }

    QJsonObject object(const QJsonObject& o, const QString& outer = {}) const {
        QJsonObject out;
        const QString context = contextOf(o, outer);
        for (auto it = o.begin(); it != o.end(); ++it)
            out.insert(it.key(), value(it.value(), it.key(), context));
        return out;
    }

    QString text(const QString& source, const QString& context = {}) const {
        if (const std::optional<QString> found = m_catalogue.find(source, context))
            return *found;
        *m_problems << QStringLiteral("%1: no %2 translation of \"%3\"%4")
                           .arg(m_picture, m_catalogue.language(), source,
                                context.isEmpty() ? QString() : " (" + context + ")");
        return source;
    }

private:
    const Catalogue& m_catalogue;
    QString m_picture;
    QStringList* m_problems;
};

} // namespace

// Reads the file as a stream and stores each translation under the last source and comment seen;
// each message start clears the context, so a message without a comment gets the empty one. Only
// translations with no type attribute and some text are kept. error must be non-null whenever
// loading can fail.
std::optional<Catalogue> Catalogue::load(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + ": cannot read the catalogue";
        return std::nullopt;
    }
    Catalogue catalogue;
    QXmlStreamReader xml(&file);
    QString source;
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("TS")) {
            catalogue.m_language = xml.attributes().value("language").toString();
        } else if (xml.name() == QLatin1String("message")) {
            context.clear();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("comment")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value("type").toString();
            const QString translation = xml.readElementText();
            if (type.isEmpty() && !translation.isEmpty())
                catalogue.m_words.insert({source, context}, translation);
        }
    }
    if (xml.hasError()) {
        *error = QStringLiteral("%1:%2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString());
        return std::nullopt;
    }
    if (catalogue.m_language.isEmpty()) {
        *error = path + ": the catalogue names no language (<TS language=\"...\">)";
        return std::nullopt;
    }
    return catalogue;
}

std::optional<QString> Catalogue::find(const QString& source, const QString& context) const {
    // Both parts must match exactly: a text stored with a context is not found under the empty
    // one.
    const auto it = m_words.constFind({source, context});
    if (it == m_words.constEnd())
        return std::nullopt;
    return *it;
}

QList<SourceText> sourceTexts(const QJsonObject& root) {
    QList<SourceText> sources;
    QSet<std::pair<QString, QString>> seen;
    // Each visitor remembers its picture; a (text, context) pair is kept once, with the first
    // picture that used it.
    auto add = [&](const QString& picture) {
        return [&, picture](const QString& text, const QString& context) {
            if (!seen.contains({text, context})) {
                seen.insert({text, context});
                sources << SourceText{text, context, picture};
            }
        };
    };
    const QJsonObject brand = root.value("brand").toObject();
    for (const char* key : {"product", "tagline", "footer"})
        visitTexts(brand.value(key), QStringLiteral("text"), QString(), add(QStringLiteral("brand")));
    // "phases" is readable but is not "text", so each phase becomes its own message under
    // kStepperContext, as translateBrand looks it up.
    visitTexts(brand.value("phases"), QStringLiteral("phases"), kStepperContext,
               add(QStringLiteral("brand")));
    const QJsonObject pictures = root.value("pictures").toObject();
    for (auto it = pictures.begin(); it != pictures.end(); ++it)
        visitTexts(it.value(), QString(), QString(), add(it.key()));
    auto addScene = add(QStringLiteral("illustrations"));
    for (const QString& text : sceneTexts())
        addScene(text, QString());
    return sources;
}

QJsonObject translateEntry(const QJsonObject& entry, const Catalogue& catalogue, const QString& picture,
                           QStringList* problems) {
    // An empty catalogue leaves the entry unchanged and reports nothing.
    if (catalogue.isEmpty())
        return entry;
    return Translator(catalogue, picture, problems).object(entry);
}

Brand translateBrand(const Brand& brand, const Catalogue& catalogue, QStringList* problems) {
    if (catalogue.isEmpty())
        return brand;
    const Translator translator(catalogue, QStringLiteral("brand"), problems);
    Brand out = brand;
    out.product = translator.text(brand.product);
    out.tagline = translator.text(brand.tagline);
    out.footer = translator.text(brand.footer);
    out.phases.clear();
    for (const QString& phase : brand.phases)
        out.phases << translator.text(phase, kStepperContext);
    return out;
}

bool writeCatalogue(const QString& path, const QString& language, const QList<SourceText>& sources,
                    const Catalogue& known, const PlaceNotes& notes) {
    // QSaveFile writes to a temporary file and replaces the target only when commit succeeds, so a
    // failed write leaves the old catalogue in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(4);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    xml.writeStartElement("TS");
    xml.writeAttribute("version", "2.1");
    xml.writeAttribute("language", language);
    xml.writeAttribute("sourcelanguage", "en");
    xml.writeStartElement("context");
    xml.writeTextElement("name", kContext);
    for (const SourceText& source : sources) {
        xml.writeStartElement("message");
        xml.writeStartElement("location");
        xml.writeAttribute("filename", "../pictures.json");
        xml.writeEndElement();
        xml.writeTextElement("source", source.text);
        // Written only when non-empty; load reads a missing comment back as the empty context.
        if (!source.context.isEmpty())
            xml.writeTextElement("comment", source.context);
        // The note for this text and context, or the picture name when there is none.
        xml.writeTextElement("extracomment", notes.value({source.text, source.context}, source.picture));
        const std::optional<QString> translation = known.find(source.text, source.context);
        xml.writeStartElement("translation");
        // Untranslated messages are marked unfinished, and load skips them when the file is read
        // back.
        if (!translation)
            xml.writeAttribute("type", "unfinished");
        else
            xml.writeCharacters(*translation);
        xml.writeEndElement();
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return file.commit();
}
