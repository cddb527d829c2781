// The page graph, the button rows, the login paths and the main window's own buttons, driven
// through the real widgets.
#include "pages/uframeapprof.h"
#include "pages/uframelicense.h"
#include "pages/uframelinkstatus.h"
#include "pages/uframenewpw.h"
#include "pages/uframesteps.h"
#include "pages/uframewelcome.h"
#include "pages/uframewpsproc.h"
#include "protocol/dispatch/uformudp.h"
#include "settings/appsettings.h"
#include "sim/simpacket.h"
#include "skin/focusring.h"
#include "wizard/skinning.h"
#include "wizard/uformprogress.h"
#include "wizard_fixture.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QMap>
#include <QTextEdit>
#include <QtTest/qtestspontaneevent.h>
#include <QWindow>

using Answer = WizardDialogs::Answer;

namespace {

// Sorted, so an expected row can be written in any order and still compare equal to a sorted list
// of the visible buttons' names.
QStringList names(std::initializer_list<const char*> list) {
    QStringList out;
    for (const char* name : list)
        out << QString::fromLatin1(name);
    out.sort();
    return out;
}

// The new-password page takes 1 to 15 characters, typed twice.
void typeNewPassword(TFormMain& window) {
    // qobject_cast gives null if FrameNewPw1 is not a TFrameNewPw. ASSERT_NE in a void helper
    // returns from the helper only, so the calling test carries on without the typed password.
    auto* page = qobject_cast<TFrameNewPw*>(window.FrameNewPw1);
    ASSERT_NE(page, nullptr);
    // Both fields get the same seven characters, which is inside the 1-to-15 range, so the page
    // has no reason to hold Next back.
    page->EdtPassword->setText(QStringLiteral("N3wPass"));
    page->EdtConfirmPW->setText(QStringLiteral("N3wPass"));
}

// The simulated adapter is started before the window opens, so the login that Next sends from the
// last instruction step has something to answer it.
class Navigation : public WizardFixture {
protected:
    void SetUp() override {
        WizardFixture::SetUp();
        startAdapter();
        openWindow();
    }
    // Logged in with the factory password: the new-password page, a new password typed in.
    void walkToNewPassword() {
        // With the default scenario the adapter keeps the factory password, so the login after the
        // fifth instruction step lands on the new-password page. ASSERT_EQ stops the helper early
        // if it lands anywhere else.
        walkToLastInstruction();
        click(MainButton::BtnNext);
        ASSERT_EQ(page(), "TFrameNewPw");
        typeNewPassword(*window);
    }
};

TEST_F(Navigation, OpeningPagesAndTheirButtonRows) {
    // The welcome page's row has only Exit and the user-guide button; Start is the page's own
    // control, not part of the main row.
    EXPECT_EQ(page(), "TFrameWelcome");
    EXPECT_EQ(visibleButtons(), names({"BtnExit1", "BtnUG"}));

    // BtnStart belongs to the page, not to the main button row, so it is clicked directly rather
    // than through click().
    QTest::mouseClick(window->FrameWelcome1->BtnStart, Qt::LeftButton);
    EXPECT_EQ(page(), "TFrameLicense");
    EXPECT_EQ(visibleButtons(), names({"BtnBack", "BtnExit1", "BtnNext"}));
    EXPECT_FALSE(button(MainButton::BtnNext)->isEnabled()) << "Next before the licence is accepted";

    // Ticking and then unticking shows that Next follows the box in both directions, not only on
    // the first tick.
    window->FrameLicense1->ChkAccept->click();
    EXPECT_TRUE(button(MainButton::BtnNext)->isEnabled());
    window->FrameLicense1->ChkAccept->click();
    EXPECT_FALSE(button(MainButton::BtnNext)->isEnabled());

    click(MainButton::BtnBack);
    EXPECT_EQ(page(), "TFrameWelcome");
    QTest::mouseClick(window->FrameWelcome1->BtnStart, Qt::LeftButton);
    // The box was left unticked, so coming back to the licence must not enable Next from an
    // earlier visit.
    EXPECT_FALSE(button(MainButton::BtnNext)->isEnabled()) << "re-entering keeps the unticked box's rule";
}

// The profile is set to values that differ from what the INI and the defaults give. After Next,
// all three fields must have been overwritten: SSID from DefaultSSID, and OpMode and GamingSetType
// set to 1.
TEST_F(Navigation, LeavingTheLicenceResetsTheProfileToTheIniDefaults) {
    writeIni("Setting", "DefaultSSID", "FromIni");
    run.WirelessProfile.SSID = QStringLiteral("typed earlier");
    run.WirelessProfile.OpMode = 0;
    QTest::mouseClick(window->FrameWelcome1->BtnStart, Qt::LeftButton);
    window->FrameLicense1->ChkAccept->click();
    click(MainButton::BtnNext);
    EXPECT_EQ(run.WirelessProfile.SSID, "FromIni");
    EXPECT_EQ(run.WirelessProfile.OpMode, 1);
    EXPECT_EQ(run.WirelessProfile.GamingSetType, 1);
}

// Two adapters on the LAN and none named: the user is told which one the wizard sets up.
TEST_F(Navigation, ASecondAdapterAnsweringTheLoginIsNamed) {
    auto attic = sim::defaultScenario();
    attic.mac = {0x00, 0x0C, 0x43, 0x26, 0x60, 0x02};
    sim::AdapterOptions options;
    options.bindAddresses = {QHostAddress(QStringLiteral("10.0.0.3"))};
    sim::SimulatedAdapter second(attic, network, clock, options);
    ASSERT_TRUE(second.start());
    walkToNewPassword();
    // Exactly one information message is expected. On failure, every message is joined into the
    // output so that extra ones can be seen.
    ASSERT_EQ(dialogs.informations.size(), 1) << dialogs.informations.join('\n').toStdString();
    // The message has to name both adapters by MAC, in the colon-separated form given here.
    EXPECT_TRUE(dialogs.informations.first().contains(QStringLiteral("02:60:26:43:0C:00")));
    EXPECT_TRUE(dialogs.informations.first().contains(QStringLiteral("01:60:26:43:0C:00")));
}

// The instruction page runs five steps inside itself. The background picture follows the step
// number, and BtnReview appears only on step 5.
TEST_F(Navigation, InstructionStepsMoveInsideThePage) {
    QTest::mouseClick(window->FrameWelcome1->BtnStart, Qt::LeftButton);
    window->FrameLicense1->ChkAccept->click();
    click(MainButton::BtnNext);
    TFrameInstruction* instruction = window->FrameInstruction1;
    EXPECT_EQ(instruction->Step, 1);
    EXPECT_EQ(instruction->Background()->PictureName(), "ImgFrBgInstruction1");
    for (int step = 2; step <= 5; ++step) {
        click(MainButton::BtnNext);
        EXPECT_EQ(instruction->Step, step);
        EXPECT_EQ(instruction->BtnReview->isVisible(), step == 5);
    }
    EXPECT_EQ(instruction->Background()->PictureName(), "ImgFrBgInstruction5");
    // Review jumps back to step 2, not step 1. Back then walks one step at a time, and only Back
    // on step 1 leaves the page.
    QTest::mouseClick(instruction->BtnReview, Qt::LeftButton);
    EXPECT_EQ(instruction->Step, 2);
    click(MainButton::BtnBack);
    EXPECT_EQ(instruction->Step, 1);
    EXPECT_EQ(page(), "TFrameInstruction");
    click(MainButton::BtnBack);
    EXPECT_EQ(page(), "TFrameLicense");
    // sentToAdapter being empty shows that walking the steps and going back never reaches the
    // login.
    EXPECT_TRUE(sentToAdapter.isEmpty()) << "nothing goes to the adapter before the last step";
}

// After the factory-password login, PasswordChangeRequired is set and the dispatcher stays logged
// in while the new password is typed.
TEST_F(Navigation, FactoryPasswordLeadsThroughTheNewPasswordPage) {
    walkToNewPassword();
    EXPECT_TRUE(run.PasswordChangeRequired);
    EXPECT_TRUE(window->Dispatcher().LoggedIn());
    EXPECT_EQ(visibleButtons(), names({"BtnBack", "BtnNext"})) << "the every-other-page row has no Exit";

    click(MainButton::BtnNext);
    EXPECT_EQ(page(), "TFrameConnectMethod");
    EXPECT_EQ(visibleButtons(), names({"BtnBack", "BtnExit1", "BtnSkip"}));

    // Back from the connect-method page goes to the new-password page and keeps the session,
    // because the new password is still to be set.
    click(MainButton::BtnBack);
    EXPECT_EQ(page(), "TFrameNewPw") << "the factory password goes back to the new-password page";
    EXPECT_TRUE(window->Dispatcher().LoggedIn()) << "without logging out";

    // One more Back leaves the login behind: the session is closed and the instruction page comes
    // back on step 5 with Review showing, as it was left.
    click(MainButton::BtnBack);
    EXPECT_EQ(page(), "TFrameInstruction");
    EXPECT_FALSE(window->Dispatcher().LoggedIn());
    EXPECT_EQ(window->FrameInstruction1->Step, 5) << "Back keeps the step the page was left on";
    EXPECT_TRUE(window->FrameInstruction1->BtnReview->isVisible());
}

// The vault's stored password and the adapter's password are set to the same value, and the window
// and adapter are rebuilt so both apply from the start. The login then succeeds without the
// new-password page, and NewPassword takes the login password.
TEST_F(Navigation, OtherPasswordLeadsToTheConnectMethodPageAndBackLogsOut) {
    vault->stored = QStringLiteral("s3cret");
    window.reset();
    adapter.reset();
    sim::AdapterScenario scenario = sim::defaultScenario();
    scenario.password = QStringLiteral("s3cret");
    startAdapter(scenario);
    openWindow();
    walkToLastInstruction();
    click(MainButton::BtnNext);
    EXPECT_EQ(page(), "TFrameConnectMethod");
    EXPECT_FALSE(run.PasswordChangeRequired);
    EXPECT_EQ(run.NewPassword, "s3cret");

    // Here Back from the connect-method page skips the new-password page and logs out straight
    // away.
    click(MainButton::BtnBack);
    EXPECT_EQ(page(), "TFrameInstruction");
    EXPECT_FALSE(window->Dispatcher().LoggedIn());
}

// Skip on the connect-method page leads to the network list, whose row offers manual setup in
// place of Next.
TEST_F(Navigation, SurveyAndManualSetupEdges) {
    walkToNewPassword();
    click(MainButton::BtnNext);
    click(MainButton::BtnSkip);
    EXPECT_EQ(page(), "TFrameWNList");
    EXPECT_EQ(visibleButtons(), names({"BtnAdvSetup", "BtnBack", "BtnExit1"}));

    // A stale SSID is planted first, so the empty SSID afterwards proves that manual setup reset
    // the profile.
    run.WirelessProfile.SSID = QStringLiteral("stale");
    click(MainButton::BtnAdvSetup);
    EXPECT_EQ(page(), "TFrameCreateProf");
    EXPECT_TRUE(run.WirelessProfile.SSID.isEmpty()) << "manual setup starts from the defaults";
    EXPECT_EQ(visibleButtons(), names({"BtnBack", "BtnExit1", "BtnNext"})) << "the container's own row";

    // Two Backs retrace manual setup to the list and then the list to the connect-method page.
    click(MainButton::BtnBack);
    EXPECT_EQ(page(), "TFrameWNList");
    click(MainButton::BtnBack);
    EXPECT_EQ(page(), "TFrameConnectMethod");
}

TEST_F(Navigation, ClosingSlidesAndFinish) {
    run.LinkStatus = {1, 70, QStringLiteral("HomeNet")}; // Next is offered only while the link is up
    // The link-status page is shown directly rather than walked to; the link status set above is
    // what lets its row offer Next.
    window->ShowPage(window->FrameLinkStatus1, PageDirection::Forward);
    EXPECT_EQ(visibleButtons(), names({"BtnBack", "BtnExit1", "BtnNext"}));
    click(MainButton::BtnNext);
    EXPECT_EQ(page(), "TFrameInstLast");
    EXPECT_EQ(window->FrameInstLast1->Step, 1);
    // The closing slides step inside TFrameInstLast the same way the instruction page does. Step 2
    // uses its own background picture, and Back returns to step 1 before the page is left.
    click(MainButton::BtnNext);
    EXPECT_EQ(window->FrameInstLast1->Step, 2);
    EXPECT_EQ(window->FrameInstLast1->Background()->PictureName(), "ImgFrBgInstruction11");
    click(MainButton::BtnBack);
    EXPECT_EQ(window->FrameInstLast1->Step, 1);
    click(MainButton::BtnNext);
    click(MainButton::BtnNext);
    EXPECT_EQ(page(), "TFrameFinish");
    EXPECT_EQ(visibleButtons(), names({"BtnFinish", "BtnOnlineReg"}));

    // The finish row has neither Next nor Back, so the handlers are called directly to show they
    // leave the page alone.
    window->BtnNextClick();
    window->BtnBackClick();
    EXPECT_EQ(page(), "TFrameFinish") << "Next and Back do nothing on the finish page";

    // The online-registration button opens AppSettings.WebUrl, and Finish hides the window.
    click(MainButton::BtnOnlineReg);
    EXPECT_EQ(opened, QStringList{AppSettings.WebUrl});
    click(MainButton::BtnFinish);
    EXPECT_FALSE(window->isVisible());
}

// ShowPage returns false when asked for the page already on screen. PrevPage stays null, so the
// page is not made its own predecessor.
TEST_F(Navigation, ShowingTheCurrentPageAgainCallsNothing) {
    EXPECT_FALSE(window->ShowPage(window->FrameWelcome1, PageDirection::Forward));
    EXPECT_EQ(window->FrameWelcome1->PrevPage, nullptr);
}

// Each of these pages is looked up by class name and must exist and be hidden. Each must also have
// a decoded background: for a container this is the first sub-page's background, for any other
// page its own.
TEST_F(Navigation, PagesNoTransitionReachesAreBuiltAndHidden) {
    for (const char* name :
         {"TFrameOperateMode", "TFrameGamingSetType", "TFrameAPInst", "TFrameHeadSetOption",
          "TFrameAPDevList", "TFrameCreateAPProf", "TFrameCreateHead", "TFrameSecurityProf"}) {
        TFrameBase* page = window->PageByClass(QString::fromLatin1(name));
        ASSERT_NE(page, nullptr) << name;
        EXPECT_FALSE(page->isVisible()) << name;
        // A container's pictures are its sub-pages'.
        const auto* container = qobject_cast<TFrameContainer*>(page);
        const TFrameBase* pictured =
            container && !container->SubPages().isEmpty() ? container->SubPages().first() : page;
        EXPECT_FALSE(pictured->Background()->Image().isNull()) << name << " has its picture";
    }
}

// ---- Login ------------------------------------------------------------------------------------

class Login : public Navigation {};

// The factory password is tried silently before the prompt: this adapter has another one.
TEST_F(Login, WrongPasswordPromptsThenWarnsThenPromptsAgain) {
    // The vault holds one password and the adapter expects another, so the silent factory try and
    // the stored password both fail before the user is asked.
    vault->stored = QStringLiteral("wrong");
    window.reset();
    adapter.reset();
    sim::AdapterScenario scenario = sim::defaultScenario();
    scenario.password = QStringLiteral("adm1n");
    startAdapter(scenario);
    openWindow();
    walkToLastInstruction();
    // One typed password is queued, and it is wrong too. The single Continue answers the warning
    // raised after that failure.
    dialogs.typedPasswords = {QStringLiteral("still wrong")};
    dialogs.warningAnswers = {WarningAnswer::Continue};
    // After Continue the next failure prompts again; Cancel there ends the login.
    click(MainButton::BtnNext);
    // Two prompts are recorded with these entries, and one NoAdapter warning. The page does not
    // move.
    EXPECT_EQ(dialogs.prompts, (QStringList{"wrong", "still wrong"}));
    EXPECT_EQ(dialogs.warnings, QList<WarningKind>{WarningKind::NoAdapter});
    EXPECT_EQ(page(), "TFrameInstruction") << "a failed login leaves the page as it is";

    // A second Next with the right password goes through, and LoginPassword records the typed
    // value.
    dialogs.typedPasswords = {QStringLiteral("adm1n")};
    click(MainButton::BtnNext);
    EXPECT_EQ(page(), "TFrameConnectMethod");
    EXPECT_EQ(run.LoginPassword, "adm1n");
}

// With refuseLogin the adapter refuses outright. The expected result is one PasswordRefused
// warning, no prompt at all, and no page change.
TEST_F(Login, RefusedLoginWarnsOnceWithoutAPrompt) {
    window.reset();
    adapter.reset();
    sim::AdapterScenario scenario = sim::defaultScenario();
    scenario.faults.refuseLogin = true;
    startAdapter(scenario);
    openWindow();
    walkToLastInstruction();
    click(MainButton::BtnNext);
    EXPECT_TRUE(dialogs.prompts.isEmpty());
    EXPECT_EQ(dialogs.warnings, QList<WarningKind>{WarningKind::PasswordRefused});
    EXPECT_EQ(page(), "TFrameInstruction");
}

// The first packet sent must decode without error as a Login command with sequence number 0.
TEST_F(Login, TheLoginRequestGoesOutWithSequenceZeroToAnyAdapter) {
    walkToLastInstruction();
    click(MainButton::BtnNext);
    ASSERT_FALSE(sentToAdapter.isEmpty());
    const sim::Decoded login = sim::decode(sentToAdapter.first());
    ASSERT_EQ(login.error, sim::DecodeError::None);
    EXPECT_EQ(login.packet.command, uint8_t(sim::Command::Login));
    EXPECT_EQ(login.packet.sequence, 0);
    // sim::cipher with these two strings yields the plain payload that the following checks read.
    const QByteArray payload = sim::cipher(login.packet.payload, "pelto", "tobrimenax8167quvrep");
    // The first six payload bytes are all 0xFF and the rest is sim::kClientPhrase.
    EXPECT_EQ(payload.left(6), QByteArray(6, char(0xFF))) << "any adapter may answer";
    EXPECT_EQ(payload.mid(6), QByteArray(sim::kClientPhrase));
}

// ---- The window's own buttons -------------------------------------------------------------------

class WindowButtons : public WizardFixture {
protected:
    // No adapter is started for these tests; they only exercise the window's own buttons.
    void SetUp() override {
        WizardFixture::SetUp();
        openWindow();
    }
};

// Where each visible button of the row stands, by name.
QMap<QString, QRect> rowGeometry(const TFormMain& window) {
    // The map is keyed by object name, so comparing two maps checks both which buttons are visible
    // and where each one stands.
    QMap<QString, QRect> row;
    for (int i = 0; i < kMainButtonCount; ++i)
        if (const TTrifaceBtn* b = window.Button(MainButton(i)); b->isVisible())
            row.insert(b->objectName(), b->geometry());
    return row;
}

// A row is the page's own, whatever row came before it: the access-point confirmation puts Exit
// beside Back, and the WPS sub-pages and the others still show it at the left.
TEST_F(WindowButtons, ARowDoesNotDependOnThePageShownBeforeIt) {
    // Every page is built first, so the WPS and access-point frames exist before they are shown by
    // pointer.
    window->EnsureAllPages();
    TFrameWPSProc& wps = *window->FrameWPSProc1;
    TFrameCreateAPProf& accessPoint = *window->FrameCreateAPProf1;
    // Each lambda brings one page on screen, and some of them also select a sub-page inside a
    // container. Each row is measured once on its own and once right after the access-point
    // confirmation has been left.
    const std::function<void()> shows[] = {
        [&] { window->ShowPage(window->FrameLicense1, PageDirection::Forward); },
        [&] { window->ShowPage(&wps, PageDirection::Forward); },
        [&] {
            window->ShowPage(&wps, PageDirection::Forward);
            wps.ShowSubPage(wps.FrameWPSPBC1, PageDirection::Forward);
        },
        [&] {
            window->ShowPage(&wps, PageDirection::Forward);
            wps.ShowSubPage(wps.FrameWPSPIN1, PageDirection::Forward);
        },
        [&] { window->ShowPage(window->FrameLinkStatus1, PageDirection::Forward); },
    };
    const auto leaveToAccessPointConfirmation = [&] {
        window->ShowPage(&accessPoint, PageDirection::Forward);
        accessPoint.ShowSubPage(accessPoint.FrameAPConfirm1, PageDirection::Forward);
        window->ShowPage(nullptr, PageDirection::Back);
    };
    for (const auto& show : shows) {
        // ShowPage(nullptr, Back) is called before every case, as it is at the end of the
        // confirmation round, so both measurements follow the same call.
        window->ShowPage(nullptr, PageDirection::Back);
        show();
        const QMap<QString, QRect> alone = rowGeometry(*window);
        const QString page = window->CurrentPage()->ClassName();
        leaveToAccessPointConfirmation();
        show();
        EXPECT_EQ(rowGeometry(*window), alone) << page.toStdString();
        // Besides matching its own first measurement, each row keeps Exit at (23, 478).
        EXPECT_EQ(button(MainButton::BtnExit1)->pos(), QPoint(23, 478)) << page.toStdString();
    }
}

// Closed stands for dismissing the question without answering it. Like Yes, it closes the window;
// only No keeps it open.
TEST_F(WindowButtons, ExitAsksAndOnlyNoKeepsTheWindow) {
    struct Case {
        Answer answer;
        bool staysOpen;
    };
    for (const Case c : {Case{Answer::No, true}, Case{Answer::Closed, false}, Case{Answer::Yes, false}}) {
        // The window is shown again on every round, because the previous round may have hidden it.
        window->show();
        dialogs.answers = {c.answer};
        click(MainButton::BtnExit1);
        EXPECT_EQ(window->isVisible(), c.staysOpen);
    }
    // Three rounds asked the question; the first entry holds its text.
    EXPECT_EQ(dialogs.questions.first(), "Do you want to exit the Setup Wizard?");
}

// On the welcome page Cancel asks nothing. On the licence page it asks once.
TEST_F(WindowButtons, CancelAsksOnlyOnTheLicencePage) {
    window->BtnCancelClick();
    EXPECT_TRUE(dialogs.questions.isEmpty());
    QTest::mouseClick(window->FrameWelcome1->BtnStart, Qt::LeftButton);
    window->BtnCancelClick();
    EXPECT_EQ(dialogs.questions.size(), 1);
}

TEST_F(WindowButtons, UserGuideAndTheReaderInstallerOffer) {
    writeIni(QStringLiteral("Product"), QStringLiteral("UserGuide"), QStringLiteral("guide.pdf"));
    // With user-guide result 2, the failure message appears and nothing else happens.
    userGuideResult = 2;
    click(MainButton::BtnUG);
    EXPECT_EQ(dialogs.informations, QStringList{"Can't open user guide."});

    // With result 3 and a Yes answer, the reader's installer is opened and a 10-second poll
    // starts.
    userGuideResult = 3;
    WritableAppSettings().AcrobatReaderPath = folder.filePath(QStringLiteral("AdbeRdr.exe"));
    dialogs.answers = {Answer::Yes};
    click(MainButton::BtnUG);
    EXPECT_EQ(opened, QStringList{AppSettings.AcrobatReaderPath});
    ASSERT_TRUE(window->TimerInstAcrobat()->isActive());
    EXPECT_EQ(window->TimerInstAcrobat()->interval(), 10000);

    // While the poll timer runs, another click on the guide button must not ask the question a
    // second time.
    click(MainButton::BtnUG);
    EXPECT_EQ(dialogs.questions.size(), 1) << "no second offer while the poll runs";

    // When the installer's window is found, the poll moves to 1-second ticks, and the last window
    // lookup uses the installer's title.
    installerWindowShowing = true;
    runFor(10000);
    EXPECT_EQ(window->TimerInstAcrobat()->interval(), 1000);
    EXPECT_EQ(lookedUp.last(), "Reader Setup");

    installerWindowShowing = false;
    userGuideResult = 0;
    int guideOpened = 0;
    window->TimerInstAcrobat(); // the guide reopens after the fourth tick without the installer
    // guideOpened ends at 4 only if the timer is inactive after the fourth one-second tick, and at
    // 0 if it still runs. AcrobatPollCount is expected back at 0 afterwards.
    for (int tick = 1; tick <= 4; ++tick) {
        runFor(1000);
        guideOpened = window->TimerInstAcrobat()->isActive() ? 0 : tick;
    }
    EXPECT_EQ(guideOpened, 4);
    EXPECT_EQ(window->AcrobatPollCount, 0);
}

// When shellOpenWorks is false, starting the installer fails. That is reported as a missing setup
// file, and no poll timer is started.
TEST_F(WindowButtons, InstallerThatCannotStartIsReported) {
    writeIni(QStringLiteral("Product"), QStringLiteral("UserGuide"), QStringLiteral("guide.pdf"));
    userGuideResult = 3;
    shellOpenWorks = false;
    WritableAppSettings().AcrobatReaderPath = folder.filePath(QStringLiteral("AdbeRdr.exe"));
    dialogs.answers = {Answer::Yes};
    click(MainButton::BtnUG);
    EXPECT_EQ(dialogs.informations, QStringList{"Unable to find Acrobat Reader setup file."});
    EXPECT_FALSE(window->TimerInstAcrobat()->isActive());
}

TEST_F(WindowButtons, KeyboardEnterGoesForwardAndEscapeAsksToExit) {
    // Return on the welcome page moves to the licence. On the licence it does nothing until the
    // box is ticked.
    QTest::keyClick(window.get(), Qt::Key_Return);
    EXPECT_EQ(page(), "TFrameLicense");
    QTest::keyClick(window.get(), Qt::Key_Return);
    EXPECT_EQ(page(), "TFrameLicense") << "Enter does nothing while Next is disabled";
    window->FrameLicense1->ChkAccept->click();
    QTest::keyClick(window.get(), Qt::Key_Return);
    EXPECT_EQ(page(), "TFrameInstruction");
    // Escape raises the same exit question as Exit, and the No answer keeps the window open.
    dialogs.answers = {Answer::No};
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_EQ(dialogs.questions.size(), 1);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(WindowButtons, TabWalksThePageThenTheButtonRowLeftToRight) {
    // The window is made active so that focus moves and Tab key events reach widgets inside it.
    QApplication::setActiveWindow(window.get());
    QTest::mouseClick(window->FrameWelcome1->BtnStart, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(window->FrameLicense1->REdtLicense));
    QStringList order;
    // Four Tab presses are recorded from the licence text. The order goes from the page's checkbox
    // through the row, Exit before Back, and then back into the page.
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(order, (QStringList{"ChkAccept", "BtnExit1", "BtnBack", "REdtLicenseText"}))
        << "the disabled Next is skipped";
}

// Every shaped button in the row must carry a non-empty accessible name, and Next's must be
// "Next".
TEST_F(WindowButtons, EveryShapedButtonHasAnAccessibleName) {
    for (int i = 0; i < kMainButtonCount; ++i)
        EXPECT_FALSE(window->Button(MainButton(i))->accessibleName().isEmpty())
            << window->Button(MainButton(i))->objectName().toStdString();
    EXPECT_EQ(window->Button(MainButton::BtnNext)->accessibleName(), "Next");
}

// ---- The window as the program builds it: Welcome first, the other pages after the first frame ----

class AsBuiltByTheProgram : public WizardFixture {
protected:
    void SetUp() override {
        WizardFixture::SetUp();
        startAdapter();
        // WelcomeFirst builds only the welcome page up front. qWaitFor polls, with its default
        // timeout, until AllPagesMade reports that the rest exist.
        openWindow(TFormMain::PageCreation::WelcomeFirst);
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitFor([this] { return window->AllPagesMade(); }))
            << "the other pages are made once the first frame is painted";
    }
    // What a person sees at the widget's centre is the widget itself.
    bool inSight(const QWidget* widget) const {
        // childAt finds the topmost child at the widget's centre, mapped into the window's
        // coordinates. The widget counts as in sight only if that child is the widget itself or
        // one of its descendants, so anything covering it fails.
        const QWidget* top = window->childAt(widget->mapTo(window.get(), widget->rect().center()));
        return widget->isVisible() && (top == widget || (top && widget->isAncestorOf(top)));
    }
    QString focusName() const {
        const QWidget* focused = QApplication::focusWidget();
        return focused ? focused->objectName() : QStringLiteral("(none)");
    }
    void press(Qt::Key key) {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : window.get(), key);
    }
    // A shaped button rings itself; any other control has the window's ring around it.
    void checkFocusMark() {
        QWidget* focused = QApplication::focusWidget();
        // Shaped buttons and the case of no focus are skipped. For any other control, the ring
        // must enclose the control's rectangle in window coordinates and be strictly larger than
        // it.
        if (!focused || qobject_cast<TTrifaceBtn*>(focused))
            return;
        const auto* ring = window->findChild<TFocusRing*>();
        ASSERT_NE(ring, nullptr);
        const QRect control(focused->mapTo(window.get(), QPoint(0, 0)), focused->size());
        EXPECT_TRUE(ring->isVisible() && ring->geometry().contains(control) && ring->geometry() != control)
            << "no focus ring around " << focusName().toStdString();
    }
    // The main window's buttons in sight, the focus on something in sight, and every stop of a
    // round of Tab in sight.
    void checkWhatAPersonSees() {
        // Up to 30 Tab presses are made, stopping once the focus returns to where it started.
        // Every stop must be in sight and marked by the ring.
        SCOPED_TRACE(page().toStdString());
        for (int i = 0; i < kMainButtonCount; ++i) {
            const TTrifaceBtn* b = button(MainButton(i));
            if (b->isVisible()) {
                EXPECT_TRUE(inSight(b)) << b->objectName().toStdString() << " lies under the page";
            }
        }
        ASSERT_NE(QApplication::focusWidget(), nullptr) << "nothing has the focus after the switch";
        EXPECT_TRUE(inSight(QApplication::focusWidget())) << focusName().toStdString();
        const QWidget* first = QApplication::focusWidget();
        for (int stop = 0; stop < 30; ++stop) {
            press(Qt::Key_Tab);
            EXPECT_TRUE(inSight(QApplication::focusWidget())) << "Tab stop " << focusName().toStdString();
            checkFocusMark();
            if (QApplication::focusWidget() == first)
                break;
        }
    }
};

