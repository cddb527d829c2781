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

int OpenUserGuideWith(const DocumentLauncher& launcher) {
    const QString name =
        AppSettings.Ini->ReadString(QStringLiteral("Product"), QStringLiteral("UserGuide"), "");
    if (name.isEmpty())
        return 2;
    const QString document = AppSettings.AppPath + name;
    if (!QFileInfo::exists(document))
        return 2;
    if (!launcher.hasApplicationFor(document))
        return 3;
    return launcher.open(document) ? 0 : 2;
}
