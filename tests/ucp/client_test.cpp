// ucp's commands against the simulated adapter over the in-memory medium in virtual time: the
// same dispatcher, configuration and WPS sessions as the real program, with every wait instant.
#include "client.h"
#include "manualclock.h"
#include "output.h"
#include "protocol/dispatch/configsession.h"
#include "protocol/dispatch/uformudp.h"
#include "protocol/memorynetwork.h"
#include "protocol/ucpdefs.h"
#include "settings/appsettings.h"
#include "settings/passwordvault.h"
#include "settings/profile.h"
#include "settings/records.h"
#include "settings/runvalues.h"
#include "settings/udebug.h"
#include "sim/simulatedadapter.h"
#include "testdoubles.h"
#include "virtualtime.h"
#include "waiter.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <QJsonArray>
#include <QTemporaryDir>

#include <memory>

namespace {

// Stands in for real waiting by moving the shared ManualClock instead of sleeping, so a limit of
// minutes costs no real time. It jumps from one pending deadline to the next and checks done()
// again after each jump, which lets answers that the medium and adapters have scheduled arrive in
// order.
class VirtualWaiter final : public Waiter {
public:
    explicit VirtualWaiter(ManualClock& clock) : clock_(clock) {}
    // Returns silently either way, so a caller learns nothing about whether done() succeeded or
    // the limit ran out. It must check its own condition afterwards.
    void WaitUntil(const std::function<bool()>& done, int limitMs) override {
        // The limit is taken from the clock at entry. For example, at 1000 ms with limitMs 500 the
        // wait ends no later than 1500.
        const qint64 until = clock_.nowMs() + limitMs;
        while (!done()) {
            const qint64 next = clock_.nextDeadline();
            // A negative deadline is taken to mean nothing is scheduled. A deadline past `until`
            // would overshoot the limit, so both cases stop here. Continuing the example: if the
            // next deadline is 1700, the clock moves 300 ms to exactly 1500. This is why a
            // timed-out wait always consumes its whole limit, which
            // SurveyStrongestFirstAfterTheWait relies on.
            if (next < 0 || next > until) {
                clock_.advance(until - clock_.nowMs());
                return;
            }
            clock_.advanceToNext();
        }
    }

private:
    // Held by reference. The fixture declares `clock` before `waiter`, so the clock outlives it.
    ManualClock& clock_;
};

// Fills only the name, signal and security of a network in range. Passphrase and WEP key stay at
// their defaults unless a caller sets them.
sim::NetworkInRange network(const char* ssid, int signal, int security) {
    sim::NetworkInRange n;
    n.ssid = QString::fromUtf8(ssid);
    n.signal = signal;
    n.security = security;
    return n;
}

// The default adapter has three networks in range: open "Cafe", "HomeNet" with a passphrase, and
// "OldNet" with a WEP key. WPS joins "HomeNet". Tests copy this and change single fields.
sim::AdapterScenario homeScenario() {
    sim::AdapterScenario s;
    s.answerPort = 6000;
    s.wpsPin = 1234;
    s.channels24 = QByteArray("\x01\x06\x0b", 3);
    s.channels5 = QByteArray("\x24\x28", 2);
    auto wpa = network("HomeNet", 82, 2);
    wpa.passphrase = QStringLiteral("correct horse");
    auto wep = network("OldNet", 55, 1);
    // The key is the hex text of GenerateWEPKeys("attic", 1)'s first key, turned into bytes.
    // WEPPassphraseFallsBackTo64Bit expects the client to end with this same key after falling
    // back, which is why its retry joins.
    wep.wepKey = QByteArray::fromHex(GenerateWEPKeys("attic", 1).second.Keys[0].toLatin1());
    s.networks = {network("Cafe", 30, 0), wpa, wep};
    s.wps.joins = QStringLiteral("HomeNet");
    return s;
}

// One UcpClient talks over a MemoryNetwork to simulated adapters, and all of them share one
// ManualClock. Members are destroyed in reverse order: the client first, then the adapters, then
// the vault, waiter and medium, then the clock, and `run` last.
class UcpClientTest : public ::testing::Test {
protected:
    TRunValues run; // first member: it outlives the engines and adapters

