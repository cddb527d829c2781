/*
 * Drives the progress window from a configuration session on a manual clock, checks the protocol
 * console's cipher buttons and debug log, and checks the pictures the dialog review writes.
 * ProgressWindowTest builds a session over scripted operations, hangs the progress window on it
 * and runs the session to its end in virtual time, sampling what the window shows at chosen
 * half-seconds. ScriptedOperations lets each test decide, through onLogin and onRequest, when the
 * session's task ends, usually by scheduling EndTask on the same clock. ConsoleTest wires a
 * dispatcher's console hook to the console window, and its tear-down switches Debug back off.
 */
#include "dialogreview.h"
#include "manualclock.h"
#include "protocol/dispatch/uformudp.h"
#include "protocol/memorynetwork.h"
#include "settings/appsettings.h"
#include "testdoubles.h"
#include "virtualtime.h"
#include "wizard/skinning.h"
#include "wizard/uformprogress.h"
#include "wizard/uformudpconsole.h"
#include "wizard_fixture.h"

#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The adapter side of a progress run: a login that the test ends when it likes, and the other
// requests likewise.
class ScriptedOperations final : public ProgressOperations {
public:
    // Counts the logins so a test can check that a run sent just one; the bool argument is
    // ignored.
    void StartLogin(bool) override {
        ++logins;
        if (onLogin)
            onLogin();
    }
    void StartReboot() override { Request(); }
    void StartWirelessSet() override { Request(); }
    void StartDiscover() override { Request(); }
    void StartLinkStatus() override { Request(); }
    WPSState CurrentWPSState() const override { return WPSState::Waiting; }

    int logins = 0;
    // Called from StartLogin; a test schedules the login's answer here, typically an EndTask after
    // a delay on the test's clock.
    std::function<void()> onLogin;
    // Shared by reboot, wireless set, discover and link status, so one hook answers all four.
    std::function<void()> onRequest;

private:
    void Request() {
        if (onRequest)
            onRequest();
    }
};

class ProgressWindowTest : public WizardFixture {
protected:
    // What the window shows halfway between two ticks.
    struct Seen {
        // The session's tick count when the sample was taken.
        int step;
        bool visible;
        QString stepPicture;
        // Pixel width of the meter picture, which the tests expect never to shrink.
        int meterWidth;
    };
    // The chain from `first` to its end in virtual time; the window only watches it.
    std::optional<TaskResult> runChain(SessionStep first) {
        std::optional<TaskResult> result;
        // The lambda holds a reference to the local result, so the connection is dropped before
        // the function returns; a later Finished would otherwise write into a variable that no
        // longer exists.
        const auto ended =
            QObject::connect(&chain, &TConfigSession::Finished, [&result](TaskResult r) { result = r; });
        chain.Start(first);
        // Fires the clock's next pending timer each turn and stops once Finished has set the
        // result or nothing is left to fire, in which case nullopt comes back. Timers due after
        // the result stay unfired.
        while (!result && clock.advanceToNext()) {
        }
        QObject::disconnect(ended);
        return result;
    }
    void watchAt(qint64 ms) {
        // Samples at absolute virtual time ms, with the progress window as the timer's context
        // object.
        clock.singleShot(int(ms), &progress, [this] {
            seen.push_back({chain.Ticks(), progress.isVisible(), progress.ImgStep->PictureName(),
                            progress.ImgMeter->width()});
        });
    }

    ManualClock clock;
    ScriptedOperations operations;
    // Declared after clock and operations and before progress: members are built in declaration
    // order, so the session gets references to built objects and the window a built session. It
    // writes to the fixture's run.
    TConfigSession chain{clock, operations, run};
    QWidget mainWindow{nullptr, Qt::FramelessWindowHint};
    // skinned gives mainWindow the fixture's picture store, from which the progress window made
    // over it takes its pictures.
    TFormProgress progress{chain, skinned(&mainWindow)};
    std::vector<Seen> seen;
};