// A page's background covers the window's own: the first frame neither paints nor decodes it.
TEST_F(AsBuiltByTheProgram, TheWindowsOwnBackgroundUnderTheWelcomePageIsNotDecoded) {
    // Only the welcome page's background has been decoded; ImgBgMain1, which the page covers, has
    // not.
    EXPECT_TRUE(formRes.IsDecoded(TFormRes::IndexOf(u"ImgFrBgWelcome")));
    EXPECT_FALSE(formRes.IsDecoded(TFormRes::IndexOf(u"ImgBgMain1")));
}

// The check is repeated after each move of the walk: welcome, licence, instruction steps 1 and 5,
// new password, connect method, list, manual setup and its second sub-page.
TEST_F(AsBuiltByTheProgram, ButtonsAndFocusStayInSightOnEveryPageOfTheWalk) {
    checkWhatAPersonSees();
    QTest::mouseClick(window->FrameWelcome1->BtnStart, Qt::LeftButton);
    checkWhatAPersonSees();
    window->FrameLicense1->ChkAccept->click();
    click(MainButton::BtnNext);
    checkWhatAPersonSees();
    for (int step = 1; step < 5; ++step)
        click(MainButton::BtnNext);
    checkWhatAPersonSees();
    click(MainButton::BtnNext);
    ASSERT_EQ(page(), "TFrameNewPw");
    checkWhatAPersonSees();
    typeNewPassword(*window);
    click(MainButton::BtnNext);
    ASSERT_EQ(page(), "TFrameConnectMethod");
    checkWhatAPersonSees();
    click(MainButton::BtnSkip);
    ASSERT_EQ(page(), "TFrameWNList");
    checkWhatAPersonSees();
    click(MainButton::BtnAdvSetup);
    ASSERT_EQ(page(), "TFrameCreateProf");
    checkWhatAPersonSees();
    click(MainButton::BtnNext);
    checkWhatAPersonSees(); // the next sub-page
}

