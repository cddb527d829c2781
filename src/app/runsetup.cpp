#include "app/runsetup.h"

#include "app/demoadapter.h"
#include "app/startup.h"
#include "platform/executable.h"
#include "platform/networkinfo.h"
#include "platform/terminationsignals.h"
#include "protocol/udpnetwork.h"
#include "settings/appsettings.h"
#include "settings/runvalues.h"
#include "settings/udebug.h"
#include "shell/uformmain.h"
#include "skin/uformres.h"
#include "wizard/uformudpconsole.h"

#include <QApplication>

#include <cstdio>

namespace {

struct CommandLine {
    bool demo = false;
    QString scenario;
    QString language; // --language <identifier or code>
};

CommandLine readCommandLine(const QStringList& arguments) {
    CommandLine line;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--demo")) {
            line.demo = true;
            if (i + 1 < arguments.size() && !arguments[i + 1].startsWith(QLatin1Char('-')))
                line.scenario = arguments[++i];
        } else if (arguments[i] == QLatin1String("--language") && i + 1 < arguments.size()) {
            line.language = arguments[++i];
        } else if (arguments[i].startsWith(QLatin1String("--language="))) {
            line.language = arguments[i].section(QLatin1Char('='), 1);
        }
    }
    return line;
}

// A later start asked for the wizard: it comes back from the task bar and takes the focus (a
// window manager that prevents focus stealing may only mark it as asking for attention).
void BringToFront(QWidget& window) {
    LogPrint("shown at the request of another start");
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace

int RunSetup(int argc, char** argv, const SetupHooks& hooks) {
    DebugLog log(platform::executablePath());
    DebugLog::SetInstance(&log);

    QApplication app(argc, argv);
    // The menu entry's name: Wayland compositors find the icon and the name by it.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.marlocorvane.AdapterSetup"));
    // SIGINT/SIGTERM end the event loop normally, so everything is torn down in order. One that
    // arrives while the window is being created (a nested loop reads the credential store) is
    // remembered, since quitting before the loop runs does nothing.
    bool stopRequested = false;
    platform::OnTerminationSignal(&app, [&stopRequested](int) {
        stopRequested = true;
        QCoreApplication::exit(0); // unlike quit(), closes no window: nothing asks whether to exit
    });
    const CommandLine commandLine = readCommandLine(app.arguments());
    const auto program = StartProgram(commandLine.language);
    if (!program)
        return 0;
    // No application display name: Qt would add it to every window's title ("Setup Message —
    // Setup"); each window names itself.
    // Pictures are decoded when first shown, so the store costs start-up next to nothing.
    TFormRes formRes;

    QtClock clock;
    UdpNetwork udpNetwork;
    platform::SystemNetworkInfo systemCards;
    std::unique_ptr<DemoAdapter> demo;
    if (commandLine.demo) {
        QString error;
        demo = DemoAdapter::Create(clock, commandLine.scenario, &error);
        if (!demo) {
            std::fprintf(stderr, "Setup: %s\n", qPrintable(error));
            return 2;
        }
        LogPrint("demo mode: simulated adapter in process");
    }
    DesktopServices desktop = DesktopServices::System();
    if (demo)
        desktop.flushArp = [] {}; // nothing of the real network is touched in the demo

    TRunValues run;
    TFormMain window(WizardServices{run, clock, demo ? demo->Network() : udpNetwork,
                                    demo ? demo->NetworkInfo() : systemCards, desktop, nullptr, &formRes},
                     nullptr, TFormMain::PageCreation::WelcomeFirst);
    if (AppSettings.Debug)
        window.Console()->show();
    QObject::connect(program->showRequests.get(), &platform::ShowRequests::showRequested, &window,
                     [&window] { BringToFront(window); });
    if (hooks.beforeShow)
        hooks.beforeShow(window);
    window.show();
    return stopRequested ? 0 : app.exec();
}
