#pragma once
#include "pictures.h"

#include <optional>
#include <QHash>
#include <QJsonObject>
#include <QString>
#include <QStringList>

// The words of one language for the picture table: a Qt Linguist file (.ts) whose sources are the
// table's English texts. Without a catalogue every text stays English.
class Catalogue {
public:
    // Reads a .ts file; unfinished and vanished entries count as untranslated.
    static std::optional<Catalogue> load(const QString& path, QString* error);

    QString language() const { return m_language; }
    bool isEmpty() const { return m_words.isEmpty(); }
    // The translation of source in one place ("" for the common entry, "stepper", or a table item's
    // "context"), or nothing when the catalogue has none.
    std::optional<QString> find(const QString& source, const QString& context = {}) const;
    void insert(const QString& source, const QString& context, const QString& translation) {
        m_words.insert({source, context}, translation);
    }

private:
    QString m_language;
    QHash<std::pair<QString, QString>, QString> m_words;
};

// Texts of the brand's stepper have their own entries: a phase often needs another word than the same
// English on a button or as a title.
inline const QString kStepperContext = QStringLiteral("stepper");

// The English texts a person reads in the table (titles, texts, captions, hints, labels, the brand),
// each once, in table order, with the first picture that shows it.
struct SourceText {
    QString text;
    QString context; // the entry's disambiguation, "" for most
    QString picture;
};
QList<SourceText> sourceTexts(const QJsonObject& root);

// The entry with its readable texts replaced by their translations; a text the catalogue lacks is
// a problem of that picture (a half-translated picture would mix two languages).
QJsonObject translateEntry(const QJsonObject& entry, const Catalogue& catalogue, const QString& picture,
                           QStringList* problems);
Brand translateBrand(const Brand& brand, const Catalogue& catalogue, QStringList* problems);

// Where an entry shows, for its translator: "button face ImgBtnNextN and 2 more; 66 px wide".
using PlaceNotes = QHash<std::pair<QString, QString>, QString>;

// Writes a .ts file with every source text of the table, keeping the translations `known` has.
bool writeCatalogue(const QString& path, const QString& language, const QList<SourceText>& sources,
                    const Catalogue& known, const PlaceNotes& notes);