// After the mouse clicks, Return through press() goes to whatever widget has the focus. Each press
// must advance one instruction step without raising a question or a message.
TEST_F(AsBuiltByTheProgram, EnterAfterTheMouseGoesForwardAndOpensNoDialog) {
    QTest::mouseClick(window->FrameWelcome1->BtnStart, Qt::LeftButton);
    window->FrameLicense1->ChkAccept->click();
    click(MainButton::BtnNext);
    ASSERT_EQ(window->FrameInstruction1->Step, 1);
    for (int step = 2; step <= 5; ++step) {
        press(Qt::Key_Return);
        EXPECT_EQ(window->FrameInstruction1->Step, step) << "focus on " << focusName().toStdString();
    }
    EXPECT_TRUE(dialogs.questions.isEmpty()) << dialogs.questions.join(' ').toStdString();
    EXPECT_TRUE(dialogs.informations.isEmpty()) << dialogs.informations.join(' ').toStdString();
    EXPECT_TRUE(window->isVisible());
}

// The accept box is focused by Tab reason. Return must neither tick it nor move on while Next is
// disabled, and Space must tick it.
TEST_F(AsBuiltByTheProgram, EnterOnTheAcceptBoxGoesOnInsteadOfTogglingIt) {
    QTest::mouseClick(window->FrameWelcome1->BtnStart, Qt::LeftButton);
    window->FrameLicense1->ChkAccept->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Return);
    EXPECT_FALSE(window->FrameLicense1->ChkAccept->isChecked()) << "Enter is not the box's key";
    EXPECT_EQ(page(), "TFrameLicense") << "Next is disabled until the box is ticked";
    press(Qt::Key_Space);
    ASSERT_TRUE(window->FrameLicense1->ChkAccept->isChecked());
    press(Qt::Key_Return);
    EXPECT_EQ(page(), "TFrameInstruction");
}

