/*
 * Drives the wizard through a list of steps, each a readiness test and an action. A 20 ms poll
 * checks the current step's test, and once it passes the action runs 100 ms later, after which
 * waiting for the next step begins. One StallMeter runs across the whole walk, and the time each
 * action began is recorded so the longest gap can be put down to a step. The last step prints the
 * report and calls the continuation. A step not ready within 30 s, or whose action fails, prints
 * where the run stopped and exits with status 1.
 */
#include "benchpath2.h"

#include "bench.h"
#include "pages/uframeconnectmethod.h"
#include "pages/uframelicense.h"
#include "pages/uframelinkstatus.h"
#include "pages/uframesteps.h"
#include "pages/uframewelcome.h"
#include "pages/uframewnlist.h"
#include "shell/uformmain.h"
#include "skin/uformres.h"
#include "skin/utrifacebtn.h"
#include "wizard/skinning.h"
#include "wizard/uformselsecurity.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTableWidget>

#include <cstdio>

namespace {

// What the demo's home scenario offers.
const QString kNetwork = QStringLiteral("HomeNet");
const QString kPassphrase = QStringLiteral("correct horse");

constexpr int kPollMs = 20;
// A page gets this long on screen (painted) before its button is pressed.
constexpr int kLookMs = 100;
// The survey takes 5 s; the configuration run is timed inside its own step.
constexpr int kStepLimitMs = 30000;

// The run polls `ready` until it is true and then calls `act` once.
struct Step {
    QString name;
    std::function<bool()> ready;
    std::function<bool()> act; // false: the wizard is not as a user would find it
};

// Created with new and parented to the window, so the window's destruction frees it along with its
// timers and meter.
class Path2Run : public QObject {
public:
    Path2Run(TFormMain& window, std::function<void()> then)
        : QObject(&window), window_(window), then_(std::move(then)), stalls_(this) {
        // The poll is only started by StartWaiting, so nothing runs until Run is called.
        poll_.setInterval(kPollMs);
        connect(&poll_, &QTimer::timeout, this, &Path2Run::Poll);
    }

    // Steps calls EnsureAllPages before the meter starts, so building the pages is not counted in
    // any gap.
    void Run() {
        steps_ = Steps();
        stalls_.Start();
        StartWaiting();
    }

private:
    TTrifaceBtn* Button(MainButton id) const { return window_.Button(id); }
    bool Showing(const QObject* page) const { return window_.CurrentPage() == page; }
    TFrameWNList& Survey() const { return *qobject_cast<TFrameWNList*>(window_.FrameWNList1); }

    // A button a user could not press counts as a failed action, not a click.
    static bool Press(QAbstractButton* button) {
        if (!button->isVisible() || !button->isEnabled())
            return false;
        button->click(); // a modal run inside returns when it ends
        return true;
    }

    // The lambdas hold `w` and `this` by reference; both live as long as the run, which is a child
    // of the window.
    QList<Step> Steps() {
        TFormMain& w = window_;
        w.EnsureAllPages();
        QList<Step> steps;
        steps << Step{"welcome", [&w] { return w.CurrentPage() == w.FrameWelcome1; },
                      [&w] { return Press(w.FrameWelcome1->BtnStart); }};
        // The box is clicked only when unchecked, because a click toggles it and would otherwise
        // clear an accepted licence.
        steps << Step{"licence", [&w] { return w.CurrentPage() == w.FrameLicense1; },
                      [&w] {
                          if (!w.FrameLicense1->ChkAccept->isChecked())
                              w.FrameLicense1->ChkAccept->click();
                          return true;
                      }};
        // A separate step, so the checked box also gets its moment on screen before Next is
        // pressed.
        steps << Step{"licence-next", [this] { return Showing(window_.FrameLicense1); },
                      [this] { return Press(Button(MainButton::BtnNext)); }};
        // One step per instruction step, so a StepCount of 5 gives instruction-1 to instruction-5.
        // Each waits until the page's Step matches, so a press is only made after the previous one
        // has advanced the page.
        for (int step = 1; step <= w.FrameInstruction1->StepCount(); ++step) {
            // The last press logs in, behind the progress dialog.
            steps << Step{QStringLiteral("instruction-%1").arg(step),
                          [&w, step] {
                              return w.CurrentPage() == w.FrameInstruction1 &&
                                     w.FrameInstruction1->Step == step;
                          },
                          [this] { return Press(Button(MainButton::BtnNext)); }};
        }
        steps << Step{"new-password", [this] { return Showing(window_.FrameNewPw1); },
                      [this] { return Press(Button(MainButton::BtnNext)); }};
        steps << Step{"connect-method", [this] { return Showing(window_.FrameConnectMethod1); },
                      [this] { return Press(Button(MainButton::BtnSkip)); }};
        steps << Step{"survey",
                      [this] {
                          // Ready needs both Refresh enabled again and at least one row listed.
                          return Showing(window_.FrameWNList1) && Survey().BtnRefresh->isEnabled() &&
                                 Survey().LvSite->rowCount() > 0;
                      },
                      [this] { return SelectNetwork(); }};
        // The hook is set just before the press, so the security dialog that Connect opens is
        // answered by AnswerSecurityDialog.
        steps << Step{"connect", [this] { return Survey().BtnConnect->isEnabled(); },
                      [this] {
                          Survey().RunSecurityDialog = AnswerSecurityDialog;
                          return Press(Survey().BtnConnect);
                      }};
        steps << Step{"link-up",
                      [this] {
                          return Showing(window_.FrameLinkStatus1) && window_.FrameLinkStatus1->LinkUp() &&
                                 Button(MainButton::BtnNext)->isVisible();
                      },
                      [this] {
                          // Being the last step, its action's success makes Act's count reach the
                          // end, so polling stops here.
                          Report();
                          return true;
                      }};
        return steps;
    }

