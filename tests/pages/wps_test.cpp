// The WPS path on the real main window against the simulated adapter: the connect-method page, the
// WPS container with its method, push-button, PIN and progress pages, the WPS watch's time limits
// and the hand-over to the link status page.
#include "pages/pagecontrols.h"
#include "pages/uframeconnectmethod.h"
#include "pages/uframelinkstatus.h"
#include "pages/uframenewpw.h"
#include "pages/uframewpsproc.h"
#include "protocol/dispatch/uformudp.h"
#include "protocol/dispatch/wpssession.h"
#include "sim/simpacket.h"
#include "wizard/skinning.h"
#include "wizard_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>

namespace {

using sim::Command;

// Fixture for the WPS tests: each start() builds a fresh adapter and main window from a scenario,
// taps every datagram of interest into sentToAdapter, and keeps the virtual times of the wizard's
// link-status polls in statusPolls; the walk helpers then bring the window to each WPS sub-page.
class WpsPages : public WizardFixture {
protected:
    void SetUp() override {
        WizardFixture::SetUp();
        // Tests that need another scenario call start() again, which replaces the one built here.
        start(sim::defaultScenario());
    }
    // sentToAdapter and statusPolls are not cleared here, so they grow across restarts; tests take
    // a size or the last poll as a mark before they look at what follows.
    void start(sim::AdapterScenario scenario) {
        window.reset();
        adapter.reset();
        startAdapter(std::move(scenario));
        network.setTap([this](const MemoryNetwork::Transmission& t) {
            // Only datagrams to port 5432 or broadcast are kept; the adapter's replies land here
            // too and are told apart later by their sender MAC.
            if (t.toPort != 5432 && t.to != QHostAddress::Broadcast)
                return;
            sentToAdapter << t.datagram;
            const sim::Packet packet = sim::decode(t.datagram).packet;
            // Only the wizard's own GetLinkStatus requests are timed, in virtual milliseconds, so
            // lastPoll() can anchor the watch's time limits.
            if (packet.sender != adapter->scenario().mac && packet.command == uint8_t(Command::GetLinkStatus))
                statusPolls << clock.nowMs();
        });
        openWindow();
    }

    // Logged in with the factory password, a new one typed: the connect-method page.
    void walkToConnectMethod() {
        walkToLastInstruction();
        click(MainButton::BtnNext);
        ASSERT_EQ(page(), "TFrameNewPw");
        auto* newPw = qobject_cast<TFrameNewPw*>(window->FrameNewPw1);
        ASSERT_NE(newPw, nullptr);
        // The same password in both fields makes the confirmation match, so the second Next can
        // leave the page.
        QTest::keyClicks(newPw->EdtPassword, QStringLiteral("Secret1"));
        QTest::keyClicks(newPw->EdtConfirmPW, QStringLiteral("Secret1"));
        click(MainButton::BtnNext);
        ASSERT_EQ(page(), "TFrameConnectMethod");
    }
    // Use WPS: the adapter enables it and the method page follows.
    void walkToMethod() {
        walkToConnectMethod();
        QTest::mouseClick(connectMethod()->BtnUseWPS, Qt::LeftButton);
        // One virtual second covers the EnableWPS round trip before the WPS container appears.
        runFor(1000);
        ASSERT_EQ(page(), "TFrameWPSProc");
        ASSERT_EQ(wps()->CurrentSubPage, wps()->FrameWPSMethod1);
    }
    void walkToPushButton() {
        walkToMethod();
        wps()->FrameWPSMethod1->RBtnPBC->click();
        click(MainButton::BtnNext);
        ASSERT_EQ(wps()->CurrentSubPage, wps()->FrameWPSPBC1);
    }
    void walkToPIN() {
        walkToMethod();
        // PIN is chosen by clicking its label, not its radio button, so the walk also requires
        // that a label click selects the method.
        QTest::mouseClick(wps()->FrameWPSMethod1->LbPIN, Qt::LeftButton);
        click(MainButton::BtnNext);
        ASSERT_EQ(wps()->CurrentSubPage, wps()->FrameWPSPIN1);
    }
    void walkToProgress() {
        walkToPushButton();
        // OK on the push-button page starts the run and opens the progress page.
        click(MainButton::BtnOk);
        ASSERT_EQ(wps()->CurrentSubPage, wps()->FrameWPSProgress1);
    }