    // SetUp starts each test with empty settings, a new client and empty step lists. Tests that
    // loop over cases call TearDown and SetUp again. The clock, medium and vault are not rebuilt,
    // so virtual time and vault contents carry over between cases.
    void SetUp() override {
        steps.clear();
        announced.clear();
        WritableAppSettings() = TAppSettings{};
        // The settings path points into an empty temporary folder. An ASSERT failure here ends
        // SetUp and skips the test body.
        ASSERT_TRUE(LoadAppSettings(folder.filePath(QStringLiteral("ucp")), 0x0409)); // no ucp.ini there
        client = std::make_unique<UcpClient>(run, clock, medium, info, *vault, waiter, NoArpFlush);
        client->SetProgressSink(
            [this](const QString& line) { steps << line.mid(line.indexOf(QLatin1Char(']')) + 2); });
        client->SetAnnounceSink([this](const QString& line) { announced << line; });
    }
    // The client is released before the adapters it has been talking to. The settings are then
    // cleared, so no test's settings reach the next test.
    void TearDown() override {
        client.reset();
        adapters.clear();
        WritableAppSettings() = TAppSettings{};
    }

    // Each call adds another adapter on the same medium at its own address. The adapter lives
    // until TearDown or an explicit adapters.clear(). The default scenario is built anew for every
    // call.
    sim::SimulatedAdapter& startAdapter(sim::AdapterScenario scenario = homeScenario(),
                                        const char* address = "10.0.0.2") {
        sim::AdapterOptions options;
        options.bindAddresses = {QHostAddress(QString::fromLatin1(address))};
        adapters.push_back(
            std::make_unique<sim::SimulatedAdapter>(std::move(scenario), medium, clock, options));
        // EXPECT rather than ASSERT: a failed start is recorded, but the reference is still
        // returned.
        EXPECT_TRUE(adapters.back()->start());
        // The reference is to the heap object owned by the unique_ptr, so it stays valid when
        // later push_backs move the vector's storage.
        return *adapters.back();
    }

    // The default password is the one the unmodified homeScenario adapter accepts, as the plain
    // login tests show.
    void prepare(const char* password = "pelto") { client->Prepare(Secret(QString::fromLatin1(password))); }

    // Defaults match HomeNet's passphrase in homeScenario, so a Configure with this request can
    // bring the link up. Passing another key leaves it down.
    ConfigureRequest wpaRequest(const char* ssid = "HomeNet", const char* psk = "correct horse") {
        ConfigureRequest request;
        ResetProfile(request.profile);
        request.profile.SSID = QString::fromLatin1(ssid);
        request.profile.Security = 6;
        request.profile.PSKKey = QString::fromLatin1(psk);
        return request;
    }