TEST_F(ProgressWindowTest, AnimatesWithTheTicksUntilTheLoginAnswers) {
    // A shown main window of known geometry, so the centring check below has numbers to work with.
    mainWindow.setGeometry(101, 51, 751, 565);
    mainWindow.show();
    // The login goes out on the first tick; its answer arrives 12.2 s later.
    operations.onLogin = [this] {
        // EndTask fires 12.2 s after StartLogin; the samples due after it are never taken, which
        // leaves the 13 that the assertion below counts.
        clock.singleShot(12200, &chain, [this] { chain.EndTask(TaskResult::Success); });
    };
    // Fifteen samples, each half a second past a whole second, so halfway between ticks; only
    // those before the answer run.
    for (int tick = 0; tick <= 14; ++tick)
        watchAt(tick * 1000 + 500);

    EXPECT_EQ(runChain(SessionStep::Login), TaskResult::Success);

    ASSERT_EQ(seen.size(), 13u) << "the window was up from the start to the 13th tick";
    int widthBefore = 0;
    for (const Seen& s : seen) {
        SCOPED_TRACE(s.step);
        EXPECT_TRUE(s.visible);
        // Pictures cycle through eight with the tick count: tick 9 shows ImgStep2, since 9 % 8 + 1
        // = 2.
        EXPECT_EQ(s.stepPicture, QStringLiteral("ImgStep%1").arg(s.step % 8 + 1));
        EXPECT_GE(s.meterWidth, widthBefore) << "the meter never moves back";
        EXPECT_LT(s.meterWidth, 130) << "nor is it full while the login goes unanswered";
        widthBefore = s.meterWidth;
    }
    // The last sample falls at tick 12: 12 % 8 + 1 = 5.
    EXPECT_EQ(seen.back().stepPicture, QStringLiteral("ImgStep5")); // step 12
    EXPECT_EQ(progress.ImgTitle->PictureName(), QStringLiteral("ImgProgTitle1"));
    EXPECT_TRUE(progress.ImgTitle->isVisibleTo(&progress));
    // Centred over mainWindow: a progress window 300 wide over the 751-wide main window would sit
    // at x = 101 + (751 - 300) / 2 = 326.
    EXPECT_EQ(progress.pos(), QPoint(101 + (751 - progress.width()) / 2, 51 + (565 - progress.height()) / 2));
    // Ending the task hides the window.
    EXPECT_FALSE(progress.isVisible()) << "hidden once the run ended";
    EXPECT_EQ(operations.logins, 1);
}

TEST_F(ProgressWindowTest, CannotBeClosedWhileTheTaskRuns) {
    operations.onLogin = [this] {
        clock.singleShot(5000, &chain, [this] { chain.EndTask(TaskResult::Refused); });
    };
    // At 2.5 s, before the refusal that comes 5 s after the login, all three ways of closing are
    // tried.
    clock.singleShot(2500, &progress, [this] {
        QTest::keyClick(&progress, Qt::Key_F4, Qt::AltModifier);
        QTest::keyClick(&progress, Qt::Key_Escape);
        progress.close();
    });
    // One sample a second after the close attempts, while the task still runs.
    watchAt(3500);

    EXPECT_EQ(runChain(SessionStep::Login), TaskResult::Refused);

    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].visible) << "Alt+F4, Esc and close requests are swallowed";
    // Only the task's end hides it.
    EXPECT_FALSE(progress.isVisible());
}

TEST_F(ProgressWindowTest, TaskWithoutTitleKeepsTheLastTitle) {
    progress.ChooseTitle(SessionStep::Discover);
    progress.ChooseTitle(SessionStep::LinkStatus);
    // LinkStatus has no title of its own (TitleFor gives an empty string), so the picture chosen
    // for Discover remains.
    EXPECT_EQ(progress.ImgTitle->PictureName(), QStringLiteral("ImgProgAPTitle1"));
    // The window is its background picture plus a strip of kTimeLeftStrip pixels below it for the
    // time-left label.
    EXPECT_EQ(progress.size(),
              skin.Picture("ImgBgProgress").size() + QSize(0, TFormProgress::kTimeLeftStrip));
}

