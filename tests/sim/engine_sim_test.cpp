// The client's engine against the simulated adapter, both on the in-memory medium in virtual
// time: two independent ends of the wire that must agree byte for byte.
#include "manualclock.h"
#include "outcomes.h"
#include "protocol/memorynetwork.h"
#include "protocol/ucpdefs.h"
#include "protocol/uucp.h"
#include "settings/appsettings.h"
#include "settings/passwordvault.h"
#include "settings/records.h"
#include "settings/runvalues.h"
#include "sim/simulatedadapter.h"
#include "virtualtime.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

// Builds the adapter used by most tests: it announces the MAC, answer port, WPS PIN and channel
// lists that the login test reads back. It offers three networks in range, with `HomeNet` seen on
// two bands.
sim::AdapterScenario homeScenario() {
    sim::AdapterScenario s;
    s.mac = {0x00, 0x0C, 0x43, 0x26, 0x60, 0x01};
    s.answerPort = 6000;
    s.wpsPin = 12345678;
    s.channels24 = QByteArray("\x01\x06\x0b", 3);
    s.channels5 = QByteArray("\x24", 1);
    sim::NetworkInRange home;
    home.ssid = QStringLiteral("HomeNet");
    home.channel = 6;
    home.signal = 82;
    home.security = 2;
    home.passphrase = QStringLiteral("correct horse");
    // `home5` copies `home` and then changes only its band, channel and signal, so both entries
    // share the SSID, security and passphrase. The survey test expects two separate site records
    // for them, not one merged record.
    sim::NetworkInRange home5 = home;
    home5.band = 1;
    home5.channel = 36;
    home5.signal = 64;
    sim::NetworkInRange cafe;
    cafe.ssid = QStringLiteral("Cafe Guest");
    cafe.signal = 30;
    s.networks = {home, home5, cafe};
    // These delays are matched by the tests: they advance the clock 15000 ms after a reboot before
    // logging in again, and 3000 ms more before the link reports up.
    s.rebootSilenceMs = 15000;
    s.joinDelayMs = 3000;
    return s;
}

// Each test owns one virtual clock, one in-memory network built on it, and usually one adapter and
// one engine wired to both. `clock` is declared before `network`, so it is constructed first and
// destroyed after it.
class EngineVersusSimulator : public ::testing::Test {
protected:
    TRunValues run; // first member: it outlives the engines and adapters

    // The application settings are global, so each test sets them again. Login and new password
    // start equal because a reboot copies NewPassword into LoginPassword; a test that reboots
    // without changing the password can still log in afterwards.
    void SetUp() override {
        WritableAppSettings().Debug = false;
        WritableAppSettings().DefaultCipherKey = kDefaultCipherKeyDefault;
        run.LocalMAC = {0x02, 0xC1, 0x1E, 0x47, 0x00, 0x01};
        run.LoginPassword = run.NewPassword = QStringLiteral("pelto");
    }
    void TearDown() override {
        // The engine is released before the adapter it talks to. `run` is destroyed after both.
        engine.reset();
        adapter.reset();
    }

    // When called a second time, this replaces the adapter and the engine. `run`, `clock` and
    // `network` carry over between the two.
    void start(sim::AdapterScenario scenario) {
        sim::AdapterOptions options;
        options.bindAddresses = {QHostAddress(QStringLiteral("10.0.0.2"))};
        adapter = std::make_unique<sim::SimulatedAdapter>(std::move(scenario), network, clock, options);
        // ASSERT_TRUE only returns from this function on failure. A test that calls start() keeps
        // running after a failed start.
        ASSERT_TRUE(adapter->start());
        engine = std::make_unique<TUCP>(run, clock, network, info);
        engine->SetConsole([](const QString&) {});
        // Every outcome the engine posts is queued in `outcomes` and later consumed by next().
        // Console output is discarded.
        RecordOutcomes(*engine, [this](const Posted& outcome) { outcomes.push_back(outcome); });
    }

