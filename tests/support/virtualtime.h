#pragma once
// Helpers for running the dispatcher in virtual time: runs awaited as the manual clock advances,
// and a computer with one network card.
#include "manualclock.h"
#include "platform/networkinfo.h"
#include "protocol/dispatch/configsession.h"
#include "protocol/dispatch/uformudp.h"

// The dispatcher's runs with their results awaited in virtual time, for tests that look at a
// run's result rather than at the way there. Each wait is bounded, so a stuck run fails the test.
class AwaitRuns {
public:
    AwaitRuns(TFormUDP& dispatcher, ManualClock& clock) : dispatcher_(dispatcher), clock_(clock) {}

    // Nothing when the dispatcher refused the run (another one was going).
    std::optional<TaskResult> RunProgressTask(SessionStep first) {
        std::optional<TaskResult> result;
        if (!dispatcher_.RunProgressTask(first, &dispatcher_, [&result](TaskResult r) { result = r; }))
            return std::nullopt;
        return Until(result);
    }
    std::optional<TaskResult> RunConfiguration(bool wep64Fallback) {
        std::optional<TaskResult> result;
        dispatcher_.RunConfiguration(wep64Fallback, &dispatcher_, [&result](TaskResult r) { result = r; });
        return Until(result);
    }
    bool EnsureLoggedIn(std::optional<MacAddress> mac = std::nullopt) {
        return Ok([&](TFormUDP::Done done) { dispatcher_.EnsureLoggedIn(mac, &dispatcher_, done); });
    }
    bool RunWirelessSet() {
        return Ok([&](TFormUDP::Done done) { dispatcher_.RunWirelessSet(&dispatcher_, done); });
    }
    bool RunDiscovery() {
        return Ok([&](TFormUDP::Done done) { dispatcher_.RunDiscovery(&dispatcher_, done); });
    }
    bool RunWPSWait() {
        return Ok([&](TFormUDP::Done done) { dispatcher_.RunWPSWait(&dispatcher_, done); });
    }
    bool RunRelogin() { return RunProgressTask(SessionStep::Relogin) == TaskResult::Success; }

private:
    template <typename Start> bool Ok(Start start) {
        std::optional<bool> ok;
        start([&ok](bool r) { ok = r; });
        return Until(ok).value_or(false);
    }
    template <typename T> std::optional<T> Until(std::optional<T>& result) {
        const qint64 limit = clock_.nowMs() + 30 * 60 * 1000;
        while (!result && clock_.nowMs() < limit && clock_.advanceToNext()) {
        }
        return result;
    }

    TFormUDP& dispatcher_;
    ManualClock& clock_;
};

// Runs virtual time while the dispatcher has a run or a login going, or a result on its way
// (bounded): what a click that starts a run leaves behind.
inline void SettleRuns(const TFormUDP& dispatcher, ManualClock& clock) {
    const qint64 limit = clock.nowMs() + 30 * 60 * 1000;
    while (dispatcher.Busy() && clock.nowMs() < limit && clock.advanceToNext()) {
    }
}

// One card, eth0, at 10.0.0.1/24.
class OneCardNetworkInfo final : public platform::NetworkInfoSource {
public:
    int interfaceCount() const override { return 1; }
    QList<platform::AdapterInfo> adapters() const override {
        platform::AdapterInfo card;
        card.name = QStringLiteral("eth0");
        card.hardwareAddress = {0x02, 0xC1, 0x1E, 0x47, 0x00, 0x01};
        card.addresses = {{QStringLiteral("10.0.0.1"), QStringLiteral("255.255.255.0")}};
        return {card};
    }
};

// The ARP flush of tests: the host's neighbour cache stays as it is.
inline void NoArpFlush() {}
