#pragma once
#include <functional>

// How `ucp` waits outside a progress run (a survey's collection time, one answer, the WPS
// watch): the real program spins its event loop, tests run virtual time.
class Waiter {
public:
    virtual ~Waiter() = default;
    // Returns when `done` holds or `limitMs` has passed, whichever comes first.
    virtual void WaitUntil(const std::function<bool()>& done, int limitMs) = 0;
    void WaitFor(int milliseconds) {
        WaitUntil([] { return false; }, milliseconds);
    }
};

// Handles events until the condition holds; a timer bounds the wait.
class EventLoopWaiter final : public Waiter {
public:
    void WaitUntil(const std::function<bool()>& done, int limitMs) override;
};
