// The step table as a run walks it: which requests go out on which tick, where an outcome leads,
// when retries run out, and where the WPS page's rules differ from the dialog's. The adapter is a
// script that answers each request half a second later.
#include "manualclock.h"
#include "protocol/dispatch/configsession.h"
#include "settings/runvalues.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QStringList>

#include <optional>
#include <ostream>

// Gives googletest a printable form of a result for failure messages: the word TaskResult and the
// enum's integer value.
static void PrintTo(TaskResult result, std::ostream* out) {
    *out << "TaskResult " << int(result);
}

namespace {

// Requests as letters: F first login, L login, C configuration, R restart, S link status,
// D discovery; each followed by the tick it went out on.
class ScriptedAdapter final : public ProgressOperations {
public:
    // The clock is held by reference and must outlive the adapter; each test declares the clock
    // first.
    explicit ScriptedAdapter(ManualClock& clock) : clock_(clock) {}

    // forgetPeer picks the letter, so a first login ('F') and a later login ('L') are scripted and
    // recorded apart.
    void StartLogin(bool forgetPeer) override { Request(forgetPeer ? 'F' : 'L'); }
    void StartReboot() override { Request('R'); }
    void StartWirelessSet() override { Request('C'); }
    void StartDiscover() override { Request('D'); }
    void StartLinkStatus() override { Request('S'); }
    // The session reads this value when it waits for WPS; the table sets Done or Failed to steer
    // that step.
    WPSState CurrentWPSState() const override { return wps; }

    // Must be set before the first request is answered, because the scheduled answer calls EndTask
    // through it; the WPS-wait test leaves it null and makes no request.
    TConfigSession* session = nullptr;
    // Results by request letter, in order; success once a list is used up.
    QMap<char, QList<TaskResult>> answers;
    // Waiting by default, so a session started at WaitForWPS stays waiting unless a case sets
    // another state.
    WPSState wps = WPSState::Waiting;
    // One entry per request, such as "L23": the letter, then the whole seconds of virtual time it
    // went out at.
    QStringList requests;

private:
    // Records the request, takes its scripted outcome and answers 500 ms later. Example: a restart
    // asked at 2000 ms is recorded as "R2", and EndTask fires at 2500 ms, before the next 1000 ms
    // tick.
    void Request(char letter) {
        requests << QStringLiteral("%1%2").arg(QLatin1Char(letter)).arg(clock_.nowMs() / 1000);
        QList<TaskResult>& left = answers[letter];
        // operator[] inserts an empty list for an unscripted letter, so that request succeeds; a
        // scripted list answers in order, then success.
        const TaskResult result = left.isEmpty() ? TaskResult::Success : left.takeFirst();
        // The outcome is chosen at request time and captured by value; the session is the context
        // object of the timer.
        clock_.singleShot(500, session, [this, result] { session->EndTask(result); });
    }