    TFrameConnectMethod* connectMethod() const { return window->FrameConnectMethod1; }
    TFrameWPSProc* wps() const { return window->FrameWPSProc1; }
    TFrameWPSProgress* progress() const { return wps()->FrameWPSProgress1; }
    TFormUDP& dispatcher() const { return window->Dispatcher(); }
    QString linkBackground() const { return window->FrameLinkStatus1->Background()->PictureName(); }

    // The time of the last link-status request before now.
    qint64 lastPoll() const { return statusPolls.isEmpty() ? -1 : statusPolls.last(); }

    // Advances virtual time one due timer at a time until `done` or `limitMs` have passed; the
    // time at which it held.
    qint64 runUntil(const std::function<bool()>& done, qint64 limitMs) {
        const qint64 end = clock.nowMs() + limitMs;
        // Stops when done() holds, when the limit is reached, or when advanceToNext() reports no
        // pending timer. Because a single step jumps to the next due timer, the returned time can
        // pass the limit by up to one timer interval.
        while (!done() && clock.nowMs() < end && clock.advanceToNext()) {
        }
        return clock.nowMs();
    }

    // The wizard's requests since `from` in order, a repeated request counted once.
    QList<Command> requestsSince(qsizetype from) const {
        // Only adjacent repeats collapse, and the adapter's replies are skipped first. So poll,
        // answer, poll, Login, poll gives GetLinkStatus, Login, GetLinkStatus.
        QList<Command> commands;
        for (qsizetype i = from; i < sentToAdapter.size(); ++i) {
            const sim::Packet packet = sim::decode(sentToAdapter[i]).packet;
            if (packet.sender == adapter->scenario().mac)
                continue;
            const auto command = Command(packet.command);
            if (commands.isEmpty() || commands.last() != command)
                commands << command;
        }
        return commands;
    }
    // Whether the adapter answered `command` after the wizard's first `after` request since `from`.
    bool answeredAfter(Command command, Command after, qsizetype from) const {
        bool seen = false;
        for (qsizetype i = from; i < sentToAdapter.size(); ++i) {
            const sim::Packet packet = sim::decode(sentToAdapter[i]).packet;
            const bool fromAdapter = packet.sender == adapter->scenario().mac;
            // seen latches at the wizard's first `after` request. An adapter packet carrying the
            // same command number does not set it.
            seen = seen || (!fromAdapter && packet.command == uint8_t(after));
            // Only adapter packets after that point count, so an answer to an earlier request of
            // the same command is ignored.
            if (seen && fromAdapter && packet.command == uint8_t(command))
                return true;
        }
        return false;
    }

