#pragma once
#include <QString>

namespace platform {

// True when a top-level window with exactly this title exists. On X11 through xdotool; elsewhere
// (Wayland has no way to ask) always false.
bool topLevelWindowExists(const QString& title);

} // namespace platform
