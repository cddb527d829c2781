#include "dispatch_fixture.h"

#include "protocol/dispatch/wpssteps.h"

namespace {

class WpsStepsTest : public DispatchFixture {
protected:
    void SetUp() override {
        DispatchFixture::SetUp();
        startDispatcher();
        steps = std::make_unique<TWPSSteps>(clock, *dispatcher);
        QObject::connect(steps.get(), &TWPSSteps::PressNext, steps.get(), [this] { ++nextPressed; });
        // The main window's routing while the progress page is showing.
        QObject::connect(dispatcher.get(), &TFormUDP::PostToMain, steps.get(),
                         [this](int message, int, int lParam) {
                             if (!steps->Working())
                                 return;
                             if (message == UM_TASK_DONE)
                                 steps->Outcome(lParam);
                             else if (message == UM_LINK_STATUS)
                                 steps->Outcome(0);
                         });
    }
    void TearDown() override {
        steps.reset();
        DispatchFixture::TearDown();
    }

    // Runs virtual time until Next is pressed (bounded).
    void runUntilNext(qint64 limitMs = 20 * 60 * 1000) {
        const qint64 until = clock.nowMs() + limitMs;
        while (nextPressed == 0 && clock.nowMs() < until && clock.advanceToNext()) {
        }
    }

    std::unique_ptr<TWPSSteps> steps;
    int nextPressed = 0;
};

TEST_F(WpsStepsTest, MeterFillsInFiftyStepsAndStartsAgain) {
    dispatcher->StartWPSWatch();
    steps->EnterPage();
    runFor(50 * 1000);
    EXPECT_EQ(steps->MeterCount(), 50);
    EXPECT_EQ(steps->MeterWidth(238), 238);
    runFor(1000);
    EXPECT_EQ(steps->MeterWidth(238), 0);
}

TEST_F(WpsStepsTest, NextIsRefusedUntilWpsEnds) {
    dispatcher->StartWPSWatch();
    steps->EnterPage();
    EXPECT_FALSE(steps->LeavePageForward());
    dispatcher->StopWPSWatch(4);
    EXPECT_TRUE(steps->LeavePageForward());
    EXPECT_FALSE(steps->Working());
}

TEST_F(WpsStepsTest, GoingBackStopsTheWatch) {
    dispatcher->StartWPSWatch();
    steps->EnterPage();
    steps->LeavePageBack();
    EXPECT_FALSE(dispatcher->WPSTimerOn());
    EXPECT_EQ(dispatcher->WPSState(), 0);
    EXPECT_FALSE(steps->Working());
}

TEST_F(WpsStepsTest, FailedWpsPressesNextWithoutConfiguring) {
    startAdapter();
    ASSERT_TRUE(dispatcher->EnsureLoggedIn());
    dispatcher->StartWPSWatch();
    steps->EnterPage();
    dispatcher->StopWPSWatch(4);
    runUntilNext();
    EXPECT_EQ(nextPressed, 1);
    EXPECT_EQ(steps->Phase(), 0);
}

TEST_F(WpsStepsTest, PushButtonRunEndsWithTheLinkUp) {
    auto scenario = homeScenario();
    scenario.wps.joins = QStringLiteral("HomeNet");
    scenario.wps.reportMs = 8000;
    scenario.wps.restartMs = 12000;
    startAdapter(scenario);
    ASSERT_TRUE(dispatcher->EnsureLoggedIn());
    ResetProfile(WirelessProfile);
    WirelessProfile.WPSMethod = 2;
    NewPassword = LoginPassword;

    dispatcher->EnableWPS();
    runFor(2000);
    ASSERT_EQ(posted.at(0), (Posted{UM_TASK_DONE, TASK_PROG_ENABLE_WPS, 0}));
    posted.clear();
    dispatcher->StartWPSWatch(); // the push-button page
    steps->EnterPage();          // the progress page arms the time limit
    runUntilNext();
    EXPECT_EQ(nextPressed, 1);
    EXPECT_EQ(dispatcher->WPSState(), 3);
    EXPECT_EQ(steps->Phase(), 8);
    EXPECT_TRUE(steps->LeavePageForward());
    EXPECT_NE(LinkStatus.State, 0);
    EXPECT_EQ(LinkStatus.SSID, QStringLiteral("HomeNet"));
}

TEST_F(WpsStepsTest, LoginRetriesAfterTheRestartAreBounded) {
    auto scenario = homeScenario();
    scenario.wps.joins = QStringLiteral("HomeNet");
    scenario.rebootSilenceMs = 10 * 60 * 1000;
    startAdapter(scenario);
    ASSERT_TRUE(dispatcher->EnsureLoggedIn());
    ResetProfile(WirelessProfile);
    WirelessProfile.WPSMethod = 2;
    NewPassword = LoginPassword;
    dispatcher->StartWPSWatch();
    steps->EnterPage();
    dispatcher->StopWPSWatch(3); // WPS done: the steps begin
    runUntilNext();
    EXPECT_EQ(nextPressed, 1);
    EXPECT_EQ(steps->LoginRetryCount(), 9);
    EXPECT_EQ(LinkStatus.State, 0);
}

} // namespace
