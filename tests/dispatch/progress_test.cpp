#include "dispatch_fixture.h"
#include "settings/profile.h"
#include "settings/records.h"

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
    int linkStatusRequests() const { return ended->Count(SessionStep::LinkStatus); }
};

TEST_F(ProgressTest, AnimationStepsWithTheTick) {
    startAdapter();
    dispatcher->Progress().Start(SessionStep::WaitForRestart); // waits 20 ticks before doing anything
    runFor(12 * 1000);
    const SessionProgress progress = dispatcher->Progress().Progress();
    EXPECT_EQ(progress.ticks, 12);
    EXPECT_EQ(progress.step, SessionStep::WaitForRestart);
    EXPECT_DOUBLE_EQ(progress.fraction, 0.1) << "the meter fills in ten ticks, empty again at the 11th";
}

TEST_F(ProgressTest, RefusedLoginEndsTheRunWithSix) {
    auto scenario = homeScenario();
    scenario.faults.refuseLogin = true;
    startAdapter(scenario);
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
    EXPECT_EQ(dispatcher->Progress().LoginRetryCount(), 0);
    EXPECT_EQ(dispatcher->Progress().StatusRetryCount(), 0);
}

TEST_F(ProgressTest, WrongPassphraseLeavesTheLinkDownAfterOneStatus) {
    startAdapter();
    ASSERT_TRUE(runs().EnsureLoggedIn());
    wpaProfile("wrong passphrase");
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
    EXPECT_EQ(linkStatusRequests(), 5);
}

TEST_F(ProgressTest, ConnectedWepIsAskedOnce) {
    startAdapter();
    ASSERT_TRUE(runs().EnsureLoggedIn());
    wepProfile("0102030405060708090A0B0C0D");
    EXPECT_TRUE(runs().RunWirelessSet());
    EXPECT_NE(run.LinkStatus.State, 0);
    EXPECT_EQ(linkStatusRequests(), 1);
}

TEST_F(ProgressTest, ConfigurationTimeoutEndsWithoutReboot) {
    auto scenario = homeScenario();
    scenario.faults.ignore[sim::Command::SetConfiguration] = 5;
    startAdapter(scenario);
    ASSERT_TRUE(runs().EnsureLoggedIn());
    wpaProfile();
    EXPECT_EQ(runs().RunProgressTask(SessionStep::Configure), TaskResult::NoAnswer);
    EXPECT_EQ(ended->Count(SessionStep::Reboot), 0) << "no reboot step";
}

TEST_F(ProgressTest, FailedConfigurationEndsWithOne) {
    auto scenario = homeScenario();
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
        vault->stored = QStringLiteral("earlier");
        run.NewPassword = QStringLiteral("s3cret");
        run.PasswordChangeRequired = true;
        run.RememberPassword = c.remember;
        EXPECT_TRUE(runs().RunWirelessSet());
        EXPECT_EQ(run.LoginPassword, QStringLiteral("s3cret"));
        EXPECT_EQ(vault->stored, c.stored);
    }
}

TEST_F(ProgressTest, SilentAfterRebootTriesTenLoginsThenAsksStatus) {
    auto scenario = homeScenario();
    scenario.rebootSilenceMs = 10 * 60 * 1000;
    startAdapter(scenario);
    ASSERT_TRUE(runs().EnsureLoggedIn());
    wpaProfile();
    const qint64 started = clock.nowMs();
    EXPECT_TRUE(runs().RunWirelessSet()) << "the status step reports 0 even without an answer";
    EXPECT_EQ(ended->Count(SessionStep::WaitForRestart, TaskResult::NoAnswer),
              TriesOf(SessionStep::WaitForRestart));
    EXPECT_EQ(log.filter(QStringLiteral("**m_iTask = TASK_PROG_GETSTATUS**")).size(), 1);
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
    EXPECT_EQ(dispatcher->CurrentOperation(), TASK_PROG_LOGIN);
    EXPECT_EQ(ended->Count(SessionStep::Relogin, TaskResult::Success), 1);
    EXPECT_GE(clock.nowMs() - started, homeScenario().rebootSilenceMs) << "no login is answered earlier";
}

TEST_F(ProgressTest, DiscoveryEndsWithAndWithoutAnswers) {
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
    dispatcher->StopWPSWatch(WPSState::Done);
    EXPECT_TRUE(runs().RunWPSWait());
    EXPECT_GE(ended->Count(SessionStep::Configure, TaskResult::Success), 1);

    dispatcher->StopWPSWatch(WPSState::Failed);
    ended->Clear();
    EXPECT_TRUE(runs().RunWPSWait());
    EXPECT_EQ(ended->Count(SessionStep::WaitForWPS, TaskResult::Failed), 1);
}

TEST_F(ProgressTest, SecondRunWhileOneIsGoingIsRefused) {
    startAdapter();
    dispatcher->Progress().Start(SessionStep::WaitForRestart);
    EXPECT_EQ(runs().RunProgressTask(SessionStep::Login), std::nullopt);
    EXPECT_FALSE(runs().RunWirelessSet());
    EXPECT_FALSE(runs().RunWPSWait());
}

} // namespace
