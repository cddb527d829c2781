#pragma once
#include <functional>

class ProtocolClock;
class TConfigSession;

// How a progress run waits for its end. The wizard's dialog shows itself and runs a modal
// loop; `ucp` runs a plain event loop; tests drive virtual time. Posted outcomes keep flowing
// while it waits, so the session's EndTask arrives from inside the wait.
class ModalRunner {
public:
    virtual ~ModalRunner() = default;
    // Returns once the session is no longer running.
    virtual void Wait(TConfigSession& session) = 0;
};

// A nested QEventLoop that ends with the session.
class EventLoopRunner final : public ModalRunner {
public:
    void Wait(TConfigSession& session) override;
};
