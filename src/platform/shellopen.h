#pragma once
#include <QString>

namespace platform {

// True when the desktop names an application for the file's type (xdg-mime's default handler).
bool hasApplicationFor(const QString& filePath);

// Opens a local file or a URL with the desktop's handler, without a shell. False when the
// handler could not be started.
bool shellOpen(const QString& fileOrUrl);

} // namespace platform
