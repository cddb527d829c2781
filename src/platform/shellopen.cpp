#include "platform/shellopen.h"

#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QUrl>

namespace platform {

bool hasApplicationFor(const QString& filePath) {
    const QString mimeType = QMimeDatabase().mimeTypeForFile(filePath).name();
    QProcess query;
    query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), mimeType});
    if (!query.waitForStarted(2000) || !query.waitForFinished(5000))
        return false;
    return query.exitStatus() == QProcess::NormalExit && query.exitCode() == 0 &&
           !query.readAllStandardOutput().trimmed().isEmpty();
}

bool shellOpen(const QString& fileOrUrl) {
    // xdg-open picks the desktop's handler; an argument list keeps the name from being
    // read by a shell.
    const QString target =
        QFileInfo::exists(fileOrUrl) ? QFileInfo(fileOrUrl).absoluteFilePath() : QUrl(fileOrUrl).toString();
    return QProcess::startDetached(QStringLiteral("xdg-open"), {target});
}

} // namespace platform