    QTemporaryDir folder;
    ManualClock clock;
    MemoryNetwork medium{clock};
    OneCardNetworkInfo info;
    // Constructed after `clock`, which it references.
    VirtualWaiter waiter{clock};
    MemoryVault memoryVault;
    // A pointer, so tests can read the vault through vault->. It always points at memoryVault.
    MemoryVault* vault = &memoryVault;
    std::vector<std::unique_ptr<sim::SimulatedAdapter>> adapters;
    std::unique_ptr<UcpClient> client;
    // Filled by the progress sink with prefix-free step text. Tests compare it as an exact
    // sequence.
    QStringList steps;
    // Lines passed to the announce sink, such as the WPS PIN shown before the PIN method runs.
    QStringList announced;
};

// The login JSON echoes the scenario. The port is answerPort, and the PIN 1234 comes back
// zero-padded to eight digits as "00001234".
TEST_F(UcpClientTest, LoginReportsWhatTheAdapterSent) {
    startAdapter();
    prepare();
    const CommandResult r = client->Login(std::nullopt);
    ASSERT_EQ(r.result, 0);
    EXPECT_EQ(r.json.value("mac").toString(), QStringLiteral("00:0C:43:26:60:01"));
    EXPECT_EQ(r.json.value("port").toInt(), 6000);
    EXPECT_EQ(r.json.value("wps_pin").toString(), QStringLiteral("00001234"));
    EXPECT_EQ(r.json.value("channels_24").toArray(), (QJsonArray{1, 6, 11}));
    EXPECT_EQ(r.json.value("channels_5").toArray(), (QJsonArray{36, 40}));
}

TEST_F(UcpClientTest, FailedLoginsEndWithoutAPrompt) {
    auto refusing = homeScenario();
    refusing.faults.refuseLogin = true;
    // Unanswered, the login goes once more: a slow adapter's answer to the first arrives then.
    const struct {
        const char* password;
        bool refuse;
        int result;
        int logins;
    } cases[] = {{"not-it", false, TASK_RESULT_NO_ANSWER, 2}, {"pelto", true, TASK_RESULT_REFUSED, 1}};
    for (const auto& c : cases) {
        // Restarting the fixture gives each case a fresh client and an empty `steps`, so the step
        // count belongs to this case alone.
        TearDown();
        SetUp();
        startAdapter(c.refuse ? refusing : homeScenario());
        prepare(c.password);
        EXPECT_EQ(client->Login(std::nullopt).result, c.result) << c.password;
        // An exact match, so any step after the logins, such as a password prompt, fails the case.
        EXPECT_EQ(steps, QStringList(c.logins, QStringLiteral("logging in"))) << "then the end, no prompt";
    }
}

// No password named: the stored one, then the staged one, then the factory one, and the log
// says which got in (never the password). A named password is the only one tried.
TEST_F(UcpClientTest, StoredPasswordsAreTriedInTurnAndTheWinnerIsNamed) {
    using Origin = UcpClient::PasswordOrigin;
    const struct {
        const char* name;
        const char* adapterHas;
        const char* inUse;
        Origin origin;
        int result;
        const char* said;
    } cases[] = {
        {"the staged one", "n3w-secret", "rem3mbered", Origin::Stored, 0,
         "logged in with the staged password"},
        {"the factory one", "pelto", "rem3mbered", Origin::Stored, 0, "logged in with the factory password"},
        {"the remembered one", "rem3mbered", "rem3mbered", Origin::Stored, 0,
         "logged in with the remembered password"},
        {"a named one only", "n3w-secret", "pelto", Origin::Given, TASK_RESULT_NO_ANSWER, nullptr},
    };
    // Cases 1–3 show the order: staged, then factory, then remembered, each tried until the
    // adapter's password matches. In case 4 the given password "pelto" is wrong for an adapter
    // holding "n3w-secret", and no stored password is tried after it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        QStringList log;
        // The observer captures the loop-local `log` by reference.
        DebugLog::SetObserver(
            [&log](std::string_view line) { log << QString::fromUtf8(line.data(), qsizetype(line.size())); });
        // The vault survives TearDown/SetUp, so the staged entry is written again in each case for
        // a known state.
        vault->WriteStaged({QStringLiteral("n3w-secret"), false});
        auto scenario = homeScenario();
        scenario.password = QString::fromLatin1(c.adapterHas);
        startAdapter(scenario);
        client->Prepare(Secret(QString::fromLatin1(c.inUse)), c.origin);
        EXPECT_EQ(client->Login(std::nullopt).result, c.result);
        // Cleared before `log` goes out of scope at the end of the iteration, so later log lines
        // never reach a destroyed list.
        DebugLog::SetObserver(nullptr);
        if (c.said) {
            EXPECT_EQ(log.filter(QLatin1String(c.said)).size(), 1);
        }
        // Holds even in the first case, where the staged secret is the one that logs in. Only its
        // origin is logged, never its text.
        EXPECT_TRUE(log.filter(QStringLiteral("n3w-secret")).isEmpty());
    }
}

// Two adapters differ in MAC and answer port. Naming the attic's MAC must return its port 6001,
// which shows the other adapter did not answer for it.
TEST_F(UcpClientTest, TargetAddressesOneAdapter) {
    auto den = homeScenario();
    auto attic = homeScenario();
    attic.mac = {0x00, 0x0C, 0x43, 0x26, 0x60, 0x02};
    attic.answerPort = 6001;
    startAdapter(den, "10.0.0.2");
    startAdapter(attic, "10.0.0.3");
    prepare();
    const CommandResult r = client->Login(MacAddress{0x00, 0x0C, 0x43, 0x26, 0x60, 0x02});
    ASSERT_EQ(r.result, 0);
    EXPECT_EQ(r.json.value("mac").toString(), QStringLiteral("00:0C:43:26:60:02"));
    EXPECT_EQ(r.json.value("port").toInt(), 6001);
}

