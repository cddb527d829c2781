/*
 * Drives the WPS session against the fixture's virtual clock and simulated adapter, recording what
 * the page would show through the session's Ended and EnableEnded signals and checking the step it
 * is in, its meter and the dispatcher's WPS watch. One table sends each dispatcher signal straight
 * to a session in each of its states to see which it acts on. The other tests run whole flows: an
 * adapter that would not start WPS and is restarted, one that is gone after that restart, a long
 * wait on the meter, Next and Back on the page, a push-button run, and the bounded logins after a
 * long restart.
 */
#include "dispatch_fixture.h"

#include "protocol/dispatch/wpssession.h"
#include "settings/profile.h"

namespace {

// The session is built on the fixture's dispatcher and run values, so it is created after
// startDispatcher and destroyed before the fixture tears down.
class WpsSessionTest : public DispatchFixture {
protected:
    void SetUp() override {
        DispatchFixture::SetUp();
        startDispatcher();
        makeSession();
    }
    // Made after whatever a test connects to the dispatcher first.
    void makeSession() {
        // Each call replaces the session; its connections go with the old one, while nextPressed
        // and shown keep counting across calls.
        session = std::make_unique<TWPSSession>(clock, *dispatcher, run);
        TWPSSession* s = session.get();
        // The page presses Next on every end; the window leaves it once that is allowed.
        QObject::connect(s, &TWPSSession::Ended, s, [this](const WPSResult& result) {
            ++nextPressed;
            // result.steps as a number, such as "next, steps 1" after a refused configuration.
            shown << QStringLiteral("next, steps %1").arg(int(result.steps));
        });
        QObject::connect(s, &TWPSSession::EnableEnded, s, [this](TaskResult result) {
            // The result as its integer: "enabled 0" for success, 5 for no answer, 6 for refused,
            // as the table expects.
            shown << QStringLiteral("enabled %1").arg(int(result));
        });
    }
    void TearDown() override {
        // Before the fixture's teardown, since the session refers to the dispatcher and run.
        session.reset();
        DispatchFixture::TearDown();
    }

    void enterPage() { session->Start(); }

    // Runs virtual time until Next is pressed (bounded).
    void runUntilNext(qint64 limitMs = 20 * 60 * 1000) {
        const qint64 until = clock.nowMs() + limitMs;
        // Stops at Next, at the limit (twenty virtual minutes by default), or when advanceToNext
        // finds nothing left to fire.
        while (nextPressed == 0 && clock.nowMs() < until && clock.advanceToNext()) {
        }
    }

    void startAdapterThatWillNotEnableWPS() {
        auto scenario = homeScenario();
        scenario.faults.fail.insert(sim::Command::EnableWPS, 1);
        startAdapter(scenario);
    }

    // The fraction of a bar baseWidth wide, truncated: a fraction of 0.3 of 238 gives 71.
    int meterWidth(int baseWidth) const { return int(baseWidth * session->Progress().fraction); }

