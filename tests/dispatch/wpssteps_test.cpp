/*
 * Tests the WPS progress page's steps against a dispatcher run on a virtual clock. SetUp starts
 * the dispatcher, then builds the steps and a main routing whose WPS progress outcomes feed the
 * steps' Outcome slot. Each PressNext the steps emit is counted and moves the routing's view off
 * the progress page, as leaving the page would. Tests start the WPS watch, enter the page, then
 * advance the clock before checking the phase, the meter or the run's link status.
 */
#include "dispatch_fixture.h"

#include "protocol/dispatch/mainrouting.h"
#include "protocol/dispatch/wpssteps.h"
#include "settings/profile.h"

namespace {

class WpsStepsTest : public DispatchFixture {
protected:
    void SetUp() override {
        DispatchFixture::SetUp();
        startDispatcher();
        // Built only after startDispatcher, since both the steps and the routing take the
        // dispatcher by reference.
        steps = std::make_unique<TWPSSteps>(clock, *dispatcher);
        // The main window's routing: outcomes reach the steps while the progress page shows.
        routing = std::make_unique<TMainRouting>(*dispatcher);
        QObject::connect(routing.get(), &TMainRouting::WPSProgressOutcome, steps.get(), &TWPSSteps::Outcome);
        QObject::connect(steps.get(), &TWPSSteps::PressNext, steps.get(), [this] {
            ++nextPressed;
            routing->SetView(MainView::Other);
        });
    }
    void TearDown() override {
        // The steps and the routing both refer to the dispatcher, so they are destroyed before the
        // fixture's own teardown.
        steps.reset();
        routing.reset();
        DispatchFixture::TearDown();
    }

    void enterPage() {
        // The view is set before EnterPage so that the routing already forwards outcomes when the
        // steps start.
        routing->SetView(MainView::WPSProgress);
        steps->EnterPage();
    }

    // Runs virtual time until Next is pressed (bounded).
    void runUntilNext(qint64 limitMs = 20 * 60 * 1000) {
        // The loop ends on the first Next press, once the limit passes (20 minutes by default), or
        // when advanceToNext returns false.
        const qint64 until = clock.nowMs() + limitMs;
        while (nextPressed == 0 && clock.nowMs() < until && clock.advanceToNext()) {
        }
    }

    std::unique_ptr<TMainRouting> routing;
    std::unique_ptr<TWPSSteps> steps;
    int nextPressed = 0;
};

TEST_F(WpsStepsTest, MeterFillsInFiftyStepsAndStartsAgain) {
    dispatcher->StartWPSWatch();
    enterPage();
    // After 50 s of virtual time the meter holds 50 steps and spans the full 238 width; one second
    // more wraps it back to 0.
    runFor(50 * 1000);
    EXPECT_EQ(steps->MeterCount(), 50);
    EXPECT_EQ(steps->MeterWidth(238), 238);
    runFor(1000);
    EXPECT_EQ(steps->MeterWidth(238), 0);
}

TEST_F(WpsStepsTest, NextIsRefusedUntilWpsEnds) {
    dispatcher->StartWPSWatch();
    enterPage();
    EXPECT_FALSE(steps->LeavePageForward());
    dispatcher->StopWPSWatch(WPSState::Failed);
    EXPECT_TRUE(steps->LeavePageForward());
    EXPECT_FALSE(steps->Working());
}

TEST_F(WpsStepsTest, GoingBackStopsTheWatch) {
    dispatcher->StartWPSWatch();
    enterPage();
    steps->LeavePageBack();
    EXPECT_FALSE(dispatcher->WPSTimerOn());
    EXPECT_EQ(dispatcher->WPSState(), WPSState::Waiting);
    EXPECT_FALSE(steps->Working());
}

TEST_F(WpsStepsTest, FailedWpsPressesNextWithoutConfiguring) {
    startAdapter();
    ASSERT_TRUE(dispatcher->EnsureLoggedIn());
    dispatcher->StartWPSWatch();
    enterPage();
    dispatcher->StopWPSWatch(WPSState::Failed);
    runUntilNext();
    EXPECT_EQ(nextPressed, 1);
    EXPECT_EQ(steps->Phase(), WPSPhase::Waiting);
}

TEST_F(WpsStepsTest, PushButtonRunEndsWithTheLinkUp) {
    auto scenario = homeScenario();
    scenario.wps.joins = QStringLiteral("HomeNet");
    scenario.wps.reportMs = 8000;
    scenario.wps.restartMs = 12000;
    startAdapter(scenario);
    ASSERT_TRUE(dispatcher->EnsureLoggedIn());
    ResetProfile(run.WirelessProfile);
    run.WirelessProfile.WPSMethod = 2;
    run.NewPassword = run.LoginPassword;

    dispatcher->EnableWPS();
    runFor(2000);
    // Enabling WPS must post its task-done message first; the list is cleared so later checks
    // start fresh.
    ASSERT_EQ(posted.at(0), (Posted{UM_TASK_DONE, TASK_PROG_ENABLE_WPS, 0}));
    posted.clear();
    dispatcher->StartWPSWatch(); // the push-button page
    enterPage();                 // the progress page arms the time limit
    runUntilNext();
    EXPECT_EQ(nextPressed, 1);
    EXPECT_EQ(dispatcher->WPSState(), WPSState::Done);
    EXPECT_EQ(steps->Phase(), WPSPhase::AskLinkStatus);
    EXPECT_TRUE(steps->LeavePageForward());
    EXPECT_NE(run.LinkStatus.State, 0);
    EXPECT_EQ(run.LinkStatus.SSID, QStringLiteral("HomeNet"));
}

TEST_F(WpsStepsTest, LoginRetriesAfterTheRestartAreBounded) {
    auto scenario = homeScenario();
    scenario.wps.joins = QStringLiteral("HomeNet");
    scenario.rebootSilenceMs = 10 * 60 * 1000;
    startAdapter(scenario);
    ASSERT_TRUE(dispatcher->EnsureLoggedIn());
    ResetProfile(run.WirelessProfile);
    run.WirelessProfile.WPSMethod = 2;
    run.NewPassword = run.LoginPassword;
    dispatcher->StartWPSWatch();
    enterPage();
    dispatcher->StopWPSWatch(WPSState::Done); // WPS done: the steps begin
    // The runUntilNext bound of 20 minutes outlasts the 10 minute reboot silence, so the test ends
    // on the retry limit of 9, not on the time limit.
    runUntilNext();
    EXPECT_EQ(nextPressed, 1);
    EXPECT_EQ(steps->LoginRetryCount(), 9);
    EXPECT_EQ(run.LinkStatus.State, 0);
}

} // namespace
