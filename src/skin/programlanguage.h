#pragma once
#include <cstdint>
#include <QString>

// The language the program speaks, chosen once at start before the settings are loaded: the
// command-line option, else "Product"/"Language" of the program's INI file, else the user's
// locale. The chosen identifier is what AppSettings.LangID gets (the licence choice follows it).
struct ProgramLanguage {
    uint16_t id = 0x0409;
    QString code = QStringLiteral("en"); // a language whose pictures are installed, or "en"
};

// Chooses the language for the program at `executablePath` and makes everything follow it: the
// INI file's texts (sections "<name>.<code>"), the skin's pictures (skin_<code>.rcc beside the
// program), the widgets' words (setup_<code>.qm beside it) and Qt's own texts (qtbase_<code>.qm).
ProgramLanguage UseProgramLanguage(const QString& option, const QString& executablePath);