    // Runs virtual time until the engine posts something, at most `limitMs`.
    std::optional<Posted> next(int limitMs = 20000) {
        const qint64 until = clock.nowMs() + limitMs;
        // The clock only jumps to pending deadlines that fall within the window. For example, at 0
        // ms with the default limit, any deadline up to 20000 ms is reached. If no timer is
        // pending (nextDeadline() < 0), the loop stops at once and returns nullopt.
        while (outcomes.empty() && clock.nowMs() < until && clock.nextDeadline() >= 0 &&
               clock.nextDeadline() <= until)
            clock.advanceToNext();
        if (outcomes.empty())
            return std::nullopt;
        const Posted first = outcomes.front();
        // Outcomes are taken in the order they were posted. Extra outcomes stay queued, so a test
        // can check that nothing more was posted.
        outcomes.erase(outcomes.begin());
        return first;
    }

    std::optional<Posted> login() {
        engine->Login(true, 1500, true);
        return next();
    }

    ManualClock clock;
    MemoryNetwork network{clock};
    OneCardNetworkInfo info;
    std::unique_ptr<sim::SimulatedAdapter> adapter;
    std::unique_ptr<TUCP> engine;
    std::vector<Posted> outcomes;
};

TEST_F(EngineVersusSimulator, LoginRecordsWhatTheAdapterAnnounces) {
    start(homeScenario());
    // Only the adapter sent these values; none of them appear in `run` before login.
    EXPECT_EQ(login(), (Posted{TaskOutcome{TaskId::Login, TaskResult::Success}}));
    EXPECT_EQ(engine->PeerMAC(), (MacAddress{0x00, 0x0C, 0x43, 0x26, 0x60, 0x01}));
    EXPECT_EQ(engine->PeerPort(), 6000);
    EXPECT_EQ(run.WPSPin, 12345678);
    EXPECT_EQ(run.Channels24[0], 1);
    EXPECT_EQ(run.Channels24[2], 11);
    // Each channel list in `run` holds the announced entries followed by 0xFF.
    EXPECT_EQ(run.Channels24[3], 0xFF);
    EXPECT_EQ(run.Channels5[0], 36);
    EXPECT_EQ(run.Channels5[1], 0xFF);
}

// The wrong password gets silence, reported as NoAnswer. The refusal fault gets an explicit
// Refused. Both cases reuse the same fixture through two calls to start().
TEST_F(EngineVersusSimulator, WrongPasswordIsNoAnswerAndRefusalIsRefusal) {
    start(homeScenario());
    run.LoginPassword = QStringLiteral("guess");
    EXPECT_EQ(login(), (Posted{TaskOutcome{TaskId::Login, TaskResult::NoAnswer}}));

    auto refusing = homeScenario();
    refusing.faults.refuseLogin = true;
    start(refusing);
    run.LoginPassword = QStringLiteral("pelto");
    EXPECT_EQ(login(), (Posted{TaskOutcome{TaskId::Login, TaskResult::Refused}}));
}

TEST_F(EngineVersusSimulator, SurveySplitAcrossDatagramsIsMerged) {
    auto s = homeScenario();
    // With one record per datagram and two repeats spaced 200 ms apart, each network arrives in
    // its own datagram, twice.
    s.survey.recordsPerDatagram = 1;
    s.survey.repeats = 2;
    s.survey.gapMs = 200;
    start(s);
    ASSERT_EQ(login(), (Posted{TaskOutcome{TaskId::Login, TaskResult::Success}}));
    engine->GetSiteList(true, 1500);
    EXPECT_EQ(next(), (Posted{TaskOutcome{TaskId::SiteList, TaskResult::Success}}));
    // Even after the repeated answers arrive, the count stays at 3, so the repeats are merged
    // rather than appended.
    clock.advance(2000); // the later answers of the same survey
    QList<SiteRecord> sites;
    ASSERT_EQ(engine->CopySiteList(&sites), 3);
    EXPECT_EQ(sites[0], (SiteRecord{QStringLiteral("HomeNet"), 0, 6, 82, 2, 0, "HomeNet"}))
        << "the stronger copy kept";
    EXPECT_EQ(sites[1], (SiteRecord{QStringLiteral("HomeNet"), 1, 36, 64, 2, 0, "HomeNet"}));
    EXPECT_EQ(sites[2].SSID, QStringLiteral("Cafe Guest"));
}

