/*
 * Asks xdotool whether some window's name matches a title in full. It answers false off X11,
 * without xdotool, and when the search fails or finds nothing; it also answers false when the
 * search runs past half a second, after which the process is killed and reaped.
 */
#include "platform/toplevelwindow.h"

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace platform {

namespace {
constexpr int kLookupLimitMs = 500;
}

bool topLevelWindowExists(const QString& title) {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xdotool.isEmpty())
        return false;
    QProcess lookup;
    // The escaped, anchored pattern matches the title literally and whole, so "Setup" doesn't
    // match "Setup (2)".
    lookup.start(xdotool, {QStringLiteral("search"), QStringLiteral("--limit"), QStringLiteral("1"),
                           QStringLiteral("--name"),
                           QLatin1Char('^') + QRegularExpression::escape(title) + QLatin1Char('$')});
    if (!lookup.waitForFinished(kLookupLimitMs)) {
        lookup.kill();
        lookup.waitForFinished();
        return false;
    }
    return lookup.exitStatus() == QProcess::NormalExit && lookup.exitCode() == 0 &&
           !lookup.readAllStandardOutput().trimmed().isEmpty();
}

} // namespace platform
