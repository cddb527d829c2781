#pragma once
// Helpers for running the dispatcher in virtual time: a modal wait that advances the manual
// clock, and a computer with one network card.
#include "manualclock.h"
#include "platform/networkinfo.h"
#include "protocol/dispatch/configsession.h"
#include "protocol/dispatch/modalrun.h"

// Runs virtual time until the progress run ends (bounded, so a stuck run fails the test).
class VirtualTimeRunner final : public ModalRunner {
public:
    explicit VirtualTimeRunner(ManualClock& clock) : clock_(clock) {}
    void Wait(TConfigSession& session) override {
        const qint64 limit = clock_.nowMs() + 30 * 60 * 1000;
        while (session.IsRunning() && clock_.nowMs() < limit && clock_.advanceToNext()) {
        }
    }

private:
    ManualClock& clock_;
};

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
