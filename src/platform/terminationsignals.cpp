/*
 * Turns SIGINT and SIGTERM into handler calls on the event loop: the signal handler writes the
 * signal number as one byte into a Unix socket pair, and a QSocketNotifier owned by context reads
 * it from the other end and calls the handler.
 */
#include "platform/terminationsignals.h"

#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {
namespace {

int signalPipe[2] = {-1, -1};

void writeSignal(int signal) {
    const char byte = char(signal);
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
}

} // namespace

void OnTerminationSignal(QObject* context, std::function<void(int signal)> handler) {
    // If the pair cannot be made, nothing is installed and both signals keep their previous
    // disposition.
    if (signalPipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context, [handler = std::move(handler)] {
        char byte = 0;
        if (::read(signalPipe[0], &byte, 1) == 1)
            handler(int(byte));
    });
    struct sigaction action {};
    action.sa_handler = writeSignal;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
}

} // namespace platform
