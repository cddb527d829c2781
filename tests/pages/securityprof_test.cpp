// The security-profile container on the real main window. Nothing in the wizard leads to it, so
// the tests show it directly: its button row per sub-page, the WPS choice, the WPS sub-page's
// refusal, the main window's handling of the adapter entering WPS and of the WPS wait, and the
// sub-pages that differ from the client pages they repeat.
#include "pages/maskededit.h"
#include "pages/uframeconfirm.h"
#include "pages/uframecreateprof.h"
#include "pages/uframefinish.h"
#include "pages/uframesecurityprof.h"
#include "protocol/dispatch/uformudp.h"
#include "settings/appsettings.h"
#include "settings/profile.h"
#include "skin/uframeipedit.h"
#include "steprecord.h"
#include "wizard/skinning.h"
#include "wizard_fixture.h"

#include <QComboBox>
#include <QRadioButton>

namespace {

// Fixture for the security-profile container; every test resets the display strings to their
// defaults first.
class SecurityProf : public WizardFixture {
protected:
    void SetUp() override {
        WizardFixture::SetUp();
        for (int i = 0; i < kDisplayStringCount; ++i)
            WritableAppSettings().DisplayStrings[size_t(i)] =
                QString::fromUtf8(kDisplayStringDefaults[size_t(i)].text);
    }

    // The window on the container's first sub-page.
    void openOnContainer() {
        openWindow();
        // Shown directly, since no transition leads here. Entry starts on the internet-settings
        // sub-page.
        ASSERT_TRUE(window->ShowPage(&prof(), PageDirection::Forward));
        ASSERT_EQ(sub(), prof().FrameSPInternet1);
    }
    // Logged in to the simulated adapter first, for what runs progress tasks.
    void openLoggedInOnContainer(sim::AdapterScenario scenario = sim::defaultScenario()) {
        // The adapter and the vault share one password, so EnsureLoggedIn can log in before the
        // container is shown.
        scenario.password = QStringLiteral("s3cret");
        vault->stored = QStringLiteral("s3cret");
        startAdapter(scenario);
        openWindow();
        ASSERT_TRUE(AwaitRuns(window->Dispatcher(), clock).EnsureLoggedIn());
        ASSERT_TRUE(window->ShowPage(&prof(), PageDirection::Forward));
    }
    void showWPSSubPage() {
        // Reaches the WPS sub-page the way a user does, by pressing Use WPS on the selection
        // sub-page.
        prof().ShowSubPage(prof().FrameSPSelectWPS1, PageDirection::Forward);
        QTest::mouseClick(prof().FrameSPSelectWPS1->BtnUseWPS, Qt::LeftButton);
        ASSERT_EQ(sub(), prof().FrameSPWPS1);
    }
    // The adapter's "entered WPS" as the dispatcher posts it, and everything it sets off.
    void adapterEntersWPS() {
        emit window->Dispatcher().WPSEntered();
        settle();
    }
    // Posted messages, each possibly posting the next, and the runs they start.
    void settle() {
        // A fixed five rounds; work posted more than five levels deep would be left unrun.
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            WizardFixture::settle();
        }
    }

    TFrameSecurityProf& prof() const { return *window->FrameSecurityProf1; }
    TFrameBase* sub() const { return prof().CurrentSubPage; }
    // The slot-0 button sits at the right end of the row, Back beside it.
    void expectRowEndsWith(MainButton right) const {
        const TTrifaceBtn* slot0 = button(right);
        const TTrifaceBtn* back = button(MainButton::BtnBack);
        // QRect::right() is x + width - 1, so slot 0 ends exactly at ButtonRowRight and Back ends
        // 2 px left of slot 0.
        EXPECT_EQ(slot0->geometry().right() + 1, window->ButtonRowRight) << slot0->objectName().toStdString();
        EXPECT_EQ(back->geometry().right() + 3, slot0->x());
        EXPECT_EQ(back->y(), window->ButtonRowTop);
    }
};

// ---- Sub-pages and the button row --------------------------------------------------------------

