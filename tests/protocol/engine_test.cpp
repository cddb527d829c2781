/*
 * Runs the protocol engine on the in-memory network in virtual time against the fixture's scripted
 * adapter, and checks what it does across login, time-outs and the silent re-login, discovery, the
 * wireless set with its password change, reboot, site surveys, handler checks, receive checks,
 * dumps and endpoint binding. Each test makes a request, has a FakeAdapter broadcast an answer,
 * advances the ManualClock and then reads four things: the posted outcomes, the requests the
 * adapter heard, the console and debug-log lines, and the run values. Outcomes and password
 * reports are posted through the event loop, so nothing shows up until the clock advances, even by
 * 0 ms. Loops over cases call loggedIn() or forget() between rounds so that each case starts with
 * empty records.
 */
#include "engine_fixture.h"
#include "hexbytes.h"
#include "settings/appsettings.h"
#include "settings/records.h"

#include <algorithm>

namespace {

// Two bytes, high byte first, as a login answer starts; 6000 = 0x1770 gives the bytes 17 70.
QByteArray port(quint16 value) {
    return QByteArray(1, char(value >> 8)) + char(value & 0xFF);
}

// ---- Login ----------------------------------------------------------------------------------

TEST_F(EngineTest, LoginGoesOutWithSequenceZeroAndTheLoginAnswerNamesTheNextPort) {
    // A known target MAC, so the heard payload can be compared with LoginPayload built from the
    // same value.
    run.TargetMAC = {1, 2, 3, 4, 5, 6};
    // A second endpoint on 6000 lets the adapter hear requests sent to the port its answer names;
    // each heard request records its port.
    adapter.listenOn(6000);
    engine->Login(true, 1500, true);
    // One millisecond delivers the broadcast; the adapter deciphers it with its key, "pelto",
    // which equals the login password set in SetUp.
    clock.advance(1);

    ASSERT_EQ(adapter.requests.size(), 1u);
    const auto& login = adapter.last();
    // The Login goes to ucp::kPort even though the adapter also listens on 6000.
    EXPECT_EQ(login.port, ucp::kPort);
    EXPECT_EQ(login.header.Sequence, 0);
    EXPECT_EQ(login.header.SenderMAC, kWizardMAC);
    EXPECT_EQ(login.payload, ucp::LoginPayload(run.TargetMAC)) << "deciphered with the adapter's password";

    adapter.answer(ucp::CmdLogin, 1, port(6000));
    clock.advance(1);
    EXPECT_EQ(posts, (std::vector<Posted>{TaskOutcome{TaskId::Login, TaskResult::Success}}));
    EXPECT_EQ(engine->PeerMAC(), kAdapterMAC);
    EXPECT_EQ(engine->PeerPort(), 6000);
    // An accepted answer stops the reply timer.
    EXPECT_FALSE(engine->ReplyTimerActive());

    engine->GetSiteList(true, 1500);
    clock.advance(1);
    EXPECT_EQ(adapter.last().port, 6000);
    // Login went out with sequence 0 and was answered with 1; the engine then stands at 3 (checked
    // below), so the first request after it carries 4.
    EXPECT_EQ(adapter.last().header.Sequence, 4);
    EXPECT_EQ(adapter.last().header.Command, ucp::CmdGetSiteList);
}

// Calls ProcessDatagram directly: the handler runs and writes its console line at once, but the
// outcome only comes out once the event loop turns, which advance(0) causes.
TEST_F(EngineTest, OutcomesArePostedAfterTheCallThatCausedThemReturns) {
    engine->Login(true, 1500, true);
    engine->ProcessDatagram(adapter.packet(ucp::CmdLogin, 1, port(5432)), QHostAddress("10.0.0.2"), 5432);
    EXPECT_TRUE(posts.empty());
    EXPECT_TRUE(consoleHas("ProcCmdLogin: Login success"));
    clock.advance(0);
    EXPECT_EQ(posts.size(), 1u);
}

// Payload trace: 0050 gives port 80, 00BC614E gives WPS PIN 12345678, then a count of 2 with
// channels 1 and 6 for 2.4 GHz, then a count of 1 with channel 0x24 = 36 for 5 GHz; unused slots
// are left at 0xFF.
TEST_F(EngineTest, LoginAnswerCarriesPortPinAndChannelLists) {
    // Set beforehand so the test shows that a successful login clears it.
    run.PasswordChangeAccepted = true;
    engine->Login(true, 1500, true);
    adapter.answer(ucp::CmdLogin, 1, hex("0050 00BC614E 02 0106 01 24"));
    clock.advance(2);
    EXPECT_EQ(engine->PeerPort(), 80);
    EXPECT_EQ(run.WPSPin, 12345678);
    EXPECT_EQ(run.Channels24[0], 1);
    EXPECT_EQ(run.Channels24[1], 6);
    EXPECT_EQ(run.Channels24[2], 0xFF);
    EXPECT_EQ(run.Channels5[0], 36);
    EXPECT_EQ(run.Channels5[1], 0xFF);
    EXPECT_FALSE(run.PasswordChangeAccepted);
    EXPECT_EQ(engine->Sequence(), 3);
}

// Three answers to one Login. The first makes the adapter the peer with port 5432. The second
// comes from another MAC and is dropped. The third comes from the right MAC but still carries
// sequence 1 while the engine is at 3, so it is dropped too.
TEST_F(EngineTest, LaterLoginAnswersForTheSameLoginAreDropped) {
    FakeAdapter other(network, clock, "10.0.0.3", kOtherAdapterMAC);
    engine->Login(true, 1500, true);
    adapter.answer(ucp::CmdLogin, 1, port(5432));
    other.answer(ucp::CmdLogin, 1, port(7000));
    adapter.answer(ucp::CmdLogin, 1, port(7000));
    clock.advance(2);
    EXPECT_TRUE(consoleHas("ProcCmdLogin: MAC doesn't match")) << "the first answer made its sender the peer";
    EXPECT_TRUE(consoleHas("ProcCmdLogin: sequence num doesn't match")) << "the sequence is now 3";
    EXPECT_EQ(engine->PeerMAC(), kAdapterMAC);
    EXPECT_EQ(engine->PeerPort(), 5432);
    EXPECT_EQ(posts.size(), 1u);
}

// With false as the last argument, the login keeps the peer from before, so an answer from another
// MAC is turned away and the login stays open for the adapter.
TEST_F(EngineTest, LoginKeepingThePeerAcceptsOnlyThatAdapter) {
    loggedIn(adapter);
    FakeAdapter other(network, clock, "10.0.0.3", kOtherAdapterMAC);
    engine->Login(true, 1500, false);
    other.answer(ucp::CmdLogin, 1, port(7000));
    clock.advance(2);
    EXPECT_TRUE(consoleHas("ProcCmdLogin: MAC doesn't match"));
    EXPECT_TRUE(posts.empty());
    adapter.answer(ucp::CmdLogin, 1, port(5432));
    clock.advance(2);
    EXPECT_EQ(posts, (std::vector<Posted>{TaskOutcome{TaskId::Login, TaskResult::Success}}));
}

// A one-byte answer of 17 is refused: Refused is posted and no peer is set.
TEST_F(EngineTest, RefusedLoginAndStaleLoginAnswer) {
    engine->Login(true, 1500, true);
    adapter.answer(ucp::CmdLogin, 1, hex("17"));
    clock.advance(2);
    EXPECT_TRUE(consoleHas("ProcCmdLogin: Login fail"));
    EXPECT_EQ(posts, (std::vector<Posted>{TaskOutcome{TaskId::Login, TaskResult::Refused}}));
    EXPECT_EQ(engine->PeerMAC(), MacAddress{});

    // Late, with nothing asked since: a slow adapter, which logs in. After another request: stale.
    for (const bool askedSince : {false, true}) {
        // Each round times a login out first, so NoAnswer is already posted when the late answer
        // comes.
        forget();
        engine->Login(true, 1500, true);
        clock.advance(1500);
        EXPECT_EQ(posts, (std::vector<Posted>{TaskOutcome{TaskId::Login, TaskResult::NoAnswer}}));
        // Any request sent after the time-out makes the late login answer stale.
        if (askedSince)
            engine->GetLinkStatus(true, 1000);
        adapter.answer(ucp::CmdLogin, 1, port(5432));
        clock.advance(2);
        // Nothing asked since: the late answer still logs in, giving NoAnswer and then Success.
        // Asked since: only the NoAnswer.
        EXPECT_EQ(posts.size(), askedSince ? 1u : 2u);
        EXPECT_EQ(engine->PeerMAC(), askedSince ? MacAddress{} : kAdapterMAC)
            << "a stale answer logs nobody in";
    }
}

// ---- Time-outs and the silent re-login ------------------------------------------------------

struct NoRelogin {
    const char* name;
    // The TUCP member that starts the request, called as (true, timeout).
    void (TUCP::*request)(bool, int);
    TaskId operation;
};

// Neither command is sent again nor starts a re-login: after its 1500 ms the outcome is NoAnswer,
// the adapter heard one request, and the current operation and pending stack are cleared.
TEST_F(EngineTest, LogoutAndRebootAreNeverRepeated) {
    const NoRelogin cases[] = {{"Reboot", &TUCP::Reboot, TaskId::Reboot},
                               {"Logout", &TUCP::Logout, TaskId::Logout}};
    for (const NoRelogin& c : cases) {
        loggedIn(adapter);
        const qint64 start = clock.nowMs();
        (engine.get()->*c.request)(true, 1500);
        // One millisecond short of the time-out, nothing is posted yet.
        clock.advance(1499);
        EXPECT_TRUE(posts.empty()) << c.name;
        clock.advance(5000);
        EXPECT_EQ(posts, (std::vector<Posted>{TaskOutcome{c.operation, TaskResult::NoAnswer}})) << c.name;
        // Posted exactly at the time-out, however far past it the clock is advanced.
        EXPECT_EQ(postTimes, std::vector<qint64>{start + 1500}) << c.name;
        EXPECT_EQ(adapter.requests.size(), 1u) << c.name;
        EXPECT_TRUE(
            logged.contains(QStringLiteral("TUCP::TimerProcTimeOutOnTimer1 %1").arg(int(c.operation))))
            << c.name;
        EXPECT_TRUE(consoleHas("TimerProcTimeOut OnTimer")) << c.name;
        EXPECT_EQ(engine->CurrentOperation(), 0) << c.name;
        EXPECT_TRUE(engine->PendingCommands().isEmpty()) << c.name;
        forget();
    }
}

// To the answer port, the Logout could be read after a Login sent to 5432 at once and end its
// session: the Login waits for the Logout's answer or its time-out (500 ms).
// Both to 5432, they go together as ever.
TEST_F(EngineTest, ReloginSendsItsLoginOnlyAfterTheLogoutsAnswerOrItsTimeOut) {
    // loginAt counts from the moment the interrupted GetLinkStatus timed out. Answered Logout:
    // sent at +300, handled at +301, Login heard at +302. Lost answer: the Logout's 500 ms wait
    // ends at +500 and the Login is heard at +501. One port: Logout and Login go out together and
    // the Login is heard at +1.
    adapter.listenOn(6000);
    struct Case {
        const char* name;
        quint16 port;
        bool logoutAnswered;
        qint64 loginAt; // heard, after the time-out of the interrupted command
    } cases[] = {{"two ports, answered", 6000, true, 300 + 2},
                 {"two ports, answer lost", 6000, false, 500 + 1},
                 {"one port", ucp::kPort, false, 1}};
    for (const Case& c : cases) {
        loggedIn(adapter, c.port);
        engine->GetLinkStatus(true, 1000);
        // The end of GetLinkStatus's 1000 ms wait, the reference point for loginAt.
        const qint64 timedOut = clock.nowMs() + 1000;
        // The extra millisecond delivers the Logout.
        clock.advance(1000 + 1);
        ASSERT_GE(adapter.requests.size(), 2u) << c.name;
        EXPECT_EQ(adapter.requests[1].header.Command, ucp::CmdLogout) << c.name;
        // Sequence 5, because the unanswered GetLinkStatus used 4.
        EXPECT_EQ(adapter.requests[1].header.Sequence, 5) << c.name;
        EXPECT_EQ(adapter.requests[1].port, c.port) << c.name;
        if (c.logoutAnswered) {
            // While the Logout is awaited it sits on top of the interrupted command, which stays
            // pending underneath.
            EXPECT_EQ(engine->PendingCommands(), (QList<int>{ucp::CmdGetLinkStatus, ucp::CmdLogout}))
                << c.name;
            clock.advance(299);
            adapter.answer(ucp::CmdLogout, 5, hex("00"));
        }
        // Advances up to the moment the Login is expected; max with 0 because in the one-port case
        // the clock is already past it.
        clock.advance(std::max<qint64>(0, timedOut + c.loginAt - clock.nowMs()));
        ASSERT_EQ(adapter.commands(),
                  (std::vector<uint8_t>{ucp::CmdGetLinkStatus, ucp::CmdLogout, ucp::CmdLogin}))
            << c.name;
        EXPECT_EQ(adapter.last().at, timedOut + c.loginAt) << c.name;
        // The re-login's Login goes out like a first login: sequence 0, to ucp::kPort.
        EXPECT_EQ(adapter.last().header.Sequence, 0) << c.name;
        EXPECT_EQ(adapter.last().port, ucp::kPort) << c.name;
        // The Logout was replaced on the stack by the Login; the interrupted command still waits
        // beneath it.
        EXPECT_EQ(engine->PendingCommands(), (QList<int>{ucp::CmdGetLinkStatus, ucp::CmdLogin})) << c.name;

        // A late or repeated Logout answer starts no second Login and ends no session.
        adapter.answer(ucp::CmdLogout, 5, hex("00"));
        // Sent twice, so a repeated answer is covered as well as a late one.
        adapter.answer(ucp::CmdLogout, 5, hex("00"));
        clock.advance(2);
        EXPECT_EQ(adapter.requests.size(), 3u) << c.name;
        EXPECT_TRUE(posts.empty()) << c.name << ": the re-login's Logout reports nothing";
        EXPECT_EQ(engine->PendingCommands(), (QList<int>{ucp::CmdGetLinkStatus, ucp::CmdLogin})) << c.name;
        // Lets the unanswered re-login run out before the next case logs in.
        clock.advance(1500);
        forget();
    }
    // The dispatcher's own Logout reports again.
    engine->Logout(true, 1500);
    // Unlike the re-login's Logout, an answer to a Logout the caller started posts Success.
    adapter.answer(ucp::CmdLogout, 9, hex("00"));
    clock.advance(2);
    EXPECT_EQ(posts, (std::vector<Posted>{TaskOutcome{TaskId::Logout, TaskResult::Success}}));
}

// Timeline from start: time-out at 1000 and the Logout is sent; its answer is handled at 1002; the
// Login is heard at 1003; the login answer is handled at 1004; the command is resent at 2004 with
// sequence 4; with no answer, NoAnswer is posted 800 ms later, at 2804.
TEST_F(EngineTest, UnansweredLinkStatusLogsInAgainOnceThenSendsItAgain) {
    adapter.listenOn(6000);
    loggedIn(adapter, 6000);
    const qint64 start = clock.nowMs();
    engine->GetLinkStatus(true, 1000);
    clock.advance(1000 + 1);
    adapter.answer(ucp::CmdLogout, 5, hex("00"));
    clock.advance(2); // answer handled at start + 1002, the Login arrives 1 ms later

    EXPECT_EQ(adapter.commands(),
              (std::vector<uint8_t>{ucp::CmdGetLinkStatus, ucp::CmdLogout, ucp::CmdLogin}));
    // One re-login per operation: once it has started, no other is allowed.
    EXPECT_FALSE(engine->ReloginAllowed());
    EXPECT_EQ(engine->CurrentOperation(), TASK_PROG_GETSTATUS);
    EXPECT_TRUE(posts.empty());

    // The resend is held for a full second after this answer is handled.
    adapter.answer(ucp::CmdLogin, 1, port(5432)); // handled at start + 1004
    clock.advance(1000);
    EXPECT_TRUE(posts.empty()) << "the re-login reports nothing";
    EXPECT_EQ(adapter.requests.size(), 3u);
    clock.advance(1 + 1);
    ASSERT_EQ(adapter.requests.size(), 4u) << "sent again one second after the login answer";
    EXPECT_EQ(adapter.last().header.Command, ucp::CmdGetLinkStatus);
    EXPECT_EQ(adapter.last().header.Sequence, 4);

    clock.advance(10000);
    EXPECT_EQ(posts, (std::vector<Posted>{TaskOutcome{TaskId::GetStatus, TaskResult::NoAnswer}}));
    // The resend waits 800 ms, not the 1000 ms the request was given.
    EXPECT_EQ(postTimes, std::vector<qint64>{start + 2004 + 800}) << "the second try waits 800 ms";
    EXPECT_EQ(adapter.requests.size(), 4u) << "only one re-login per operation";
}

// Stack at its fullest: the configuration, the password change over it, the re-login on top.
TEST_F(EngineTest, ReloginWithinThePasswordChangeResendsIt) {
    adapter.listenOn(6000);
    loggedIn(adapter, 6000);
    run.NewPassword = "n3w-pass";
    engine->WirelessSet(true, 1500);
    clock.advance(1500 + 1);
    EXPECT_EQ(engine->PendingCommands(),
              (QList<int>{ucp::CmdSetConfiguration, ucp::CmdChangePassword, ucp::CmdLogout}));
    adapter.answer(ucp::CmdLogout, 5, hex("00"));
    clock.advance(2);
    EXPECT_EQ(engine->PendingCommands(),
              (QList<int>{ucp::CmdSetConfiguration, ucp::CmdChangePassword, ucp::CmdLogin}));
    adapter.answer(ucp::CmdLogin, 1, port(5432));
    clock.advance(1000 + 2);
    EXPECT_EQ(adapter.commands(), (std::vector<uint8_t>{ucp::CmdChangePassword, ucp::CmdLogout, ucp::CmdLogin,
                                                        ucp::CmdChangePassword}));
    // A length byte (8) followed by the new password's bytes.
    EXPECT_EQ(adapter.last().payload, QByteArray("\x08n3w-pass"));
    EXPECT_EQ(engine->PendingCommands(), (QList<int>{ucp::CmdSetConfiguration, ucp::CmdChangePassword}));
    EXPECT_TRUE(posts.empty());
    run.NewPassword = run.LoginPassword;
}

// A status request nobody answers is reported within the WPS watch's 3.5 s poll.
TEST_F(EngineTest, UnansweredReloginEndsTheOperationWithNoAnswer) {
    // reportedAfter is the request's own time-out, plus the Logout's 500 ms wait on a separate
    // port, plus the Login's 1500 ms: 3500 ms for the site list and 3000 ms for the link status.
    struct Case {
        void (TUCP::*request)(bool, int);
        int timeout;
        TaskId operation;
        qint64 reportedAfter;
    } cases[] = {{&TUCP::GetSiteList, 1500, TaskId::SiteList, 1500 + 500 + 1500},
                 {&TUCP::GetLinkStatus, 1000, TaskId::GetStatus, 1000 + 500 + 1500}};
    // A separate answer port makes the Logout wait the 500 ms that reportedAfter counts.
    adapter.listenOn(6000);
    for (const Case& c : cases) {
        loggedIn(adapter, 6000);
        const qint64 start = clock.nowMs();
        (engine.get()->*c.request)(true, c.timeout);
        clock.advance(10000);
        EXPECT_EQ(posts, (std::vector<Posted>{TaskOutcome{c.operation, TaskResult::NoAnswer}}));
        EXPECT_EQ(postTimes, std::vector<qint64>{start + c.reportedAfter});
        // Request, Logout and Login only: with the re-login unanswered, nothing is resent.
        EXPECT_EQ(adapter.commands().size(), 3u);
    }
}

// EnableWPS times out and logs in again. Half a second into the one-second wait before its resend,
// a Reboot starts, and the resend never happens: only the Reboot stays pending.
TEST_F(EngineTest, ANewOperationDuringTheWaitAfterReloginIsNotDisturbed) {
    loggedIn(adapter);
    engine->EnableWPS(true, 1000);
    clock.advance(1000 + 1);
    adapter.answer(ucp::CmdLogin, 1, port(5432));
    clock.advance(500);
    engine->Reboot(true, 1500);
    clock.advance(1000);
    EXPECT_EQ(adapter.commands(),
              (std::vector<uint8_t>{ucp::CmdEnableWPS, ucp::CmdLogout, ucp::CmdLogin, ucp::CmdReboot}));
    EXPECT_EQ(engine->PendingCommands(), QList<int>{ucp::CmdReboot});
}

// A Reboot that timed out is abandoned: a late answer still runs its handler, which logs success,
// but posts nothing and leaves the sequence where it was.
TEST_F(EngineTest, AnswerToAnAbandonedCommandPostsNothing) {
    loggedIn(adapter);
    engine->Reboot(true, 1500);
    clock.advance(1500);
    ASSERT_EQ(posts.size(), 1u);
    const uint16_t sequence = engine->Sequence();
    adapter.answer(ucp::CmdReboot, 9, hex("00"));
    clock.advance(2);
    EXPECT_TRUE(consoleHas("ProcCmdReboot: Reboot success"));
    EXPECT_EQ(posts.size(), 1u);
    EXPECT_EQ(engine->Sequence(), sequence) << "a late answer does not move the connection on";
}

// ---- Discovery ------------------------------------------------------------------------------

QByteArray deviceRecord(const char* name, const MacAddress& mac, uint8_t channel) {
    // 98 bytes make a record: name from offset 0, MAC at 57, channel at 96. The 97- and 99-byte
    // variants below are refused for their length.
    QByteArray record(98, '\0');
    record.replace(0, int(qstrlen(name)), name);
    record.replace(57, 6, QByteArray(reinterpret_cast<const char*>(mac.data()), 6));
    record[96] = char(channel);
    return record;
}

// The first window has no answers at all and still ends with Success at exactly 3000 ms, without
// writing the time-out log line.
TEST_F(EngineTest, EveryDiscoveryWindowEndsWithItsReportAnswersOrNot) {
    engine->ScanAP(true, 3000);
    clock.advance(2999);
    EXPECT_TRUE(posts.empty());
    clock.advance(1);
    EXPECT_EQ(posts, (std::vector<Posted>{TaskOutcome{TaskId::DiscoverAP, TaskResult::Success}}));
    EXPECT_EQ(postTimes, std::vector<qint64>{3000});
    EXPECT_FALSE(logged.contains("TUCP::TimerProcTimeOutOnTimer1 7"));

    forget();
    FakeAdapter other(network, clock, "10.0.0.3", kOtherAdapterMAC);
    engine->ScanAP(true, 3000);
    clock.advance(1);
    EXPECT_EQ(adapter.last().header.Command, ucp::CmdScanAP);
    EXPECT_EQ(adapter.last().header.Sequence, 0);
    // Discovery answers are sent unenciphered with sequence 0; the other adapter's sequence 7 is
    // taken as well.
    adapter.answer(ucp::CmdScanAP, 0, deviceRecord("first", kAdapterMAC, 1), false);
    other.answer(ucp::CmdScanAP, 7, deviceRecord("second", kOtherAdapterMAC, 6), false);
    adapter.answer(ucp::CmdScanAP, 0, deviceRecord("renamed", kAdapterMAC, 11), false);
    adapter.answer(ucp::CmdScanAP, 0, deviceRecord("short", kAdapterMAC, 11).left(97), false);
    adapter.answer(ucp::CmdScanAP, 0, deviceRecord("long", kAdapterMAC, 11) + 'x', false);
    clock.advance(100);
    EXPECT_TRUE(engine->ReplyTimerActive());
    // Three records accepted (first, second, renamed) and two refused for their length.
    EXPECT_EQ(console.count("ProcCmdScanAP: GetAPDevice"), 3);
    EXPECT_EQ(console.count("ProcCmdScanAP: wrong data length"), 2);
    EXPECT_TRUE(posts.empty());
    clock.advance(3000);
    EXPECT_EQ(posts, (std::vector<Posted>{TaskOutcome{TaskId::DiscoverAP, TaskResult::Success}}));
    EXPECT_EQ(postTimes, std::vector<qint64>{6000}) << "answers neither end nor extend the window";

    QList<APDeviceRecord> devices;
    // Records are kept per MAC: "renamed" replaced "first" in its slot, with the new channel, so
    // the list holds two entries.
    EXPECT_EQ(engine->CopyAPDevList(&devices), 2);
    ASSERT_EQ(devices.size(), 2);
    EXPECT_EQ(devices[0].DeviceName, "renamed");
    EXPECT_EQ(devices[0].Channel, 11);
    EXPECT_EQ(devices[1].DeviceName, "second");
    // With nullptr, only the count is returned.
    EXPECT_EQ(engine->CopyAPDevList(nullptr), 2);

    engine->ScanAP(true, 3000);
    // Starting a new ScanAP empties the list straight away.
    EXPECT_EQ(engine->CopyAPDevList(nullptr), 0) << "each window starts with an empty list";
}

// ---- Wireless set, password change, reboot --------------------------------------------------

TEST_F(EngineTest, WirelessSetWithoutPasswordChangeSendsOnlyTheConfiguration) {
    // NewPassword still equals the login password ("pelto" from SetUp), so no password change is
    // sent.
    loggedIn(adapter);
    run.WirelessProfile = {};
    run.WirelessProfile.SSID = "abc";
    engine->WirelessSet(true, 1500);
    clock.advance(1);
    ASSERT_EQ(adapter.commands(), std::vector<uint8_t>{ucp::CmdSetConfiguration});
    // The payload sent is exactly the block built from the profile; .value() fails the test if the
    // block cannot be built.
    EXPECT_EQ(adapter.last().payload, ucp::TryConfigurationBlock(run.WirelessProfile).value());
    EXPECT_TRUE(vaultActions.empty());
    adapter.answer(ucp::CmdSetConfiguration, 4, hex("00"));
    clock.advance(1);
    EXPECT_EQ(posts, (std::vector<Posted>{TaskOutcome{TaskId::WirelessSet, TaskResult::Success}}));
    EXPECT_TRUE(consoleHas("ProcCmdSetConfiguration: SetConfiguration success"));
}

// An unreadable LanIP means the configuration cannot be built. The run fails before anything is
// sent, including the password change that would otherwise go first.
TEST_F(EngineTest, UnreadableStaticAddressFailsTheRunWithNothingSent) {
    loggedIn(adapter);
    const size_t sentBefore = adapter.commands().size();
    run.WirelessProfile = {};
    run.WirelessProfile.SSID = "abc";
    run.WirelessProfile.LanSettingsChanged = true;
    run.WirelessProfile.LanType = 0;
    run.WirelessProfile.LanIP = "192.168.1.x";
    run.WirelessProfile.LanSubnet = "255.255.255.0";
    run.NewPassword = "changed";
    engine->WirelessSet(true, 1500);
    clock.advance(5000);
    EXPECT_EQ(adapter.commands().size(), sentBefore) << "neither the password change nor the configuration";
    EXPECT_EQ(posts, (std::vector<Posted>{TaskOutcome{TaskId::WirelessSet, TaskResult::Failed}}));
}

// Cases: change accepted (00), refused (01), and an empty answer. Each time,
// PasswordChangeAccepted follows the change answer, the configuration goes out next with sequence
// 5, and the posted result depends only on the configuration's answer.
TEST_F(EngineTest, PasswordChangeGoesFirstUnderTheOldPasswordWhateverItsOutcome) {
    struct Case {
        QByteArray changeAnswer;
        bool accepted;
        QByteArray configAnswer;
        TaskResult result;
    } cases[] = {{hex("00"), true, hex("00"), TaskResult::Success},
                 {hex("01"), false, hex("00"), TaskResult::Success},
                 {{}, false, hex("02"), TaskResult::Failed}};
    for (const Case& c : cases) {
        loggedIn(adapter);
        run.NewPassword = "n3w-pass";
        engine->WirelessSet(true, 1500);
        clock.advance(1);
        ASSERT_EQ(adapter.commands(), std::vector<uint8_t>{ucp::CmdChangePassword});
        // The adapter deciphered this with "pelto", so the change travels under the old password.
        EXPECT_EQ(adapter.last().payload, QByteArray("\x08n3w-pass")) << "enciphered with the login password";
        EXPECT_EQ(engine->PendingCommands(), (QList<int>{ucp::CmdSetConfiguration, ucp::CmdChangePassword}));

        adapter.answer(ucp::CmdChangePassword, 4, c.changeAnswer);
        clock.advance(2);
        EXPECT_TRUE(posts.empty());
        EXPECT_EQ(run.PasswordChangeAccepted, c.accepted);
        ASSERT_EQ(adapter.commands(),
                  (std::vector<uint8_t>{ucp::CmdChangePassword, ucp::CmdSetConfiguration}));
        EXPECT_EQ(adapter.last().header.Sequence, 5);

        adapter.answer(ucp::CmdSetConfiguration, 5, c.configAnswer);
        clock.advance(2);
        EXPECT_EQ(posts, (std::vector<Posted>{TaskOutcome{TaskId::WirelessSet, c.result}}));
        EXPECT_EQ(run.LoginPassword, "pelto") << "the new password applies only after the reboot";
        // Resets the run values the case changed before the next case.
        run.NewPassword = run.LoginPassword;
        run.PasswordChangeAccepted = false;
        forget();
    }
}

// Expected by case. The login password becomes the new one only when the change was accepted and
// the reboot answered 00. The store is told only when a change was also required: "write" when
// remembering, "forget" otherwise. A failed reboot keeps the change marked accepted.
TEST_F(EngineTest, RememberedPasswordFollowsTheAcceptedChangeAtReboot) {
    struct Case {
        bool required;
        bool remember;
        bool accepted;
        QByteArray rebootAnswer;
        QString password;
        std::vector<QString> vault;
    } cases[] = {
        {true, true, true, hex("00"), "new", {"write new"}},
        {true, false, true, hex("00"), "new", {"forget"}},
        {false, true, true, hex("00"), "new", {}},
        {true, true, false, hex("00"), "pelto", {}},
        {true, true, true, hex("01"), "pelto", {}},
    };
    for (const Case& c : cases) {
        loggedIn(adapter);
        run.LoginPassword = "pelto";
        run.NewPassword = "new";
        run.PasswordChangeRequired = c.required;
        run.RememberPassword = c.remember;
        run.PasswordChangeAccepted = c.accepted;
        vaultActions.clear();
        reportsBeforePosts.clear();
        engine->Reboot(true, 1500);
        adapter.answer(ucp::CmdReboot, 4, c.rebootAnswer);
        clock.advance(2);
        EXPECT_EQ(run.LoginPassword, c.password);
        EXPECT_EQ(vaultActions, c.vault);
        if (!c.vault.empty()) {
            // reportsBeforePosts holds the number of outcomes already posted when the store was
            // told: 0 means the password report came before the reboot's outcome.
            EXPECT_EQ(reportsBeforePosts, std::vector<size_t>{0}) << "reported before the reboot's outcome";
        }
        EXPECT_EQ(posts, (std::vector<Posted>{TaskOutcome{TaskId::Reboot, c.rebootAnswer == hex("00")
                                                                              ? TaskResult::Success
                                                                              : TaskResult::Failed}}));
        EXPECT_EQ(run.PasswordChangeAccepted, c.accepted && c.rebootAnswer != hex("00"));
        run.LoginPassword = "pelto";
        adapter.key = "pelto";
        forget();
    }
}

// Not remembering leaves the store alone: a slow adapter may still use the password kept there.
TEST_F(EngineTest, WirelessSetWithTheFactoryPasswordKeptStoresItOnlyWhenRemembered) {
    loggedIn(adapter);
    run.PasswordChangeRequired = true;
    run.RememberPassword = true;
    // The factory password kept: the first call remembers it; the second, with RememberPassword
    // false, adds no store action.
    engine->WirelessSet(true, 1500);
    run.RememberPassword = false;
    engine->WirelessSet(true, 1500);
    EXPECT_TRUE(vaultActions.empty()) << "reported from the event loop, not from the request";
    clock.advance(0);
    // One write only, from the call made while remembering.
    EXPECT_EQ(vaultActions, (std::vector<QString>{"write pelto"}));
}

// The credential store may spin an event loop: nothing of it may run inside the answer handling.
TEST_F(EngineTest, RebootAnswerReportsThePasswordToRememberOnlyAfterItsHandlerReturned) {
    loggedIn(adapter);
    run.NewPassword = "new";
    run.PasswordChangeRequired = true;
    run.RememberPassword = true;
    run.PasswordChangeAccepted = true;
    engine->Reboot(true, 1500);
    // Handled directly: the login password changes inside the handler, but the store is only told
    // once the event loop turns.
    engine->ProcessDatagram(adapter.packet(ucp::CmdReboot, 4, hex("00")), QHostAddress("10.0.0.2"), 5432);
    EXPECT_EQ(run.LoginPassword, "new");
    EXPECT_TRUE(vaultActions.empty());
    clock.advance(0);
    EXPECT_EQ(vaultActions, std::vector<QString>{"write new"});
    EXPECT_EQ(posts.size(), 1u);
}

// ---- Site survey ----------------------------------------------------------------------------

QByteArray site(const char* ssid, uint8_t band, uint8_t signal, uint8_t channel = 6) {
    // 38 bytes make a record: SSID from offset 0, band at 33, channel at 34, signal at 35; byte 36
    // appears in the log as Security=2.
    QByteArray record(38, '\0');
    record.replace(0, int(qstrlen(ssid)), ssid);
    record[33] = char(band);
    record[34] = char(channel);
    record[35] = char(signal);
    record[36] = 2;
    return record;
}

// Entries merge by SSID bytes and band and keep the strongest signal: "home" on band 0 rises from
// 40 to 70 and takes channel 11, "home" on band 1 keeps 30 over 20, and "Home" is a separate
// entry. The empty SSID is skipped.
TEST_F(EngineTest, SurveyAnswersMergeBySsidAndBandKeepingTheStrongest) {
    loggedIn(adapter);
    engine->GetSiteList(true, 1500);
    adapter.answer(ucp::CmdGetSiteList, 4, site("home", 0, 40) + site("home", 1, 30) + site("", 0, 99));
    adapter.answer(ucp::CmdGetSiteList, 4,
                   site("home", 0, 70, 11) + site("Home", 0, 10) + site("home", 1, 20));
    // The same name in two encodings is two networks: the merge goes by bytes.
    adapter.answer(ucp::CmdGetSiteList, 4,
                   site("cafe", 0, 50) + site("Caf\xE9", 0, 25) + site("Caf\xC3\xA9", 0, 24) +
                       QByteArray(20, 'x')); // a partial record
    clock.advance(2);

    EXPECT_EQ(posts, (std::vector<Posted>{TaskOutcome{TaskId::SiteList, TaskResult::Success}}))
        << "only the first answer ends the request";
    // CopySiteList appends to what the list already holds and returns only the survey's own count,
    // 6, not the list's size of 7.
    QList<SiteRecord> sites{SiteRecord{"kept", 0, 1, 1, 0, 0}};
    EXPECT_EQ(engine->CopySiteList(&sites), 6);
    const QString cafe = QString::fromUtf8("Caf\xC3\xA9");
    // The last field keeps the raw SSID bytes; both encodings of the cafe name decode to the same
    // text and still stay two entries.
    const QList<SiteRecord> expected{{"kept", 0, 1, 1, 0, 0},
                                     {"home", 0, 11, 70, 2, 0, "home"},
                                     {"home", 1, 6, 30, 2, 0, "home"},
                                     {"Home", 0, 6, 10, 2, 0, "Home"},
                                     {"cafe", 0, 6, 50, 2, 0, "cafe"},
                                     {cafe, 0, 6, 25, 2, 0, "Caf\xE9"},
                                     {cafe, 0, 6, 24, 2, 0, "Caf\xC3\xA9"}};
    EXPECT_EQ(sites, expected);
    EXPECT_TRUE(logged.contains("m_pSiteList->Count 6"));
    // Three records take 3 × 38 = 114 bytes; the third answer adds a 20-byte partial record,
    // making 134.
    EXPECT_TRUE(logged.contains("rev site count 3(114)"));
    EXPECT_TRUE(logged.contains("rev site count 3(134)"));
    EXPECT_TRUE(logged.contains("   *2 SSID= Band=0 Ch=6 Signal=99 Security=2 WlType=0"));
    EXPECT_TRUE(logged.contains("    0 SSID=home Band=0 Ch=11 Signal=70 Security=2 WlType=0"));
    EXPECT_EQ(logged.count("      Skip"), 2);
    EXPECT_EQ(console.count("ProcCmdGetSiteList: GetSiteList"), 3);
    EXPECT_EQ(engine->CopySiteList(nullptr), 6);

    engine->GetSiteList(true, 1500);
    EXPECT_EQ(engine->CopySiteList(nullptr), 0) << "a new survey starts empty";
}

// Anyone on the LAN can send site answers with the adapter's MAC: only the adapter's own
// address, while a survey is open, fills the list; what is dropped is logged once, counted.
TEST_F(EngineTest, OnlyTheAdaptersAnswersDuringASurveyFillTheSiteList) {
    loggedIn(adapter);
    FakeAdapter impostor(network, clock, "10.0.0.9", kAdapterMAC);
    adapter.answer(ucp::CmdGetSiteList, 4, site("before", 0, 50)); // no survey open yet
    impostor.answer(ucp::CmdGetSiteList, 4, site("early-flood", 0, 99));
    clock.advance(1);
    engine->GetSiteList(true, 1500);
    impostor.answer(ucp::CmdGetSiteList, 5, site("flood", 0, 99));
    adapter.answer(ucp::CmdGetSiteList, 5, site("home", 0, 60));
    clock.advance(2);
    // Starting another operation closes the survey window, so the answer that follows is dropped.
    engine->GetLinkStatus(true, 1000); // the survey's window closes with the next operation
    adapter.answer(ucp::CmdGetSiteList, 6, site("after", 0, 70));
    clock.advance(2);

    QList<SiteRecord> sites;
    EXPECT_EQ(engine->CopySiteList(&sites), 1);
    EXPECT_EQ(sites.value(0).SSID, "home");
    EXPECT_EQ(posts, (std::vector<Posted>{TaskOutcome{TaskId::SiteList, TaskResult::Success}}))
        << "the impostor's answer ended nothing";
    const QString dropped = QStringLiteral("GetSiteList: %1 answers dropped (no survey open, or not from the "
                                           "adapter), 0 networks dropped by the full list (512 kept, the "
                                           "strongest), 0 record lines not logged");
    EXPECT_EQ(logged.filter(QStringLiteral("answers dropped")),
              (QStringList{dropped.arg(2), dropped.arg(1), dropped.arg(1)}))
        << "once as the survey opens, once as it closes, once as the list is read";
    // Dropped answers are counted, never logged, so the impostor's names appear nowhere in the
    // log.
    EXPECT_FALSE(logged.join('\n').contains(QStringLiteral("flood")));
}

// A flood of weak names must not push out the real networks: a full list keeps its strongest.
// Its log lines stop at a budget per survey; the rest are counted in one line.
TEST_F(EngineTest, AFullSiteListKeepsTheStrongestNetworks) {
    loggedIn(adapter);
    engine->GetSiteList(true, 1500);
    adapter.answer(ucp::CmdGetSiteList, 4, site("home", 0, 40));
    for (int answer = 0; answer < 3; ++answer) {
        QByteArray records;
        for (int i = 0; i < 300; ++i)
            records += site(qPrintable(QStringLiteral("junk-%1-%2").arg(answer).arg(i)), 0, 10 + i % 5);
        adapter.answer(ucp::CmdGetSiteList, 4, records);
    }
    adapter.answer(ucp::CmdGetSiteList, 4, site("home", 0, 90) + site("late", 1, 99) + site("faint", 0, 3));
    clock.advance(2);
    ASSERT_EQ(posts.size(), 1u);

    QList<SiteRecord> sites;
    EXPECT_EQ(engine->CopySiteList(&sites), TUCP::kMaxSiteRecords);
    const auto find = [&](const char* name) {
        return std::find_if(sites.begin(), sites.end(), [&](const SiteRecord& s) { return s.SSID == name; });
    };
    ASSERT_NE(find("home"), sites.end());
    EXPECT_EQ(find("home")->Signal, 90) << "a site already held still takes a stronger signal";
    ASSERT_NE(find("late"), sites.end()) << "a strong network arriving last still gets in";
    EXPECT_EQ(find("faint"), sites.end());
    const auto weakest =
        std::min_element(sites.begin(), sites.end(),
                         [](const SiteRecord& a, const SiteRecord& b) { return a.Signal < b.Signal; });
    // Everything at signal 10 was pushed out by stronger newcomers.
    EXPECT_GT(weakest->Signal, 10) << "stronger newcomers pushed out the weakest";

    const QStringList tally = logged.filter(QStringLiteral("networks dropped by the full list"));
    ASSERT_EQ(tally.size(), 1);
    EXPECT_TRUE(tally.first().contains(QStringLiteral(" 391 networks dropped")))
        << tally.first().toStdString();
    // One line per kept record, with room for a few more, shows that logging stops at the survey's
    // budget.
    EXPECT_LE(logged.size(), 2 * TUCP::kMaxSiteRecords + 3) << "record lines stop at the survey's budget";
}

// Discovery answers outside a discovery window are not taken; the window keeps its bound.
TEST_F(EngineTest, DeviceListTakesAnswersOnlyInADiscoveryWindow) {
    // Sent before any window opens: counted and reported once the next window opens.
    adapter.answer(ucp::CmdScanAP, 0, deviceRecord("early", kAdapterMAC, 1), false);
    clock.advance(1);
    engine->ScanAP(true, 3000);
    EXPECT_TRUE(logged.contains("ProcCmdScanAP: 1 answers outside a discovery window dropped"));
    adapter.answer(ucp::CmdScanAP, 0, deviceRecord("first", kAdapterMAC, 1), false);
    // With "first" already held, these 562 distinct MACs overfill the list, and the "full" line is
    // written once.
    for (int i = 0; i < TUCP::kMaxAPDevices + 50; ++i) {
        const MacAddress mac{0x02, 0xEE, 0x00, 0x00, uint8_t(i >> 8), uint8_t(i)};
        adapter.answer(ucp::CmdScanAP, 0, deviceRecord("junk", mac, 6), false);
    }
    // A MAC already in the full list is still updated in place.
    adapter.answer(ucp::CmdScanAP, 0, deviceRecord("renamed", kAdapterMAC, 11), false);
    clock.advance(3000);
    // Arrives after the window has closed and is not taken.
    adapter.answer(ucp::CmdScanAP, 0, deviceRecord("late", kOtherAdapterMAC, 11), false);
    clock.advance(1);

    QList<APDeviceRecord> devices;
    EXPECT_EQ(engine->CopyAPDevList(&devices), TUCP::kMaxAPDevices);
    ASSERT_FALSE(devices.isEmpty());
    EXPECT_EQ(devices.first().DeviceName, "renamed");
    EXPECT_EQ(logged.count("m_pAPDevList full (512), further devices of this discovery dropped"), 1);
    EXPECT_FALSE(std::any_of(devices.begin(), devices.end(),
                             [](const APDeviceRecord& d) { return d.DeviceName == "late"; }));
}

// ---- Handlers: peer check, outcome bytes, link status ---------------------------------------

TEST_F(EngineTest, AnswersFromAnotherAdapterAreDroppedByEveryHandler) {
    // Each handler turns away an answer from another MAC and leaves everything as it was: nothing
    // posted, the sequence at 4, the same pending stack, an empty site list, the reply timer still
    // running.
    loggedIn(adapter);
    FakeAdapter other(network, clock, "10.0.0.3", kOtherAdapterMAC);
    const std::pair<uint8_t, const char*> cases[] = {
        {ucp::CmdLogout, "ProcCmdLogout: MAC doesn't match"},
        {ucp::CmdReboot, "ProcCmdReboot: MAC doesn't match"},
        {ucp::CmdChangePassword, "ProcCmdChangePassword: MAC doesn't match"},
        {ucp::CmdSetConfiguration, "ProcCmdSetConfiguration: MAC doesn't match"},
        {ucp::CmdGetLinkStatus, "ProcCmdGetLinkStatus: MAC doesn't match"},
        {ucp::CmdGetSiteList, "ProcCmdGetSiteList: MAC doesn't match"},
        {ucp::CmdEnableWPS, "ProcCmdEnableWPS: MAC doesn't match"},
    };
    for (const auto& [command, line] : cases) {
        engine->GetSiteList(true, 1500);
        const QList<int> pending = engine->PendingCommands();
        // Starts with 00 and carries a site record, so the answer would count as success or fill
        // the list if it were taken.
        other.answer(command, 77, hex("00") + site("x", 0, 1));
        clock.advance(2);
        EXPECT_TRUE(consoleHas(line)) << line;
        EXPECT_TRUE(posts.empty()) << line;
        EXPECT_EQ(engine->Sequence(), 4) << line;
        EXPECT_EQ(engine->PendingCommands(), pending) << line;
        EXPECT_EQ(engine->CopySiteList(nullptr), 0) << line;
        EXPECT_TRUE(engine->ReplyTimerActive()) << line;
        // Logs in afresh, so the next round sends its site list request with sequence 4 again.
        loggedIn(adapter);
    }
}

// The outcome read from each answer: Logout succeeds on 00 and fails on an empty payload; Reboot
// succeeds on 0001 and fails on ff; SetConfiguration fails when empty; EnableWPS reads 01 as
// enabled and 00 or an empty payload as disabled. Any answer ends the wait and empties the stack.
TEST_F(EngineTest, OutcomeBytesOfSimpleAnswers) {
    struct Case {
        void (TUCP::*request)(bool, int);
        uint8_t command;
        QByteArray payload;
        TaskId operation;
        TaskResult result;
        const char* line;
    } cases[] = {
        {&TUCP::Logout, ucp::CmdLogout, hex("00"), TaskId::Logout, TaskResult::Success,
         "ProcCmdLogout: Logout success"},
        {&TUCP::Logout, ucp::CmdLogout, {}, TaskId::Logout, TaskResult::Failed, "ProcCmdLogout: Logout fail"},
        {&TUCP::Reboot, ucp::CmdReboot, hex("0001"), TaskId::Reboot, TaskResult::Success,
         "ProcCmdReboot: Reboot success"},
        {&TUCP::Reboot, ucp::CmdReboot, hex("ff"), TaskId::Reboot, TaskResult::Failed,
         "ProcCmdReboot: Reboot fail"},
        {&TUCP::SetConfiguration,
         ucp::CmdSetConfiguration,
         {},
         TaskId::WirelessSet,
         TaskResult::Failed,
         "ProcCmdSetConfiguration: SetConfiguration fail"},
        {&TUCP::EnableWPS, ucp::CmdEnableWPS, hex("01"), TaskId::EnableWPS, TaskResult::Success,
         "ProcCmdEnableWPS: WPS enabled"},
        {&TUCP::EnableWPS, ucp::CmdEnableWPS, hex("00"), TaskId::EnableWPS, TaskResult::Failed,
         "ProcCmdEnableWPS: WPS disabled"},
        {&TUCP::EnableWPS,
         ucp::CmdEnableWPS,
         {},
         TaskId::EnableWPS,
         TaskResult::Failed,
         "ProcCmdEnableWPS: WPS disabled"},
    };
    for (const Case& c : cases) {
        loggedIn(adapter);
        (engine.get()->*c.request)(true, 1000);
        // Sequence 4, because loggedIn at the top of each case leaves the engine at 3.
        adapter.answer(c.command, 4, c.payload);
        clock.advance(2);
        EXPECT_TRUE(consoleHas(c.line)) << c.line;
        EXPECT_EQ(posts, (std::vector<Posted>{TaskOutcome{c.operation, c.result}})) << c.line;
        EXPECT_FALSE(engine->ReplyTimerActive()) << c.line;
        EXPECT_TRUE(engine->PendingCommands().isEmpty()) << c.line;
    }
}

// A Logout answer posts Logout Success even when a site list is what is pending, and that request
// stays pending.
TEST_F(EngineTest, LogoutAnswerAlwaysReports) {
    loggedIn(adapter);
    engine->GetSiteList(true, 1500);
    adapter.answer(ucp::CmdLogout, 4, hex("00"));
    clock.advance(2);
    EXPECT_EQ(posts, (std::vector<Posted>{TaskOutcome{TaskId::Logout, TaskResult::Success}}));
    EXPECT_EQ(engine->PendingCommands(), QList<int>{ucp::CmdGetSiteList});
}

TEST_F(EngineTest, LinkStatusAnswerStoresTheStatusAndPostsIt) {
    loggedIn(adapter);
    engine->GetLinkStatus(true, 1000);
    // Two bytes (1 and 0x57) are posted as the link outcome; the NUL-terminated name after them is
    // stored with them in run.LinkStatus.
    adapter.answer(ucp::CmdGetLinkStatus, 4, hex("01 57") + QByteArray("office\0", 7));
    clock.advance(2);
    EXPECT_EQ(posts, (std::vector<Posted>{LinkOutcome{1, 0x57}}));
    EXPECT_EQ(run.LinkStatus, (LinkStatusRecord{1, 0x57, "office"}));
    EXPECT_TRUE(consoleHas("ProcCmdGetLinkStatus: GetLinkStatus"));
}

// ---- Receive checks on the engine -----------------------------------------------------------

// A flood of them must cost no line or dump each: they are counted, and the count is told once
// with the next line logged anyway.
TEST_F(EngineTest, DatagramsFailingTheChecksAreDroppedSilentlyAndCounted) {
    loggedIn(adapter);
    WritableAppSettings().Debug = true;
    engine->GetSiteList(true, 1500);
    // The survey request's own echo counts as a drop here, before the counter is read.
    clock.advance(1); // its own echo comes and goes first
    const quint64 before = engine->DroppedDatagrams();
    const QByteArray good = adapter.packet(ucp::CmdGetSiteList, 9, site("net", 0, 5));
    // Offsets edited: the magic word in bytes 0–2, the version at byte 8, and the sender MAC in
    // bytes 9–14, here set to the engine's own MAC.
    const QByteArray cases[] = {
        good.left(19),                          // shorter than a header
        QByteArray(),                           // a failed read
        QByteArray(good).replace(0, 3, "XWP"),  // magic
        QByteArray(good).replace(8, 1, "\x02"), // version
        QByteArray(good).replace(9, 6, reinterpret_cast<const char*>(kWizardMAC.data()), 6), // ours
        good.left(40), // payload cut short
    };
    for (const QByteArray& datagram : cases) {
        console.clear();
        engine->ProcessDatagram(datagram, QHostAddress("10.0.0.9"), 5432);
        EXPECT_TRUE(console.isEmpty()) << console.join('|').toStdString();
        EXPECT_EQ(engine->Sequence(), 4);
        EXPECT_EQ(engine->PendingCommands(), QList<int>{ucp::CmdGetSiteList});
    }
    EXPECT_EQ(engine->DroppedDatagrams(), before + 6);
    EXPECT_TRUE(logged.isEmpty()) << logged.join('|').toStdString();
    EXPECT_EQ(engine->CopySiteList(nullptr), 0);

    // Sent from the adapter's address, so it passes and fills the list that the rejected copies
    // left empty.
    engine->ProcessDatagram(good, QHostAddress("10.0.0.2"), 5432); // from the adapter's address
    ASSERT_FALSE(console.isEmpty());
    // With the survey request's own echo.
    EXPECT_EQ(console.first(),
              "receive checks dropped 7 datagram(s): wrong data length 3, wrong magic word 1, "
              "wrong protocol version 1, local mac address 2");
    EXPECT_EQ(console.filter("receive checks").size(), 1);
    EXPECT_EQ(engine->CopySiteList(nullptr), 1);
}

TEST_F(EngineTest, UnassignedCommandCodesAreDroppedQuietly) {
    loggedIn(adapter);
    engine->GetLinkStatus(true, 1000);
    clock.advance(1);
    // Codes with no handler: each answer gives only the two PeerIP lines. The sequence, the
    // outcomes and the pending stack stay as they were.
    for (uint8_t command : {uint8_t(0), uint8_t(4), uint8_t(11), uint8_t(255)}) {
        console.clear();
        adapter.answer(command, 50, hex("00 01 02"));
        clock.advance(2);
        // Leaves out the one-off drop tally, which the echo from the request may print once.
        EXPECT_EQ(console.size() - console.filter("receive checks").size(), 2)
            << int(command) << ": only the PeerIP lines";
    }
    EXPECT_EQ(engine->Sequence(), 4);
    EXPECT_TRUE(posts.empty());
    EXPECT_EQ(engine->PendingCommands(), QList<int>{ucp::CmdGetLinkStatus});
}

TEST_F(EngineTest, ABareHeaderReachesItsHandler) {
    loggedIn(adapter);
    engine->Logout(true, 1500);
    // A header with an empty payload still reaches the Logout handler, which reads it as a
    // failure.
    adapter.answer(ucp::CmdLogout, 4, {});
    clock.advance(2);
    EXPECT_TRUE(consoleHas("ProcCmdLogout: Logout fail"));
}

// Its enciphered payload may hold a new password under the well-known factory one: never dumped.
TEST_F(EngineTest, OwnBroadcastsComeBackAndAreOnlyCounted) {
    loggedIn(adapter);
    WritableAppSettings().Debug = true;
    run.NewPassword = "Zq9";
    engine->WirelessSet(true, 1500);
    const quint64 before = engine->DroppedDatagrams();
    console.clear();
    clock.advance(2);
    EXPECT_EQ(engine->DroppedDatagrams(), before + 1);
    EXPECT_TRUE(console.isEmpty()) << console.join('|').toStdString();
    EXPECT_TRUE(posts.empty());
}

// ---- Packet dumps ---------------------------------------------------------------------------

TEST_F(EngineTest, DumpsShowClearTextButNeverASecret) {
    loggedIn(adapter);
    WritableAppSettings().Debug = true;
    run.NewPassword = "Zq9";
    engine->WirelessSet(true, 1500);
    // The Tx dump starts with a line giving the byte count, 24 here: 16 bytes on the first row and
    // 8 on the second. The password bytes are shown as **.
    const QString txHeader = console.first();
    EXPECT_EQ(txHeader, "[Tx] 24");
    EXPECT_EQ(console[1], "53 57 50 31 32 33 34 35 01 02 00 00 00 00 01 00 ");
    EXPECT_EQ(console[2], "04 05 00 04 03 ** ** ** ");

    adapter.answer(ucp::CmdChangePassword, 4, hex("00"));
    console.clear();
    // Set before the clock moves, so the configuration sent after the change answer carries this
    // passphrase.
    run.WirelessProfile = {};
    run.WirelessProfile.SSID = "n";
    run.WirelessProfile.Security = 4;
    run.WirelessProfile.PSKKey = "abcdefgh";
    clock.advance(2);
    const QString dump = console.join('\n');
    EXPECT_FALSE(dump.contains("61 62 63 64")) << dump.toStdString();
    // The passphrase's length byte 08 stays visible; its eight bytes are masked.
    EXPECT_TRUE(dump.contains("36 08 ** ** ** ** ** ** ** ** ")) << dump.toStdString();

    console.clear();
    engine->Login(true, 1500, true);
    // The Login payload appears in the dump as it was before enciphering.
    EXPECT_TRUE(console.join(' ').contains("41 68 6C 70 68 6C")) << "dumps are taken before enciphering";
}

// SetUp leaves Debug false, so neither the request nor the answer produces a [Tx] or [Rx] dump.
TEST_F(EngineTest, NoDumpsUnlessDebugIsOn) {
    loggedIn(adapter);
    engine->GetSiteList(true, 1500);
    adapter.answer(ucp::CmdGetSiteList, 4, {});
    clock.advance(2);
    for (const QString& line : std::as_const(console))
        EXPECT_FALSE(line.startsWith("[Tx]") || line.startsWith("[Rx]")) << line.toStdString();
}

// ---- Endpoint binding -----------------------------------------------------------------------

TEST_F(EngineTest, EndpointBindsPerAddressOnlyWithSeveralInterfacesAndUsableAddresses) {
    // Builds one interface entry with the given IPv4 addresses, each with mask 255.255.255.0.
    auto adapterWith = [](std::initializer_list<const char*> addresses) {
        platform::AdapterInfo a;
        for (const char* address : addresses)
            a.addresses.append(platform::Ipv4Entry{address, "255.255.255.0"});
        return a;
    };
    struct Case {
        const char* name;
        int count;
        QList<platform::AdapterInfo> table;
        QList<QHostAddress> expected;
    } cases[] = {
        {"one interface", 1, {adapterWith({"192.168.1.5"})}, {}},
        {"two interfaces",
         2,
         {adapterWith({"192.168.1.5", "0.0.0.0"}), adapterWith({"10.1.1.1"})},
         {QHostAddress("192.168.1.5"), QHostAddress("10.1.1.1")}},
        {"two interfaces, none configured", 2, {adapterWith({"0.0.0.0"}), adapterWith({})}, {}},
    };
    for (const Case& c : cases) {
        info.count = c.count;
        info.table = c.table;
        // The engine is rebuilt for each case, since it reads the interface facts when it is made.
        makeEngine();
        EXPECT_EQ(engine->BoundAddresses(), c.expected) << c.name;
        EXPECT_EQ(engine->BindPerAddress(), !c.expected.isEmpty()) << c.name;
    }
}

// An address added after the engine was built is picked up by the next Login, and the adapter
// still hears that Login once.
TEST_F(EngineTest, EachLoginRereadsTheAddresses) {
    info.count = 2;
    info.table = {platform::AdapterInfo{}, platform::AdapterInfo{}};
    info.table[0].addresses = {{"10.0.0.1", "255.0.0.0"}};
    makeEngine();
    EXPECT_EQ(engine->BoundAddresses().size(), 1);
    info.table[1].addresses = {{"172.16.0.1", "255.255.0.0"}};
    engine->Login(true, 1500, true);
    EXPECT_EQ(engine->BoundAddresses().size(), 2);
    clock.advance(1);
    EXPECT_EQ(adapter.requests.size(), 1u);
}

} // namespace