    // The strongest row of the network, as the list shows it first.
    bool SelectNetwork() {
        QTableWidget* list = Survey().LvSite;
        for (int row = 0; row < list->rowCount(); ++row) {
            // The first row whose first column matches is selected. If none matches, the step
            // fails with "could not act".
            if (list->item(row, 0) && list->item(row, 0)->text() == kNetwork) {
                list->selectRow(row);
                return true;
            }
        }
        return false;
    }

    // The real dialog over the main window; once it has been on screen a moment, the passphrase
    // goes into its field and its Connect is pressed.
    static int AnswerSecurityDialog(TFormSelSecurity& dialog) {
        // The timer is parented to the dialog and fires inside the loop that ShowOver runs, so the
        // answer arrives while the dialog is shown.
        QTimer::singleShot(kLookMs, &dialog, [&dialog] {
            dialog.EdtPSKKey->setFocus(Qt::OtherFocusReason);
            dialog.EdtPSKKey->setText(kPassphrase);
            dialog.BtnConnect->click();
        });
        return dialog.ShowOver();
    }

    void StartWaiting() {
        waited_.start();
        poll_.start();
    }

    // waited_ restarts for every step, so the 30 s limit applies to each step on its own.
    void Poll() {
        const Step& step = steps_[next_];
        if (!step.ready()) {
            if (waited_.elapsed() > kStepLimitMs)
                Fail(QStringLiteral("never ready"));
            return;
        }
        poll_.stop();
        // A timer rather than acting at once gives the ready page kLookMs to be painted first.
        QTimer::singleShot(kLookMs, this, &Path2Run::Act);
    }

    void Act() {
        const Step& step = steps_[next_];
        // The begin time is noted before the action, since the action may block in a modal loop
        // for a long time.
        begun_ << Begun{step.name, stalls_.ElapsedMs()};
        if (!step.act()) {
            Fail(QStringLiteral("could not act"));
            return;
        }
        // After the last step nothing restarts the poll.
        if (++next_ < steps_.size())
            StartWaiting();
    }

    // The step whose press (or wait after it) the longest gap ended in.
    QString StepAt(double ms) const {
        // For steps that began at 120 and 300 ms, a gap ending at 250 ms names the first step, and
        // one ending before 120 ms names "start".
        QString name = QStringLiteral("start");
        for (const Begun& step : begun_)
            if (step.ms <= ms)
                name = step.name;
        return name;
    }

    void Report() {
        stalls_.Stop();
        std::fprintf(stderr, "path2 %.2f peak-rss-kb %ld longest-gap-ms %.2f ending-at-ms %.2f in %s\n",
                     stalls_.ElapsedMs(), PeakRssKb(), stalls_.LongestGapMs(), stalls_.LongestGapEndMs(),
                     qPrintable(StepAt(stalls_.LongestGapEndMs())));
        QStringList begun;
        for (const Begun& step : std::as_const(begun_))
            begun << QStringLiteral("%1 %2").arg(step.name).arg(step.ms, 0, 'f', 0);
        std::fprintf(stderr, "path2-steps-began-ms %s\n", qPrintable(begun.join(QLatin1Char(' '))));
        ReportDecodedPictures();
        std::fflush(stderr);
        then_();
    }

    // Which skin pictures the run made the store decode (kept for the rest of the run), each with
    // its size in KiB.
    void ReportDecodedPictures() const {
        const TFormRes& store = *SkinStoreOf(&window_);
        QStringList pictures;
        qsizetype bytes = 0;
        // Only decoded pictures are listed. Each size is truncated to KiB, so 3000 bytes shows as
        // 2.
        for (int index = 0; index < TFormRes::Count; ++index) {
            if (!store.IsDecoded(index))
                continue;
            const qsizetype size = store.Picture(index).sizeInBytes();
            pictures << QStringLiteral("%1:%2").arg(TFormRes::Name(index)).arg(size / 1024);
            bytes += size;
        }
        std::fprintf(stderr, "path2-decoded-pictures %lld kb %lld %s\n",
                     static_cast<long long>(pictures.size()), static_cast<long long>(bytes / 1024),
                     qPrintable(pictures.join(QLatin1Char(' '))));
    }

    // exit(1) ends the event loop with status 1, and the continuation is never called.
    void Fail(const QString& why) {
        poll_.stop();
        // next_ still indexes the step that was being waited on or acted on.
        std::fprintf(stderr, "path2 failed at step %s (%s) on page %s\n", qPrintable(steps_[next_].name),
                     qPrintable(why),
                     window_.CurrentPage() ? qPrintable(window_.CurrentPage()->ClassName()) : "none");
        std::fflush(stderr);
        QCoreApplication::exit(1);
    }

    TFormMain& window_;
    std::function<void()> then_;
    StallMeter stalls_;
    QTimer poll_;
    QElapsedTimer waited_;
    QList<Step> steps_;
    qsizetype next_ = 0;
    struct Begun {
        QString name;
        double ms;
    };
    QList<Begun> begun_;
};

} // namespace

void RunPath2(TFormMain& window, std::function<void()> then) {
    (new Path2Run(window, std::move(then)))->Run();
}
