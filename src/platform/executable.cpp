/*
 * Finds the running executable's path and derives its folder, base name and same-named sibling
 * files from it.
 */
#include "platform/executable.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <climits>
#include <unistd.h>

namespace platform {

QString executablePath() {
    // Not QCoreApplication::applicationFilePath: the log opens before the application object exists.
    char buffer[PATH_MAX];
    // readlink writes no terminating null, so the returned length bounds the string; on failure it
    // returns -1 and Qt's path is used.
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0)
        return QCoreApplication::applicationFilePath();
    return QString::fromLocal8Bit(buffer, length);
}

QString executableFolder() {
    return QFileInfo(executablePath()).absolutePath() + QLatin1Char('/');
}

QString executableBaseName() {
    return QFileInfo(executablePath()).completeBaseName();
}

QString executableSibling(const QString& newExtension) {
    const QFileInfo info(executablePath());
    // For /opt/x/Setup.bin and ".ini" this gives /opt/x/Setup.ini.
    return info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + newExtension;
}

} // namespace platform