TEST_F(SecurityProf, EachSubPageShowsAloneOverItsPictureWithItsButtonRow) {
    openOnContainer();
    const QStringList plain{"BtnBack", "BtnNext"};
    struct {
        TFrameBase* page;
        const char* picture;
        QStringList buttons;
        MainButton right;
    } cases[] = {
        {prof().FrameSPInternet1, "ImgFrBgSPInternet", plain, MainButton::BtnNext},
        {prof().FrameSPSelectWPS1, "ImgFrBgSPSelectWPS", plain, MainButton::BtnNext},
        {prof().FrameSPWPS1, "ImgFrBgSPWPS", plain, MainButton::BtnNext},
        {prof().FrameSPSecurity1, "ImgFrBgSPSecurity", plain, MainButton::BtnNext},
        {prof().FrameSPWEP1, "ImgFrBgSPWEP", plain, MainButton::BtnNext},
        {prof().FrameSPWPAPSK1, "ImgFrBgWPAPSK", plain, MainButton::BtnNext},
        {prof().FrameConfirm1, "ImgFrBgConfirm2", {"BtnBack", "BtnExit1", "BtnSave"}, MainButton::BtnSave},
        {prof().FrameSPWPSFail1, "ImgFrBgSPWPSFail", {"BtnBack", "BtnExit1", "BtnNext"}, MainButton::BtnNext},
    };
    // Out of order and back again, so that a row left over from the sub-page before shows.
    for (int round = 0; round < 2; ++round) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.page->objectName().toStdString());
            ASSERT_TRUE(prof().ShowSubPage(c.page, PageDirection::Forward));
            EXPECT_EQ(c.page->Background()->PictureName(), c.picture);
            EXPECT_EQ(visibleButtons(), c.buttons);
            expectRowEndsWith(c.right);
            // Only the shown sub-page may be visible; every other sub-page of the container is
            // hidden.
            for (TFrameBase* other : prof().SubPages())
                EXPECT_EQ(other->isVisible(), other == c.page) << other->objectName().toStdString();
        }
        // The second round visits the sub-pages in reverse, so each one follows a different
        // predecessor.
        std::reverse(std::begin(cases), std::end(cases));
    }
    EXPECT_EQ(window->FrameCreateProf1->FrameConfirm1->Background()->PictureName(), "ImgFrBgConfirm")
        << "the client confirmation keeps its own picture";
}

// Next and Back on the first sub-page stay on it, and Save on the confirmation sends nothing and
// stores nothing.
TEST_F(SecurityProf, NextAndBackDoNotStepThroughTheContainer) {
    openOnContainer();
    // LanSettingsChanged is cleared before the snapshot, so any store that set it would break the
    // comparison.
    run.WirelessProfile.LanSettingsChanged = false;
    const TWirelessProfile before = run.WirelessProfile;
    for (MainButton which : {MainButton::BtnNext, MainButton::BtnBack}) {
        click(which);
        EXPECT_EQ(page(), "TFrameSecurityProf");
        EXPECT_EQ(sub(), prof().FrameSPInternet1);
    }
    prof().ShowSubPage(prof().FrameConfirm1, PageDirection::Forward);
    const qsizetype sent = sentToAdapter.size();
    click(MainButton::BtnSave);
    EXPECT_EQ(sub(), prof().FrameConfirm1);
    EXPECT_EQ(sentToAdapter.size(), sent) << "Save on the confirmation configures nothing";
    EXPECT_TRUE(run.WirelessProfile == before) << "no sub-page was left, so nothing was stored";
}

TEST_F(SecurityProf, ShowingTheContainerAgainStartsAtTheInternetSettings) {
    openOnContainer();
    prof().ShowSubPage(prof().FrameSPWPSFail1, PageDirection::Forward);
    window->ShowPage(window->FrameFinish1, PageDirection::Forward);
    // After the container was left on the WPS-failure sub-page, showing it again starts on
    // internet settings with the plain row.
    window->Request(Transition::SecurityProfile);
    EXPECT_EQ(page(), "TFrameSecurityProf");
    EXPECT_EQ(sub(), prof().FrameSPInternet1);
    EXPECT_EQ(visibleButtons(), (QStringList{"BtnBack", "BtnNext"}));
}

// ---- The WPS choice and the WPS sub-page -------------------------------------------------------

