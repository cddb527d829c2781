#pragma once
#include "protocol/clock.h"
#include "protocol/datagram.h"

#include <QHostAddress>

#include <functional>
#include <memory>

// An in-memory broadcast medium for tests and simulations. Every endpoint has a fake IPv4
// address. A broadcast reaches every open endpoint bound to the destination port, the sender
// included (as a real broadcast does); sendTo() reaches the endpoints with that address and port.
// Delivery never happens inside the send: it is scheduled on the clock after delay().
class MemoryNetwork final : public DatagramNetwork {
public:
    // One datagram in flight. `to` is QHostAddress::Broadcast for a broadcast.
    struct Transmission {
        QHostAddress from;
        quint16 fromPort = 0;
        QHostAddress to;
        quint16 toPort = 0;
        QByteArray datagram;
    };
    // Decides how many copies of a transmission reach one receiver at `receiver`: 0 loses it,
    // 1 delivers it, 2 or more duplicate it. Lets a test fault one direction only.
    using FaultHook = std::function<int(const Transmission&, const QHostAddress& receiver)>;
    using Tap = std::function<void(const Transmission&)>;

    explicit MemoryNetwork(ProtocolClock& clock, int delayMs = 1);
    ~MemoryNetwork() override;

    // An endpoint at defaultAddress().
    DatagramEndpoint* createEndpoint(QObject* parent) override;
    // An endpoint at `address` (when it is opened on all addresses; open() with a list of
    // addresses makes the first of them its address).
    DatagramEndpoint* createEndpoint(QObject* parent, const QHostAddress& address);

    void setDefaultAddress(const QHostAddress& address);
    QHostAddress defaultAddress() const;
    void setDelay(int milliseconds);
    int delay() const;
    void setFaultHook(FaultHook hook);
    // Sees every datagram sent, before any fault hook.
    void setTap(Tap tap);

    struct Medium;

private:
    std::shared_ptr<Medium> medium_;
};