// No adapter named and two answer: the user learns which one this run talks to, and how to name
// the other; a named one is nothing to tell.
TEST_F(UcpClientTest, TwoAdaptersAnsweringAnUnnamedLoginAreBothNamed) {
    auto attic = homeScenario();
    attic.mac = {0x00, 0x0C, 0x43, 0x26, 0x60, 0x02};
    startAdapter(homeScenario(), "10.0.0.2");
    startAdapter(attic, "10.0.0.3");
    QStringList said;
    client->SetDiagnosticSink([&said](const QString& line) { said << line; });
    prepare();
    const CommandResult r = client->Login(std::nullopt);
    ASSERT_EQ(r.result, 0);
    // Gives messages still in flight 100 virtual ms to reach the client before the diagnostic sink
    // is counted.
    clock.advance(100);
    ASSERT_EQ(said.size(), 1) << said.join('\n').toStdString();
    // The login JSON lists the MAC bytes in MacAddress order. The --target form is the reverse, so
    // "00:0C:43:26:60:01" becomes "01:60:26:43:0C:00" before it is searched for in the message.
    QStringList wireOrder = r.json.value("mac").toString().split(':');
    std::reverse(wireOrder.begin(), wireOrder.end());
    const QString talksTo = wireOrder.join(':'); // as --target takes it
    EXPECT_TRUE(said.first().contains("this run talks to " + talksTo)) << said.first().toStdString();
    EXPECT_TRUE(said.first().contains("--target")) << said.first().toStdString();

    // Second half: the same two adapters, but the login names one, so no diagnostic is expected.
    TearDown();
    SetUp();
    startAdapter(homeScenario(), "10.0.0.2");
    startAdapter(attic, "10.0.0.3");
    said.clear();
    client->SetDiagnosticSink([&said](const QString& line) { said << line; });
    prepare();
    // The scenario's `mac` field serves directly as the target.
    ASSERT_EQ(client->Login(attic.mac).result, 0);
    clock.advance(100);
    EXPECT_TRUE(said.isEmpty());
}

// Without a filter every answering adapter is listed. With the attic's MAC only it remains,
// carrying its name and its configured network and security.
TEST_F(UcpClientTest, DiscoverListsEveryAdapterAndMayFilter) {
    auto attic = homeScenario();
    attic.mac = {0x00, 0x0C, 0x43, 0x26, 0x60, 0x02};
    attic.deviceName = QStringLiteral("Attic");
    attic.configuration.ssid = "HomeNet";
    attic.configuration.security = 6;
    startAdapter(homeScenario(), "10.0.0.2");
    startAdapter(attic, "10.0.0.3");
    prepare();
    const CommandResult all = client->Discover(std::nullopt);
    ASSERT_EQ(all.result, 0);
    const QJsonArray list = all.json.value("adapters").toArray();
    ASSERT_EQ(list.size(), 2);
    QStringList macs;
    for (const auto& adapter : list)
        macs << adapter.toObject().value("mac").toString();
    // Discover prints MACs reversed from the MacAddress bytes, so the adapter built from
    // 00:0C:43:26:60:02 appears as "02:60:26:43:0C:00".
    EXPECT_TRUE(macs.contains(QStringLiteral("02:60:26:43:0C:00"))) << "FormatMAC order";

    const CommandResult one = client->Discover(MacAddress{0x00, 0x0C, 0x43, 0x26, 0x60, 0x02});
    ASSERT_EQ(one.json.value("adapters").toArray().size(), 1);
    const QJsonObject adapter = one.json.value("adapters").toArray().at(0).toObject();
    EXPECT_EQ(adapter.value("name").toString(), QStringLiteral("Attic"));
    EXPECT_EQ(adapter.value("ssid").toString(), QStringLiteral("HomeNet"));
    EXPECT_EQ(adapter.value("security").toInt(), 6);
    // The text form renders security 6 with this label.
    EXPECT_TRUE(one.text.contains(QStringLiteral("WPA/WPA2 Personal")));
}

// No adapter is started. Silence from every adapter is a successful empty list, unlike Status or
// Survey, where it is NO_ANSWER.
TEST_F(UcpClientTest, EmptyDiscoveryIsSuccess) {
    prepare();
    const CommandResult r = client->Discover(std::nullopt);
    EXPECT_EQ(r.result, 0);
    EXPECT_TRUE(r.json.value("adapters").isArray());
    EXPECT_TRUE(r.json.value("adapters").toArray().isEmpty());
}

