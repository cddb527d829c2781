/*
 * Maps between QLocale values, Windows-style language identifiers and ISO language codes through
 * one fixed table. languageIdForLocale searches it for an exact language and territory pair, then
 * for the language's AnyTerritory row; parseLanguageId reads hexadecimal text directly and sends
 * locale names through the same search; languageCode and chooseLanguage go the other way, matching
 * on the primary-language bits only.
 */
#include "platform/language.h"

#include <array>
#include <QRegularExpression>

namespace platform {
namespace {

struct LanguageEntry {
    QLocale::Language language;
    QLocale::Territory territory; // AnyTerritory: the language's default entry
    uint16_t id;
};

// Exact language/territory pairs first; each language's fallback is its AnyTerritory row.
constexpr std::array kLanguageTable{
    LanguageEntry{QLocale::English, QLocale::UnitedStates, 0x0409},
    LanguageEntry{QLocale::English, QLocale::UnitedKingdom, 0x0809},
    LanguageEntry{QLocale::English, QLocale::Australia, 0x0C09},
    LanguageEntry{QLocale::English, QLocale::Canada, 0x1009},
    LanguageEntry{QLocale::English, QLocale::AnyTerritory, 0x0409},
    LanguageEntry{QLocale::Chinese, QLocale::Taiwan, 0x0404},
    LanguageEntry{QLocale::Chinese, QLocale::HongKong, 0x0C04},
    LanguageEntry{QLocale::Chinese, QLocale::China, 0x0804},
    LanguageEntry{QLocale::Chinese, QLocale::Singapore, 0x1004},
    LanguageEntry{QLocale::Chinese, QLocale::AnyTerritory, 0x0804},
    LanguageEntry{QLocale::German, QLocale::Austria, 0x0C07},
    LanguageEntry{QLocale::German, QLocale::Switzerland, 0x0807},
    LanguageEntry{QLocale::German, QLocale::AnyTerritory, 0x0407},
    LanguageEntry{QLocale::French, QLocale::Canada, 0x0C0C},
    LanguageEntry{QLocale::French, QLocale::Belgium, 0x080C},
    LanguageEntry{QLocale::French, QLocale::Switzerland, 0x100C},
    LanguageEntry{QLocale::French, QLocale::AnyTerritory, 0x040C},
    LanguageEntry{QLocale::Italian, QLocale::AnyTerritory, 0x0410},
    LanguageEntry{QLocale::Japanese, QLocale::AnyTerritory, 0x0411},
    LanguageEntry{QLocale::Korean, QLocale::AnyTerritory, 0x0412},
    LanguageEntry{QLocale::Spanish, QLocale::Mexico, 0x080A},
    LanguageEntry{QLocale::Spanish, QLocale::AnyTerritory, 0x0C0A},
    LanguageEntry{QLocale::Portuguese, QLocale::Portugal, 0x0816},
    LanguageEntry{QLocale::Portuguese, QLocale::AnyTerritory, 0x0416},
    LanguageEntry{QLocale::Dutch, QLocale::Belgium, 0x0813},
    LanguageEntry{QLocale::Dutch, QLocale::AnyTerritory, 0x0413},
    LanguageEntry{QLocale::Russian, QLocale::AnyTerritory, 0x0419},
    LanguageEntry{QLocale::Polish, QLocale::AnyTerritory, 0x0415},
    LanguageEntry{QLocale::Swedish, QLocale::AnyTerritory, 0x041D},
    LanguageEntry{QLocale::Danish, QLocale::AnyTerritory, 0x0406},
    LanguageEntry{QLocale::NorwegianBokmal, QLocale::AnyTerritory, 0x0414},
    LanguageEntry{QLocale::Finnish, QLocale::AnyTerritory, 0x040B},
    LanguageEntry{QLocale::Czech, QLocale::AnyTerritory, 0x0405},
    LanguageEntry{QLocale::Hungarian, QLocale::AnyTerritory, 0x040E},
    LanguageEntry{QLocale::Greek, QLocale::AnyTerritory, 0x0408},
    LanguageEntry{QLocale::Turkish, QLocale::AnyTerritory, 0x041F},
    LanguageEntry{QLocale::Arabic, QLocale::AnyTerritory, 0x0401},
    LanguageEntry{QLocale::Hebrew, QLocale::AnyTerritory, 0x040D},
    LanguageEntry{QLocale::Thai, QLocale::AnyTerritory, 0x041E},
};

constexpr uint16_t kUnitedStatesEnglish = 0x0409;

} // namespace

uint16_t languageIdForLocale(const QLocale& locale) {
    const auto language = locale.language();
    const auto territory = locale.territory();
    // First pass: an exact pair such as German with Austria gives 0x0C07.
    for (const auto& entry : kLanguageTable)
        if (entry.language == language && entry.territory == territory)
            return entry.id;
    // Second pass: a territory without its own row, such as German with Germany, falls to the
    // AnyTerritory row, 0x0407.
    for (const auto& entry : kLanguageTable)
        if (entry.language == language && entry.territory == QLocale::AnyTerritory)
            return entry.id;
    // Languages with no row at all, the C locale among them, end up as United States English.
    return kUnitedStatesEnglish;
}

uint16_t userLanguageId() {
    return languageIdForLocale(QLocale::system());
}

std::optional<uint16_t> parseLanguageId(const QString& text) {
    QString name = text.trimmed();
    if (name.isEmpty())
        return std::nullopt;
    const bool prefixed = name.startsWith(QLatin1String("0x"), Qt::CaseInsensitive);
    bool isNumber = false;
    // With the prefix only the text after it is parsed, so "0x0407" reads as 0x407; without it the
    // text counts as a number only when it starts with a digit and is all hexadecimal, so "7"
    // gives 0x0007 while "de" goes on as a locale name. Zero and values above 0xFFFF give nothing.
    const uint id = (prefixed ? name.mid(2) : name).toUInt(&isNumber, 16);
    // "de" or "fa" read as hexadecimal too: a number has digits or the prefix
    if (isNumber && (prefixed || name.contains(QRegularExpression(QStringLiteral("^[0-9][0-9A-Fa-f]*$")))))
        return id > 0 && id <= 0xFFFF ? std::optional<uint16_t>(uint16_t(id)) : std::nullopt;
    // Drops the codeset and modifier: "ja_JP.UTF-8" becomes "ja_JP", "de_DE@euro" becomes "de_DE".
    name = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0); // ja_JP.UTF-8
    const QLocale locale(name);
    // QLocale gives the C locale for a name it does not recognise, so such text yields nothing
    // instead of the English fallback.
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
        return std::nullopt;
    return languageIdForLocale(locale);
}

QString languageCode(uint16_t id) {
    // The low ten bits hold the primary language, so 0x0C07, 0x0807 and 0x0407 all reduce to 0x07
    // and meet the first German row, giving "de".
    constexpr uint16_t primaryMask = 0x3FF;
    for (const auto& entry : kLanguageTable)
        if ((entry.id & primaryMask) == (id & primaryMask))
            return QLocale::languageToCode(entry.language);
    return {};
}

QString chooseLanguage(uint16_t id, const QStringList& available) {
    const QString code = languageCode(id);
    // An identifier whose code is empty or not among `available` gets English: 0x0411 with only
    // "en" and "de" available gives "en".
    return available.contains(code) ? code : QStringLiteral("en");
}

} // namespace platform