TEST_F(EngineVersusSimulator, ConfigureWithPasswordChangeRebootAndLinkUp) {
    start(homeScenario());
    ASSERT_EQ(login(), (Posted{TaskOutcome{TaskId::Login, TaskResult::Success}}));
    run.WirelessProfile.SSID = QStringLiteral("HomeNet");
    // The values for band, security and encryption are passed through as they are. The checks
    // below rely only on the join succeeding.
    run.WirelessProfile.WlBand = 2;
    run.WirelessProfile.Security = 5;
    run.WirelessProfile.WPAEncry = 2;
    run.WirelessProfile.PSKKey = QStringLiteral("correct horse");
    run.NewPassword = QStringLiteral("n3w-pass");
    engine->WirelessSet(true, 1500);
    EXPECT_EQ(next(), (Posted{TaskOutcome{TaskId::WirelessSet, TaskResult::Success}}));
    engine->Reboot(true, 1500);
    EXPECT_EQ(next(), (Posted{TaskOutcome{TaskId::Reboot, TaskResult::Success}}));
    // The reboot's success moves the new password into LoginPassword, and the next login uses it.
    EXPECT_EQ(run.LoginPassword, QStringLiteral("n3w-pass"));

    clock.advance(15000);
    ASSERT_EQ(login(), (Posted{TaskOutcome{TaskId::Login, TaskResult::Success}})) << "under the new password";
    engine->GetLinkStatus(true, 1000);
    EXPECT_EQ(next(), (Posted{LinkOutcome{0, 0}})) << "still joining";
    clock.advance(3000);
    engine->GetLinkStatus(true, 1000);
    // A signal of 82 is the strength the scenario gives the first `HomeNet` entry.
    EXPECT_EQ(next(), (Posted{LinkOutcome{1, 82}}));
    EXPECT_EQ(run.LinkStatus.SSID, QStringLiteral("HomeNet"));
}

TEST_F(EngineVersusSimulator, WepKeyAtItsIndexJoins) {
    auto s = homeScenario();
    sim::NetworkInRange wep;
    wep.ssid = QStringLiteral("OldRouter");
    wep.signal = 45;
    wep.security = 1;
    wep.wepKey = QByteArray::fromHex("0102030405060708090a0b0c0d");
    wep.wepKeyIndex = 2;
    s.networks = {wep};
    // With no join delay, the link is up at the first status request after the reboot.
    s.joinDelayMs = 0;
    start(s);
    ASSERT_EQ(login(), (Posted{TaskOutcome{TaskId::Login, TaskResult::Success}}));
    run.WirelessProfile.SSID = QStringLiteral("OldRouter");
    run.WirelessProfile.Security = 2;
    run.WirelessProfile.WEPKeyIndex = 2;
    // The key is placed in the third slot to match index 2, which is the `wepKeyIndex` the
    // simulated network expects. The hex text is uppercase, while the scenario's bytes are built
    // from lowercase hex; the bytes are the same.
    run.WirelessProfile.WEPKey3 = QStringLiteral("0102030405060708090A0B0C0D");
    engine->WirelessSet(true, 1500);
    ASSERT_EQ(next(), (Posted{TaskOutcome{TaskId::WirelessSet, TaskResult::Success}}));
    engine->Reboot(true, 1500);
    ASSERT_EQ(next(), (Posted{TaskOutcome{TaskId::Reboot, TaskResult::Success}}));
    clock.advance(15000);
    ASSERT_EQ(login(), (Posted{TaskOutcome{TaskId::Login, TaskResult::Success}}));
    engine->GetLinkStatus(true, 1000);
    EXPECT_EQ(next(), (Posted{LinkOutcome{1, 45}}));
}

