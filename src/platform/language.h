#pragma once
#include <cstdint>
#include <QLocale>

namespace platform {

// Windows language identifier (primary language | sub-language << 10) for a locale, e.g. 0x0409
// for en_US. Languages outside the table map to their primary identifier with the neutral
// sub-language, or to 0x0409 when unknown.
uint16_t languageIdForLocale(const QLocale& locale);

// Identifier for the user's default locale.
uint16_t userLanguageId();

} // namespace platform
