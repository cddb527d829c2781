// The setup wizard's entry: log, settings, single instance, skin, then the main window.
// `Setup --demo [SCENARIO.json]` runs it against a simulated adapter inside this process.
#include "app/demoadapter.h"
#include "app/startup.h"
#include "pages/uframesteps.h"
#include "platform/executable.h"
#include "platform/networkinfo.h"
#include "platform/terminationsignals.h"
#include "protocol/dispatch/modalrun.h"
#include "protocol/udpnetwork.h"
#include "settings/udebug.h"
#include "settings/uglobalvar.h"
#include "skin/uformres.h"
#include "wizard/uformmain.h"
#include "wizard/uformudpconsole.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

struct CommandLine {
    bool demo = false;
    QString scenario;
};

CommandLine readCommandLine(const QStringList& arguments) {
    CommandLine line;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--demo")) {
            line.demo = true;
            if (i + 1 < arguments.size() && !arguments[i + 1].startsWith(QLatin1Char('-')))
                line.scenario = arguments[++i];
        }
    }
    return line;
}

// ---- Start-up measurement hooks (bench/startup/run.sh), off unless their variable is 1 --------

bool benchFlag(const char* name) {
    return qEnvironmentVariableIntValue(name) == 1;
}

double nowMs(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// From the launcher's exec when it passes SETUP_BENCH_T0 (seconds since the epoch), else from the
// kernel's start time of this process, which is only as fine as a clock tick.
double msSinceProcessStart() {
    bool given = false;
    const double t0 = qEnvironmentVariable("SETUP_BENCH_T0").toDouble(&given);
    if (given)
        return nowMs(CLOCK_REALTIME) - t0 * 1e3;
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    const double startTicks = fields.value(19).toDouble(); // field 22 of the whole line
    return nowMs(CLOCK_BOOTTIME) - startTicks * 1e3 / double(sysconf(_SC_CLK_TCK));
}

long peakRssKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Reports the first frame once every widget of it has painted and the frame went to the screen:
// the first paint of any widget of the window starts a synchronous paint-and-flush, and the
// zero timer runs after it.
class FirstFrameProbe : public QObject {
public:
    FirstFrameProbe(QWidget& window, std::function<void()> then)
        : QObject(&window), window_(window), then_(std::move(then)) {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == &window_) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                std::fprintf(stderr, "first-frame %.2f peak-rss-kb %ld cpu-ms %.2f\n", msSinceProcessStart(),
                             peakRssKb(), nowMs(CLOCK_PROCESS_CPUTIME_ID));
                std::fflush(stderr);
                then_();
            });
        }
        return false;
    }

private:
    QWidget& window_;
    std::function<void()> then_;
};

// Next on the last instruction step, as a user would press it, while a 10 ms timer notes how
// late it fires: the longest gap is the longest the event loop stalled during the login, up to
// and including the next page's first paint.
class LoginStallProbe : public QObject {
public:
    LoginStallProbe(TFormMain& window, std::function<void()> then)
        : QObject(&window), window_(window), then_(std::move(then)) {
        tick_.setInterval(10);
        tick_.setTimerType(Qt::PreciseTimer);
        connect(&tick_, &QTimer::timeout, this, &LoginStallProbe::NoteTick);
    }

    void Run() {
        window_.EnsureAllPages();
        window_.ShowPage(window_.FrameInstruction1, PageDirection::Forward);
        window_.FrameInstruction1->SetStep(window_.FrameInstruction1->StepCount());
        QCoreApplication::processEvents(); // step 5 on screen before Next is pressed
        clock_.start();
        tick_.start();
        window_.BtnNextClick(); // the progress dialog's own loop runs until the login ends
        loginNs_ = clock_.nsecsElapsed();
        QTimer::singleShot(kSettleMs, this, &LoginStallProbe::Report);
    }

private:
    static constexpr int kSettleMs = 200;

    void NoteTick() {
        const qint64 now = clock_.nsecsElapsed();
        if (now - lastTickNs_ > longestGapNs_) {
            longestGapNs_ = now - lastTickNs_;
            longestGapEndNs_ = now;
        }
        lastTickNs_ = now;
    }

    void Report() {
        tick_.stop();
        std::fprintf(stderr, "login %.2f ms longest-gap %.2f ms ending-at %.2f ms page %s\n",
                     double(loginNs_) / 1e6, double(longestGapNs_) / 1e6, double(longestGapEndNs_) / 1e6,
                     window_.CurrentPage ? qPrintable(window_.CurrentPage->ClassName()) : "none");
        std::fflush(stderr);
        then_();
    }

    TFormMain& window_;
    std::function<void()> then_;
    QTimer tick_;
    QElapsedTimer clock_;
    qint64 loginNs_ = 0;
    qint64 lastTickNs_ = 0;
    qint64 longestGapNs_ = 0;
    qint64 longestGapEndNs_ = 0;
};

void quitWhenAsked() {
    if (benchFlag("SETUP_BENCH_QUIT"))
        QCoreApplication::quit();
}

void installBenchHooks(TFormMain& window) {
    if (!benchFlag("SETUP_BENCH_FIRST_FRAME"))
        return;
    new FirstFrameProbe(window, [&window] {
        if (benchFlag("SETUP_BENCH_LOGIN"))
            (new LoginStallProbe(window, quitWhenAsked))->Run();
        else
            quitWhenAsked();
    });
}

} // namespace

int main(int argc, char** argv) {
    DebugLog log(platform::executablePath());
    DebugLog::SetInstance(&log);

    QApplication app(argc, argv);
    // SIGINT/SIGTERM end the event loop normally, so everything is torn down in order. One that
    // arrives while the window is being created (a nested loop reads the credential store) is
    // remembered, since quitting before the loop runs does nothing.
    bool stopRequested = false;
    platform::OnTerminationSignal(&app, [&stopRequested](int) {
        stopRequested = true;
        QCoreApplication::quit();
    });
    const CommandLine commandLine = readCommandLine(app.arguments());
    const auto program = StartProgram();
    if (!program)
        return 0;
    QApplication::setApplicationDisplayName(AppSettings.AppTitle);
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

    EventLoopRunner progressWait;
    TFormMain window(WizardServices{clock, demo ? demo->Network() : udpNetwork,
                                    demo ? demo->NetworkInfo() : systemCards, progressWait, desktop},
                     nullptr, TFormMain::PageCreation::WelcomeFirst);
    if (AppSettings.Debug)
        window.Console()->show();
    installBenchHooks(window);
    window.show();
    return stopRequested ? 0 : app.exec();
}