// A configuration run whose requests are answered at once: under the picture, the time left
// counts down from the run's expected 44 s in five-second steps, and a screen reader finds it.
TEST_F(ProgressWindowTest, TimeLeftCountsDownUnderThePicture) {
    // Every request, and via the next line the login too, is answered 200 ms after it goes out, so
    // each of the run's steps ends soon after it starts.
    operations.onRequest = [this] {
        clock.singleShot(200, &chain, [this] { chain.EndTask(TaskResult::Success); });
    };
    operations.onLogin = operations.onRequest;
    QStringList shown;
    for (int tick = 0; tick <= 50; ++tick)
        clock.singleShot(tick * 1000 + 500, &progress, [this, &shown] {
            // Samples once each virtual second at the half-second and keeps a text only while the
            // window is up and only when it differs from the last one kept, so each stage of the
            // countdown appears once.
            if (progress.isVisible() && (shown.isEmpty() || shown.last() != progress.LbTimeLeft->text()))
                shown << progress.LbTimeLeft->text();
        });

    EXPECT_EQ(runChain(SessionStep::Configure), TaskResult::Success);

    // Expected sequence: 45, then 40 down to 10 in steps of five, then the under-ten wording, nine
    // texts in all.
    QStringList countdown{QStringLiteral("About 45 seconds left")};
    for (int seconds = 40; seconds >= 10; seconds -= 5)
        countdown << QStringLiteral("About %1 seconds left").arg(seconds);
    countdown << QStringLiteral("Less than 10 seconds left");
    EXPECT_EQ(shown, countdown);
    EXPECT_EQ(progress.LbTimeLeft->accessibleName(), QStringLiteral("Time left"));
    // The label's top edge, in window coordinates, is no more than two pixels above the background
    // picture's bottom edge.
    EXPECT_GE(progress.LbTimeLeft->mapTo(&progress, QPoint(0, 0)).y(), progress.ImgBG->height() - 2)
        << "below the picture, clear of the meter";
}

TEST_F(ProgressWindowTest, TimeLeftInWords) {
    const struct {
        int seconds;
        const char* words;
    } cases[] = {{0, "Less than 10 seconds left"}, {10, "About 10 seconds left"},
                 {55, "About 55 seconds left"},    {60, "About 1 minute left"},
                 {90, "About 90 seconds left"},    {180, "About 3 minutes left"}};
    // Whole minutes from 60 up read in minutes, while 90 s stays in seconds; 0 falls under the
    // under-ten wording.
    for (const auto& c : cases)
        EXPECT_EQ(TFormProgress::TimeLeftText(c.seconds), QString::fromLatin1(c.words)) << c.seconds;
}

TEST_F(ProgressWindowTest, TitlesByTask) {
    EXPECT_EQ(TFormProgress::TitleFor(SessionStep::Login), QStringLiteral("ImgProgTitle1"));
    EXPECT_EQ(TFormProgress::TitleFor(SessionStep::WaitForWPS), QStringLiteral("ImgProgTitle2"));
    EXPECT_EQ(TFormProgress::TitleFor(SessionStep::Discover), QStringLiteral("ImgProgAPTitle1"));
    // Empty: this step has no title picture, the case TaskWithoutTitleKeepsTheLastTitle relies on.
    EXPECT_EQ(TFormProgress::TitleFor(SessionStep::LinkStatus), QString());
}

// After 12 ticks: picture 5 and a meter of 13 pixels.
TEST_F(ProgressWindowTest, AnimationOfTheTwelfthTick) {
    // Step, tick count 12 and fraction 0.1: the tick picks the picture (12 % 8 + 1 = 5) and the
    // fraction the meter width.
    progress.ShowAnimation(SessionProgress{SessionStep::WaitForRestart, 12, 0.1});
    EXPECT_EQ(progress.ImgStep->PictureName(), QStringLiteral("ImgStep5"));
    // 13 pixels is a tenth of the 130 that the first test's meter must stay under.
    EXPECT_EQ(progress.ImgMeter->width(), 13);
}

// ---- Console ---------------------------------------------------------------------------------

class ConsoleTest : public WizardFixture {
protected:
    void SetUp() override {
        WizardFixture::SetUp();
        DispatcherHooks hooks;
        // Every line the dispatcher sends to its console hook is appended to this test's console.
        hooks.consoleLine = [this](const QString& line) { console.AppendLine(line); };
        hooks.flushArp = NoArpFlush;
        // Built after the fixture's SetUp has put the INI file in place; it uses the fixture's run
        // and this test's clock, memory network, card info and vault.
        dispatcher = std::make_unique<TFormUDP>(run, clock, network, info, vault, hooks);
        console.SetDispatcher(dispatcher.get());
    }
    void TearDown() override {
        // Debug is a process-wide setting; switching it off here keeps one test's logging setting
        // from reaching the next.
        WritableAppSettings().Debug = false;
        WizardFixture::TearDown();
    }

