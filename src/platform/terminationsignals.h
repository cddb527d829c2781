#pragma once
#include <QObject>

#include <functional>

namespace platform {

// Calls `handler` on the event loop's thread when SIGINT or SIGTERM arrives (the signal handler
// itself only writes a byte to a socket pair). Install once per process.
void OnTerminationSignal(QObject* context, std::function<void(int signal)> handler);

} // namespace platform
