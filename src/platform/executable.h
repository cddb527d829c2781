#pragma once
#include <QString>

namespace platform {

// Full path of the running executable (resolved through /proc on Linux).
QString executablePath();
// Folder of the executable with a trailing separator.
QString executableFolder();
// File name without folder and extension ("Setup" for /opt/x/Setup or Setup.exe).
QString executableBaseName();
// The executable's path with its extension (if any) replaced by `newExtension` (".ini", ".Log").
QString executableSibling(const QString& newExtension);

} // namespace platform
