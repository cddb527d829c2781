#pragma once
#include <QString>
#include <QStringList>

// One run of the renderer as the build starts it: its exit code (-1 when it crashed or did not
// finish within `timeoutMs`) and what it wrote to stderr.
struct RenderRun {
    int exitCode;
    QString errors;
};

RenderRun RunSkinRender(const QStringList& arguments, int timeoutMs);
