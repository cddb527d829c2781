// Runs disturbed at every moment they wait: a datagram that answers nothing arrives, and a timer
// fires that asks for another run, as a page's timer or a second click would; a listener asks
// the same the moment the first run ends. The run must take
// the same steps and send the same requests in the same order and give its one result once; no
// other run may start, and every other caller is answered once.
#include "dispatch_fixture.h"
#include "settings/profile.h"
#include "sim/simpacket.h"

namespace {

struct Trace {
    QList<SessionStep> steps;
    QList<uint8_t> requests;
    std::optional<TaskResult> result;
    int results = 0;
    int runsRefused = 0;
    int otherAnswers = 0;
};

class ReentryTest : public DispatchFixture {
protected:
    struct Case {
        const char* name;
        std::function<void()> prepare;
        std::function<void(Trace&)> start;
    };

    // The run of `c`, disturbed after the `disturbAt`-th step of virtual time (none: undisturbed);
    // `waits` gets the number of steps the run took.
    Trace runCase(const Case& c, std::optional<int> disturbAt, int* waits = nullptr) {
        dispatcher.reset();
        adapter.reset();
        network.setTap({});
        startAdapter();
        startDispatcher();
        c.prepare();
        Trace trace;
        QObject::connect(&dispatcher->Progress(), &TConfigSession::StepChanged, dispatcher.get(),
                         [&trace](SessionStep step) { trace.steps << step; });
        network.setTap([this, &trace](const MemoryNetwork::Transmission& t) {
            if (t.from != QHostAddress(QStringLiteral("10.0.0.1")))
                return;
            client = {t.from, t.fromPort, t.datagram};
            trace.requests << sim::decode(t.datagram).packet.command;
        });
        if (disturbAt) {
            // A listener that asks as soon as the first run ends, before its result is delivered
            // (the login procedure goes on to its next password there).
            auto asked = std::make_shared<bool>(false);
            QObject::connect(&dispatcher->Progress(), &TConfigSession::Finished, dispatcher.get(),
                             [this, &trace, asked] {
                                 if (!std::exchange(*asked, true))
                                     askForOtherRuns(trace);
                             });
        }
        c.start(trace);
        int step = 0;
        while (!trace.result && clock.advanceToNext()) {
            if (disturbAt && step == *disturbAt && !trace.result)
                disturb(trace);
            ++step;
        }
        runFor(0); // what the disturbance posted
        network.setTap({});
        if (waits)
            *waits = step;
        return trace;
    }

    void disturb(Trace& trace) {
        // The client's own last datagram, sent back to it from another host on the LAN.
        auto* stranger = network.createEndpoint(dispatcher.get(), QHostAddress(QStringLiteral("10.0.0.9")));
        stranger->open({}, 5432);
        stranger->sendTo(client.datagram, client.address, client.port);
        // The timer falls due with the run's next event and fires right after it: where that
        // event ends a run, it lands before the run's result is delivered.
        const qint64 next = std::max<qint64>(0, clock.nextDeadline() - clock.nowMs());
        clock.singleShot(int(next), dispatcher.get(), [this, &trace] { askForOtherRuns(trace); });
    }

    void askForOtherRuns(Trace& trace) {
        if (!dispatcher->RunProgressTask(SessionStep::Login, dispatcher.get(), [](TaskResult) {}))
            ++trace.runsRefused;
        dispatcher->RunDiscovery(dispatcher.get(), [&trace](bool ran) {
            ++trace.otherAnswers;
            trace.runsRefused += ran ? 0 : 1;
        });
        // Already logged in it is answered at once; otherwise turned away.
        dispatcher->EnsureLoggedIn(std::nullopt, dispatcher.get(), [&trace](bool) { ++trace.otherAnswers; });
    }

    static void keepResult(Trace& trace, TaskResult result) {
        ++trace.results;
        trace.result = result;
    }

    struct {
        QHostAddress address;
        quint16 port = 0;
        QByteArray datagram;
    } client;
};

TEST_F(ReentryTest, EveryWaitOfARunTakesADisturbanceWithoutRunningTwiceOrOutOfOrder) {
    const Case cases[] = {
        {"configuration with restart and link status",
         [this] {
             ASSERT_TRUE(runs().EnsureLoggedIn());
             ResetProfile(run.WirelessProfile);
             run.WirelessProfile.SSID = QStringLiteral("HomeNet");
             run.WirelessProfile.Security = 6;
             run.WirelessProfile.PSKKey = QStringLiteral("correct horse");
             run.NewPassword = run.LoginPassword;
         },
         [this](Trace& trace) {
             dispatcher->RunConfiguration(false, dispatcher.get(),
                                          [&trace](TaskResult r) { keepResult(trace, r); });
         }},
        {"login trying a wrong password, then the factory one",
         [this] { run.LoginPassword = QStringLiteral("forgotten"); },
         [this](Trace& trace) {
             dispatcher->EnsureLoggedIn(std::nullopt, dispatcher.get(), [&trace](bool ok) {
                 keepResult(trace, ok ? TaskResult::Success : TaskResult::Failed);
             });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int waits = 0;
        const Trace undisturbed = runCase(c, std::nullopt, &waits);
        ASSERT_EQ(undisturbed.result, TaskResult::Success);
        ASSERT_GT(waits, 5);
        for (int at = 0; at + 1 < waits; ++at) { // the last step delivered the result
            SCOPED_TRACE(at);
            const Trace disturbed = runCase(c, at);
            EXPECT_EQ(disturbed.steps, undisturbed.steps);
            EXPECT_EQ(disturbed.requests, undisturbed.requests);
            EXPECT_EQ(disturbed.result, undisturbed.result);
            EXPECT_EQ(disturbed.results, 1);
            EXPECT_EQ(disturbed.runsRefused, 4) << "no other run starts";
            EXPECT_EQ(disturbed.otherAnswers, 4) << "each other caller is answered once";
            if (HasFailure())
                return;
        }
    }
}

} // namespace