TEST_F(UcpClientTest, SurveyStrongestFirstAfterTheWait) {
    auto scenario = homeScenario();
    scenario.survey = {1, 2, 100, 400}; // one record per answer, each twice: the last lands after 2 s
    startAdapter(scenario);
    prepare();
    const qint64 before = clock.nowMs();
    const CommandResult r = client->Survey(std::nullopt, 5000);
    ASSERT_EQ(r.result, 0);
    // The survey waits its full 5000 ms even though the last record arrives after about 2 s.
    EXPECT_GE(clock.nowMs() - before, 5000);
    QStringList order;
    for (const auto& site : r.json.value("networks").toArray())
        order << site.toObject().value("ssid").toString();
    // Sorted by signal, highest first: HomeNet 82, OldNet 55, Cafe 30.
    EXPECT_EQ(order, (QStringList{"HomeNet", "OldNet", "Cafe"}));
    const QJsonObject first = r.json.value("networks").toArray().at(0).toObject();
    EXPECT_EQ(first.value("signal").toInt(), 82);
    EXPECT_EQ(first.value("security").toInt(), 2);
}

// A name in UTF-8 shows as itself in text and JSON, and a name typed in UTF-8 joins it.
TEST_F(UcpClientTest, ANameInUTF8ShowsAsItselfAndJoins) {
    auto scenario = homeScenario();
    // The only network in range has a UTF-8 name and is open (security 0), so joining needs no
    // key.
    scenario.networks = {network("Caf\xC3\xA9", 60, 0)};
    startAdapter(scenario);
    prepare();
    const CommandResult survey = client->Survey(std::nullopt, 5000);
    ASSERT_EQ(survey.result, 0);
    // The same survey result goes through both output formats. Each must contain the name's raw
    // UTF-8 bytes in quotes, not escapes or replacement characters.
    for (const bool json : {false, true}) {
        QByteArray shown;
        Output output(
            json, [&](const QByteArray& b) { shown += b; }, [](const QByteArray&) {});
        output.Result(UcpCommand::Survey, survey);
        EXPECT_TRUE(shown.contains("\"Caf\xC3\xA9\"")) << (json ? "JSON: " : "text: ") << shown.toStdString();
    }

    ConfigureRequest request;
    ResetProfile(request.profile);
    // The name is entered as the user would type it, so the test shows it reaches the adapter as
    // the same bytes.
    SetTypedSSID(QString::fromUtf8("Caf\xC3\xA9"), request.profile);
    const CommandResult configured = client->Configure(std::nullopt, request, std::nullopt);
    ASSERT_EQ(configured.result, 0) << configured.problem.toStdString();
    EXPECT_NE(configured.json.value("link").toObject().value("state").toInt(), 0)
        << "the adapter joins only when the bytes are the network's own";
    EXPECT_EQ(configured.json.value("link").toObject().value("ssid").toString(),
              QString::fromUtf8("Caf\xC3\xA9"));
}

TEST_F(UcpClientTest, SurveyWithoutAnswerIsNoAnswer) {
    auto scenario = homeScenario();
    // The adapter ignores site-list requests (fault count 5), so the 2000 ms survey ends with
    // nothing.
    scenario.faults.ignore.insert(sim::Command::GetSiteList, 5);
    startAdapter(scenario);
    prepare();
    EXPECT_EQ(client->Survey(std::nullopt, 2000).result, TASK_RESULT_NO_ANSWER);
}

TEST_F(UcpClientTest, StatusAnsweredOrNot) {
    // The adapter starts out configured with HomeNet and the right passphrase.
    auto joined = homeScenario();
    joined.configuration.ssid = "HomeNet";
    joined.configuration.security = 6;
    joined.configuration.psk = "correct horse";
    startAdapter(joined);
    prepare();
    // Ten virtual seconds pass so the simulated join is finished before Status asks.
    clock.advance(10000); // joined some time after start
    const CommandResult r = client->Status(std::nullopt);
    ASSERT_EQ(r.result, 0);
    EXPECT_NE(r.json.value("state").toInt(), 0);
    EXPECT_EQ(r.json.value("ssid").toString(), QStringLiteral("HomeNet"));

    // Destroying the adapter takes it off the medium. The same client then gets silence.
    adapters.clear(); // gone
    EXPECT_EQ(client->Status(std::nullopt).result, TASK_RESULT_NO_ANSWER);
}

