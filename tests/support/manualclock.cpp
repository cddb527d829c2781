/*
 * A virtual clock for tests: a shared Core holds a schedule ordered by due time and then by
 * scheduling order. advance() repeatedly takes the earliest entry due by the target, drops it if
 * it is dead, and otherwise sets the time to its due moment before running it. ManualTimer objects
 * reach the Core through a weak pointer and tag each scheduled event with a fresh generation
 * number. Stopping or restarting a timer changes that number, so its old events turn dead. Events
 * scheduled by a running action are picked up by the same advance() when they fall due before its
 * target.
 */
#include "manualclock.h"

#include <QPointer>

#include <algorithm>
#include <map>
#include <tuple>

namespace {

// Declared early because Core::isLive is defined after ManualTimer, where it casts an event's
// context to it.
class ManualTimer;

} // namespace

// The schedule: events keyed by (due time, scheduling order).
struct ManualClock::Core {
    struct Event {
        QPointer<QObject> context; // timer or single-shot context; the event is dropped when it dies
        // Tells a caller's null context (the event always runs) apart from a context that has
        // since been destroyed (the QPointer reads null).
        bool hasContext = false;
        // Zero marks a non-timer event; scheduleNext pre-increments the generation, so a timer
        // event never carries zero.
        quint64 timerGeneration = 0; // timer events only: stale once the timer restarts or stops
        std::function<void()> action;
    };

    qint64 now = 0;
    // Tie-breaker that grows with every schedule() call, so events with equal due times run in the
    // order they were scheduled.
    quint64 order = 0;
    std::map<std::pair<qint64, quint64>, Event> events;

    void schedule(qint64 due, Event event) { events.emplace(std::make_pair(due, order++), std::move(event)); }

    bool isLive(const Event& event) const;

    // Fires the earliest live event due at or before `limit`; false when there is none.
    bool fireNext(qint64 limit) {
        // Dead entries are erased without moving time. Only one live event runs per call, so
        // advance() calls again and sees anything that action scheduled.
        while (!events.empty()) {
            auto first = events.begin();
            if (first->first.first > limit)
                return false;
            const qint64 due = first->first.first;
            // The event is moved out and erased before it runs, so the action may schedule new
            // entries without touching the one being fired.
            Event event = std::move(first->second);
            events.erase(first);
            if (!isLive(event))
                continue;
            // Time moves to the event's own due moment and never backwards; due was at least now
            // when it was scheduled.
            now = std::max(now, due);
            event.action();
            return true;
        }
        return false;
    }
};

namespace {

class ManualTimer final : public ProtocolTimer {
public:
    ManualTimer(std::weak_ptr<ManualClock::Core> core, QObject* parent)
        : ProtocolTimer(parent), core_(core) {}
    // Bumping the generation makes any still-scheduled event of this timer fail the isLive check.
    ~ManualTimer() override { ++generation_; }

    void setInterval(int milliseconds) override {
        // Negative intervals are clamped to zero.
        interval_ = std::max(0, milliseconds);
        if (active_)
            start(); // as QTimer: a running timer restarts with the new interval
    }
    int interval() const override { return interval_; }
    void setSingleShot(bool singleShot) override { singleShot_ = singleShot; }
    // Starting an active timer schedules a new event from now; the pre-increment in scheduleNext
    // makes the earlier event stale.
    void start() override {
        active_ = true;
        scheduleNext();
    }
    void stop() override {
        active_ = false;
        // The pending event is now stale, so it is neither fired nor counted by pendingCount().
        ++generation_;
    }
    bool isActive() const override { return active_; }

    quint64 generation() const { return generation_; }

private:
    void scheduleNext() {
        auto core = core_.lock();
        // Once the clock's Core is gone, starting leaves the timer inactive.
        if (!core) {
            active_ = false;
            return;
        }
        const quint64 generation = ++generation_;
        // A repeating zero interval would never let virtual time move on.
        const int step = singleShot_ ? interval_ : std::max(1, interval_);
        ManualClock::Core::Event event;
        event.context = this;
        event.hasContext = true;
        event.timerGeneration = generation;
        // The action runs only after isLive has seen a live context with a matching generation.
        event.action = [this, generation] { fire(generation); };
        core->schedule(core->now + step, std::move(event));
    }

    void fire(quint64 generation) {
        // Covers an event fired after a restart or stop that isLive did not catch.
        if (generation != generation_ || !active_)
            return;
        if (singleShot_)
            active_ = false;
        else
            scheduleNext();
        emit timeout();
    }

    // The timer does not keep the clock's schedule alive.
    std::weak_ptr<ManualClock::Core> core_;
    int interval_ = 0;
    bool singleShot_ = false;
    bool active_ = false;
    quint64 generation_ = 0;
};

} // namespace

// An event is dead when its context has died. A timer event is also dead when its timer has moved
// to another generation or is inactive.
bool ManualClock::Core::isLive(const Event& event) const {
    if (event.hasContext && !event.context)
        return false;
    if (event.timerGeneration != 0) {
        // Only ManualTimer sets a non-zero timerGeneration, so the context is a ManualTimer here.
        auto* timer = static_cast<const ManualTimer*>(event.context.data());
        return timer->generation() == event.timerGeneration && timer->isActive();
    }
    return true;
}

ManualClock::ManualClock(qint64 startMs) : core_(std::make_shared<Core>()) {
    core_->now = startMs;
}

ManualClock::~ManualClock() = default;

qint64 ManualClock::nowMs() const {
    return core_->now;
}

ProtocolTimer* ManualClock::createTimer(QObject* parent) {
    return new ManualTimer(core_, parent);
}

// A null context means the action always runs. A negative delay counts as zero, so the action is
// due now and runs in the next advance(), including advance(0).
void ManualClock::singleShot(int milliseconds, QObject* context, std::function<void()> action) {
    Core::Event event;
    event.context = context;
    event.hasContext = context != nullptr;
    event.action = std::move(action);
    core_->schedule(core_->now + std::max(0, milliseconds), std::move(event));
}

// Example: with now at 100, advance(50) gives a target of 150. Every event due by 150 fires at its
// own time, then now becomes 150.
void ManualClock::advance(qint64 milliseconds) {
    const qint64 target = core_->now + std::max<qint64>(0, milliseconds);
    // Keep the core alive even if an action destroys this clock's owner's objects.
    const auto core = core_;
    while (core->fireNext(target)) {
    }
    // Time reaches the target even when the last event fired earlier or nothing fired.
    core->now = std::max(core->now, target);
}

bool ManualClock::advanceToNext() {
    const qint64 next = nextDeadline();
    if (next < 0)
        return false;
    // advance() fires everything due at that moment, including events the fired actions schedule
    // for the same moment.
    advance(next - core_->now);
    return true;
}

qint64 ManualClock::nextDeadline() const {
    // Map order makes the first live entry the earliest. Dead entries ahead of it are skipped, not
    // erased.
    for (const auto& [key, event] : core_->events)
        if (core_->isLive(event))
            return std::max(key.first, core_->now);
    return -1;
}

// Stale entries of restarted or stopped timers are left out, so a running repeating timer counts
// once.
int ManualClock::pendingCount() const {
    return int(std::count_if(core_->events.begin(), core_->events.end(),
                             [this](const auto& entry) { return core_->isLive(entry.second); }));
}