    std::unique_ptr<TWPSSession> session;
    int nextPressed = 0;
    QStringList shown;
};

enum class Outcome {
    EnableWPSDone,
    EnableWPSNoAnswer,
    EnableWPSRefused,
    ConfigFailed,
    LoginDone,
    Link,
    Entered
};

// Emits dispatcher signals directly, without the adapter, so the session sees an outcome no
// request of its own caused.
void deliver(TFormUDP& dispatcher, Outcome outcome) {
    switch (outcome) {
    case Outcome::EnableWPSDone:
        return emit dispatcher.TaskDone(TaskId::EnableWPS, TaskResult::Success);
    case Outcome::EnableWPSNoAnswer:
        return emit dispatcher.TaskDone(TaskId::EnableWPS, TaskResult::NoAnswer);
    case Outcome::EnableWPSRefused:
        return emit dispatcher.TaskDone(TaskId::EnableWPS, TaskResult::Refused);
    case Outcome::ConfigFailed:
        return emit dispatcher.TaskDone(TaskId::WirelessSet, TaskResult::Failed);
    case Outcome::LoginDone:
        return emit dispatcher.TaskDone(TaskId::Login, TaskResult::Success);
    case Outcome::Link:
        return emit dispatcher.LinkStatusReported({3, 70, QStringLiteral("HomeNet")});
    case Outcome::Entered:
        return emit dispatcher.WPSEntered();
    }
}

// Where the session is when an outcome arrives: not started, its enable request sent, waiting for
// the watch, or in the configuration step after WPS (no engine: nothing goes out).
enum class Where { Idle, EnableSent, WaitingForWPS, Configuring };

TEST_F(WpsSessionTest, EachStateTakesTheOutcomesMeantForIt) {
    const QString next = QStringLiteral("next, steps 0");
    const struct {
        Where where;
        Outcome outcome;
        QStringList shown;
        SessionStep stepAfter;
    } cases[] = {
        {Where::Configuring,
         Outcome::ConfigFailed,
         {QStringLiteral("next, steps 1")},
         SessionStep::Configure},
        {Where::Configuring, Outcome::EnableWPSDone, {}, SessionStep::Reboot},
        {Where::Configuring,
         Outcome::EnableWPSNoAnswer,
         {QStringLiteral("next, steps 5")},
         SessionStep::Configure},
        {Where::Configuring, Outcome::Link, {}, SessionStep::Reboot},
        {Where::Configuring, Outcome::Entered, {}, SessionStep::Configure},
        {Where::WaitingForWPS, Outcome::ConfigFailed, {next}, SessionStep::WaitForWPS},
        {Where::WaitingForWPS, Outcome::Link, {next}, SessionStep::WaitForWPS},
        {Where::WaitingForWPS, Outcome::Entered, {}, SessionStep::WaitForWPS},
        {Where::EnableSent, Outcome::EnableWPSDone, {QStringLiteral("enabled 0")}, SessionStep::End},
        {Where::EnableSent, Outcome::EnableWPSNoAnswer, {QStringLiteral("enabled 5")}, SessionStep::End},
        {Where::EnableSent, Outcome::EnableWPSRefused, {QStringLiteral("enabled 6")}, SessionStep::End},
        {Where::EnableSent, Outcome::LoginDone, {}, SessionStep::End},
        {Where::Idle, Outcome::EnableWPSDone, {}, SessionStep::End},
        {Where::Idle, Outcome::ConfigFailed, {}, SessionStep::End},
        {Where::Idle, Outcome::Link, {}, SessionStep::End},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.where) << " " << int(c.outcome));
        // Stopping the watch and rebuilding the session keeps the previous case's watch and
        // session from carrying over.
        dispatcher->StopWPSWatch(WPSState::Waiting);
        makeSession();
        if (c.where == Where::EnableSent)
            session->Enable();
        if (c.where == Where::WaitingForWPS || c.where == Where::Configuring) {
            dispatcher->StartWPSWatch();
            session->Start();
        }
        if (c.where == Where::Configuring) {
            // WPS done and one second of time move the session to Configure, asserted before the
            // outcome is delivered.
            dispatcher->StopWPSWatch(WPSState::Done);
            runFor(1000);
            ASSERT_EQ(session->Step(), SessionStep::Configure);
        }
        // Cleared so that only what the delivered outcome shows is compared.
        shown.clear();
        deliver(*dispatcher, c.outcome);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(session->Step(), c.stepAfter);
    }
}

TEST_F(WpsSessionTest, AdapterThatWouldNotStartWpsIsRestartedAndTheWpsPagesFollow) {
    startAdapterThatWillNotEnableWPS();
    ASSERT_TRUE(runs().EnsureLoggedIn());
    session->Enable();
    runFor(5000);
    settle();
    EXPECT_EQ(shown, QStringList{QStringLiteral("enabled 0")});
    EXPECT_EQ(adapter->phase(), sim::SimulatedAdapter::Phase::Running) << "back from the restart";
    EXPECT_EQ(ended->Count(SessionStep::Relogin, TaskResult::Success), 1) << "after the re-login run";
}

TEST_F(WpsSessionTest, NoWpsPagesWhenTheAdapterIsNotBackAfterTheRestart) {
    startAdapterThatWillNotEnableWPS();
    ASSERT_TRUE(runs().EnsureLoggedIn());
    // Gone before the restart request goes out: neither it nor a login is answered.
    QObject::connect(dispatcher.get(), &TFormUDP::TaskDone, adapter.get(), [this](TaskId task, TaskResult) {
        if (task == TaskId::EnableWPS)
            adapter->stop();
    });
    makeSession();
    session->Enable();
    runFor(5000);
    settle();
    EXPECT_EQ(shown, QStringList{QStringLiteral("enabled 5")}) << "no WPS pages";
    // Every re-login try ends unanswered, so the count equals the tries the step allows.
    EXPECT_EQ(ended->Count(SessionStep::Relogin, TaskResult::NoAnswer), TriesOf(SessionStep::Relogin));
    EXPECT_FALSE(dispatcher->Progress().IsRunning());
}

