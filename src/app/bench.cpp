#include "app/bench.h"

#include "app/benchpath2.h"
#include "pages/uframesteps.h"
#include "wizard/uformmain.h"

#include <QApplication>
#include <QFile>

#include <cstdio>
#include <ctime>
#include <functional>
#include <unistd.h>

namespace {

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
                             PeakRssKb(), nowMs(CLOCK_PROCESS_CPUTIME_ID));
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

// Next on the last instruction step, as a user would press it, while the stall meter runs from
// the press to a while after the next page is shown, its first paint included.
class LoginStallProbe : public QObject {
public:
    LoginStallProbe(TFormMain& window, std::function<void()> then)
        : QObject(&window), window_(window), then_(std::move(then)), stalls_(this) {}

    void Run() {
        window_.ShowPage(window_.FrameInstruction1, PageDirection::Forward);
        window_.FrameInstruction1->SetStep(window_.FrameInstruction1->StepCount());
        QCoreApplication::processEvents(); // step 5 on screen before Next is pressed
        stalls_.Start();
        window_.BtnNextClick(); // the progress dialog's own loop runs until the login ends
        loginMs_ = stalls_.ElapsedMs();
        QTimer::singleShot(kSettleMs, this, &LoginStallProbe::Report);
    }

private:
    static constexpr int kSettleMs = 200;

    void Report() {
        stalls_.Stop();
        std::fprintf(stderr, "login %.2f ms longest-gap %.2f ms ending-at %.2f ms page %s\n", loginMs_,
                     stalls_.LongestGapMs(), stalls_.LongestGapEndMs(),
                     window_.CurrentPage ? qPrintable(window_.CurrentPage->ClassName()) : "none");
        std::fflush(stderr);
        then_();
    }

    TFormMain& window_;
    std::function<void()> then_;
    StallMeter stalls_;
    double loginMs_ = 0;
};

void quitWhenAsked() {
    if (BenchFlag("SETUP_BENCH_QUIT"))
        QCoreApplication::quit();
}

} // namespace

bool BenchFlag(const char* name) {
    return qEnvironmentVariableIntValue(name) == 1;
}

long PeakRssKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

StallMeter::StallMeter(QObject* parent) : QObject(parent) {
    tick_.setInterval(10);
    tick_.setTimerType(Qt::PreciseTimer);
    connect(&tick_, &QTimer::timeout, this, &StallMeter::NoteTick);
}

void StallMeter::Start() {
    clock_.start();
    lastTickNs_ = 0;
    longestGapNs_ = 0;
    longestGapEndNs_ = 0;
    tick_.start();
}

void StallMeter::NoteTick() {
    const qint64 now = clock_.nsecsElapsed();
    if (now - lastTickNs_ > longestGapNs_) {
        longestGapNs_ = now - lastTickNs_;
        longestGapEndNs_ = now;
    }
    lastTickNs_ = now;
}

void InstallBenchHooks(TFormMain& window) {
    const bool path2 = BenchFlag("SETUP_BENCH_PATH2");
    if (!BenchFlag("SETUP_BENCH_FIRST_FRAME") && !path2)
        return;
    new FirstFrameProbe(window, [&window, path2] {
        if (path2)
            RunPath2(window, quitWhenAsked);
        else if (BenchFlag("SETUP_BENCH_LOGIN"))
            (new LoginStallProbe(window, quitWhenAsked))->Run();
        else
            quitWhenAsked();
    });
}