TEST_F(UcpClientTest, ConfigureRunsTheWholeChainAndReportsTheLink) {
    startAdapter();
    prepare();
    const CommandResult r = client->Configure(std::nullopt, wpaRequest(), std::nullopt);
    EXPECT_EQ(r.result, 0) << r.problem.toStdString();
    // The full chain in its order. A missing, extra or reordered step fails the test.
    EXPECT_EQ(steps, (QStringList{"logging in", "sending the configuration", "restarting the adapter",
                                  "waiting for the adapter to come back", "asking for the link status"}));
    const QJsonObject link = r.json.value("link").toObject();
    EXPECT_NE(link.value("state").toInt(), 0);
    EXPECT_EQ(link.value("ssid").toString(), QStringLiteral("HomeNet"));
}

TEST_F(UcpClientTest, ConfigureWithAWrongKeyEndsWithTheLinkDown) {
    startAdapter();
    prepare();
    // The wrong passphrase is accepted and sent, but the link never comes up. The result is
    // FAILED, with the link state 0 reported.
    const CommandResult r =
        client->Configure(std::nullopt, wpaRequest("HomeNet", "wrong horse"), std::nullopt);
    EXPECT_EQ(r.result, TASK_RESULT_FAILED);
    EXPECT_EQ(r.json.value("link").toObject().value("state").toInt(), 0);
    EXPECT_EQ(r.problem, QStringLiteral("the link did not come up"));
}

TEST_F(UcpClientTest, AdapterSilentAfterItsRestartEndsAsNoAnswer) {
    auto scenario = homeScenario();
    // The adapter stays silent for an hour after its restart, far beyond what the client waits.
    scenario.rebootSilenceMs = 60 * 60 * 1000;
    startAdapter(scenario);
    prepare();
    const qint64 before = clock.nowMs();
    const CommandResult r = client->Configure(std::nullopt, wpaRequest(), std::nullopt);
    EXPECT_EQ(r.result, TASK_RESULT_NO_ANSWER);
    EXPECT_EQ(r.json.value("link").toObject().value("state").toInt(), 0);
    // Under five virtual minutes, so the retries after the restart give up rather than waiting out
    // the silence.
    EXPECT_LT(clock.nowMs() - before, 5 * 60 * 1000) << "bounded by the login and status retries";
}

TEST_F(UcpClientTest, FailedConfigurationStopsBeforeTheRestart) {
    auto scenario = homeScenario();
    // SetConfiguration fails once, on the first attempt.
    scenario.faults.fail.insert(sim::Command::SetConfiguration, 1);
    startAdapter(scenario);
    prepare();
    const CommandResult r = client->Configure(std::nullopt, wpaRequest(), std::nullopt);
    EXPECT_EQ(r.result, TASK_RESULT_FAILED);
    EXPECT_FALSE(steps.contains(QStringLiteral("restarting the adapter")));
}

TEST_F(UcpClientTest, NewPasswordTakesEffectAndTheNextLoginUsesIt) {
    startAdapter();
    prepare();
    // The third argument is the new adapter password to set alongside the configuration.
    const CommandResult r = client->Configure(std::nullopt, wpaRequest(), Secret(QStringLiteral("s3cret")));
    ASSERT_EQ(r.result, 0) << r.problem.toStdString();
    EXPECT_TRUE(run.PasswordChangeRequired) << "the login used the factory password";
    EXPECT_EQ(run.LoginPassword, QStringLiteral("s3cret"));
    EXPECT_FALSE(vault->stored) << "nothing is remembered";

    // A new client on the same `run`. The adapter now holds "s3cret", so the old password goes
    // unanswered, as with any wrong password.
    client = std::make_unique<UcpClient>(run, clock, medium, info, *vault, waiter, NoArpFlush);
    prepare("pelto");
    EXPECT_EQ(client->Login(std::nullopt).result, TASK_RESULT_NO_ANSWER);
    client = std::make_unique<UcpClient>(run, clock, medium, info, *vault, waiter, NoArpFlush);
    prepare("s3cret");
    EXPECT_EQ(client->Login(std::nullopt).result, 0);
}

TEST_F(UcpClientTest, RememberKeepsTheNewPasswordInTheStore) {
    startAdapter();
    prepare();
    // With remembering on, the new password is written to the vault as stored, not just kept in
    // `run`.
    client->SetRememberPassword(true);
    const CommandResult r = client->Configure(std::nullopt, wpaRequest(), Secret(QStringLiteral("s3cret")));
    ASSERT_EQ(r.result, 0) << r.problem.toStdString();
    ASSERT_TRUE(vault->stored);
    EXPECT_EQ(*vault->stored, QStringLiteral("s3cret"));
}