TEST_F(EngineVersusSimulator, AnIgnoredRequestIsRecoveredByTheSilentRelogin) {
    auto s = homeScenario();
    // The first GetLinkStatus and the first Logout both go unanswered. The re-login must survive a
    // lost Logout as well as the lost request.
    s.faults.ignore[sim::Command::GetLinkStatus] = 1;
    s.faults.ignore[sim::Command::Logout] = 1;
    start(s);
    ASSERT_EQ(login(), (Posted{TaskOutcome{TaskId::Login, TaskResult::Success}}));
    engine->GetLinkStatus(true, 1000);
    // Link status is still reported after the silent re-login. The empty queue shows that the
    // re-login's own Login posted no outcome.
    EXPECT_EQ(next(), (Posted{LinkOutcome{0, 0}}));
    EXPECT_TRUE(outcomes.empty());
}

// The re-login's Logout is answered before its Login goes out; that answer reports nothing, as
// the session it ends is opened again at once.
TEST_F(EngineVersusSimulator, AnsweredReloginLogoutDoesNotSpoilTheLogin) {
    // Only GetLinkStatus is dropped this time, so the re-login's Logout does get an answer.
    auto s = homeScenario();
    s.faults.ignore[sim::Command::GetLinkStatus] = 1;
    start(s);
    ASSERT_EQ(login(), (Posted{TaskOutcome{TaskId::Login, TaskResult::Success}}));
    engine->GetLinkStatus(true, 1000);
    EXPECT_EQ(next(), (Posted{LinkOutcome{0, 0}}));
    EXPECT_TRUE(outcomes.empty());
}

// Read late on its answer port, the re-login's Logout would end the session of a Login sent
// straight after it: the Login waits for the Logout's answer.
TEST_F(EngineVersusSimulator, ReloginOutlastsAnAdapterReadingItsAnswerPortLate) {
    auto s = homeScenario();
    s.faults.ignore[sim::Command::GetSiteList] = 1;
    // The 300 ms lag on the answer port is the delay that the waiting Login must outlast.
    s.faults.answerPortLagMs = 300;
    start(s);
    ASSERT_EQ(login(), (Posted{TaskOutcome{TaskId::Login, TaskResult::Success}}));
    engine->GetSiteList(true, 1500);
    EXPECT_EQ(next(), (Posted{TaskOutcome{TaskId::SiteList, TaskResult::Success}}));
    // Passing nullptr still returns the count of sites; no list is filled.
    EXPECT_EQ(engine->CopySiteList(nullptr), 3);
}

TEST_F(EngineVersusSimulator, DiscoveryWindowListsEveryAdapterOnce) {
    auto first = homeScenario();
    first.deviceName = QStringLiteral("Den");
    // The first adapter answers discovery more than once. The second adapter differs in MAC, name
    // and bind address, so it counts as another device.
    first.faults.duplicates = 1;
    auto second = homeScenario();
    second.mac[5] = 0x02;
    second.deviceName = QStringLiteral("Attic");
    start(first);
    sim::AdapterOptions options;
    options.bindAddresses = {QHostAddress(QStringLiteral("10.0.0.3"))};
    // This adapter lives on the stack, so it is destroyed when the test body ends, before TearDown
    // releases the engine.
    sim::SimulatedAdapter other(second, network, clock, options);
    ASSERT_TRUE(other.start());
    engine->ScanAP(true, 3000);
    EXPECT_EQ(next(), (Posted{TaskOutcome{TaskId::DiscoverAP, TaskResult::Success}}));
    QList<APDeviceRecord> devices;
    ASSERT_EQ(engine->CopyAPDevList(&devices), 2);
    // Devices are listed in the order the test expects, `Den` before `Attic`, with each one
    // appearing only once despite the duplicate answer.
    EXPECT_EQ(devices[0].DeviceName, QStringLiteral("Den"));
    EXPECT_EQ(devices[1].DeviceName, QStringLiteral("Attic"));
    EXPECT_EQ(devices[1].MAC[5], 0x02);
}

} // namespace
