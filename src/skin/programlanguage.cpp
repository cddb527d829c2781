#include "skin/programlanguage.h"

#include "platform/language.h"
#include "settings/inifile.h"
#include "settings/udebug.h"
#include "skin/uformres.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

struct Written {
    QString text;
    const char* from;
};

uint16_t chosenId(const Written& option, const Written& ini) {
    for (const Written& written : {option, ini}) {
        if (written.text.isEmpty())
            continue;
        if (const std::optional<uint16_t> id = platform::parseLanguageId(written.text))
            return *id;
        LogPrint("Language: \"%s\" from the %s is no language; ignored", written.text, written.from);
    }
    return platform::userLanguageId();
}

// <folder><name>_<code>.qm into the running application; English needs none.
void loadTranslation(const QString& name, const QString& code, const QString& folder) {
    if (code == QLatin1String("en") || !QCoreApplication::instance())
        return;
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(name + QLatin1Char('_') + code, folder)) {
        QCoreApplication::installTranslator(translator);
    } else {
        LogPrint("Language: no translation %s_%s in %s", name, code, folder);
        delete translator;
    }
}

// Under a CJK locale the desktop's font set-up answers the widgets' "Tahoma" with a CJK font, whose
// Latin letters and digits are thinner than in every other language. DejaVu Sans keeps them as
// they are elsewhere; the CJK characters still come from the desktop's CJK font. Without DejaVu the
// substitution finds nothing and the desktop's answer stands; asking the font database first would
// list every installed font before the first frame.
void keepLatinLetters() {
    QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"));
}

} // namespace

ProgramLanguage UseProgramLanguage(const QString& option, const QString& executablePath) {
    const QFileInfo exe(executablePath);
    const QString folder = exe.absolutePath() + QLatin1Char('/');
    const IniFile ini(folder + exe.completeBaseName() + QStringLiteral(".ini"));
    const QString iniValue = ini.ReadString(QStringLiteral("Product"), QStringLiteral("Language"), QString());

    ProgramLanguage chosen;
    chosen.id = chosenId({option, "command line"}, {iniValue, "INI file"});
    chosen.code = platform::chooseLanguage(chosen.id, TFormRes::InstalledLanguages(folder));
    if (chosen.code != QLatin1String("en") && !TFormRes::UseLanguage(chosen.code, folder))
        chosen.code = QStringLiteral("en");
    QLocale::setDefault(QLocale(chosen.code));
    if (chosen.code == QLatin1String("ja"))
        keepLatinLetters();
    // Qt's dialog buttons (Yes, No, OK, Cancel), then the widgets' own words
    loadTranslation(QStringLiteral("qtbase"), chosen.code,
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    loadTranslation(QStringLiteral("setup"), chosen.code, folder);
    LogPrint("Language: %s", chosen.code);
    return chosen;
}
