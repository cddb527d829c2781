// The configuration run and the WPS watch against an adapter that plays faults, in virtual time:
// the paths that take minutes on a real network (retries, time limits, repeated status requests).
#include "dispatch_fixture.h"
#include "settings/profile.h"

#include <QJsonArray>
#include <QJsonObject>

#include <functional>

namespace {

using Mutation = std::function<void(sim::AdapterScenario&)>;

// The profile fields a run asks for, in the form the adapter reports what it holds.
struct AskedProfile {
    QString ssid;
    int security = 0;
    QString psk;
    QString wepKey1;
};

const AskedProfile kWpa{QStringLiteral("HomeNet"), 6, QStringLiteral("correct horse"), {}};
const AskedProfile kWep{QStringLiteral("OldNet"), 2, {}, QStringLiteral("0102030405060708090A0B0C0D")};

AskedProfile heldProfile(const QJsonObject& configuration) {
    return {configuration["ssid"].toString(), configuration["security"].toInt(),
            configuration["psk"].toString(), configuration["wepKeys"].toArray().at(0).toString()};
}

bool operator==(const AskedProfile& a, const AskedProfile& b) {
    return a.ssid == b.ssid && a.security == b.security && a.psk == b.psk && a.wepKey1 == b.wepKey1;
}

std::ostream& operator<<(std::ostream& out, const AskedProfile& p) {
    return out << p.ssid.toStdString() << "/" << p.security << "/" << p.psk.toStdString() << "/"
               << p.wepKey1.toStdString();
}

class FaultsTest : public DispatchFixture {
protected:
    void SetUp() override {
        DispatchFixture::SetUp();
        startDispatcher();
    }

    // An adapter holding an older WPA profile, with the fault applied.
    void startFaultyAdapter(const Mutation& fault) {
        auto scenario = homeScenario();
        scenario.configuration.ssid = "Before";
        scenario.configuration.security = 6;
        scenario.configuration.psk = "old passphrase";
        fault(scenario);
        startAdapter(scenario);
    }

    void askFor(const AskedProfile& asked) {
        ResetProfile(run.WirelessProfile);
        run.WirelessProfile.SSID = asked.ssid;
        run.WirelessProfile.Security = asked.security;
        run.WirelessProfile.PSKKey = asked.psk;
        run.WirelessProfile.WEPKey1 = asked.wepKey1;
        run.NewPassword = run.LoginPassword;
    }

    AskedProfile held(const char* part = "configuration") const {
        return heldProfile(adapter->storedState()[QLatin1String(part)].toObject());
    }

    // Logged in, WPS started by push button, and the watch running with its time limit.
    void startPushButtonWps() {
        ASSERT_TRUE(runs().EnsureLoggedIn());
        run.WirelessProfile.WPSMethod = 2;
        dispatcher->EnableWPS();
        runFor(2000);
        dispatcher->StartWPSWatch();
        dispatcher->ArmWPSTimeLimit();
    }