    QList<qint64> statusPolls; // when the wizard asked for the link status
};

// ---- The main path ------------------------------------------------------------------------

TEST_F(WpsPages, PushButtonRunConfiguresRestartsAndShowsTheLink) {
    walkToConnectMethod();
    const qsizetype before = sentToAdapter.size();
    QTest::mouseClick(connectMethod()->BtnUseWPS, Qt::LeftButton);
    runFor(1000);
    ASSERT_EQ(page(), "TFrameWPSProc");
    click(MainButton::BtnNext); // push button is checked for a fresh profile
    ASSERT_EQ(wps()->CurrentSubPage, wps()->FrameWPSPBC1);
    // 2 is the push-button method; the method page checks PIN only for 1.
    EXPECT_EQ(run.WirelessProfile.WPSMethod, 2);
    click(MainButton::BtnOk);
    ASSERT_EQ(wps()->CurrentSubPage, wps()->FrameWPSProgress1);

    // Ten virtual minutes is only an upper bound; runUntil returns as soon as the link page is
    // current.
    runUntil([this] { return page() == "TFrameLinkStatus"; }, 10 * 60 * 1000);
    ASSERT_EQ(page(), "TFrameLinkStatus");
    EXPECT_EQ(dispatcher().WPSState(), WPSState::Done);
    EXPECT_EQ(linkBackground(), "ImgFrBgLinkStatus1");
    EXPECT_EQ(window->FrameLinkStatus1->LbSSID->text(), "“HomeNet”");
    EXPECT_TRUE(button(MainButton::BtnNext)->isVisible());
    // WPS is enabled and watched (an unanswered poll logs in again silently), then the
    // configuration, the restart, the login after it and the link status follow.
    const QList<Command> requests = requestsSince(before);
    ASSERT_FALSE(requests.isEmpty());
    EXPECT_EQ(requests.first(), Command::EnableWPS);
    const qsizetype configured = requests.indexOf(Command::ChangePassword);
    // Greater than 1 means at least one watch request sits between EnableWPS at index 0 and the
    // configuration.
    ASSERT_GT(configured, 1);
    // mid(1, configured - 1) is exactly the requests between EnableWPS and ChangePassword.
    for (const Command polled : requests.mid(1, configured - 1))
        EXPECT_TRUE(polled == Command::GetLinkStatus || polled == Command::Logout || polled == Command::Login)
            << int(polled);
    EXPECT_EQ(requests.mid(configured),
              (QList<Command>{Command::ChangePassword, Command::SetConfiguration, Command::Reboot,
                              Command::Login, Command::GetLinkStatus}));
    EXPECT_TRUE(log.contains(QStringLiteral("TFormMain::BtnNextClick FrameWPSProc1=>FrameLinkStatus1")));
}

TEST_F(WpsPages, ConnectMethodButtonsWorkFromTheKeyboard) {
    walkToConnectMethod();
    for (TTrifaceBtn* b : {connectMethod()->BtnUseWPS, connectMethod()->BtnSkip}) {
        // Masking with Qt::TabFocus requires the button to be reachable by Tab, not just focusable
        // by click.
        EXPECT_NE(b->focusPolicy() & Qt::TabFocus, 0) << b->objectName().toStdString();
        EXPECT_FALSE(b->accessibleName().isEmpty()) << b->objectName().toStdString();
    }
    connectMethod()->BtnSkip->setFocus();
    // Space on a focused button must activate it, as a mouse click does.
    QTest::keyClick(connectMethod()->BtnSkip, Qt::Key_Space);
    EXPECT_EQ(page(), "TFrameWNList") << "Skip leads to the survey as Next does";
}

// ---- Method and PIN pages -----------------------------------------------------------------

TEST_F(WpsPages, MethodPageChecksPINOnlyForMethodOneAndStartsAFreshProfile) {
    walkToMethod();
    TFrameWPSMethod* method = wps()->FrameWPSMethod1;
    // 0, 2 and the out-of-range 7 must all check push button; only 1 checks PIN.
    for (const int stored : {0, 1, 2, 7}) {
        run.WirelessProfile.WPSMethod = stored;
        // Showing the page again makes it read the stored method afresh for each value.
        wps()->ShowSubPage(method, PageDirection::Forward);
        EXPECT_EQ(method->RBtnPIN->isChecked(), stored == 1) << stored;
        EXPECT_EQ(method->RBtnPBC->isChecked(), stored != 1) << stored;
    }
    // A value seeded before Next shows whether leaving the method page resets the profile to its
    // defaults.
    run.WirelessProfile.SSID = QStringLiteral("typed earlier");
    click(MainButton::BtnNext);
    EXPECT_EQ(wps()->CurrentSubPage, wps()->FrameWPSPBC1);
    EXPECT_EQ(run.WirelessProfile.WPSMethod, 2);
    EXPECT_NE(run.WirelessProfile.SSID, "typed earlier") << "the profile starts again from the defaults";
    EXPECT_EQ(run.WirelessProfile.OpMode, 1);
}

TEST_F(WpsPages, PINPageShowsTheAdaptersPINAsEightDigits) {
    struct Case {
        quint32 pin;
        const char* shown;
    };
    // Values below eight digits are left-padded with zeros, so 1234 shows as 00001234. Values that
    // do not fit must show text without any digit.
    const Case cases[] = {
        {12345670, "12345670"}, {1234, "00001234"},   {0, "00000000"},
        {99999999, "99999999"}, {100000000, nullptr}, // nine digits
        {4000000000u, nullptr}                        // negative when read as a signed number
    };
    for (const Case& c : cases) {
        sim::AdapterScenario scenario = sim::defaultScenario();
        scenario.wpsPin = c.pin;
        start(scenario);
        walkToPIN();
        const QString text = wps()->FrameWPSPIN1->EdtPIN->text();
        if (c.shown) {
            EXPECT_EQ(text, QString::fromLatin1(c.shown)) << c.pin;
        } else {
            EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("\\d"))))
                << c.pin << " " << text.toStdString();
            // Non-empty, so the field still shows something other than a number.
            EXPECT_FALSE(text.isEmpty()) << c.pin;
        }
        EXPECT_TRUE(wps()->FrameWPSPIN1->EdtPIN->isReadOnly());
        EXPECT_EQ(run.WirelessProfile.WPSMethod, 1);
        EXPECT_TRUE(dispatcher().WPSTimerOn()) << "the watch runs while the PIN is shown";
        EXPECT_EQ(visibleButtons(), (QStringList{"BtnBack", "BtnExit1", "BtnNext"}));
    }
}

