#include "bench.h"

#include "benchpath2.h"
#include "pages/uframesteps.h"
#include "shell/uformmain.h"

#include <QApplication>

#include <cstdio>
#include <functional>

namespace {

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
                ReportFirstFrame();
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
        window_.Request(Transition::Start);
        window_.Request(Transition::Next);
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
                     window_.CurrentPage() ? qPrintable(window_.CurrentPage()->ClassName()) : "none");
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