    int count(const char* line) const { return int(log.filter(QLatin1String(line)).size()); }
};

const AskedProfile kBefore{QStringLiteral("Before"), 6, QStringLiteral("old passphrase"), {}};

TEST_F(FaultsTest, ConfigurationRunUnderOneFault) {
    struct Case {
        const char* name;
        Mutation fault;
        AskedProfile asked;
        bool linkUp;
        int statusRequests; // link-status steps of the run
        int failedLogins;   // logins after the restart that got no answer
    } cases[] = {
        {"a second adapter answers everything as failed, first",
         [](auto& s) { s.faults.impostor = sim::Mac{0, 0x0C, 0x43, 0x26, 0x60, 0x99}; }, kWep, true, 1, 0},
        {"every answer comes with the one before it", [](auto& s) { s.faults.replay = true; }, kWpa, true, 1,
         0},
        {"every answer three times", [](auto& s) { s.faults.duplicates = 2; }, kWep, true, 1, 0},
        // The status request and the one sent again after the re-login both go unanswered: the
        // step ends without an answer and WEP asks again 21 s later.
        {"the first two status requests unanswered",
         [](auto& s) { s.faults.ignore[sim::Command::GetLinkStatus] = 2; }, kWep, true, 2, 0},
        {"the first two status requests unanswered, WPA asks once",
         [](auto& s) { s.faults.ignore[sim::Command::GetLinkStatus] = 2; }, kWpa, false, 1, 0},
        {"silent after the restart: ten logins, then WEP asks five times",
         [](auto& s) { s.rebootSilenceMs = 60 * 60 * 1000; }, kWep, false, TriesOf(SessionStep::LinkStatus),
         TriesOf(SessionStep::WaitForRestart)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        ended->Clear();
        startFaultyAdapter(c.fault);
        ASSERT_TRUE(runs().EnsureLoggedIn());
        askFor(c.asked);
        const qint64 started = clock.nowMs();
        EXPECT_EQ(runs().RunProgressTask(SessionStep::Configure), TaskResult::Success);
        EXPECT_EQ(run.LinkStatus.State != 0, c.linkUp);
        EXPECT_EQ(ended->Count(SessionStep::LinkStatus), c.statusRequests);
        EXPECT_EQ(ended->Count(SessionStep::WaitForRestart, TaskResult::NoAnswer), c.failedLogins);
        EXPECT_LT(clock.nowMs() - started, 4 * 60 * 1000);
        if (c.linkUp) {
            EXPECT_EQ(held(), c.asked);
        }
        dispatcher->Logout();
        runFor(2000);
    }
}

// A slow adapter, or answers lost on the way: the run does not call the adapter absent while it
// carries the requests out. When answers went missing, the link, on the network asked for,
// decides; an adapter still on its old network is no success.
TEST_F(FaultsTest, ConfigurationWithLateOrLostAnswersEndsWithTheLinksTruth) {
    const auto everyAnswerLate = [](sim::AdapterScenario& s) {
        for (const auto command : {sim::Command::Login, sim::Command::Logout, sim::Command::Reboot,
                                   sim::Command::SetConfiguration, sim::Command::GetLinkStatus})
            s.faults.delayMs[command] = 1600;
    };
    const struct {
        const char* name;
        Mutation fault;
        TaskResult result;
        AskedProfile active;
    } cases[] = {
        {"every answer 1.6 s late", everyAnswerLate, TaskResult::Success, kWpa},
        {"the restart's answer lost", [](auto& s) { s.faults.lose[sim::Command::Reboot] = 1; },
         TaskResult::Success, kWpa},
        {"no restart, no answer: still on the old network",
         [](auto& s) { s.faults.ignore[sim::Command::Reboot] = -1; }, TaskResult::NoAnswer, kBefore},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        startFaultyAdapter(c.fault);
        ASSERT_TRUE(runs().EnsureLoggedIn()) << log.join('\n').toStdString();
        askFor(kWpa);
        EXPECT_EQ(runs().RunProgressTask(SessionStep::Configure), c.result);
        EXPECT_EQ(held(), c.active);
        dispatcher->Logout();
        runFor(10000);
    }
}

// A link-status answer that comes after the reply timer: the engine logs out and in again and
// asks once more; whatever arrives late must not end the run twice or leave it waiting.
TEST_F(FaultsTest, StatusAnswersBeyondTheReplyTimer) {
    for (const int delayMs : {1200, 2600, 5000}) {
        SCOPED_TRACE(delayMs);
        log.clear();
        ended->Clear();
        startFaultyAdapter([delayMs](auto& s) { s.faults.delayMs[sim::Command::GetLinkStatus] = delayMs; });
        ASSERT_TRUE(runs().EnsureLoggedIn());
        askFor(kWpa);
        EXPECT_EQ(runs().RunProgressTask(SessionStep::Configure), TaskResult::Success);
        EXPECT_EQ(held(), kWpa);
        EXPECT_EQ(ended->Count(SessionStep::LinkStatus), 1) << "one status step ends the run";
        EXPECT_FALSE(dispatcher->Progress().IsRunning());
        dispatcher->Logout();
        runFor(10000);
    }
}

// The configuration's answer comes after the reply timer, so the engine logs in again before it
// arrives: the password change accepted before that login still takes effect at the restart,
// and the client logs in with the new password afterwards.
TEST_F(FaultsTest, PasswordChangeSurvivesAReloginWithinTheRun) {
    startFaultyAdapter([](auto& s) { s.faults.delayMs[sim::Command::SetConfiguration] = 1700; });
    ASSERT_TRUE(runs().EnsureLoggedIn());
    askFor(kWpa);
    run.NewPassword = QStringLiteral("n3w-secret");
    EXPECT_TRUE(runs().RunWirelessSet());
    EXPECT_EQ(count("ProcCmdLogin: Login success"), 3) << "first, the re-login, after the restart";
    EXPECT_EQ(run.LoginPassword, QStringLiteral("n3w-secret"));
    EXPECT_EQ(adapter->storedState()["password"].toString(), QStringLiteral("n3w-secret"));
    EXPECT_NE(run.LinkStatus.State, 0);
    EXPECT_EQ(held(), kWpa);
}

// Lost, corrupted and reordered datagrams, seed after seed: whatever the run reports, it ends
// in bounded time, a reported link means the adapter holds what was asked for, and what it
// holds is never part the old profile and part the new.
TEST_F(FaultsTest, RandomFaultsNeverLeaveAMixedProfile) {
    const struct {
        const char* name;
        Mutation fault;
    } faults[] = {
        {"drop", [](auto& s) { s.faults.dropRate = s.faults.dropRequestRate = 0.25; }},
        {"corrupt", [](auto& s) { s.faults.corruptRate = 0.25; }},
        {"reorder", [](auto& s) { s.faults.reorderRate = 0.5; }},
    };
    int linkUp = 0;
    int failed = 0;
    for (const auto& f : faults) {
        for (quint32 seed = 1; seed <= 12; ++seed) {
            for (const AskedProfile& asked : {kWpa, kWep}) {
                SCOPED_TRACE(testing::Message() << f.name << " seed " << seed << " " << asked);
                startFaultyAdapter([&](auto& s) {
                    f.fault(s);
                    s.faults.seed = seed;
                });
                dispatcher->Logout();
                runFor(2000);
                if (!runs().EnsureLoggedIn())
                    continue;
                askFor(asked);
                const qint64 started = clock.nowMs();
                const bool ran = runs().RunWirelessSet();
                EXPECT_FALSE(dispatcher->Progress().IsRunning());
                EXPECT_LT(clock.nowMs() - started, 4 * 60 * 1000);
                if (ran && run.LinkStatus.State != 0) {
                    ++linkUp;
                    EXPECT_EQ(held(), asked);
                } else {
                    ++failed;
                }
                for (const char* part : {"configuration", "stagedConfiguration"}) {
                    const AskedProfile now = held(part);
                    EXPECT_TRUE(now == kBefore || now == asked) << part << ": " << now;
                }
            }
        }
    }
    EXPECT_GT(linkUp, 0) << "the faults are not so heavy that no run gets through";
    EXPECT_GT(failed, 0) << "nor so light that none fails";
}

// WPS whose adapter never comes back after its WPS restart: the watch gives up on its own limit.
TEST_F(FaultsTest, WpsWatchGivesUpWhenTheAdapterStaysSilentAfterWps) {
    startFaultyAdapter([](auto& s) {
        s.wps.joins = QStringLiteral("HomeNet");
        s.wps.reportMs = 8000;
        s.wps.restartMs = 60 * 60 * 1000;
        s.faults.impostor = sim::Mac{0, 0x0C, 0x43, 0x26, 0x60, 0x99};
        s.faults.replay = true;
    });
    startPushButtonWps();
    runFor(8000);
    EXPECT_EQ(dispatcher->WPSState(), WPSState::Entered) << "neither the impostor nor a replay ended it";
    runFor(10 * 1000);
    EXPECT_EQ(dispatcher->WPSState(), WPSState::Restarting);
    runFor(21 * 3500);
    EXPECT_EQ(dispatcher->WPSState(), WPSState::Failed);
    EXPECT_FALSE(dispatcher->WPSTimerOn());
}

// WPS whose every answer of the "in WPS" window is lost: the watch sees the adapter come back
// after its restart and ends, long before its time limit.
TEST_F(FaultsTest, WpsWatchSeesTheReturnWhenEveryAnswerInWpsWasLost) {
    startFaultyAdapter([](auto& s) {
        s.wps.joins = QStringLiteral("HomeNet");
        s.wps.reportMs = 8000;
        s.wps.restartMs = 12000;
        s.faults.ignore[sim::Command::GetLinkStatus] = 2; // the poll and its resend
    });
    startPushButtonWps();
    runFor(40 * 1000);
    EXPECT_EQ(dispatcher->WPSState(), WPSState::Done);
    EXPECT_FALSE(dispatcher->WPSTimerOn());
    EXPECT_EQ(count("adapter enter WPS done"), 1);
}

} // namespace