// A router that is slow to take WPS: the meter slows down, and it neither fills nor starts again
// from empty while the run waits.
TEST_F(WpsSessionTest, MeterOfALongWaitNeverFillsNorStartsAgain) {
    dispatcher->StartWPSWatch();
    enterPage();
    int width = 0;
    for (int second = 1; second <= 120; ++second) {
        runFor(1000);
        // The width may stay the same from one second to the next but never shrinks.
        ASSERT_GE(meterWidth(238), width) << "after " << second << " s";
        width = meterWidth(238);
    }
    // 238 / 4 is 59 in integer division: after two minutes the bar is past a quarter and still
    // short of full.
    EXPECT_GT(width, 238 / 4);
    EXPECT_LT(width, 238);
    EXPECT_GE(session->Progress().secondsLeft, 10) << "the watch may go on for minutes";
}

TEST_F(WpsSessionTest, NextIsRefusedUntilWpsEnds) {
    dispatcher->StartWPSWatch();
    enterPage();
    // Next is refused while the watch runs; once WPS has ended, here as failed, it is taken and
    // the session stops.
    EXPECT_FALSE(session->Finish());
    dispatcher->StopWPSWatch(WPSState::Failed);
    EXPECT_TRUE(session->Finish());
    EXPECT_FALSE(session->Running());
}

TEST_F(WpsSessionTest, GoingBackStopsTheWatch) {
    dispatcher->StartWPSWatch();
    enterPage();
    // Going back stops the dispatcher's WPS timer and sets its state back to Waiting.
    session->GiveUp();
    EXPECT_FALSE(dispatcher->WPSTimerOn());
    EXPECT_EQ(dispatcher->WPSState(), WPSState::Waiting);
    EXPECT_FALSE(session->Running());
}

TEST_F(WpsSessionTest, FailedWpsPressesNextWithoutConfiguring) {
    startAdapter();
    ASSERT_TRUE(runs().EnsureLoggedIn());
    dispatcher->StartWPSWatch();
    enterPage();
    dispatcher->StopWPSWatch(WPSState::Failed);
    runUntilNext();
    EXPECT_EQ(nextPressed, 1);
    // A failed WPS never leaves WaitForWPS, so no configuration request goes out.
    EXPECT_EQ(session->Step(), SessionStep::WaitForWPS);
}

TEST_F(WpsSessionTest, PushButtonRunEndsWithTheLinkUp) {
    auto scenario = homeScenario();
    scenario.wps.joins = QStringLiteral("HomeNet");
    scenario.wps.reportMs = 8000;
    scenario.wps.restartMs = 12000;
    startAdapter(scenario);
    ASSERT_TRUE(runs().EnsureLoggedIn());
    ResetProfile(run.WirelessProfile);
    run.WirelessProfile.WPSMethod = 2;
    run.NewPassword = run.LoginPassword;

    dispatcher->EnableWPS();
    runFor(2000);
    // The enable outcome must be the first thing posted; the list is cleared so later checks see
    // only what follows.
    ASSERT_EQ(posted.at(0), (Posted{TaskOutcome{TaskId::EnableWPS, TaskResult::Success}}));
    posted.clear();
    dispatcher->StartWPSWatch(); // the push-button page
    enterPage();                 // the progress page arms the time limit
    runUntilNext();
    EXPECT_EQ(nextPressed, 1);
    EXPECT_EQ(dispatcher->WPSState(), WPSState::Done);
    EXPECT_EQ(session->Step(), SessionStep::LinkStatus);
    EXPECT_TRUE(session->Finish());
    EXPECT_NE(run.LinkStatus.State, 0);
    EXPECT_EQ(run.LinkStatus.SSID, QStringLiteral("HomeNet"));
}

TEST_F(WpsSessionTest, LoginRetriesAfterTheRestartAreBounded) {
    auto scenario = homeScenario();
    scenario.wps.joins = QStringLiteral("HomeNet");
    // The adapter stays silent for ten minutes after its restart, longer than the logins after it
    // can last, so the run ends with nine retries counted and the link down.
    scenario.rebootSilenceMs = 10 * 60 * 1000;
    startAdapter(scenario);
    ASSERT_TRUE(runs().EnsureLoggedIn());
    ResetProfile(run.WirelessProfile);
    run.WirelessProfile.WPSMethod = 2;
    run.NewPassword = run.LoginPassword;
    dispatcher->StartWPSWatch();
    enterPage();
    dispatcher->StopWPSWatch(WPSState::Done); // WPS done: the steps begin
    runUntilNext();
    EXPECT_EQ(nextPressed, 1);
    EXPECT_EQ(session->LoginRetryCount(), 9);
    EXPECT_EQ(run.LinkStatus.State, 0);
}

} // namespace
