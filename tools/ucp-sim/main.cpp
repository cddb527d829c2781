// ucp-sim: one or more simulated adapters on real UDP sockets, until SIGINT or SIGTERM.
#include "sim/simulatedadapter.h"

#include "protocol/udpnetwork.h"
#include "settings/terminaltext.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkInterface>
#include <QSaveFile>
#include <QSocketNotifier>
#include <QUdpSocket>

#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Index 1 is written by the signal handler and index 0 is watched by the event loop.
int signalPipe[2] = {-1, -1};

void onTerminationSignal(int) {
    const char byte = 1;
    // The handler does nothing but one write, and the outcome is ignored because nothing useful
    // can be done inside a handler.
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

// Quits the event loop on SIGINT or SIGTERM; the handler only writes to a pipe.
bool quitOnTerminationSignals(QCoreApplication& app) {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return false;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
    // The quit happens in the event loop when the notifier fires, never inside the handler.
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [&app] { app.quit(); });
    // Zero-initialised, so sa_flags is 0.
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    return ::sigaction(SIGINT, &action, nullptr) == 0 && ::sigaction(SIGTERM, &action, nullptr) == 0;
}

void printError(const QString& text) {
    WriteTerminalLine(stderr, (QStringLiteral("ucp-sim: ") + text).toStdString());
}

struct BindChoice {
    QNetworkInterface interface; // valid when --bind named an interface or one of its addresses
    QList<QHostAddress> addresses;
    QString error;
};

BindChoice chooseBinding(const QString& text) {
    BindChoice choice;
    // With no --bind there are no addresses, no interface and no error, so the adapter options
    // keep their defaults.
    if (text.isEmpty())
        return choice;
    // Text that parses as an address is taken as one. The interface is found by scanning every
    // interface's entries, and the last one holding that address wins.
    const QHostAddress address(text);
    if (!address.isNull()) {
        choice.addresses << address;
        for (const QNetworkInterface& candidate : QNetworkInterface::allInterfaces())
            for (const QNetworkAddressEntry& entry : candidate.addressEntries())
                if (entry.ip() == address)
                    choice.interface = candidate;
        return choice;
    }
    // Anything else is tried as an interface name, and an unknown name is the only error returned.
    choice.interface = QNetworkInterface::interfaceFromName(text);
    if (!choice.interface.isValid())
        choice.error = QStringLiteral("--bind %1: no such address or interface").arg(text);
    return choice;
}

// On Linux a socket bound to one unicast address never sees 255.255.255.255, so the sockets
// listen on all addresses and are tied to the chosen interface instead.
bool tieToInterface(QObject* adapter, const QNetworkInterface& interface) {
#ifdef SO_BINDTODEVICE
    const QByteArray name = interface.name().toLocal8Bit();
    // Needs open sockets, so it runs after the adapter's start(). The first socket that cannot be
    // tied stops the loop with false.
    for (QUdpSocket* socket : adapter->findChildren<QUdpSocket*>()) {
        if (::setsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_BINDTODEVICE, name.constData(),
                         socklen_t(name.size())) != 0)
            return false;
    }
    return true;
#else
    Q_UNUSED(adapter);
    Q_UNUSED(interface);
    // Without SO_BINDTODEVICE, an interface choice always fails here and main exits with status 3.
    return false;
#endif
}