// A WEP passphrase of unknown length: 128-bit keys first; the network takes 64-bit ones.
TEST_F(UcpClientTest, WEPPassphraseFallsBackTo64Bit) {
    startAdapter();
    prepare();
    ConfigureRequest request;
    ResetProfile(request.profile);
    request.profile.SSID = QStringLiteral("OldNet");
    request.profile.Security = 2;
    request.profile.WEPPassphrase = QStringLiteral("attic");
    // Argument 2 gives the 128-bit keys that the client tries first. The four keys fill the
    // profile's four WEP key fields.
    const auto keys = GenerateWEPKeys("attic", 2).second.Keys;
    request.profile.WEPKey1 = keys[0];
    request.profile.WEPKey2 = keys[1];
    request.profile.WEPKey3 = keys[2];
    request.profile.WEPKey4 = keys[3];
    request.wepFallback = true;
    const CommandResult r = client->Configure(std::nullopt, request, std::nullopt);
    EXPECT_EQ(r.result, 0) << r.problem.toStdString();
    // Configuration is sent once with 128-bit keys. After the link stays down it is sent again
    // with 64-bit keys, which match OldNet's key from homeScenario.
    EXPECT_EQ(steps.count(QStringLiteral("sending the configuration")), 2);
    EXPECT_TRUE(steps.contains(QStringLiteral("the link stayed down: trying 64-bit keys")));
    // The run's kept profile reflects the second attempt: Security 1 and the first 64-bit key
    // derived from "attic".
    EXPECT_EQ(run.WirelessProfile.Security, 1);
    EXPECT_EQ(run.WirelessProfile.WEPKey1, GenerateWEPKeys("attic", 1).second.Keys[0]);
}

TEST_F(UcpClientTest, WPSPushButtonEndsConnected) {
    startAdapter();
    prepare();
    // Method 2 is the push-button form, as the test name says. No PIN is involved, so none appears
    // in the JSON.
    const CommandResult r = client->Wps(std::nullopt, 2, std::nullopt);
    EXPECT_EQ(r.result, 0) << r.problem.toStdString();
    // State 3 is what a successful join reports here. WPSThatNeverJoinsTimesOut shows 4 for a
    // watch that ran out.
    EXPECT_EQ(r.json.value("wps_state").toInt(), 3);
    EXPECT_EQ(r.json.value("link").toObject().value("ssid").toString(), QStringLiteral("HomeNet"));
    EXPECT_FALSE(r.json.contains("pin"));
    EXPECT_EQ(run.WirelessProfile.WPSMethod, 2);
    EXPECT_TRUE(steps.contains(QStringLiteral("the adapter is performing WPS")));
    EXPECT_TRUE(steps.contains(QStringLiteral("asking for the link status")));
}

TEST_F(UcpClientTest, WPSPinShowsThePinFirst) {
    startAdapter();
    prepare();
    // Method 1 is the PIN form. The PIN must be announced before the adapter performs WPS, which
    // is why `announced` is checked.
    const CommandResult r = client->Wps(std::nullopt, 1, std::nullopt);
    EXPECT_EQ(r.result, 0) << r.problem.toStdString();
    EXPECT_EQ(r.json.value("pin").toString(), QStringLiteral("00001234"));
    ASSERT_FALSE(announced.isEmpty());
    EXPECT_TRUE(announced.first().contains(QStringLiteral("00001234")));
}