// ---- Button row anchor --------------------------------------------------------------------------

class ButtonAlign : public WizardFixture {};

TEST_F(ButtonAlign, OneNumberMovesTheRightEdgeTwoMoveBoth) {
    struct Case {
        const char* value;
        int right;
        int top;
    };
    // The empty and "x" values both fall back to 741 and 479. "700" moves only the right edge. "
    // 700, 400 " is read despite the spaces and sets both edges.
    for (const Case c :
         {Case{"", 741, 479}, Case{"700", 700, 479}, Case{" 700, 400 ", 700, 400}, Case{"x", 741, 479}}) {
        window.reset();
        writeIni("FormMain", "BtnAlign", QString::fromLatin1(c.value));
        openWindow();
        EXPECT_EQ(window->ButtonRowRight, c.right) << c.value;
        EXPECT_EQ(window->ButtonRowTop, c.top) << c.value;
        TTrifaceBtn* ug = button(MainButton::BtnUG);
        // QRect::right() is left + width - 1. Adding 1 gives the edge just past the button, so a
        // right edge of 741 means the button's last pixel column is 740.
        EXPECT_EQ(ug->geometry().right() + 1, c.right) << c.value;
        EXPECT_EQ(ug->y(), c.top) << c.value;
    }
}

} // namespace

