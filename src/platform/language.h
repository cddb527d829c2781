#pragma once
#include <cstdint>
#include <optional>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace platform {

// Windows language identifier (primary language | sub-language << 10) for a locale, e.g. 0x0409
// for en_US. Languages outside the table map to their primary identifier with the neutral
// sub-language, or to 0x0409 when unknown.
uint16_t languageIdForLocale(const QLocale& locale);

// Identifier for the user's default locale.
uint16_t userLanguageId();

// A language as a person writes it on the command line or in the INI file: an identifier in
// hexadecimal ("0407", "0x0407", "7") or a locale name ("de", "de_AT", "de-AT", "ja_JP.UTF-8").
// Nothing for anything else.
std::optional<uint16_t> parseLanguageId(const QString& text);

// The ISO 639 code of the identifier's primary language: "de" for 0x0407, 0x0C07 and 0x0007;
// "" for a primary language the table does not know.
QString languageCode(uint16_t id);

// The language the program speaks for the identifier: the one of `available` (ISO codes) with the
// identifier's primary language, else English ("en").
QString chooseLanguage(uint16_t id, const QStringList& available);

} // namespace platform
