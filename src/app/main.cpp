// The setup wizard's entry: log, settings, single instance, then the event loop.
#include "app/startup.h"
#include "platform/executable.h"
#include "settings/udebug.h"
#include "skin/uformres.h"

#include <QApplication>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int signalPipe[2] = {-1, -1};

void onTerminationSignal(int) {
    const char byte = 1;
    [[maybe_unused]] auto written = ::write(signalPipe[1], &byte, 1);
}

// SIGINT/SIGTERM end the event loop normally, so everything is torn down in order.
void quitOnTerminationSignals(QCoreApplication& app) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
}

} // namespace

int main(int argc, char** argv) {
    DebugLog log(platform::executablePath());
    DebugLog::SetInstance(&log);

    QApplication app(argc, argv);
    const auto program = StartProgram();
    if (!program)
        return 0;
    // Pictures are decoded when first shown, so the store costs start-up next to nothing.
    TFormRes formRes;
    quitOnTerminationSignals(app);
    return app.exec();
}