// Every adapter's stored state, replaced whole so that a reader never sees half a file.
bool writeState(const QString& path, const QList<sim::SimulatedAdapter*>& adapters) {
    QJsonArray states;
    for (const sim::SimulatedAdapter* adapter : adapters)
        states.append(adapter->storedState());
    // QSaveFile writes elsewhere and only replaces the target on commit, so a failed write leaves
    // the old file in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // It holds the adapters' passwords and keys: readable by the owner only.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(QJsonDocument(QJsonObject{{"adapters", states}}).toJson());
    return file.commit();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ucp-sim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("A simulated wireless adapter that answers UCP on UDP port 5432."));
    parser.addHelpOption();
    const QCommandLineOption scenarioOption(QStringLiteral("scenario"),
                                            QStringLiteral("Scenario file (JSON)."), QStringLiteral("FILE"));
    const QCommandLineOption bindOption(QStringLiteral("bind"),
                                        QStringLiteral("Listen only on this IPv4 address or interface."),
                                        QStringLiteral("ADDRESS"));
    const QCommandLineOption scaleOption(
        QStringLiteral("time-scale"),
        QStringLiteral("Multiply the adapter's own delays by X (0.1: ten times faster)."),
        QStringLiteral("X"), QStringLiteral("1"));
    const QCommandLineOption verboseOption(
        QStringList{QStringLiteral("v"), QStringLiteral("verbose")},
        QStringLiteral("Log every request, decoded, to stderr (secrets masked)."));
    const QCommandLineOption stateOption(
        QStringLiteral("state-file"),
        QStringLiteral(
            "Write what the adapters hold (passwords and keys in clear) to FILE at start, on every "
            "change and at exit."),
        QStringLiteral("FILE"));
    parser.addOptions({scenarioOption, bindOption, scaleOption, verboseOption, stateOption});
    parser.process(app);

    bool scaleOk = false;
    const double timeScale = parser.value(scaleOption).toDouble(&scaleOk);
    // Rejects text that is not a number, zero, negatives and values above 1000 before any adapter
    // exists.
    if (!scaleOk || timeScale <= 0 || timeScale > 1000) {
        printError(QStringLiteral("--time-scale: expected a number above 0 and at most 1000"));
        return 2;
    }
    sim::ScenarioLoad load;
    if (parser.isSet(scenarioOption))
        load = sim::loadScenarioFile(parser.value(scenarioOption));
    else
        load.adapters << sim::defaultScenario();
    if (!load.error.isEmpty()) {
        printError(load.error);
        return 2;
    }
    const BindChoice binding = chooseBinding(parser.value(bindOption));
    if (!binding.error.isEmpty()) {
        printError(binding.error);
        return 2;
    }

    sim::AdapterOptions options;
    options.timeScale = timeScale;
    // When an interface was chosen, no bind addresses are passed, so the sockets listen on all
    // addresses and are tied to the interface after start.
    if (!binding.interface.isValid())
        options.bindAddresses = binding.addresses;
    const bool verbose = parser.isSet(verboseOption);

    UdpNetwork network;
    QtClock clock;
    QList<sim::SimulatedAdapter*> adapters;
    const QString statePath = parser.value(stateOption);
    // Captures main's locals by reference; they outlive app.exec(), so every call sees the full,
    // current adapter list.
    const auto saveState = [&statePath, &adapters] {
        if (!statePath.isEmpty() && !writeState(statePath, adapters))
            printError(QStringLiteral("cannot write %1").arg(statePath));
    };
    for (const sim::AdapterScenario& scenario : std::as_const(load.adapters)) {
        auto* adapter = new sim::SimulatedAdapter(scenario, network, clock, options, &app);
        adapters << adapter;
        // Every state change rewrites the whole file from all adapters.
        QObject::connect(adapter, &sim::SimulatedAdapter::stateChanged, &app, saveState);
        if (verbose)
            QObject::connect(adapter, &sim::SimulatedAdapter::logLine, &app,
                             [](const QString& line) { WriteTerminalLine(stderr, line.toStdString()); });
        if (!adapter->start()) {
            printError(QStringLiteral("%1: cannot listen on its UDP ports").arg(scenario.name));
            // Adapters already created are children of app and are destroyed with it on this early
            // return.
            return 3;
        }
        if (binding.interface.isValid() && !tieToInterface(adapter, binding.interface)) {
            printError(QStringLiteral("cannot listen on interface %1 only").arg(binding.interface.name()));
            return 3;
        }
    }
    // Signal watching is set up only after every adapter has started.
    if (!quitOnTerminationSignals(app)) {
        printError(QStringLiteral("cannot watch for SIGINT and SIGTERM"));
        return 3;
    }
    saveState();
    std::printf("ready: %d adapter(s)\n", int(load.adapters.size()));
    // stdout is flushed at once so the ready line appears even when stdout is a buffered pipe.
    std::fflush(stdout);
    const int status = app.exec();
    // A final write after the loop records the state the adapters hold at exit.
    saveState();
    return status;
}
