#pragma once
#include "protocol/clock.h"

#include <memory>

// Virtual time for tests and simulations. Nothing fires on its own: advance() moves the time
// line forward and fires every timer and single shot that falls due on the way, in time order
// (ties in the order they were scheduled), each at its own virtual moment. A timer restarted or
// stopped inside a handler is rescheduled or dropped as a real timer would be. Zero-delay
// single shots scheduled while advancing run in the same advance().
class ManualClock final : public ProtocolClock {
public:
    explicit ManualClock(qint64 startMs = 0);
    ~ManualClock() override;
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    qint64 nowMs() const override;
    ProtocolTimer* createTimer(QObject* parent) override;
    void singleShot(int milliseconds, QObject* context, std::function<void()> action) override;

    // Moves time forward by `milliseconds` (0 runs only what is due now).
    void advance(qint64 milliseconds);
    // Advances to the next due event and fires everything due then; false when nothing is scheduled.
    bool advanceToNext();
    // Time of the earliest scheduled event, or -1 when nothing is scheduled.
    qint64 nextDeadline() const;
    // Number of scheduled events (active timers and single shots not yet run).
    int pendingCount() const;

    struct Core;

private:
    std::shared_ptr<Core> core_;
};
