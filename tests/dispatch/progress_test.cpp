/*
 * Runs the configuration engine against the simulated adapter in virtual time and checks what each
 * kind of run shows and how it ends. The first part checks the progress meter and time left.
 * ProgressTrace splits the Progressed readings into one trace per run, and expectHonest holds each
 * trace to the rules that RunEstimate's own tests pin with exact numbers. The second part checks
 * how login, configuration, restart, link-status, re-login, discovery and WPS-wait runs end, under
 * normal and faulty adapters. Results are read from the fixture's ended record of finished steps,
 * from log lines, and from the virtual clock.
 */
#include "dispatch_fixture.h"
#include "protocol/dispatch/runestimate.h"
#include "protocol/dispatch/wpssession.h"
#include "settings/profile.h"
#include "settings/records.h"

#include <functional>

namespace {

class ProgressTest : public DispatchFixture {
protected:
    void SetUp() override {
        DispatchFixture::SetUp();
        startDispatcher();
    }

    // The profile that joins the WPA network of homeScenario().
    void wpaProfile(const char* passphrase = "correct horse") {
        ResetProfile(run.WirelessProfile);
        run.WirelessProfile.SSID = QStringLiteral("HomeNet");
        run.WirelessProfile.Security = 6;
        run.WirelessProfile.PSKKey = QString::fromLatin1(passphrase);
        run.NewPassword = run.LoginPassword;
    }
    void wepProfile(const char* key1) {
        ResetProfile(run.WirelessProfile);
        run.WirelessProfile.SSID = QStringLiteral("OldNet");
        run.WirelessProfile.Security = 2;
        run.WirelessProfile.WEPKey1 = QString::fromLatin1(key1);
        run.NewPassword = run.LoginPassword;
    }
    // Counts link-status steps that ended with any result, which is the number of times a run
    // asked for the status.
    int linkStatusRequests() const { return ended->Count(SessionStep::LinkStatus); }
};

// ---- The meter and the time left ---------------------------------------------------------------

// What a run showed at each of its readings, and when.
struct Shown {
    // Virtual time of the reading, in milliseconds.
    qint64 ms;
    SessionProgress progress;
};
using RunTrace = std::vector<Shown>;

// The readings of every run, one trace per run: a run is over once its meter is full.
struct ProgressTrace {
    std::vector<RunTrace> runs;
    void Record(qint64 ms, const SessionProgress& progress) {
        // A new trace starts at the first reading and after any reading whose meter was full. So
        // runs.back() is never empty when read, and two consecutive runs give two traces.
        if (runs.empty() || runs.back().back().progress.fraction >= 1)
            runs.emplace_back();
        runs.back().push_back({ms, progress});
    }
};

// The total duration a reading implies: time since the trace's first reading plus the time it
// shows as left. For example, a reading 30000 ms in with 12000 ms left implies 42000 ms.
qint64 totalAt(const Shown& shown, const RunTrace& trace) {
    return shown.ms - trace.front().ms + shown.progress.msLeft;
}

// The meter never moves back and is full only at the end; the time left counts down and goes up
// only by a large step; the estimate has caught up with the real duration before the run ends.
void expectHonest(const RunTrace& trace) {
    // A trace needs its start, at least one reading in between, and the full final reading.
    ASSERT_GE(trace.size(), 3u);
    EXPECT_EQ(trace.front().progress.fraction, 0);
    for (size_t i = 1; i < trace.size(); ++i) {
        const SessionProgress& before = trace[i - 1].progress;
        const SessionProgress& now = trace[i].progress;
        SCOPED_TRACE(testing::Message() << "at " << trace[i].ms - trace.front().ms << " ms");
        EXPECT_GE(now.fraction, before.fraction);
        if (i + 1 < trace.size()) {
            EXPECT_LT(now.fraction, 1);
        }
        // Time left may rise only in jumps of ten seconds or more; smaller rises count as flicker.
        if (now.secondsLeft > before.secondsLeft) {
            EXPECT_GE(now.secondsLeft - before.secondsLeft, 10) << "no counting up by small steps";
        }
    }
    EXPECT_EQ(trace.back().progress.fraction, 1);
    EXPECT_EQ(trace.back().progress.secondsLeft, 0);
    const qint64 took = trace.back().ms - trace.front().ms;
    // The second-to-last reading is the last one before the meter fills. The total it implies must
    // be within 3 s of the real duration.
    EXPECT_NEAR(totalAt(trace[trace.size() - 2], trace), took, 3000);
}

class ProgressMeterTest : public ProgressTest {
protected:
    // A WPS run as the pages make it: enabled, the push-button or PIN page, the progress page.
    void runWPS(int method) {
        // The session drives the WPS progress page on the same dispatcher and run. Its Ended
        // signal sets the local flag that stops the loop below.
        TWPSSession session(clock, *dispatcher, run);
        bool ended = false;
        QObject::connect(&session, &TWPSSession::Ended, &session, [&ended] { ended = true; });
        QObject::connect(&session, &TWPSSession::Progressed, &session,
                         [this](const SessionProgress& p) { trace.Record(clock.nowMs(), p); });
        ResetProfile(run.WirelessProfile);
        run.WirelessProfile.WPSMethod = method;
        run.NewPassword = run.LoginPassword;
        dispatcher->EnableWPS();
        // Gives the enable request two virtual seconds before the watch starts.
        runFor(2000);
        dispatcher->StartWPSWatch();
        session.Start();
        const qint64 until = clock.nowMs() + 10 * 60 * 1000;
        // Steps virtual time from event to event until the session ends, ten virtual minutes pass,
        // or advanceToNext returns false.
        while (!ended && clock.nowMs() < until && clock.advanceToNext()) {
        }
        EXPECT_TRUE(session.Finish());
    }

