// Which answer the engine takes: only the one that answers the request out, from the adapter
// logged in to, read under the key that request went with; late answers to a command still
// awaited are taken, stale ones never cost a password.
#include "engine_fixture.h"
#include "hexbytes.h"

#include <algorithm>

namespace {

// A login answer as an adapter gives it: port, WPS PIN, both channel lists.
QByteArray fullLoginAnswer(quint16 port) {
    return QByteArray(1, char(port >> 8)) + char(port & 0xFF) + hex("00 BC 61 4E 03 01 06 0B 02 24 28");
}

QByteArray apRecord(const MacAddress& mac) {
    QByteArray record(ucp::kAPDeviceRecordSize, '\0');
    record.replace(0, 4, "fake");
    std::copy(mac.begin(), mac.end(), record.begin() + 57);
    return record;
}

class AnswersTest : public EngineTest {
protected:
    // Same MAC and key as the adapter, another address: what a host on the LAN can send after
    // hearing the client's Login.
    FakeAdapter forger{network, clock, "10.0.0.9", kAdapterMAC};
};

// ---- A late login answer is read under the key of the attempt it answers ---------------------

TEST_F(AnswersTest, LateLoginAnswerIsCreditedToTheAttemptItAnswers) {
    run.LoginPassword = "pelto"; // remembered; the adapter has it
    engine->Login(true, 1500, true);
    clock.advance(1500);
    ASSERT_EQ(posts, (std::vector<Posted>{TaskOutcome{TaskId::Login, TaskResult::NoAnswer}}));
    forget();

    run.LoginPassword = "factory"; // the next silent attempt
    engine->Login(true, 1500, true);
    clock.advance(100);
    adapter.answer(ucp::CmdLogin, 1, fullLoginAnswer(6000)); // the first attempt's, enciphered with pelto
    clock.advance(2);

    EXPECT_EQ(posts, (std::vector<Posted>{TaskOutcome{TaskId::Login, TaskResult::Success}}));
    EXPECT_EQ(run.LoginPassword, "pelto") << "the password that got in";
    EXPECT_EQ(engine->PeerPort(), 6000);
    EXPECT_EQ(run.WPSPin, 12345678);
    EXPECT_EQ(run.Channels24[2], 11);
    EXPECT_EQ(run.Channels5[1], 40);
}

TEST_F(AnswersTest, LoginAnswerReadableUnderNoAttemptsKeyIsDropped) {
    run.LoginPassword = "factory";
    engine->Login(true, 1500, true);
    adapter.key = "unknown";
    adapter.answer(ucp::CmdLogin, 1, fullLoginAnswer(6000));
    clock.advance(2);
    EXPECT_TRUE(posts.empty());
    EXPECT_EQ(engine->PeerMAC(), MacAddress{});
    adapter.key = "factory";
    adapter.answer(ucp::CmdLogin, 1, fullLoginAnswer(6000));
    clock.advance(2);
    EXPECT_EQ(posts, (std::vector<Posted>{TaskOutcome{TaskId::Login, TaskResult::Success}}))
        << "the dropped answer did not use up the login";
}

// ---- Only the logged-in adapter's address answers -------------------------------------------

TEST_F(AnswersTest, ForgedAnswersFromAnotherAddressAreDroppedForEveryCommand) {
    loggedIn(adapter);
    const struct {
        const char* name;
        std::function<void()> request;
        uint8_t command;
        QByteArray forged;
        QByteArray real;
        Posted outcome;
    } cases[] = {
        {"configuration", [this] { engine->WirelessSet(true, 1500); }, ucp::CmdSetConfiguration, hex("00"),
         hex("01"), TaskOutcome{TaskId::WirelessSet, TaskResult::Failed}},
        {"reboot", [this] { engine->Reboot(true, 1500); }, ucp::CmdReboot, hex("00"), hex("01"),
         TaskOutcome{TaskId::Reboot, TaskResult::Failed}},
        {"link status", [this] { engine->GetLinkStatus(true, 1000); }, ucp::CmdGetLinkStatus,
         QByteArray("\x01\x63HomeNet", 10), hex("00 00 00"), LinkOutcome{0, 0}},
        {"WPS", [this] { engine->EnableWPS(true, 1000); }, ucp::CmdEnableWPS, hex("01"), hex("00"),
         TaskOutcome{TaskId::EnableWPS, TaskResult::Failed}},
    };
    for (const auto& c : cases) {
        c.request();
        forger.answer(c.command, engine->Sequence(), c.forged);
        clock.advance(2);
        EXPECT_TRUE(posts.empty()) << c.name;
        adapter.answer(c.command, engine->Sequence(), c.real);
        clock.advance(2);
        EXPECT_EQ(posts, std::vector<Posted>{c.outcome}) << c.name;
        forget();
    }
    EXPECT_GT(engine->DroppedDatagrams(), 0u) << "counted for the log's tally";
}

TEST_F(AnswersTest, ASilentReloginTakesOnlyTheAdaptersAddress) {
    loggedIn(adapter);
    engine->GetLinkStatus(true, 1000);
    clock.advance(1000); // no answer: Logout and Login go out
    forger.answer(ucp::CmdLogin, 1, fullLoginAnswer(7000));
    clock.advance(2);
    EXPECT_EQ(engine->PeerPort(), ucp::kPort) << "the forger did not log in for the adapter";
}

// ---- A slow adapter: the late answer to the command still awaited is taken ------------------

TEST_F(AnswersTest, AnswerArrivingDuringTheReloginIsTakenAfterIt) {
    for (const bool reloginAnswered : {true, false}) {
        SCOPED_TRACE(reloginAnswered ? "re-login answered" : "re-login unanswered");
        loggedIn(adapter);
        engine->GetLinkStatus(true, 1000);
        const uint16_t asked = engine->Sequence();
        clock.advance(1000); // the re-login starts
        adapter.answer(ucp::CmdGetLinkStatus, asked, QByteArray("\x01\x50HomeNet", 10));
        clock.advance(2);
        EXPECT_TRUE(posts.empty()) << "held until the re-login ends";
        if (reloginAnswered)
            adapter.answer(ucp::CmdLogin, 1, fullLoginAnswer(ucp::kPort));
        clock.advance(reloginAnswered ? 2 : 1500);
        EXPECT_EQ(posts, (std::vector<Posted>{LinkOutcome{1, 0x50}}));
        clock.advance(3000);
        const std::vector<uint8_t> heard = adapter.commands();
        EXPECT_EQ(std::count(heard.begin(), heard.end(), ucp::CmdGetLinkStatus), 1) << "not asked again";
        EXPECT_EQ(posts.size(), 1u);
        forget();
    }
}

// Each step of a password change and configuration gets its own silent re-login: a slow adapter is
// late for both.
TEST_F(AnswersTest, EachStepOfTheWirelessSetMayLogInAgain) {
    loggedIn(adapter);
    run.NewPassword = "n3w-pass";
    engine->WirelessSet(true, 1500);
    const uint16_t change = engine->Sequence();
    clock.advance(1500); // the re-login starts; the change's answer comes during it
    adapter.answer(ucp::CmdChangePassword, change, hex("00"));
    adapter.answer(ucp::CmdLogin, 1, fullLoginAnswer(ucp::kPort));
    clock.advance(2);
    ASSERT_EQ(engine->PendingCommands(), QList<int>{ucp::CmdSetConfiguration});
    clock.advance(1500); // the configuration's answer is late as well
    EXPECT_TRUE(posts.empty()) << "logs in again instead of giving up";
    EXPECT_EQ(engine->PendingCommands().last(), ucp::CmdLogin);
    run.NewPassword = run.LoginPassword;
}

// ---- Two adapters, a flood of discovery answers ---------------------------------------------

TEST_F(AnswersTest, AnotherAdapterAnsweringTheSameLoginIsNamed) {
    FakeAdapter other(network, clock, "10.0.0.3", kOtherAdapterMAC);
    std::vector<MacAddress> named;
    QObject::connect(engine.get(), &TUCP::anotherAdapterAnswered, engine.get(),
                     [&named](const MacAddress& mac) { named.push_back(mac); });
    engine->Login(true, 1500, true);
    adapter.answer(ucp::CmdLogin, 1, fullLoginAnswer(ucp::kPort));
    other.answer(ucp::CmdLogin, 1, fullLoginAnswer(ucp::kPort));
    other.answer(ucp::CmdLogin, 1, fullLoginAnswer(ucp::kPort));
    clock.advance(2);
    EXPECT_EQ(engine->PeerMAC(), kAdapterMAC);
    EXPECT_EQ(named, std::vector<MacAddress>{kOtherAdapterMAC}) << "named once";

    named.clear();
    engine->Login(true, 1500, false); // a named adapter: nothing to tell
    adapter.answer(ucp::CmdLogin, 1, fullLoginAnswer(ucp::kPort));
    other.answer(ucp::CmdLogin, 1, fullLoginAnswer(ucp::kPort));
    clock.advance(2);
    EXPECT_TRUE(named.empty());
}

TEST_F(AnswersTest, AFullDiscoveryKeepsTheNamedAdapterAndSaysItOverflowed) {
    run.TargetMAC = kAdapterMAC;
    engine->ScanAP(true, 3000);
    EXPECT_FALSE(engine->APDevListOverflowed());
    for (int i = 0; i < 600; ++i)
        forger.answer(ucp::CmdScanAP, 0, apRecord({0x02, 0xEE, 0, 0, uint8_t(i >> 8), uint8_t(i)}), false);
    adapter.answer(ucp::CmdScanAP, 0, apRecord(kAdapterMAC), false);
    clock.advance(3000);
    QList<APDeviceRecord> devices;
    engine->CopyAPDevList(&devices);
    EXPECT_TRUE(engine->APDevListOverflowed());
    EXPECT_TRUE(std::any_of(devices.begin(), devices.end(),
                            [](const APDeviceRecord& d) { return d.MAC == kAdapterMAC; }));
    EXPECT_LT(console.size(), 2 * TUCP::kMaxAPDevices + 50) << "the flood's lines have a budget";
}

// ---- Secrets in the dumps, ours or overheard ------------------------------------------------

TEST_F(AnswersTest, OverheardPasswordsAndKeysAreMaskedInDumps) {
    WritableAppSettings().Debug = true;
    const MacAddress neighbour{0x02, 0x00, 0x00, 0x00, 0x00, 0x77};
    FakeAdapter client(network, clock, "10.0.0.5", neighbour);
    client.key = "pelto";
    const struct {
        const char* name;
        uint8_t command;
        QByteArray payload;
        const char* secretHex;
    } cases[] = {
        {"password change", ucp::CmdChangePassword, QByteArray("\x06Sesame", 7), "53 65 73 61 6D 65"},
        {"passphrase", ucp::CmdSetConfiguration, QByteArray("\x00\x0A\x40\x01n\x30\x01\x05\x36\x03Kxy", 12),
         "4B 78 79"},
        {"WPS PIN in a login answer", ucp::CmdLogin, hex("15 38 00 BC 61 4E"), "00 BC 61 4E"},
    };
    for (const auto& c : cases) {
        console.clear();
        client.answer(c.command, 9, c.payload);
        clock.advance(2);
        const QString dump = console.join('\n');
        EXPECT_TRUE(dump.contains("[Rx]")) << c.name;
        EXPECT_FALSE(dump.contains(c.secretHex)) << c.name << "\n" << dump.toStdString();
    }
}

// ---- Nothing the user stored is lost on an answer's word ------------------------------------

TEST_F(AnswersTest, NewPasswordIsStagedBeforeItsChangeGoesOut) {
    loggedIn(adapter);
    std::vector<QString> staged;
    QObject::connect(engine.get(), &TUCP::passwordStaged, engine.get(),
                     [&staged](const StagedPassword& s) { staged.push_back(s.password); });
    run.NewPassword = "Sesame";
    engine->WirelessSet(true, 1500);
    clock.advance(1); // the answer never comes
    EXPECT_EQ(staged, std::vector<QString>{"Sesame"});
}

} // namespace
