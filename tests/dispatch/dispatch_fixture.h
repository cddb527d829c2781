/*
 * Wires a TFormUDP dispatcher to a simulated adapter over the in-memory network, all driven by a
 * manual clock, and records what the dispatcher asks or posts. SetUp turns Debug on. A test then
 * calls startAdapter when it needs answers and startDispatcher to create and start the dispatcher.
 * Password prompts and warnings are answered from queued lists. TearDown destroys the dispatcher,
 * then the adapter, before the clock and network they were built on.
 */
#pragma once
// The dispatcher, its configuration session and the engine against the simulated adapter, all on the
// in-memory medium in virtual time.
#include "manualclock.h"
#include "protocol/dispatch/configsession.h"
#include "protocol/dispatch/uformudp.h"
#include "protocol/memorynetwork.h"
#include "protocol/uucp.h"
#include "settings/appsettings.h"
#include "settings/records.h"
#include "settings/runvalues.h"
#include "settings/udebug.h"
#include "sim/simulatedadapter.h"
#include "steprecord.h"
#include "testdoubles.h"
#include "testsettings.h"
#include "virtualtime.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

#include <memory>

// Two networks are in range, one with a passphrase and one with a 13-byte WEP key; the delays are
// in virtual milliseconds.
inline sim::AdapterScenario homeScenario() {
    sim::AdapterScenario s;
    s.answerPort = 6000;
    s.wpsPin = 1234;
    sim::NetworkInRange wpa;
    wpa.ssid = QStringLiteral("HomeNet");
    wpa.signal = 82;
    wpa.security = 2;
    wpa.passphrase = QStringLiteral("correct horse");
    sim::NetworkInRange wep;
    wep.ssid = QStringLiteral("OldNet");
    wep.signal = 55;
    wep.security = 1;
    wep.wepKey = QByteArray::fromHex("0102030405060708090A0B0C0D");
    s.networks = {wpa, wep};
    s.rebootSilenceMs = 15000;
    s.joinDelayMs = 3000;
    return s;
}

class DispatchFixture : public ::testing::Test {
protected:
    TRunValues run; // first member: it outlives the engines and adapters

    // Debug is an application-wide setting, so TearDown puts it back for the next test.
    void SetUp() override { WritableAppSettings().Debug = true; }
    void TearDown() override {
        dispatcher.reset();
        adapter.reset();
        WritableAppSettings().Debug = false;
    }

    void startAdapter(sim::AdapterScenario scenario = homeScenario()) {
        sim::AdapterOptions options;
        options.bindAddresses = {QHostAddress(QStringLiteral("10.0.0.2"))};
        adapter = std::make_unique<sim::SimulatedAdapter>(std::move(scenario), network, clock, options);
        ASSERT_TRUE(adapter->start());
    }

    void startDispatcher() {
        DispatcherHooks hooks;
        // Each prompt records the password it was shown and answers with the next typed one, and
        // an empty queue answers as a cancel. With typedPasswords {"secret9"}, the first prompt
        // gets "secret9" and the second is cancelled.
        hooks.promptPassword = [this](const QString& current) -> std::optional<QString> {
            prompts << current;
            if (typedPasswords.isEmpty())
                return std::nullopt;
            return typedPasswords.takeFirst();
        };
        hooks.showWarning = [this](WarningKind kind) {
            warnings << kind;
            // With no queued answer, the warning is answered with Cancel.
            return retryAnswers.isEmpty() ? WarningAnswer::Cancel : retryAnswers.takeFirst();
        };
        hooks.consoleLine = [this](const QString& line) { console << line; };
        hooks.flushArp = NoArpFlush;
        dispatcher = std::make_unique<TFormUDP>(run, clock, network, info, *vault, hooks);
        // The step record and the outcome connections are in place before Start, so they see
        // everything the run produces.
        ended = std::make_unique<StepRecord>(dispatcher->Progress());
        recordMainOutcomes();
        dispatcher->Start();
    }

    // The main window's outcomes.
    void recordMainOutcomes() {
        TFormUDP* d = dispatcher.get();
        QObject::connect(d, &TFormUDP::TaskDone, d, [this](TaskId task, TaskResult result) {
            posted.push_back(TaskOutcome{task, result});
        });
        QObject::connect(d, &TFormUDP::LinkStatusReported, d, [this](const LinkStatusRecord& status) {
            // A link status lands in both lists: its state and signal go in posted, and the whole
            // record goes in reported.
            posted.push_back(LinkOutcome{status.State, status.Signal});
            reported.push_back(status);
        });
        QObject::connect(d, &TFormUDP::WPSEntered, d, [this] { posted.push_back(WPSEnteredOutcome{}); });
    }

    // Hands `outcome` to the dispatcher as if the engine had posted it.
    void fromEngine(const Posted& outcome) {
        // A WPSEnteredOutcome matches neither branch and is dropped.
        if (const auto* done = std::get_if<TaskOutcome>(&outcome))
            dispatcher->OnTaskDone(done->task, done->result);
        else if (const auto* link = std::get_if<LinkOutcome>(&outcome))
            dispatcher->OnLinkStatus({uint8_t(link->state), uint8_t(link->signal), {}});
    }

    // runFor(0) delivers queued posts without moving time.
    void runFor(qint64 milliseconds) { clock.advance(milliseconds); }
    AwaitRuns runs() { return {*dispatcher, clock}; }
    // Until the run going (and any login) has ended and its result was delivered.
    void settle() { SettleRuns(*dispatcher, clock); }

    QTemporaryDir iniFolder;
    // Members are initialised in declaration order, so iniFolder exists before settings takes a
    // path inside it.
    TestSettings settings{iniFolder.filePath(QStringLiteral("Setup.ini"))};
    MemoryVault*& vault = settings.vault;
    QStringList& log = settings.log;
    ManualClock clock;
    MemoryNetwork network{clock};
    OneCardNetworkInfo info;
    std::unique_ptr<sim::SimulatedAdapter> adapter;
    std::unique_ptr<TFormUDP> dispatcher;
    std::unique_ptr<StepRecord> ended; // how the dispatcher's run steps ended
    std::vector<Posted> posted;
    std::vector<LinkStatusRecord> reported;
    QStringList console;
    QStringList prompts;
    QStringList typedPasswords;
    QList<WarningKind> warnings;
    QList<WarningAnswer> retryAnswers;
};
