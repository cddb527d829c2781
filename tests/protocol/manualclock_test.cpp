/*
 * Tests a virtual-time clock that fires timers and single-shot callbacks only while the test
 * advances it. The fixture builds repeating or single-shot timers and delayed calls whose handlers
 * append a name and the clock's current time to one shared list. Each test then compares that list
 * with the exact expected firing order. The cases cover deadline order, restarting from a handler,
 * stopping, dead contexts, zero-delay chains, nested advances and a timer that outlives its clock.
 */
#include "manualclock.h"

#include <gtest/gtest.h>
#include <QObject>

#include <memory>
#include <vector>

namespace {

// Defaulted equality compares both name and moment, so whole firing sequences can be checked with
// one EXPECT_EQ.
struct Fired {
    QString what;
    qint64 at;
    bool operator==(const Fired&) const = default;
};

// Lets gtest print each record as "name@ms" when a vector comparison fails.
void PrintTo(const Fired& fired, std::ostream* out) {
    *out << fired.what.toStdString() << "@" << fired.at;
}

class ManualClockTest : public ::testing::Test {
protected:
    ManualClock clock;
    QObject owner;
    std::vector<Fired> fired;

    // Each timeout of the returned timer records its name and the clock time at which it fired;
    // the timer is parented to the fixture's owner.
    ProtocolTimer* timer(const QString& name, int interval, bool singleShot = false) {
        ProtocolTimer* t = clock.createTimer(&owner);
        t->setInterval(interval);
        t->setSingleShot(singleShot);
        QObject::connect(t, &ProtocolTimer::timeout, &owner, [this, name] {
            fired.push_back({name, clock.nowMs()});
        });
        return t;
    }
    // A caller-supplied context can be destroyed before the advance to test cancellation;
    // otherwise the owner keeps the call alive.
    void shot(const QString& name, int delay, QObject* context = nullptr) {
        clock.singleShot(delay, context ? context : &owner, [this, name] {
            fired.push_back({name, clock.nowMs()});
        });
    }
};

TEST_F(ManualClockTest, FiresTimersAndSingleShotsInTimeOrderAtTheirOwnMoment) {
    timer("repeat", 300)->start();
    timer("once", 500, true)->start();
    shot("shot", 450);
    shot("now", 0);
    EXPECT_TRUE(fired.empty()) << "nothing fires inside the call that schedules";

    clock.advance(1000);

    // Repeat fires at 300, 600 and 900; "now" has zero delay but still fires at 0 inside the
    // advance; once and shot fire at 500 and 450.
    const std::vector<Fired> expected{{"now", 0},    {"repeat", 300}, {"shot", 450},
                                      {"once", 500}, {"repeat", 600}, {"repeat", 900}};
    EXPECT_EQ(fired, expected);
    EXPECT_EQ(clock.nowMs(), 1000);
}

TEST_F(ManualClockTest, TimerRestartedInsideAHandlerIsRescheduledFromThatMoment) {
    ProtocolTimer* t = timer("t", 100);
    int restarts = 0;
    // On the first timeout this restarts the timer with 250 ms from time 100, so later firings
    // land at 350 and 600 rather than 200.
    QObject::connect(t, &ProtocolTimer::timeout, &owner, [&] {
        if (restarts++ == 0) {
            t->setInterval(250);
            t->start();
        }
    });
    t->start();
    clock.advance(700);
    const std::vector<Fired> expected{{"t", 100}, {"t", 350}, {"t", 600}};
    EXPECT_EQ(fired, expected);
}

TEST_F(ManualClockTest, StoppedTimerAndDeadContextNeverFire) {
    ProtocolTimer* stopped = timer("stopped", 100);
    stopped->start();
    auto context = std::make_unique<QObject>();
    shot("orphan", 50, context.get());
    ProtocolTimer* selfStopping = timer("self", 100, false);
    // Stops its own timer from inside the first timeout at 100, so no repeat at 200 follows.
    QObject::connect(selfStopping, &ProtocolTimer::timeout, &owner, [selfStopping] { selfStopping->stop(); });
    selfStopping->start();

    stopped->stop();
    context.reset();
    clock.advance(1000);

    const std::vector<Fired> expected{{"self", 100}};
    EXPECT_EQ(fired, expected);
    EXPECT_FALSE(selfStopping->isActive());
    // With every timer stopped and the orphaned call dropped, nothing is queued and -1 marks the
    // absence of a deadline.
    EXPECT_EQ(clock.pendingCount(), 0);
    EXPECT_EQ(clock.nextDeadline(), -1);
}

TEST_F(ManualClockTest, ZeroDelayChainRunsWithinTheSameAdvanceWithoutMovingTime) {
    // At 10 the handler schedules a zero-delay call, which fires during the same advance with time
    // still at 10.
    clock.singleShot(10, &owner, [this] { shot("chained", 0); });
    clock.advance(10);
    const std::vector<Fired> expected{{"chained", 10}};
    EXPECT_EQ(fired, expected);
}

// A modal run inside a handler waits in virtual time by advancing the clock itself.
TEST_F(ManualClockTest, NestedAdvanceBeyondTheOuterTargetNeverTurnsTimeBack) {
    // The handler at 100 advances 5000 to 5100; the outer target of 1000 lies behind, so time
    // stays at 5100 and the later shot lands at 5110.
    clock.singleShot(100, &owner, [this] { clock.advance(5000); });
    clock.advance(1000);
    EXPECT_EQ(clock.nowMs(), 5100);
    shot("later", 10);
    clock.advance(10);
    const std::vector<Fired> expected{{"later", 5110}};
    EXPECT_EQ(fired, expected);
}

TEST_F(ManualClockTest, AdvanceToNextStopsAtTheEarliestDeadline) {
    shot("a", 40);
    shot("b", 90);
    EXPECT_EQ(clock.nextDeadline(), 40);
    ASSERT_TRUE(clock.advanceToNext());
    EXPECT_EQ(clock.nowMs(), 40);
    EXPECT_EQ(fired.size(), 1u);
    ASSERT_TRUE(clock.advanceToNext());
    // Returns false once nothing is pending, and time stays at the last deadline of 90.
    EXPECT_FALSE(clock.advanceToNext());
    EXPECT_EQ(clock.nowMs(), 90);
}

TEST_F(ManualClockTest, TimerOutlivingItsClockStaysInert) {
    auto clock2 = std::make_unique<ManualClock>();
    ProtocolTimer* t = clock2->createTimer(&owner);
    t->setInterval(10);
    // The clock is gone before start; the timer, still owned by owner, stays inactive.
    clock2.reset();
    t->start();
    EXPECT_FALSE(t->isActive());
}

} // namespace