TEST_F(SecurityProf, WPSChoiceSetsTheMethodAndShowsItsSubPage) {
    openOnContainer();
    const struct {
        const char* name;
        // A pointer to member, so one loop can click either button.
        TTrifaceBtn* TFrameSPSelectWPS::*button;
        int method;
        TFrameBase* shown;
        bool watching;
    } cases[] = {
        {"use WPS", &TFrameSPSelectWPS::BtnUseWPS, 2, prof().FrameSPWPS1, true},
        {"skip", &TFrameSPSelectWPS::BtnSkip, 0, prof().FrameSPSecurity1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a stopped, failed watch. Skip leaves it that way (timer off, tag
        // -2), while Use WPS restarts it in Waiting with tag 0.
        window->Dispatcher().StopWPSWatch(WPSState::Failed);
        // WPSMethod 1 is preset so that both stored values, 2 and 0, show a change.
        run.WirelessProfile.WPSMethod = 1;
        prof().ShowSubPage(prof().FrameSPSelectWPS1, PageDirection::Forward);
        QTest::mouseClick(prof().FrameSPSelectWPS1->*c.button, Qt::LeftButton);
        EXPECT_EQ(run.WirelessProfile.WPSMethod, c.method);
        EXPECT_EQ(sub(), c.shown);
        EXPECT_EQ(sub()->PrevPage, prof().FrameSPSelectWPS1) << "shown forward";
        EXPECT_EQ(window->Dispatcher().WPSTimerOn(), c.watching);
        EXPECT_EQ(window->Dispatcher().WPSState(), c.watching ? WPSState::Waiting : WPSState::Failed);
        EXPECT_EQ(window->Dispatcher().WPSTag(), c.watching ? 0 : -2) << "the time limit counts from entry";
    }
}

TEST_F(SecurityProf, WPSSubPageRefusesNextAndAsksForTheAdapterOnlyWhileWaiting) {
    openOnContainer();
    showWPSSubPage();
    TFrameSPWPS* wps = prof().FrameSPWPS1;
    const struct {
        WPSState state;
        QStringList messages;
    } cases[] = {
        {WPSState::Waiting, {"adapter"}},
        {WPSState::Entered, {}},
        {WPSState::Done, {}},
        {WPSState::Failed, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.state));
        window->Dispatcher().StopWPSWatch(c.state);
        dialogs.wpsMessages.clear();
        // A forward leave is always refused; only while Waiting does the adapter message appear.
        EXPECT_FALSE(wps->LeavePage(nullptr, PageDirection::Forward));
        EXPECT_EQ(dialogs.wpsMessages, c.messages);
    }

    window->Dispatcher().StartWPSWatch();
    // Status 2 moves the state to Entered, as the assertion checks.
    window->Dispatcher().ResponseWPSStatus(2);
    ASSERT_EQ(window->Dispatcher().WPSState(), WPSState::Entered);
    // Back is allowed, puts the state back to Waiting, stops the timer and clears PrevPage.
    EXPECT_TRUE(wps->LeavePage(nullptr, PageDirection::Back));
    EXPECT_EQ(window->Dispatcher().WPSState(), WPSState::Waiting) << "Back ends the WPS run";
    EXPECT_FALSE(window->Dispatcher().WPSTimerOn());
    EXPECT_EQ(wps->PrevPage, nullptr);
}

// ---- The adapter entering WPS, and the WPS wait ------------------------------------------------

TEST_F(SecurityProf, AdapterEnteringWPSIsHandledOnlyOnTheWPSSubPage) {
    openOnContainer();
    const auto onWPSSubPage = [this] { showWPSSubPage(); };
    const auto onSelectWPS = [this] { prof().ShowSubPage(prof().FrameSPSelectWPS1, PageDirection::Forward); };
    // Shows the WPS sub-page and then leaves the container for the finish page.
    const auto containerLeft = [this] {
        showWPSSubPage();
        window->ShowPage(window->FrameFinish1, PageDirection::Forward);
    };
    const struct {
        const char* name;
        std::function<void()> show;
        bool adapterMessageOpen;
        QStringList messages;
        bool waitRan;
    } cases[] = {
        {"adapter message open: closed, then the router message",
         onWPSSubPage,
         true,
         {"close adapter", "router"},
         true},
        {"no message open: the router message", onWPSSubPage, false, {"router"}, true},
        {"another sub-page", onSelectWPS, true, {}, false},
        {"the container left", containerLeft, false, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        window->ShowPage(&prof(), PageDirection::Forward);
        c.show();
        TFrameBase* shownPage = window->CurrentPage();
        TFrameBase* shownSub = sub();
        // The run already failed, so the WPS wait after the router message ends at once.
        window->Dispatcher().StopWPSWatch(WPSState::Failed);
        dialogs.wpsMessages.clear();
        // Marks the adapter message as open, so handling must close it ("close adapter") before
        // the router message.
        dialogs.adapterWPSShowing = c.adapterMessageOpen;
        // Records each progress step as it ends while the event is handled.
        StepRecord ended(window->Dispatcher().Progress());

        adapterEntersWPS();
        EXPECT_EQ(dialogs.wpsMessages, c.messages);
        EXPECT_EQ(ended.Count(SessionStep::WaitForWPS, TaskResult::Failed) > 0, c.waitRan);
        if (c.waitRan) {
            EXPECT_EQ(page(), "TFrameSecurityProf");
            EXPECT_EQ(sub(), prof().FrameSPWPSFail1);
        } else {
            EXPECT_EQ(window->CurrentPage(), shownPage);
            EXPECT_EQ(sub(), shownSub);
        }
        // Leaving for the finish page, so the next case enters the container afresh.
        window->ShowPage(window->FrameFinish1, PageDirection::Forward);
    }
}

TEST_F(SecurityProf, WPSWaitEndsOnTheFailurePageOrTheLinkStatus) {
    openLoggedInOnContainer();
    // A full profile, so the Done case can go on to configure the adapter.
    run.WirelessProfile.SSID = QStringLiteral("HomeNet");
    run.WirelessProfile.Security = 6;
    run.WirelessProfile.PSKKey = QStringLiteral("correct horse");
    const struct {
        WPSState state;
        QString page;
        TFrameBase* sub;
        StepRecord::Ended lastStep;
    } cases[] = {
        {WPSState::Failed,
         "TFrameSecurityProf",
         prof().FrameSPWPSFail1,
         {SessionStep::WaitForWPS, TaskResult::Failed}},
        // The wait goes on to configure the adapter and read its link.
        {WPSState::Done, "TFrameLinkStatus", nullptr, {SessionStep::LinkStatus, TaskResult::Success}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.state));
        window->ShowPage(&prof(), PageDirection::Forward);
        showWPSSubPage();
        // The preset state is what the wait finds: Failed leads to the WPS-failure sub-page, and
        // Done leads on to the link status.
        window->Dispatcher().StopWPSWatch(c.state);
        dialogs.adapterWPSShowing = false;
        StepRecord ended(window->Dispatcher().Progress());
        adapterEntersWPS(); // the router message, then the WPS wait
        EXPECT_EQ(page(), c.page);
        ASSERT_FALSE(ended.All().isEmpty());
        EXPECT_EQ(ended.All().last(), c.lastStep);
        if (c.sub) {
            EXPECT_EQ(sub(), c.sub);
            EXPECT_EQ(visibleButtons(), (QStringList{"BtnBack", "BtnExit1", "BtnNext"}));
        }
        window->ShowPage(window->FrameFinish1, PageDirection::Forward);
    }
}

TEST_F(SecurityProf, AdapterInWPSWhileItsMessageIsOpenLeadsToTheLinkStatus) {
    openLoggedInOnContainer();
    window->Dispatcher().EnableWPS(); // the adapter reports WPS for a while, restarts and joins HomeNet
    // Lets the enabled WPS start before the sub-page is shown.
    runFor(0);
    showWPSSubPage();
    dialogs.adapterWPSShowing = true; // Next was pressed before the adapter was in WPS
    // Up to 120 simulated seconds, ending early once the link-status page shows.
    for (int second = 0; second < 120 && page() != "TFrameLinkStatus"; ++second) {
        runFor(1000);
        settle();
    }
    EXPECT_EQ(dialogs.wpsMessages, (QStringList{"close adapter", "router"}));
    EXPECT_EQ(page(), "TFrameLinkStatus");
    EXPECT_EQ(window->Dispatcher().WPSState(), WPSState::Done);
    EXPECT_EQ(run.LinkStatus.State, 1);
    EXPECT_EQ(run.LinkStatus.SSID, "HomeNet");
}

// ---- Sub-pages that differ from the client pages -----------------------------------------------

TEST_F(SecurityProf, OnlyTheSecurityProfileInternetPageCountsARefusedNextAsAChange) {
    // Only the repeated internet sub-page sets LanSettingsChanged on a forward leave, even a
    // refused one. Back, and the client page, leave it unchanged.
    openOnContainer();
    TFrameInternet* client = window->FrameCreateProf1->FrameInternet1;
    TFrameInternet* repeated = prof().FrameSPInternet1;
    const struct {
        const char* name;
        TFrameInternet* page;
        QString address;
        PageDirection direction;
        bool allowed;
        bool changed;
    } cases[] = {
        {"repeated, refused", repeated, "127.0.0.1", PageDirection::Forward, false, true},
        {"repeated, accepted", repeated, "192.168.1.50", PageDirection::Forward, true, true},
        {"repeated, Back", repeated, "127.0.0.1", PageDirection::Back, true, false},
        {"client, refused", client, "127.0.0.1", PageDirection::Forward, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        run.WirelessProfile.LanType = 0;
        run.WirelessProfile.LanIP = c.address;
        run.WirelessProfile.LanSubnet = QStringLiteral("255.255.255.0");
        run.WirelessProfile.LanGateway = QStringLiteral("192.168.1.1");
        run.WirelessProfile.LanSettingsChanged = false;
        c.page->EnterPage(nullptr, PageDirection::Forward);
        dialogs.informations.clear();
        EXPECT_EQ(c.page->LeavePage(nullptr, c.direction), c.allowed);
        EXPECT_EQ(run.WirelessProfile.LanSettingsChanged, c.changed);
        EXPECT_EQ(dialogs.informations.size(), c.allowed ? 0 : 1);
    }
}

TEST_F(SecurityProf, WPAPageSelectsTheStoredEncryptionAndStoresTheChosenOne) {
    openOnContainer();
    TFrameSPWPAPSK* wpa = prof().FrameSPWPAPSK1;
    const struct {
        int stored;
        const char* shown;
    } selections[] = {{1, "TKIP"}, {2, "AES"}, {3, "TKIP or AES"}, {7, "TKIP or AES"}, {0, "TKIP or AES"}};
    for (const auto& s : selections) {
        run.WirelessProfile.WPAEncry = s.stored;
        prof().ShowSubPage(wpa, PageDirection::Forward);
        EXPECT_EQ(wpa->CmbEncryption->currentText(), s.shown) << s.stored;
    }

    run.WirelessProfile.Security = 4;
    run.WirelessProfile.WPAEncry = 3;
    run.WirelessProfile.PSKKey = QStringLiteral("stored key");
    prof().ShowSubPage(wpa, PageDirection::Forward);
    // The 10-character stored key appears as 10 stars.
    EXPECT_EQ(wpa->EdtPassphrase->displayText(), QString(10, QLatin1Char('*'))) << "a stored key is masked";
    // The entry is chosen by item data 1, which the table above maps to TKIP.
    wpa->CmbEncryption->setCurrentIndex(wpa->CmbEncryption->findData(1));
    wpa->EdtPassphrase->setFocus();
    // Typing into the masked field replaces the stored key with "short", which the passphrase
    // check refuses.
    QTest::keyClicks(wpa->EdtPassphrase, QStringLiteral("short"));
    EXPECT_FALSE(wpa->LeavePage(nullptr, PageDirection::Forward));
    EXPECT_EQ(dialogs.informations.size(), 1);
    EXPECT_EQ(run.WirelessProfile.WPAEncry, 3) << "nothing stored before the passphrase passes";

    // The appended text makes "short horse", which passes, so the encryption and key are stored
    // together.
    QTest::keyClicks(wpa->EdtPassphrase, QStringLiteral(" horse"));
    EXPECT_TRUE(wpa->LeavePage(nullptr, PageDirection::Forward));
    EXPECT_EQ(run.WirelessProfile.WPAEncry, 1);
    EXPECT_EQ(run.WirelessProfile.PSKKey, "short horse");
    EXPECT_EQ(run.WirelessProfile.Security, 4) << "the security kind is the security page's";
}

TEST_F(SecurityProf, WPAPageTabsFromTheEncryptionToThePassphrase) {
    openOnContainer();
    TFrameSPWPAPSK* wpa = prof().FrameSPWPAPSK1;
    // The focus chain runs from the encryption combo straight to the passphrase field.
    EXPECT_EQ(wpa->CmbEncryption->nextInFocusChain(), wpa->EdtPassphrase);
}

} // namespace