    ManualClock clock;
    // Declared after clock, which it is built with.
    MemoryNetwork network{clock};
    OneCardNetworkInfo info;
    MemoryVault vault;
    TFormUDPConsole console;
    std::unique_ptr<TFormUDP> dispatcher;
};

TEST_F(ConsoleTest, CipherButtonsRoundTrip) {
    console.show();
    // Types into the two input fields; the encipher button writes its result into Edit3.
    QTest::keyClicks(console.Edit1, QStringLiteral("abc"));
    QTest::keyClicks(console.Edit2, QStringLiteral("xyz"));
    QTest::mouseClick(console.BtnEncry, Qt::LeftButton);
    const QString hex = console.Edit3->text();
    // Three bytes of output for three characters of input, each as two upper-case hex digits
    // followed by a space.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^([0-9A-F]{2} ){3}$")).match(hex).hasMatch())
        << hex.toStdString();
    // Not just the plain input written as hex.
    EXPECT_NE(hex, QStringLiteral("78 79 7A ")) << "enciphered, not the plain bytes";
    QTest::mouseClick(console.BtnDecry, Qt::LeftButton);
    EXPECT_EQ(console.Edit3->text(), QStringLiteral("xyz"));
    // A second decipher has nothing left to work on and shows <NULL>.
    QTest::mouseClick(console.BtnDecry, Qt::LeftButton);
    EXPECT_EQ(console.Edit3->text(), QStringLiteral("<NULL>"))
        << "the buffer went with the first decipherment";
    EXPECT_TRUE(console.Edit3->isReadOnly());
}

TEST_F(ConsoleTest, ProtocolLinesReachTheConsoleOnlyInDebug) {
    // With Debug off the first line is dropped; only the line logged after Debug is switched on
    // appears, as the whole text of RichEdit1.
    WritableAppSettings().Debug = false;
    dispatcher->LogLine(QStringLiteral("quiet line"));
    WritableAppSettings().Debug = true;
    dispatcher->LogLine(QStringLiteral("TFormUDP::WndProc TASK_PROG_LOGIN"));
    EXPECT_EQ(console.RichEdit1->toPlainText(), QStringLiteral("TFormUDP::WndProc TASK_PROG_LOGIN"));
    EXPECT_TRUE(console.RichEdit1->isReadOnly());
}

// ---- Review pictures -------------------------------------------------------------------------

TEST_F(WizardFixture, ReviewRendersEveryDialogAtItsSize) {
    QTemporaryDir out;
    // Renders into a temporary folder with the fixture's store and gets back the full paths that
    // were written.
    const QStringList written = RenderDialogsForReview(out.path(), skin);
    struct Expected {
        const char* file;
        const char* background;
    };
    // Seven of the pictures are measured; the four warnings are numbered by their kind's int
    // value.
    const Expected expected[] = {
        {"TFormPassword.png", "ImgBgPassword"},        {"TFormChangePW.png", "ImgBgChangePW"},
        {"TFormWarning_1.png", "ImgBgWarningSecrity"}, {"TFormWarning_2.png", "ImgBgWarningNoAdapter"},
        {"TFormWarning_3.png", "ImgBgWarningPW"},      {"TFormWarning_4.png", "ImgBgWarningNoAdapter2"},
        {"TFormProgress.png", "ImgBgProgress"},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.file);
        const QString path = QDir(out.path()).filePath(QString::fromLatin1(e.file));
        EXPECT_TRUE(written.contains(path));
        // Only the progress picture is taller than its background, by the time-left strip.
        const QSize strip(0, e.background == std::string_view("ImgBgProgress") ? TFormProgress::kTimeLeftStrip
                                                                               : 0);
        EXPECT_EQ(QImage(path).size(), skin.Picture(e.background).size() + strip);
    }
    // The console has no background picture to measure against; it only has to be a readable
    // image.
    EXPECT_FALSE(QImage(QDir(out.path()).filePath(QStringLiteral("TFormUDPConsole.png"))).isNull());
}

} // namespace