// A PIN field that no eight-digit PIN fills: said plainly, never shown as a wrong PIN, and the
// PIN method is not started with it.
TEST_F(UcpClientTest, OutOfRangeWPSPinIsNamedAndNotUsed) {
    // Both values have more than eight decimal digits: 100000000 has nine, and 0xFFFFFFFF is
    // larger still.
    for (const quint32 pin : {100000000u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(pin);
        // No TearDown between iterations, so the previous adapter is removed to keep the second
        // from sharing its address on the medium.
        adapters.clear();
        auto scenario = homeScenario();
        scenario.wpsPin = pin;
        QStringList heard;
        // Every line the adapter logs is recorded, so the test can show that it never received
        // EnableWPS.
        QObject::connect(&startAdapter(scenario), &sim::SimulatedAdapter::logLine,
                         [&heard](const QString& line) { heard << line; });
        prepare();
        const CommandResult login = client->Login(std::nullopt);
        ASSERT_EQ(login.result, 0);
        // The PIN field is left null in JSON, and the text form says "out of range" instead of
        // printing a wrong number.
        EXPECT_TRUE(login.json.value("wps_pin").isNull());
        EXPECT_TRUE(login.text.contains(QStringLiteral("WPS PIN           out of range")))
            << login.text.toStdString();

        // Login may already have announced things. Clearing here makes the check about the WPS
        // command alone.
        announced.clear();
        const CommandResult wps = client->Wps(std::nullopt, 1, std::nullopt);
        EXPECT_EQ(wps.result, TASK_RESULT_FAILED);
        EXPECT_TRUE(wps.problem.contains(QStringLiteral("out of range")));
        EXPECT_TRUE(announced.isEmpty());
        EXPECT_TRUE(heard.filter(QStringLiteral("rx EnableWPS")).isEmpty()) << "WPS was started";
    }
}

// WPS joined the router, but the configuration or the restart after it was refused: the link
// is up, yet what the command was asked to send did not take.
class UcpClientRefusedAfterWpsTest : public UcpClientTest,
                                     public ::testing::WithParamInterface<sim::Command> {};

TEST_P(UcpClientRefusedAfterWpsTest, WPSWithARefusedStepFails) {
    auto scenario = homeScenario();
    // The parameter command fails with fault count -1.
    scenario.faults.fail.insert(GetParam(), -1);
    startAdapter(scenario);
    prepare();
    const CommandResult r = client->Wps(std::nullopt, 2, std::nullopt);
    EXPECT_EQ(r.result, TASK_RESULT_FAILED);
    // WPS itself joined (state 3), yet the command fails because the later step was refused, and
    // the link status is never asked for.
    EXPECT_EQ(r.json.value("wps_state").toInt(), 3);
    EXPECT_EQ(ProblemText(r), QStringLiteral("the adapter reported a failure"));
    EXPECT_FALSE(steps.contains(QStringLiteral("asking for the link status")));
}

INSTANTIATE_TEST_SUITE_P(ConfigurationAndRestart, UcpClientRefusedAfterWpsTest,
                         ::testing::Values(sim::Command::SetConfiguration, sim::Command::Reboot));

TEST_F(UcpClientTest, WPSThatNeverJoinsTimesOut) {
    auto scenario = homeScenario();
    // The adapter keeps reporting that WPS is in progress for ten virtual minutes, longer than the
    // client watches.
    scenario.wps.reportMs = 10 * 60 * 1000; // stays "in WPS" past the time limit
    startAdapter(scenario);
    prepare();
    const CommandResult r = client->Wps(std::nullopt, 2, std::nullopt);
    EXPECT_EQ(r.result, TASK_RESULT_FAILED);
    // State 4 marks the watch running out. No configuration follows a WPS that never joined.
    EXPECT_EQ(r.json.value("wps_state").toInt(), 4);
    EXPECT_FALSE(steps.contains(QStringLiteral("sending the configuration")));
}

TEST_F(UcpClientTest, WPSNotStartedRestartsTheAdapterFirst) {
    auto scenario = homeScenario();
    // EnableWPS fails once, so the client restarts the adapter and logs in again before watching.
    // The result code is not checked, only the path taken.
    scenario.faults.fail.insert(sim::Command::EnableWPS, 1);
    startAdapter(scenario);
    prepare();
    const CommandResult r = client->Wps(std::nullopt, 2, std::nullopt);
    EXPECT_TRUE(steps.contains(QStringLiteral("logging in again")));
    // After the restart nothing asked the adapter to start WPS again, so the watch runs out.
    EXPECT_EQ(r.json.value("wps_state").toInt(), 4);
}

TEST_F(UcpClientTest, RebootIsAnswered) {
    startAdapter();
    prepare();
    // Reboot returns once the adapter answers. The clock has not moved since, so the simulated
    // adapter is still in its Rebooting phase.
    EXPECT_EQ(client->Reboot(std::nullopt).result, 0);
    EXPECT_EQ(adapters.front()->phase(), sim::SimulatedAdapter::Phase::Rebooting);
}

} // namespace