    ManualClock& clock_;
};

// times(10, silent) scripts ten unanswered requests of a letter; the eleventh gets the default
// success.
QList<TaskResult> times(int count, TaskResult result) {
    return QList<TaskResult>(count, result);
}

class StepTableTest : public ::testing::Test {
protected:
    // Shared by every case of a test: each case overwrites only the profile's security and the
    // link state, so other fields carry over.
    TRunValues run;
};

TEST_F(StepTableTest, RunsWalkTheTable) {
    const auto fail = TaskResult::Failed;
    const auto silent = TaskResult::NoAnswer;
    // Default rules are the dialog's; the WPS page's rules wait longer after the restart (L33
    // instead of L23) and ask a down WEP link only once.
    const SessionRules dialog;
    const SessionRules wpsPage = WPSPageRules();
    const struct {
        const char* name;
        SessionRules rules;
        SessionStep first;
        QMap<char, QList<TaskResult>> answers;
        WPSState wps;
        // With the dialog's rules 2 asks a down link five times, 21 s apart (S44 to S128); 6 asks
        // it once.
        int security; // of the profile
        bool linkUp;
        QString requests;
        std::optional<TaskResult> result;
        int loginRetriesAfter;
    } cases[] = {
        {"configuration through",
         dialog,
         SessionStep::Configure,
         {},
         {},
         6,
         true,
         "C1 R2 L23 S44",
         TaskResult::Success,
         0},
        {"refused configuration ends at once",
         dialog,
         SessionStep::Configure,
         {{'C', {fail}}},
         {},
         6,
         true,
         "C1",
         fail,
         0},
        // Its answer may have been lost: the adapter's return and its link decide.
        {"unanswered restart, back with its link",
         dialog,
         SessionStep::Configure,
         {{'R', {silent}}},
         {},
         6,
         true,
         "C1 R2 L23 S44",
         TaskResult::Success,
         0},
        {"unanswered restart, no link",
         dialog,
         SessionStep::Configure,
         {{'R', {silent}}},
         {},
         6,
         false,
         "C1 R2 L23 S44",
         silent,
         0},
        {"ten silent logins, then the status anyway",
         dialog,
         SessionStep::Configure,
         {{'L', times(10, silent)}},
         {},
         6,
         false,
         "C1 R2 L23 L24 L25 L26 L27 L28 L29 L30 L31 L32 S53",
         TaskResult::Success,
         0},
        {"the third login gets in",
         dialog,
         SessionStep::Configure,
         {{'L', times(2, silent)}},
         {},
         6,
         true,
         "C1 R2 L23 L24 L25 S46",
         TaskResult::Success,
         0},
        {"a WEP link that stays down is asked five times",
         dialog,
         SessionStep::Configure,
         {},
         {},
         2,
         false,
         "C1 R2 L23 S44 S65 S86 S107 S128",
         TaskResult::Success,
         0},
        {"a WPA link that stays down is asked once",
         dialog,
         SessionStep::Configure,
         {},
         {},
         6,
         false,
         "C1 R2 L23 S44",
         TaskResult::Success,
         0},
        {"WPS page: longer restart, the link asked once",
         wpsPage,
         SessionStep::Configure,
         {},
         {},
         2,
         false,
         "C1 R2 L33 S54",
         TaskResult::Success,
         0},
        {"WPS page: the login count stays after the run",
         wpsPage,
         SessionStep::Configure,
         {{'L', times(10, silent)}},
         {},
         6,
         false,
         "C1 R2 L33 L34 L35 L36 L37 L38 L39 L40 L41 L42 S63",
         TaskResult::Success,
         9},
        {"WPS done continues as the configuration",
         dialog,
         SessionStep::WaitForWPS,
         {},
         WPSState::Done,
         6,
         true,
         "C2 R3 L24 S45",
         TaskResult::Success,
         0},
        {"WPS failed ends without a request",
         dialog,
         SessionStep::WaitForWPS,
         {},
         WPSState::Failed,
         6,
         true,
         "",
         fail,
         0},
        {"a refused first login is not tried again",
         dialog,
         SessionStep::Login,
         {{'F', {TaskResult::Refused}}},
         {},
         6,
         true,
         "F1",
         TaskResult::Refused,
         0},
        {"a re-login tries again on every tick",
         dialog,
         SessionStep::Relogin,
         {{'L', times(3, silent)}},
         {},
         6,
         true,
         "L1 L2 L3 L4",
         TaskResult::Success,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ManualClock clock;
        ScriptedAdapter adapter(clock);
        run.WirelessProfile.Security = c.security;
        // The scripted status answer does not touch this field, so the link the session finds is
        // the one set here.
        run.LinkStatus.State = c.linkUp ? 1 : 0;
        // Rebuilt for each case, with a fresh clock and adapter, so no timers or counts carry from
        // the case before.
        TConfigSession session(clock, adapter, run, c.rules);
        adapter.session = &session;
        adapter.answers = c.answers;
        adapter.wps = c.wps;
        std::optional<TaskResult> result;
        QObject::connect(&session, &TConfigSession::Finished, [&result](TaskResult r) { result = r; });

        session.Start(c.first);
        // Start sends nothing by itself: the first request goes out on the first 1000 ms advance,
        // hence C1. The bound of 600 ticks is ten virtual minutes; the loop stops early once the
        // run has ended.
        for (int tick = 0; tick < 600 && session.IsRunning(); ++tick)
            clock.advance(1000);

        EXPECT_EQ(adapter.requests.join(QLatin1Char(' ')), c.requests);
        EXPECT_EQ(result, c.result);
        // Zero after every dialog run; the WPS page keeps its count, 9 after ten silent logins.
        EXPECT_EQ(session.LoginRetryCount(), c.loginRetriesAfter);
    }
}

TEST_F(StepTableTest, RetriesRunOut) {
    ManualClock clock;
    ScriptedAdapter adapter(clock);
    TConfigSession session(clock, adapter, run);
    adapter.session = &session;
    // More silent answers than the run can use, so only the session's own limit can end the
    // retries.
    adapter.answers['L'] = times(100, TaskResult::NoAnswer);
    std::optional<TaskResult> result;
    QObject::connect(&session, &TConfigSession::Finished, [&result](TaskResult r) { result = r; });
    session.Start(SessionStep::Relogin);
    // One jump of 100 virtual seconds; a re-login asks every second, so 61 requests fit well
    // inside it.
    clock.advance(100 * 1000);
    EXPECT_EQ(adapter.requests.size(), 61) << "the first login and sixty more";
    EXPECT_EQ(result, TaskResult::NoAnswer);
    EXPECT_EQ(session.LoginRetryCount(), 0) << "the dialog's counts start again with the next run";
}

// Nothing was asked while the run waits for WPS: any outcome that arrives ends it as it is.
TEST_F(StepTableTest, AnOutcomeWhileWaitingForWpsEndsTheRun) {
    // The adapter's session stays null here: with nothing asked, no answer is ever scheduled.
    ManualClock clock;
    ScriptedAdapter adapter(clock);
    TConfigSession session(clock, adapter, run);
    std::optional<TaskResult> result;
    QObject::connect(&session, &TConfigSession::Finished, [&result](TaskResult r) { result = r; });
    session.Start(SessionStep::WaitForWPS);
    clock.advance(3000);
    // An outcome delivered by hand three seconds into the wait, as a stray answer would arrive.
    session.EndTask(TaskResult::Success);
    EXPECT_EQ(result, TaskResult::Success);
    EXPECT_FALSE(session.IsRunning());
    EXPECT_TRUE(adapter.requests.isEmpty());
}

} // namespace
