/*
 * Drives the dispatcher directly, calling its entry points and feeding engine outcomes by hand,
 * then checks what reaches the main window, the run values and the recorded prompts and warnings.
 * The tests cover the startup values, which outcomes are forwarded and that they are queued rather
 * than sent at once, link-status records, login with password prompts and retry warnings, and the
 * WPS watch with its states, tags and time limits. Every test starts with a running dispatcher.
 * Only tests that need answers start the simulated adapter; the rest run against silence.
 */
#include "dispatch_fixture.h"
#include "settings/appsettings.h"
#include "settings/records.h"

namespace {

class DispatcherTest : public DispatchFixture {
protected:
    void SetUp() override {
        DispatchFixture::SetUp();
        startDispatcher();
    }
};

TEST_F(DispatcherTest, StartUpTakesRememberedPasswordAndLocalMAC) {
    EXPECT_EQ(run.LoginPassword, QStringLiteral("pelto")); // nothing remembered: the factory password
    EXPECT_EQ(run.LocalMAC, (MacAddress{0x02, 0xC1, 0x1E, 0x47, 0x00, 0x01}));
    EXPECT_FALSE(dispatcher->LoggedIn());
    // A tag of -2 is also what a finished or failed watch leaves, as the WPS tests below show.
    EXPECT_EQ(dispatcher->WPSTag(), -2);
    EXPECT_FALSE(dispatcher->WPSTimerOn());
}

// The outcome routing table, without a progress run: what reaches the main window.
TEST_F(DispatcherTest, OutcomesForTheCurrentOperationReachTheMainWindow) {
    // Each case starts an operation, injects one outcome as the engine would, and expects either
    // exactly the forwarded outcome or nothing. Not every outcome is checked against the
    // operation: a Login success under a reboot is dropped, yet an EnableWPS failure under the
    // login operation still gets through. A GetStatus timeout forwards LinkOutcome{0, 0} because
    // the record is cleared before it is posted.
    const struct {
        int currentOperationStarter; // 0: none
        Posted outcome;
        std::optional<Posted> forwarded;
    } cases[] = {
        {TASK_PROG_LOGIN, TaskOutcome{TaskId::Login, TaskResult::NoAnswer},
         Posted{TaskOutcome{TaskId::Login, TaskResult::NoAnswer}}},
        {TASK_PROG_REBOOT, TaskOutcome{TaskId::Login, TaskResult::Success},
         std::nullopt}, // not current: dropped
        {TASK_PROG_REBOOT, TaskOutcome{TaskId::Reboot, TaskResult::Success},
         Posted{TaskOutcome{TaskId::Reboot, TaskResult::Success}}},
        {TASK_PROG_WL_SET, TaskOutcome{TaskId::WirelessSet, TaskResult::Failed},
         Posted{TaskOutcome{TaskId::WirelessSet, TaskResult::Failed}}},
        {TASK_PROG_LOGIN, TaskOutcome{TaskId::WirelessSet, TaskResult::Success}, std::nullopt},
        {TASK_PROG_LOGIN, TaskOutcome{TaskId::SiteList, TaskResult::Success}, std::nullopt},
        {TASK_PROG_DISCAPDEV, TaskOutcome{TaskId::DiscoverAP, TaskResult::Success},
         std::nullopt}, // only a progress run takes it
        {TASK_PROG_LOGIN, TaskOutcome{TaskId::EnableWPS, TaskResult::Failed},
         Posted{TaskOutcome{TaskId::EnableWPS, TaskResult::Failed}}},
        {TASK_PROG_LOGIN, TaskOutcome{TaskId::GetStatus, TaskResult::NoAnswer},
         Posted{LinkOutcome{0, 0}}}, // the cleared record
        {TASK_PROG_LOGIN, LinkOutcome{3, 70}, Posted{LinkOutcome{3, 70}}},
    };
    for (const auto& c : cases) {
        switch (c.currentOperationStarter) {
        case TASK_PROG_REBOOT:
            dispatcher->Reboot();
            break;
        case TASK_PROG_WL_SET:
            dispatcher->WirelessSet();
            break;
        case TASK_PROG_DISCAPDEV:
            dispatcher->Discover();
            break;
        default:
            dispatcher->Logout(); // sets the current operation to 1
            break;
        }
        // posted is cleared after the starting call, so only the injected outcome is counted. The
        // link record is restored each round because the GetStatus timeout case clears it.
        posted.clear();
        run.LinkStatus = {3, 70, QStringLiteral("HomeNet")}; // as the link-status answer left it
        fromEngine(c.outcome);
        runFor(0);
        if (c.forwarded) {
            ASSERT_EQ(posted.size(), 1u) << testing::PrintToString(c.outcome);
            EXPECT_EQ(posted[0], *c.forwarded);
        } else {
            EXPECT_TRUE(posted.empty()) << testing::PrintToString(c.outcome);
        }
    }
}

TEST_F(DispatcherTest, PostsAreQueuedNotSent) {
    dispatcher->Logout();
    // Called directly rather than through fromEngine, the result still waits for the loop.
    dispatcher->OnTaskDone(TaskId::Login, TaskResult::Success);
    EXPECT_TRUE(posted.empty()) << "delivered only after returning to the loop";
    runFor(0);
    EXPECT_EQ(posted.size(), 1u);
}

TEST_F(DispatcherTest, LinkStatusTimeoutClearsTheRecord) {
    run.LinkStatus = {3, 70, QStringLiteral("HomeNet")};
    // The record is cleared at once, before any delivery, and the cleared record is what the
    // window gets.
    dispatcher->OnTaskDone(TaskId::GetStatus, TaskResult::NoAnswer);
    EXPECT_EQ(run.LinkStatus, LinkStatusRecord{});
    runFor(0);
    EXPECT_EQ(reported, std::vector<LinkStatusRecord>{LinkStatusRecord{}});
}

// The main window gets the record as it was answered, even when another answer lands before
// the outcome is delivered.
TEST_F(DispatcherTest, ForwardedLinkStatusIsACopyOfTheAnswer) {
    run.LinkStatus = {3, 70, QStringLiteral("HomeNet")};
    // The outcome carries an empty SSID, yet the report has "HomeNet". So the report is taken from
    // run.LinkStatus as it stood when the outcome arrived, not from the outcome's own fields.
    fromEngine(LinkOutcome{3, 70});
    run.LinkStatus = {};
    runFor(0);
    EXPECT_EQ(reported, (std::vector<LinkStatusRecord>{{3, 70, QStringLiteral("HomeNet")}}));
}

TEST_F(DispatcherTest, LogoutAnswerClearsLoggedInWhateverTheOperation) {
    startAdapter();
    ASSERT_TRUE(runs().EnsureLoggedIn());
    dispatcher->Reboot(); // current operation 3
    dispatcher->OnTaskDone(TaskId::Logout, TaskResult::Success);
    EXPECT_FALSE(dispatcher->LoggedIn());
}

TEST_F(DispatcherTest, ConsoleGetsProtocolLinesOnlyWithDebug) {
    startAdapter();
    ASSERT_TRUE(runs().EnsureLoggedIn());
    EXPECT_FALSE(console.filter(QStringLiteral("[Rx]")).isEmpty()) << "packet dumps go to the console";
    console.clear();
    // Debug has been on since the fixture's SetUp. Switching it off silences the console, while
    // the settings log still gets the dispatcher's line.
    WritableAppSettings().Debug = false;
    dispatcher->Logout();
    runFor(2000);
    EXPECT_TRUE(console.isEmpty());
    EXPECT_TRUE(log.contains(QStringLiteral("TFormUDP::WndProc TASK_PROG_LOGOUT")));
}

// ---- Ensure logged in ----------------------------------------------------------------------

TEST_F(DispatcherTest, EnsureLoggedInWithTheRightPassword) {
    startAdapter();
    // The scenario keeps the factory password, so "pelto" logs in without a prompt.
    EXPECT_TRUE(runs().EnsureLoggedIn());
    EXPECT_TRUE(dispatcher->LoggedIn());
    EXPECT_TRUE(prompts.isEmpty());
    EXPECT_TRUE(runs().EnsureLoggedIn()) << "already logged in: no new run";
    // With no MAC given, TargetMAC stays the any-address.
    EXPECT_EQ(run.TargetMAC, kAnyMAC);
}

TEST_F(DispatcherTest, WrongPasswordPromptsOnceThenSucceeds) {
    auto scenario = homeScenario();
    scenario.password = QStringLiteral("secret9");
    startAdapter(scenario);
    typedPasswords = {QStringLiteral("secret9")};
    EXPECT_TRUE(runs().EnsureLoggedIn());
    // The prompt is shown the password that failed, and the typed one then becomes the run's
    // password.
    EXPECT_EQ(prompts, QStringList{QStringLiteral("pelto")});
    EXPECT_EQ(run.LoginPassword, QStringLiteral("secret9"));
    EXPECT_TRUE(warnings.isEmpty());
}

TEST_F(DispatcherTest, StillWrongAfterPromptWarnsAndRetriesOnRequest) {
    auto scenario = homeScenario();
    scenario.password = QStringLiteral("secret9");
    startAdapter(scenario);
    // prompt -> wrong again -> warning 2 (retry) -> wrong -> prompt -> right
    typedPasswords = {QStringLiteral("nope"), QStringLiteral("secret9")};
    retryAnswers = {WarningAnswer::Continue};
    EXPECT_TRUE(runs().EnsureLoggedIn());
    EXPECT_EQ(prompts.size(), 2);
    EXPECT_EQ(warnings, QList<WarningKind>{WarningKind::NoAdapter});
}

TEST_F(DispatcherTest, CancelledPromptAndDeclinedRetryGiveUp) {
    startAdapter(homeScenario());
    // With nobody answering and an empty typed queue, the first prompt is cancelled and the run
    // gives up without a warning.
    adapter->stop(); // nobody answers
    EXPECT_FALSE(runs().EnsureLoggedIn());
    EXPECT_EQ(prompts.size(), 1);
    EXPECT_TRUE(warnings.isEmpty());

    // In the second run "x" gets no answer either, so the warning follows and Cancel ends the run.
    typedPasswords = {QStringLiteral("x")};
    retryAnswers = {WarningAnswer::Cancel};
    EXPECT_FALSE(runs().EnsureLoggedIn());
    EXPECT_EQ(warnings, QList<WarningKind>{WarningKind::NoAdapter});
    EXPECT_FALSE(dispatcher->LoggedIn());
}

TEST_F(DispatcherTest, RefusedLoginShowsTheRefusalWarning) {
    auto scenario = homeScenario();
    scenario.faults.refuseLogin = true;
    startAdapter(scenario);
    EXPECT_FALSE(runs().EnsureLoggedIn());
    EXPECT_EQ(warnings, QList<WarningKind>{WarningKind::PasswordRefused});
    EXPECT_TRUE(prompts.isEmpty());
}

TEST_F(DispatcherTest, TargetMACAddressesOneAdapter) {
    startAdapter();
    const MacAddress other{1, 2, 3, 4, 5, 6};
    // No adapter answers for another MAC, and TargetMAC keeps the one asked for.
    EXPECT_FALSE(runs().EnsureLoggedIn(other));
    EXPECT_EQ(run.TargetMAC, other);
}

// ---- WPS watch -----------------------------------------------------------------------------

struct WpsStep {
    int status; // link state answer, or 10 for no answer
    int state;
    int tag;
};

// The tests below use method 2 for push button and 1 for PIN. Statuses go straight to
// ResponseWPSStatus without the network, and the state and tag are checked after each one.
void runWps(TFormUDP& d, int method, const std::vector<WpsStep>& steps) {
    d.Run().WirelessProfile.WPSMethod = method;
    d.StartWPSWatch();
    for (const auto& step : steps) {
        d.ResponseWPSStatus(step.status);
        EXPECT_EQ(int(d.WPSState()), step.state) << "status " << step.status;
        EXPECT_EQ(d.WPSTag(), step.tag) << "status " << step.status;
    }
}

TEST_F(DispatcherTest, PushButtonWpsEntersRestartsAndFinishes) {
    // Trace: 0 before WPS leaves state 0 and tag -1. A 2 enters (state 1, tag 1), and a repeated 2
    // changes nothing. Silence means the restart (state 2, tag 60). A 0 then finishes the watch
    // (state 3, tag -2) and stops the timer. WPSEntered is posted only once.
    runWps(*dispatcher, 2, {{0, 0, -1}, {2, 1, 1}, {2, 1, 1}, {10, 2, 60}, {0, 3, -2}});
    EXPECT_FALSE(dispatcher->WPSTimerOn());
    runFor(0);
    EXPECT_EQ(posted, (std::vector<Posted>{WPSEnteredOutcome{}}));
    EXPECT_TRUE(console.contains(QStringLiteral("adapter enter WPS done")));
}

TEST_F(DispatcherTest, PushButtonAnswerWhileInWpsIsAFailure) {
    // An answer of 0 while in WPS, with no silence seen, ends the watch with state 4.
    runWps(*dispatcher, 2, {{2, 1, 1}, {0, 4, -2}});
    EXPECT_TRUE(console.contains(QStringLiteral("adapter enter WPS timeout 2")));
}

TEST_F(DispatcherTest, PinWpsCountsOnlyTheSilence) {
    // Here 0 and 3 both leave the watch waiting. Only silence moves it to state 2, where it stays
    // until an answer ends it with state 3.
    runWps(*dispatcher, 1, {{0, 0, -1}, {3, 0, -1}, {10, 2, 60}, {10, 2, 60}, {0, 3, -2}});
    EXPECT_TRUE(console.contains(QStringLiteral("adapter enter WPS(PIN) reboot")));
    EXPECT_TRUE(console.contains(QStringLiteral("adapter enter WPS(PIN) done")));
}

// Push button with every answer of the "in WPS" window lost: the adapter's return after its
// restart with its link up ends the watch instead of the 283.5 s limit; silence before WPS was
// seen keeps the limit, and a state 2 after it still counts as entering WPS. Before the limit is armed (WPS
// not yet started) silence changes nothing.
TEST_F(DispatcherTest, PushButtonWpsSeesTheAdaptersReturnWhenItsWpsAnswersWereLost) {
    // Arming sets tag 0. In the first case silence keeps tag 0, not 60, because WPS was never
    // seen, and the final 1 finishes without a WPSEntered post. In the second and third cases the
    // 2 posts it before the end. In the unarmed case, both the silence and the 1 leave state 0 and
    // tag -1.
    const struct {
        bool armed;
        std::vector<WpsStep> steps;
        bool entered;
    } cases[] = {
        {true, {{10, 2, 0}, {10, 2, 0}, {1, 3, -2}}, false},
        {true, {{10, 2, 0}, {2, 1, 1}, {10, 2, 60}, {1, 3, -2}}, true},
        {true, {{10, 2, 0}, {2, 1, 1}, {0, 4, -2}}, true},
        // One lost poll is no restart: an answer without a link ends nothing, WPS may still come.
        {true, {{10, 2, 0}, {0, 0, 0}, {2, 1, 1}}, true},
        {false, {{10, 0, -1}, {1, 0, -1}}, false},
    };
    for (const auto& c : cases) {
        run.WirelessProfile.WPSMethod = 2;
        dispatcher->StartWPSWatch();
        if (c.armed)
            dispatcher->ArmWPSTimeLimit();
        for (const auto& step : c.steps) {
            dispatcher->ResponseWPSStatus(step.status);
            EXPECT_EQ(int(dispatcher->WPSState()), step.state) << "status " << step.status;
            EXPECT_EQ(dispatcher->WPSTag(), step.tag) << "status " << step.status;
        }
        runFor(0);
        EXPECT_EQ(posted.size(), c.entered ? 1u : 0u);
        posted.clear();
    }
    // The last case leaves the watch running, so it is stopped here to halt its timer.
    dispatcher->StopWPSWatch(WPSState::Failed);
}

TEST_F(DispatcherTest, LinkStatusTimeoutFeedsTheWpsWatch) {
    run.WirelessProfile.WPSMethod = 2;
    dispatcher->StartWPSWatch();
    dispatcher->ResponseWPSStatus(2);
    // The link-status timeout counts as silence, so Entered becomes Restarting.
    dispatcher->OnTaskDone(TaskId::GetStatus, TaskResult::NoAnswer);
    EXPECT_EQ(dispatcher->WPSState(), WPSState::Restarting);
    runFor(0);
    EXPECT_EQ(posted, (std::vector<Posted>{WPSEnteredOutcome{}})) << "nothing else reaches the main window";
}

TEST_F(DispatcherTest, WpsTimeLimits) {
    // Ticks are 3.5 s apart. All three limits land on one count: tag 1 plus 81 ticks, tag 60 plus
    // 22 and tag 0 plus 82 each reach 82.
    run.WirelessProfile.WPSMethod = 2;
    // Entered WPS and never finished: the 81st tick after tag 1, about 283.5 s.
    dispatcher->StartWPSWatch();
    dispatcher->ResponseWPSStatus(2);
    runFor(80 * 3500);
    EXPECT_EQ(dispatcher->WPSState(), WPSState::Entered);
    runFor(3500);
    EXPECT_EQ(dispatcher->WPSState(), WPSState::Failed);
    EXPECT_TRUE(console.contains(QStringLiteral("adapter enter WPS timeout 1")));

    // After the restart was seen: the 22nd tick after tag 60.
    dispatcher->StartWPSWatch();
    dispatcher->ResponseWPSStatus(2);
    // A 2 and then silence gives Restarting with tag 60, so this limit counts from 60.
    dispatcher->ResponseWPSStatus(10);
    runFor(21 * 3500);
    EXPECT_EQ(dispatcher->WPSState(), WPSState::Restarting);
    runFor(3500);
    EXPECT_EQ(dispatcher->WPSState(), WPSState::Failed);

    // Polling without a limit until the time limit is armed.
    dispatcher->StartWPSWatch();
    // Unarmed, the tag stays -1, and 200 ticks (700 s) change nothing while the timer keeps
    // polling.
    runFor(200 * 3500);
    EXPECT_EQ(dispatcher->WPSState(), WPSState::Waiting);
    EXPECT_TRUE(dispatcher->WPSTimerOn());
    dispatcher->ArmWPSTimeLimit();
    EXPECT_EQ(dispatcher->WPSTag(), 0);
    runFor(81 * 3500); // counts from 0: one tick more than after entering (tag 1)
    EXPECT_EQ(dispatcher->WPSState(), WPSState::Waiting);
    runFor(3500);
    EXPECT_EQ(dispatcher->WPSState(), WPSState::Failed);
}

TEST_F(DispatcherTest, CipherButtonsRoundTrip) {
    // With nothing held, decrypting gives "<NULL>".
    EXPECT_EQ(dispatcher->BtnDecryClick(QStringLiteral("abc")), QStringLiteral("<NULL>"));
    const QString hex = dispatcher->BtnEncryClick(QStringLiteral("abc"), QStringLiteral("xyz"));
    EXPECT_EQ(hex.size(), 9); // "%02X " three times
    // The encrypted output is not the plain hex of the text.
    EXPECT_NE(hex, QStringLiteral("78 79 7A "));
    // Decrypting gives the text back once, after which the held buffer is gone.
    EXPECT_EQ(dispatcher->BtnDecryClick(QStringLiteral("abc")), QStringLiteral("xyz"));
    EXPECT_EQ(dispatcher->BtnDecryClick(QStringLiteral("abc")), QStringLiteral("<NULL>")) << "buffer freed";
    // Encrypting an empty string gives "<NULL>" and leaves nothing held.
    EXPECT_EQ(dispatcher->BtnEncryClick(QStringLiteral("abc"), QString()), QStringLiteral("<NULL>"));
    EXPECT_EQ(dispatcher->BtnDecryClick(QStringLiteral("abc")), QStringLiteral("<NULL>")) << "nothing held";
}

} // namespace