// ---- The dispatcher's outcomes and the posted messages ------------------------------------------

namespace {

class Messages : public Navigation {
protected:
    // walkToConnectMethod logs in with the factory password and sets a new one. ASSERT_EQ stops
    // the helper if the connect-method page is not reached.
    void walkToConnectMethod() {
        walkToNewPassword();
        click(MainButton::BtnNext);
        ASSERT_EQ(page(), "TFrameConnectMethod");
    }
    void restartWith(sim::AdapterScenario scenario) {
        // The window is destroyed before the adapter it talks to, and then both are rebuilt with
        // the new scenario.
        window.reset();
        adapter.reset();
        startAdapter(std::move(scenario));
        openWindow();
    }
};

TEST_F(Messages, EnabledWPSOnTheConnectMethodPageShowsTheWPSPages) {
    walkToConnectMethod();
    // The outcome of EnableWPS arrives after simulated time has passed. runFor and settle let it
    // through, and it moves the window to the WPS page.
    window->Dispatcher().EnableWPS();
    runFor(2000);
    settle();
    EXPECT_EQ(page(), "TFrameWPSProc");
}

// The same outcome with the network list on screen leaves the list where it is.
TEST_F(Messages, EnableWPSOutcomeElsewhereChangesNothing) {
    walkToConnectMethod();
    click(MainButton::BtnSkip);
    window->Dispatcher().EnableWPS();
    runFor(2000);
    EXPECT_EQ(page(), "TFrameWNList");
}

TEST_F(Messages, RefusedWPSRestartsTheAdapterAndLogsInAgainFirst) {
    sim::AdapterScenario scenario = sim::defaultScenario();
    // The adapter fails the first EnableWPS. Only packets sent after `before` are decoded, and
    // among them must be a Reboot, while the WPS page is still reached.
    scenario.faults.fail[sim::Command::EnableWPS] = 1;
    restartWith(scenario);
    walkToConnectMethod();
    const qsizetype before = sentToAdapter.size();
    window->Dispatcher().EnableWPS();
    runFor(2000);
    settle();
    EXPECT_EQ(page(), "TFrameWPSProc");
    QList<uint8_t> commands;
    for (qsizetype i = before; i < sentToAdapter.size(); ++i)
        commands << sim::decode(sentToAdapter[i]).packet.command;
    EXPECT_TRUE(commands.contains(uint8_t(sim::Command::Reboot)));
}

// What the dispatcher's outcomes ask for leads to its page from whichever page shows.
TEST_F(Messages, OutcomeTransitionsLeadToTheirPagesFromAnyPage) {
    // Configured comes twice, once from the connect-method page and once from the security-profile
    // page. This shows each request leads to its page whatever is currently shown.
    walkToConnectMethod();
    const struct {
        Transition on;
        const char* page;
    } walk[] = {
        {Transition::Configured, "TFrameLinkStatus"},
        {Transition::SecurityProfile, "TFrameSecurityProf"},
        {Transition::Configured, "TFrameLinkStatus"},
    };
    for (const auto& step : walk) {
        window->Request(step.on);
        EXPECT_EQ(page(), step.page);
    }
}

// ---- The window on the desktop ----------------------------------------------------------------

// Alt+F4 and the window manager's Close: the platform's close event, which Qt marks spontaneous.
void closeFromTheDesktop(QWidget& window) {
    // setSpontaneous marks the event as coming from the platform. Sending it to the QWindow rather
    // than the widget takes the same path as the desktop's close.
    QCloseEvent close;
    QSpontaneKeyEvent::setSpontaneous(&close);
    QCoreApplication::sendEvent(window.windowHandle(), &close);
}

// The desktop's close asks the exit question as Exit does, and nothing while a run is on screen.
TEST_F(Navigation, TheDesktopsCloseAsksTheExitQuestion) {
    struct Case {
        Answer answer;
        bool staysOpen;
    };
    // Questions are cleared on each round, so each close must ask exactly once.
    for (const Case c : {Case{Answer::No, true}, Case{Answer::Yes, false}}) {
        window->show();
        dialogs.questions.clear();
        dialogs.answers = {c.answer};
        closeFromTheDesktop(*window);
        EXPECT_EQ(dialogs.questions, QStringList{"Do you want to exit the Setup Wizard?"});
        EXPECT_EQ(window->isVisible(), c.staysOpen);
    }
}

TEST_F(Navigation, TheDesktopsCloseIsIgnoredWhileARunShows) {
    walkToLastInstruction();
    // The click is placed at the button's centre so it goes through the real mouse path, and the
    // login runs inside the progress dialog.
    QTest::mouseClick(button(MainButton::BtnNext), Qt::LeftButton, {},
                      button(MainButton::BtnNext)->rect().center());
    ASSERT_TRUE(window->Progress()->isVisible()) << "the login runs in the progress dialog";
    dialogs.answers = {Answer::Yes};
    closeFromTheDesktop(*window);
    EXPECT_TRUE(dialogs.questions.isEmpty());
    EXPECT_TRUE(window->isVisible());
    // settle lets the login started above finish before the test ends.
    settle();
}

class DesktopManners : public WizardFixture {};

// The title that task lists and Alt+Tab show: the product's name, unless the INI names one.
TEST_F(DesktopManners, TheWindowIsTitledWithTheProductsName) {
    openWindow();
    // With no AppTitle set, the default title is used. Setting both the INI entry and the writable
    // settings makes the override take effect for the next window.
    EXPECT_EQ(window->windowTitle(), "Adapter Setup");

    window.reset();
    writeIni(QStringLiteral("Product"), QStringLiteral("AppTitle"), QStringLiteral("Box Setup"));
    WritableAppSettings().AppTitle = QStringLiteral("Box Setup");
    openWindow();
    EXPECT_EQ(window->windowTitle(), "Box Setup");
}

// The icon the package installs in the desktop's icon theme.
TEST_F(DesktopManners, TheWindowCarriesTheApplicationIcon) {
    // A minimal hicolor theme with one 48-pixel PNG is built in the test folder. The previous
    // search paths and theme name are saved here and restored at the end.
    const QString theme = folder.filePath(QStringLiteral("icons/hicolor"));
    ASSERT_TRUE(QDir().mkpath(theme + QStringLiteral("/48x48/apps")));
    QFile index(theme + QStringLiteral("/index.theme"));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=hicolor\nDirectories=48x48/apps\n\n[48x48/apps]\nSize=48\nType=Fixed\n");
    index.close();
    QImage picture(48, 48, QImage::Format_ARGB32);
    picture.fill(Qt::darkBlue);
    ASSERT_TRUE(picture.save(theme + QStringLiteral("/48x48/apps/adapter-setup.png")));
    const QStringList searchPaths = QIcon::themeSearchPaths();
    const QString themeName = QIcon::themeName();
    QIcon::setThemeSearchPaths({folder.filePath(QStringLiteral("icons"))});
    QIcon::setThemeName(QStringLiteral("hicolor"));

    openWindow();
    EXPECT_FALSE(window->windowIcon().isNull());
    // The icon is resolved by its theme name, adapter-setup, not by a file path.
    EXPECT_EQ(window->windowIcon().name(), "adapter-setup");

    QIcon::setThemeSearchPaths(searchPaths);
    QIcon::setThemeName(themeName);
}

// The guide is a web page: without a browser the user is told where it is, and no reader is
// offered; a guide in PDF still gets the reader's installation offer.
TEST_F(DesktopManners, UserGuideWithoutABrowserSaysWhereTheGuideIs) {
    writeIni(QStringLiteral("Product"), QStringLiteral("UserGuide"), QStringLiteral("guide/index.html"));
    openWindow();
    // With an HTML guide and user-guide result 3, no reader is offered. The one message starts
    // with the no-browser text and contains the guide's full path.
    userGuideResult = 3;
    click(MainButton::BtnUG);
    EXPECT_TRUE(dialogs.questions.isEmpty());
    ASSERT_EQ(dialogs.informations.size(), 1);
    EXPECT_TRUE(dialogs.informations.first().startsWith("No web browser was found"))
        << dialogs.informations.first().toStdString();
    EXPECT_TRUE(dialogs.informations.first().contains(folder.filePath(QStringLiteral("guide/index.html"))));

    // Switching the same setting to a PDF guide brings back the reader installation question.
    writeIni(QStringLiteral("Product"), QStringLiteral("UserGuide"), QStringLiteral("guide.pdf"));
    click(MainButton::BtnUG);
    EXPECT_EQ(dialogs.questions,
              QStringList{"Acrobat Reader is not installed. Would you like to install it now?"});
}

} // namespace