    ProgressTrace trace;
};

// Each run against the simulated adapter: how many meters that fill the wizard shows for it, and
// whether the first estimate holds (within three seconds) or has to grow on the way.
TEST_F(ProgressMeterTest, MeterAndTimeLeftFollowTheRunsOwnSchedule) {
    // runs is the number of traces (filled meters) expected. firstEstimateHolds chooses between
    // two checks: the first reading's time left is within 3 s of the real duration, or it falls at
    // least 5 s short.
    struct Case {
        const char* name;
        std::function<void(sim::AdapterScenario&)> adapterSetup;
        std::function<void()> run;
        size_t runs;
        bool firstEstimateHolds;
    };
    const auto homeNetByWPS = [](sim::AdapterScenario& s) { s.wps.joins = QStringLiteral("HomeNet"); };
    const Case cases[] = {
        {"configure",
         {},
         [this] {
             wpaProfile();
             runs().RunConfiguration(false);
         },
         1,
         true},
        {"configure with a password change",
         {},
         [this] {
             wpaProfile();
             run.NewPassword = QStringLiteral("s3cret");
             run.PasswordChangeRequired = true;
             runs().RunConfiguration(false);
         },
         1,
         true},
        {"WEP link down, then 64-bit keys",
         {},
         [this] {
             wepProfile("FFFFFFFFFFFFFFFFFFFFFFFFFF");
             run.WirelessProfile.WEPPassphrase = QStringLiteral("secret");
             runs().RunConfiguration(true);
         },
         1, // one meter over both passes
         false},
        {"slow restart", [](sim::AdapterScenario& s) { s.rebootSilenceMs = 32000; },
         [this] {
             wpaProfile();
             runs().RunConfiguration(false);
         },
         1, false},
        {"WPS push button", homeNetByWPS, [this] { runWPS(CodeOf(WPSMethodCode::PushButton)); }, 1, true},
        {"WPS PIN", homeNetByWPS, [this] { runWPS(CodeOf(WPSMethodCode::PIN)); }, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto scenario = homeScenario();
        if (c.adapterSetup)
            c.adapterSetup(scenario);
        startAdapter(scenario);
        dispatcher->Logout();
        ASSERT_TRUE(runs().EnsureLoggedIn());
        // Cleared per case, so each case's traces are counted on their own.
        trace = {};
        // The connection lasts only for this case's run and is removed before the next adapter
        // starts.
        const auto watching =
            QObject::connect(&dispatcher->Progress(), &TConfigSession::Progressed, &dispatcher->Progress(),
                             [this](const SessionProgress& p) { trace.Record(clock.nowMs(), p); });
        c.run();
        QObject::disconnect(watching);
        ASSERT_EQ(trace.runs.size(), c.runs);
        for (const RunTrace& t : trace.runs)
            expectHonest(t);
        const RunTrace& first = trace.runs.front();
        const qint64 took = first.back().ms - first.front().ms;
        if (c.firstEstimateHolds)
            EXPECT_NEAR(first.front().progress.msLeft, took, 3000);
        else
            EXPECT_LT(first.front().progress.msLeft, took - 5000) << "the estimate had to grow";
    }
}

// The estimate alone, in virtual time: a plan of two ten-second steps, the first of which may take
// three-second tries up to nineteen seconds.
TEST(RunEstimateTest, EarlyStepsMoveTheMeterOnLateOnesMakeTheTimeLeftGrow) {
    const std::vector<StepTimes> plan{{SessionStep::WaitForRestart, 10000, 3000, 19000},
                                      {SessionStep::LinkStatus, 10000, 1000, 11000}};
    // The plan's steps are given as expected ms, ms added per extra try, and limit ms. Reading the
    // cases: on time at 5000 gives 5000/20000 = 0.25 with 15000 left. Entering the second step at
    // 2000 drops the first step's remainder, giving 2000/12000 with 10000 left. At 11000 the first
    // step has grown by one 3000 ms try to 13000, so the total is 23000 and 12000 is left. At
    // 14000 the step has grown to 16000 (total 26000). At 19000 it is capped at its 19000 limit
    // (total 29000, 10000 left).
    struct Case {
        const char* name;
        qint64 enterSecondAt; // -1: never
        qint64 readAt;
        double fraction;
        int msLeft;
    } cases[] = {
        {"on time", -1, 5000, 0.25, 15000},
        {"first step ended early", 2000, 2000, 2.0 / 12, 10000},
        {"first step ran over by one try", -1, 11000, 11.0 / 23, 12000},
        {"first step ran over by two tries", -1, 14000, 14.0 / 26, 12000},
        {"first step at its limit", -1, 19000, 19.0 / 29, 10000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunEstimate estimate;
        estimate.Begin(plan, 0);
        EXPECT_EQ(estimate.Shown().msLeft, 20000);
        if (c.enterSecondAt >= 0)
            estimate.Enter(SessionStep::LinkStatus, c.enterSecondAt);
        const RunEstimate::Reading reading = estimate.Update(c.readAt);
        EXPECT_DOUBLE_EQ(reading.fraction, c.fraction);
        EXPECT_EQ(reading.msLeft, c.msLeft);
    }
}

TEST(RunEstimateTest, MeterHoldsWhenTheEstimateGrowsAndFillsOnlyAtTheEnd) {
    RunEstimate estimate;
    // A single login step of 1000 ms whose tries add 2500 ms, up to 26000 ms.
    estimate.Begin({{SessionStep::Login, 1000, 2500, 26000}}, 0);
    EXPECT_DOUBLE_EQ(estimate.Update(900).fraction, 0.9);
    // At 1100 the step has grown to 3500 ms, so 1100/3500 ≈ 0.31 would fall below 0.9; the meter
    // holds at 0.9 instead.
    EXPECT_DOUBLE_EQ(estimate.Update(1100).fraction, 0.9) << "1.1 of 3.5 s would move it back";
    EXPECT_LT(estimate.Update(60000).fraction, 1) << "past every limit, the run has not ended";
    estimate.Finish();
    // Only Finish fills the meter and brings the shown time to zero.
    EXPECT_EQ(estimate.Update(61000).fraction, 1);
    EXPECT_EQ(estimate.Shown().secondsShown, 0);
}

TEST(RunEstimateTest, TimeLeftIsRoundedAndRisesOnlyByLargeSteps) {
    const struct {
        int ms;
        int seconds;
    } rounding[] = {{9999, 0},   {10000, 10}, {12400, 10},  {12600, 15},   {57400, 55},   {57600, 60},
                    {74000, 60}, {76000, 90}, {104000, 90}, {106000, 120}, {149000, 120}, {151000, 180}};
    for (const auto& r : rounding)
        EXPECT_EQ(RoundedSecondsLeft(r.ms), r.seconds) << r.ms;

    // One long step whose tries add 2.5 s, then 20 s at a time.
    RunEstimate estimate;
    estimate.Begin(
        {{SessionStep::WaitForRestart, 20000, 2500, 30000}, {SessionStep::LinkStatus, 20000, 20000, 100000}},
        0);
    // 40000 ms of plan rounds to 40 s. At 18000, 22000 ms is left and rounds to 20.
    EXPECT_EQ(estimate.Shown().secondsShown, 40);
    EXPECT_EQ(estimate.Update(18000).secondsShown, 20);
    // At 20000 the first step has run past its 20000 ms and grows by one 2500 ms try, leaving
    // 22500 ms. That value lies halfway between 20 and 25, and the shown value stays at 20 rather
    // than rising by a small step.
    EXPECT_EQ(estimate.Update(20000).secondsShown, 20) << "22.5 s left: not shown as 20, 25, 20";
    estimate.Enter(SessionStep::LinkStatus, 22000);
    // Entering LinkStatus at 22000 makes the run's end 42000. At 40000 only 2000 ms is left, which
    // shows as 0.
    EXPECT_EQ(estimate.Update(40000).secondsShown, 0);
    // At 43000 the step has overrun and grows by one 20000 ms try to end at 62000. The 19000 ms
    // left shows as 20, a rise of 20 s, which is large enough to show.
    EXPECT_EQ(estimate.Update(43000).secondsShown, 20) << "a try of 20 s more is shown";
}

TEST_F(ProgressTest, RefusedLoginEndsTheRunWithSix) {
    auto scenario = homeScenario();
    scenario.faults.refuseLogin = true;
    startAdapter(scenario);
    // refuseLogin makes the adapter refuse the login, and the login step ends with Refused rather
    // than NoAnswer.
    EXPECT_EQ(runs().RunProgressTask(SessionStep::Login), TaskResult::Refused);
}

TEST_F(ProgressTest, WirelessSetRunConfiguresRebootsAndFindsTheLinkUp) {
    startAdapter();
    ASSERT_TRUE(runs().EnsureLoggedIn());
    wpaProfile();
    const qint64 started = clock.nowMs();
    EXPECT_TRUE(runs().RunWirelessSet());
    EXPECT_EQ(run.LinkStatus.State != 0, true);
    EXPECT_EQ(run.LinkStatus.SSID, QStringLiteral("HomeNet"));
    EXPECT_EQ(run.LinkStatus.Signal, 82);
    EXPECT_EQ(linkStatusRequests(), 1);
    // configuration, reboot, about 21 s before the first login, about 21 s before the status
    EXPECT_GE(clock.nowMs() - started, 42000);
    EXPECT_LT(clock.nowMs() - started, 60000);
    // Both retry counters stay at zero, because the first login after the restart and the first
    // status request are both answered.
    EXPECT_EQ(dispatcher->Progress().LoginRetryCount(), 0);
    EXPECT_EQ(dispatcher->Progress().StatusRetryCount(), 0);
}

TEST_F(ProgressTest, WrongPassphraseLeavesTheLinkDownAfterOneStatus) {
    startAdapter();
    ASSERT_TRUE(runs().EnsureLoggedIn());
    wpaProfile("wrong passphrase");
    // With a wrong passphrase the link stays down. A WPA run asks for the status only once and
    // does not repeat the request.
    EXPECT_TRUE(runs().RunWirelessSet()) << "the run succeeds; the link status tells";
    EXPECT_EQ(run.LinkStatus.State, 0);
    EXPECT_EQ(linkStatusRequests(), 1);
}

TEST_F(ProgressTest, UnconnectedWepIsAskedFiveTimes) {
    startAdapter();
    ASSERT_TRUE(runs().EnsureLoggedIn());
    wepProfile("FFFFFFFFFFFFFFFFFFFFFFFFFF");
    runs().RunWirelessSet();
    EXPECT_EQ(run.LinkStatus.State, 0);
    // A WEP key that does not connect makes the run ask for the link status five times before it
    // ends with the link down.
    EXPECT_EQ(linkStatusRequests(), 5);
}

TEST_F(ProgressTest, ConnectedWepIsAskedOnce) {
    startAdapter();
    ASSERT_TRUE(runs().EnsureLoggedIn());
    wepProfile("0102030405060708090A0B0C0D");
    EXPECT_TRUE(runs().RunWirelessSet());
    EXPECT_NE(run.LinkStatus.State, 0);
    // Once a WEP link is up, one status answer ends the run.
    EXPECT_EQ(linkStatusRequests(), 1);
}

TEST_F(ProgressTest, ConfigurationTimeoutEndsWithoutReboot) {
    auto scenario = homeScenario();
    // The first five SetConfiguration requests go unanswered, so the configure step ends with
    // NoAnswer and the run never reaches a reboot step.
    scenario.faults.ignore[sim::Command::SetConfiguration] = 5;
    startAdapter(scenario);
    ASSERT_TRUE(runs().EnsureLoggedIn());
    wpaProfile();
    EXPECT_EQ(runs().RunProgressTask(SessionStep::Configure), TaskResult::NoAnswer);
    EXPECT_EQ(ended->Count(SessionStep::Reboot), 0) << "no reboot step";
}

TEST_F(ProgressTest, FailedConfigurationEndsWithOne) {
    auto scenario = homeScenario();
    // A failure answer to the configuration ends the step with Failed, not NoAnswer.
    scenario.faults.fail[sim::Command::SetConfiguration] = 1;
    startAdapter(scenario);
    ASSERT_TRUE(runs().EnsureLoggedIn());
    wpaProfile();
    EXPECT_EQ(runs().RunProgressTask(SessionStep::Configure), TaskResult::Failed);
}

// The store is written from the event loop, yet before the run that accepted the change ends.
TEST_F(ProgressTest, RememberedPasswordIsStoredWhenTheConfigurationRunEnds) {
    const struct {
        bool remember;
        std::optional<QString> stored;
    } cases[] = {{true, QStringLiteral("s3cret")}, {false, std::nullopt}};
    for (const auto& c : cases) {
        startAdapter();
        dispatcher->Logout();
        run.LoginPassword = QStringLiteral("pelto");
        ASSERT_TRUE(runs().EnsureLoggedIn());
        wpaProfile();
        // Seeds the vault with an earlier value, so each case shows whether the run overwrote it
        // with the new password or cleared it.
        vault->stored = QStringLiteral("earlier");
        run.NewPassword = QStringLiteral("s3cret");
        run.PasswordChangeRequired = true;
        run.RememberPassword = c.remember;
        EXPECT_TRUE(runs().RunWirelessSet());
        EXPECT_EQ(run.LoginPassword, QStringLiteral("s3cret"));
        // Remembering stores the new password. Not remembering leaves the vault empty instead of
        // keeping the earlier value.
        EXPECT_EQ(vault->stored, c.stored);
    }
}

TEST_F(ProgressTest, SilentAfterRebootTriesTenLoginsThenAsksStatus) {
    auto scenario = homeScenario();
    // Ten minutes of silence outlasts every login retry after the restart.
    scenario.rebootSilenceMs = 10 * 60 * 1000;
    startAdapter(scenario);
    ASSERT_TRUE(runs().EnsureLoggedIn());
    wpaProfile();
    const qint64 started = clock.nowMs();
    EXPECT_TRUE(runs().RunWirelessSet()) << "the status step reports 0 even without an answer";
    EXPECT_EQ(ended->Count(SessionStep::WaitForRestart, TaskResult::NoAnswer),
              TriesOf(SessionStep::WaitForRestart));
    // After the login retries run out, the run still moves on to exactly one status step.
    EXPECT_EQ(log.filter(QStringLiteral("**m_iTask = TASK_PROG_GETSTATUS**")).size(), 1);
    // With no status answer, the run's link record stays at its default.
    EXPECT_EQ(run.LinkStatus, LinkStatusRecord{});
    EXPECT_LT(clock.nowMs() - started, 5 * 60 * 1000) << "the run ends, it does not hang";
}

TEST_F(ProgressTest, LoginAfterRebootAtTheThirdTryMovesOnAtOnce) {
    auto scenario = homeScenario();
    // Silent long enough for the first two logins (about 21 s, then two ~2.5 s retries).
    scenario.rebootSilenceMs = 24500;
    startAdapter(scenario);
    ASSERT_TRUE(runs().EnsureLoggedIn());
    wpaProfile();
    EXPECT_TRUE(runs().RunWirelessSet());
    EXPECT_EQ(ended->Count(SessionStep::WaitForRestart, TaskResult::NoAnswer), 2);
    EXPECT_EQ(ended->Count(SessionStep::WaitForRestart, TaskResult::Success), 1);
    // The log line is the documented trace of each step's outcome.
    EXPECT_EQ(log.filter(QStringLiteral("TFormProgress::EndTask 6 0")),
              QStringList{QStringLiteral("TFormProgress::EndTask 6 0")});
    EXPECT_NE(run.LinkStatus.State, 0);
}

TEST_F(ProgressTest, ReloginGivesUpAfterSixtyOneFailures) {
    startAdapter();
    adapter->stop();
    // With the adapter stopped, the re-login run ends false after using every try its step allows,
    // each ending with NoAnswer.
    EXPECT_FALSE(runs().RunRelogin());
    EXPECT_EQ(ended->Count(SessionStep::Relogin, TaskResult::NoAnswer), TriesOf(SessionStep::Relogin));
}

// The re-login after a refused WPS: the reboot goes out first, its answer arrives while the
// re-login run waits for its first tick.
TEST_F(ProgressTest, ReloginAfterARebootWaitsForTheLoginAnswer) {
    startAdapter();
    ASSERT_TRUE(runs().EnsureLoggedIn());
    const qint64 started = clock.nowMs();
    dispatcher->Reboot();
    EXPECT_TRUE(runs().RunRelogin());
    // The run ends with the login as the dispatcher's current operation, so no later request has
    // been sent yet.
    EXPECT_EQ(dispatcher->CurrentOperation(), TASK_PROG_LOGIN);
    EXPECT_EQ(ended->Count(SessionStep::Relogin, TaskResult::Success), 1);
    EXPECT_GE(clock.nowMs() - started, homeScenario().rebootSilenceMs) << "no login is answered earlier";
}

TEST_F(ProgressTest, DiscoveryEndsWithAndWithoutAnswers) {
    // With no adapter started, the discovery window still closes and the run returns true with an
    // empty list. Passing nullptr to CopyAPDevList only returns the count.
    EXPECT_TRUE(runs().RunDiscovery()) << "nobody answered, the window still ends";
    EXPECT_EQ(dispatcher->CopyAPDevList(nullptr), 0);
    startAdapter();
    EXPECT_TRUE(runs().RunDiscovery());
    QList<APDeviceRecord> found;
    EXPECT_EQ(dispatcher->CopyAPDevList(&found), 1);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].DeviceName, QStringLiteral("GameAdapter"));
}

TEST_F(ProgressTest, WpsWaitContinuesAsConfigurationWhenWpsIsDone) {
    startAdapter();
    ASSERT_TRUE(runs().EnsureLoggedIn());
    wpaProfile();
    run.WirelessProfile.WPSMethod = 2;
    // With the watch already Done, the WPS wait goes on into a configuration run, which reaches a
    // successful Configure step.
    dispatcher->StopWPSWatch(WPSState::Done);
    EXPECT_TRUE(runs().RunWPSWait());
    EXPECT_GE(ended->Count(SessionStep::Configure, TaskResult::Success), 1);

    // With the watch Failed, the wait ends with one failed WaitForWPS step instead of configuring.
    dispatcher->StopWPSWatch(WPSState::Failed);
    ended->Clear();
    EXPECT_TRUE(runs().RunWPSWait());
    EXPECT_EQ(ended->Count(SessionStep::WaitForWPS, TaskResult::Failed), 1);
}

TEST_F(ProgressTest, SecondRunWhileOneIsGoingIsRefused) {
    startAdapter();
    // A run started by hand occupies the progress engine. Each entry point below then refuses to
    // start: RunProgressTask returns nullopt, and the other two return false.
    dispatcher->Progress().Start(SessionStep::WaitForRestart);
    EXPECT_EQ(runs().RunProgressTask(SessionStep::Login), std::nullopt);
    EXPECT_FALSE(runs().RunWirelessSet());
    EXPECT_FALSE(runs().RunWPSWait());
}

} // namespace