TEST_F(WpsPages, PushButtonHelpOpensTheUserGuide) {
    walkToPushButton();
    EXPECT_EQ(visibleButtons(), (QStringList{"BtnBack", "BtnExit1", "BtnOk"}));
    // QRect::right() is left + width - 1, so adding 1 gives the button's outer edge, which must
    // match the row's right end.
    EXPECT_EQ(button(MainButton::BtnOk)->geometry().right() + 1, window->ButtonRowRight) << "OK in slot 0";
    // The fixture's user-guide result 2 is one the page answers with the failure message checked
    // below.
    userGuideResult = 2;
    QTest::mouseClick(wps()->FrameWPSPBC1->LbInfo, Qt::LeftButton);
    EXPECT_EQ(dialogs.informations, QStringList{QStringLiteral("Can't open user guide.")});
}

// ---- Back, and Next before WPS has ended ----------------------------------------------------

TEST_F(WpsPages, BackFromPushButtonOrPINStopsTheWatch) {
    struct Case {
        const char* what;
        bool pin;
    };
    for (const Case c : {Case{"push button", false}, Case{"PIN", true}}) {
        start(sim::defaultScenario());
        c.pin ? walkToPIN() : walkToPushButton();
        // Waiting for Entered makes Back interrupt a watch that is already running, not one still
        // starting.
        runUntil([this] { return dispatcher().WPSState() == WPSState::Entered; }, 10000);
        ASSERT_EQ(dispatcher().WPSState(), WPSState::Entered) << c.what;
        click(MainButton::BtnBack);
        EXPECT_EQ(wps()->CurrentSubPage, wps()->FrameWPSMethod1) << c.what;
        // Back returns the watch to Waiting and stops its timer. The second Back then leaves the
        // WPS container for the connect-method page.
        EXPECT_EQ(dispatcher().WPSState(), WPSState::Waiting) << c.what;
        EXPECT_FALSE(dispatcher().WPSTimerOn()) << c.what;
        click(MainButton::BtnBack);
        EXPECT_EQ(page(), "TFrameConnectMethod") << c.what;
    }
}

TEST_F(WpsPages, ProgressPageWaitsAndItsMeterNeitherFillsNorStartsAgain) {
    sim::AdapterScenario scenario = sim::defaultScenario();
    // An hour-long report time keeps the adapter in WPS for the whole test.
    scenario.wps.reportMs = 3600000; // stays in WPS
    start(scenario);
    walkToProgress();
    EXPECT_EQ(visibleButtons(), (QStringList{"BtnBack", "BtnExit1"}));

    // Called directly because Next is hidden on the progress page; the page must stay put and only
    // the click is logged.
    window->BtnNextClick();
    EXPECT_EQ(wps()->CurrentSubPage, wps()->FrameWPSProgress1) << "Next before WPS has ended";
    EXPECT_EQ(page(), "TFrameWPSProc");
    EXPECT_TRUE(log.contains(QStringLiteral("TFormMain::BtnNextClick FrameWPSProc1")));

    const int full = progress()->ImgMeterBase->width();
    int width = 0;
    // Ninety one-second steps check that the meter's width never shrinks, which would mean it
    // restarted.
    for (int second = 1; second <= 90; ++second) {
        runFor(1000);
        ASSERT_GE(progress()->ImgMeter->width(), width) << "after " << second << " s";
        width = progress()->ImgMeter->width();
    }
    // After 90 s the meter must have moved past a quarter but not filled, since WPS has not ended.
    EXPECT_GT(width, full / 4);
    EXPECT_LT(width, full);
    // The meter grows from the base's top-left corner rather than being centred over it.
    EXPECT_EQ(progress()->ImgMeter->geometry().topLeft(), progress()->ImgMeterBase->geometry().topLeft());
    EXPECT_TRUE(progress()->LbTimeLeft->text().startsWith(u"About "))
        << progress()->LbTimeLeft->text().toStdString();
    EXPECT_EQ(progress()->LbTimeLeft->accessibleDescription(), progress()->LbTimeLeft->text());

    click(MainButton::BtnBack);
    EXPECT_EQ(wps()->CurrentSubPage, wps()->FrameWPSPBC1);
    // Back to the push-button page restarts the watch's timer, while the progress page's session
    // stops.
    EXPECT_TRUE(dispatcher().WPSTimerOn()) << "the push-button page watches again";
    EXPECT_FALSE(progress()->Session().Running());
}

