#pragma once
#include <cstdint>
#include <QString>

// The language the program speaks, chosen once at start before the settings are loaded: the
// command-line option, else "Product"/"Language" of the program's INI file, else the user's
// locale. The chosen identifier is what AppSettings.LangID gets (the licence choice follows it).
struct ProgramLanguage {
    uint16_t id = 0x0409;
    QString code = QStringLiteral("en"); // a language whose pictures are installed, or "en"

    // The INI sections that override the plain ones ("de": [String.de] before [String]); none for
    // English. LoadAppSettings takes it.
    QString TextLanguage() const { return code == QLatin1String("en") ? QString() : code; }
};

// Chooses the language for the program at `executablePath` and makes everything follow it but the
// INI file's texts (LoadAppSettings with TextLanguage()): the skin's pictures (skin_<code>.rcc beside the
// program), the widgets' words (setup_<code>.qm beside it) and Qt's own texts (qtbase_<code>.qm).
ProgramLanguage UseProgramLanguage(const QString& option, const QString& executablePath);
