#pragma once
#include "protocol/datagram.h"

// Real UDP endpoints (QUdpSocket). An endpoint binds one socket per given address, or one on
// all addresses, always with ShareAddress | ReuseAddressHint so that a simulator or a second
// program on the same host can bind the same port. Broadcasts go to 255.255.255.255 through the
// first socket. Where address-bound sockets miss broadcasts (everywhere but Windows), a per-address
// endpoint also listens on all addresses for them. Datagrams are read up to kMaxDatagram bytes;
// longer ones are cut there.
class UdpNetwork final : public DatagramNetwork {
public:
    static constexpr int kMaxDatagram = 65664;
    DatagramEndpoint* createEndpoint(QObject* parent) override;
};