// ---- WPS that never ends --------------------------------------------------------------------

TEST_F(WpsPages, WpsThatNeverEndsReachesTheLinkPageWithTheFailurePicture) {
    struct Case {
        const char* what;
        int reportMs;
        int restartMs;
        WPSState from;  // the watch's state when its time limit starts
        // Both limits are measured from the poll that moved the watch into `from`, not from when
        // the test reached it.
        qint64 limitMs; // from the poll that led to that state until the watch gives up
    };
    const Case cases[] = {
        {"adapter stays in WPS", 3600000, 12000, WPSState::Entered, 283500},
        {"adapter never comes back", 8000, 3600000, WPSState::Restarting, 77000},
    };
    for (const Case& c : cases) {
        sim::AdapterScenario scenario = sim::defaultScenario();
        scenario.wps.reportMs = c.reportMs;
        scenario.wps.restartMs = c.restartMs;
        start(scenario);
        walkToProgress();
        // Up to a minute of virtual time to reach the case's starting state.
        runUntil([&] { return dispatcher().WPSState() == c.from; }, 60000);
        ASSERT_EQ(dispatcher().WPSState(), c.from) << c.what;
        const qint64 since = lastPoll();

        // Runs to 100 ms before the limit, then 200 ms more, so the failure must fall inside that
        // window. With the last poll at 20000 ms and a 77000 ms limit, the checks happen at 96900
        // and 97100.
        runFor(since + c.limitMs - 100 - clock.nowMs());
        EXPECT_EQ(dispatcher().WPSState(), c.from) << c.what << ": not yet";
        EXPECT_EQ(page(), "TFrameWPSProc") << c.what;
        runFor(200);
        EXPECT_EQ(dispatcher().WPSState(), WPSState::Failed) << c.what;
        // Failed is noticed by the progress page on its next one-second tick, which then shows the
        // link page.
        runFor(1000); // the progress page's next tick
        EXPECT_EQ(page(), "TFrameLinkStatus") << c.what;
        EXPECT_EQ(linkBackground(), "ImgFrBgLinkStatusFailPBC") << c.what;
        EXPECT_FALSE(button(MainButton::BtnNext)->isVisible()) << c.what;
        const qsizetype shown = sentToAdapter.size();
        runFor(30000);
        // Thirty idle seconds with no request shows that a failed run leaves the adapter alone.
        EXPECT_TRUE(requestsSince(shown).isEmpty()) << c.what << ": a failed run is not polled";
    }
}

// ---- Enabling WPS fails ---------------------------------------------------------------------

TEST_F(WpsPages, RefusedWpsRestartsTheAdapterAndShowsTheWpsPagesAfterARealLogin) {
    sim::AdapterScenario scenario = sim::defaultScenario();
    // The scenario makes the adapter refuse EnableWPS, so the wizard must recover by rebooting it.
    scenario.faults.fail[Command::EnableWPS] = 1;
    start(scenario);
    walkToConnectMethod();
    const qsizetype before = sentToAdapter.size();
    QTest::mouseClick(connectMethod()->BtnUseWPS, Qt::LeftButton);
    runFor(1000);
    // Lets the remaining queued events run so the page shown after the login answer is current.
    settle();
    ASSERT_EQ(page(), "TFrameWPSProc");
    EXPECT_EQ(wps()->CurrentSubPage, wps()->FrameWPSMethod1);
    // Only the first three requests are compared, since status polls may follow the login.
    EXPECT_EQ(requestsSince(before).mid(0, 3),
              (QList<Command>{Command::EnableWPS, Command::Reboot, Command::Login}));
    EXPECT_TRUE(answeredAfter(Command::Login, Command::Reboot, before))
        << "the WPS pages follow the adapter's login answer, not its reboot answer";
}

} // namespace
