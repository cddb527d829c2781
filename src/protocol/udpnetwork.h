#pragma once
#include "protocol/datagram.h"

#include <QHostAddress>

#include <algorithm>

// Real UDP endpoints (QUdpSocket). An endpoint binds one socket per given address, or one on
// all addresses, always with ShareAddress | ReuseAddressHint so that a simulator or a second
// program on the same host can bind the same port. Broadcasts go to 255.255.255.255 through the
// first socket. Where address-bound sockets miss broadcasts (everywhere but Windows), a per-address
// endpoint also listens on all addresses for them. Datagrams are read up to kMaxDatagram bytes;
// longer ones are cut there. Each socket's receive buffer is made room for a whole survey burst
// (and junk from the LAN before it); never smaller than the system gave the socket. Each wake-up
// reads up to kReadBatch datagrams into one buffer; those the endpoint's admission turns down
// are neither copied nor reported.
class UdpNetwork final : public DatagramNetwork {
public:
    static constexpr int kMaxDatagram = 65664;
    // Enough to empty a full receive buffer of small datagrams in a few wake-ups; the rest wait
    // for the next one, so a flood cannot hold the event loop.
    static constexpr int kReadBatch = 128;
    static constexpr int kReceiveBuffer = 1 << 20; // the kernel caps it at its maximum
    // The receive buffer size to ask for, given the socket's current one.
    static int ReceiveBufferRequest(int current) { return std::max(current, kReceiveBuffer); }

    // Broadcasts go to `broadcastAddress`: the limited broadcast, or 127.0.0.1 for tests and
    // benchmarks that must stay on this host.
    explicit UdpNetwork(const QHostAddress& broadcastAddress = QHostAddress(QHostAddress::Broadcast))
        : broadcastAddress_(broadcastAddress) {}
    DatagramEndpoint* createEndpoint(QObject* parent) override;

private:
    QHostAddress broadcastAddress_;
};
