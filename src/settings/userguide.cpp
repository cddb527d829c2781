/*
 * Finds the user guide that the INI names beside the program and hands it to a DocumentLauncher,
 * which tests can replace. SystemDocumentLauncher wires in the platform's lookup and open calls.
 */
#include "settings/userguide.h"

#include "platform/shellopen.h"
#include "settings/appsettings.h"

#include <QFileInfo>

DocumentLauncher SystemDocumentLauncher() {
    return {platform::hasApplicationFor, platform::shellOpen};
}

int OpenUserGuide() {
    return OpenUserGuideWith(SystemDocumentLauncher());
}

// Returns empty when settings are not loaded or the key is unset; OpenUserGuideWith then reports
// 2.
QString UserGuideDocument() {
    const QString name = AppSettings.Ini ? AppSettings.Ini->ReadString(QStringLiteral("Product"),
                                                                       QStringLiteral("UserGuide"), "")
                                         : QString();
    return name.isEmpty() ? QString() : AppSettings.AppPath + name;
}

int OpenUserGuideWith(const DocumentLauncher& launcher) {
    const QString document = UserGuideDocument();
    if (document.isEmpty() || !QFileInfo::exists(document))
        return 2;
    if (!launcher.hasApplicationFor(document))
        return 3;
    return launcher.open(document) ? 0 : 2;
}
