/*
 * Implements the in-memory medium. Each created endpoint registers in a shared Medium, and
 * Medium::transmit fans every send out to the endpoints that accept it. Endpoints hold the Medium
 * only weakly, so their sends return false once the MemoryNetwork is gone. The Medium holds its
 * endpoints through QPointer, so deleted ones drop out at the next transmission.
 */
#include "protocol/memorynetwork.h"

#include <QPointer>

#include <algorithm>

// Named, not anonymous: Medium, declared in the header, holds these endpoints.
namespace memorynetwork {
class MemoryEndpoint;
}
using memorynetwork::MemoryEndpoint;

struct MemoryNetwork::Medium {
    ProtocolClock* clock = nullptr;
    int delay = 1;
    QHostAddress defaultAddress{QStringLiteral("10.0.0.1")};
    FaultHook faultHook;
    Tap tap;
    QList<QPointer<MemoryEndpoint>> endpoints;

    void transmit(const Transmission& transmission);
};

namespace memorynetwork {

class MemoryEndpoint final : public DatagramEndpoint {
public:
    MemoryEndpoint(std::weak_ptr<MemoryNetwork::Medium> medium, const QHostAddress& address, QObject* parent)
        : DatagramEndpoint(parent), medium_(medium), address_(address) {}

    // Only the first address is taken; an empty list keeps the address given at creation. Opening
    // always succeeds.
    bool open(const QList<QHostAddress>& addresses, quint16 port) override {
        if (!addresses.isEmpty())
            address_ = addresses.first();
        port_ = port;
        open_ = true;
        return true;
    }
    void close() override { open_ = false; }
    bool isOpen() const override { return open_; }

    bool broadcast(const QByteArray& datagram, quint16 port) override {
        return send(datagram, QHostAddress(QHostAddress::Broadcast), port);
    }
    bool sendTo(const QByteArray& datagram, const QHostAddress& address, quint16 port) override {
        return send(datagram, address, port);
    }

    // Needs an open endpoint on the destination port and either a broadcast or an exact address
    // match. deliver checks again when a delayed copy arrives, so an endpoint closed in the
    // meantime drops it.
    bool accepts(const MemoryNetwork::Transmission& transmission) const {
        if (!open_ || port_ != transmission.toPort)
            return false;
        return transmission.to == QHostAddress(QHostAddress::Broadcast) || transmission.to == address_;
    }
    const QHostAddress& address() const { return address_; }

    void deliver(const MemoryNetwork::Transmission& transmission) {
        if (accepts(transmission))
            emit datagramReceived(transmission.datagram, transmission.from, transmission.fromPort);
    }

private:
    bool send(const QByteArray& datagram, const QHostAddress& address, quint16 port) {
        auto medium = medium_.lock();
        if (!open_ || !medium)
            return false;
        // The source is this endpoint's own address and port, so a receiver that answers with
        // sendTo reaches it.
        medium->transmit({address_, port_, address, port, datagram});
        return true;
    }

    std::weak_ptr<MemoryNetwork::Medium> medium_;
    QHostAddress address_;
    quint16 port_ = 0;
    bool open_ = false;
};

} // namespace memorynetwork

void MemoryNetwork::Medium::transmit(const Transmission& transmission) {
    // The tap sees every transmission, even one no endpoint takes or that the fault hook drops.
    if (tap)
        tap(transmission);
    endpoints.removeAll(nullptr);
    for (const QPointer<MemoryEndpoint>& receiver : std::as_const(endpoints)) {
        if (!receiver->accepts(transmission))
            continue;
        // One copy without a hook; a hook returning 0 or less skips this receiver, and 3 schedules
        // three separate deliveries.
        const int copies = faultHook ? faultHook(transmission, receiver->address()) : 1;
        for (int copy = 0; copy < copies; ++copy) {
            MemoryEndpoint* target = receiver.data();
            // Every copy is queued on the clock, so nothing arrives inside send, not even a
            // broadcast's copy back to its sender.
            clock->singleShot(delay, target, [target, transmission] { target->deliver(transmission); });
        }
    }
}

MemoryNetwork::MemoryNetwork(ProtocolClock& clock, int delayMs) : medium_(std::make_shared<Medium>()) {
    medium_->clock = &clock;
    // Negative delays become 0, and delivery is still scheduled rather than done in place.
    medium_->delay = std::max(0, delayMs);
}

MemoryNetwork::~MemoryNetwork() = default;

DatagramEndpoint* MemoryNetwork::createEndpoint(QObject* parent) {
    return createEndpoint(parent, medium_->defaultAddress);
}

DatagramEndpoint* MemoryNetwork::createEndpoint(QObject* parent, const QHostAddress& address) {
    auto* endpoint = new MemoryEndpoint(medium_, address, parent);
    medium_->endpoints.append(endpoint);
    return endpoint;
}

void MemoryNetwork::setDefaultAddress(const QHostAddress& address) {
    medium_->defaultAddress = address;
}
QHostAddress MemoryNetwork::defaultAddress() const {
    return medium_->defaultAddress;
}
void MemoryNetwork::setDelay(int milliseconds) {
    medium_->delay = std::max(0, milliseconds);
}
int MemoryNetwork::delay() const {
    return medium_->delay;
}
void MemoryNetwork::setFaultHook(FaultHook hook) {
    medium_->faultHook = std::move(hook);
}
void MemoryNetwork::setTap(Tap tap) {
    medium_->tap = std::move(tap);
}
