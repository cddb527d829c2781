/*
 * Starts the compiled-in renderer with the given arguments, waits up to timeoutMs, and returns its
 * exit code (-1 on a crash or timeout) with stderr.
 */
#include "renderrun.h"

#include <QProcess>

RenderRun RunSkinRender(const QStringList& arguments, int timeoutMs) {
    QProcess process;
    process.start(SKIN_RENDER_EXECUTABLE, arguments);
    if (!process.waitForFinished(timeoutMs))
        return {-1, "renderer did not finish"};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardError())};
}
