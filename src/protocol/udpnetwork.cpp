#include "protocol/udpnetwork.h"

#include <QNetworkDatagram>
#include <QUdpSocket>
#include <QVariant>

#include <vector>

namespace {

class UdpEndpoint final : public DatagramEndpoint {
public:
    UdpEndpoint(const QHostAddress& broadcastAddress, QObject* parent)
        : DatagramEndpoint(parent), broadcastAddress_(broadcastAddress) {}
    ~UdpEndpoint() override { close(); }

    bool open(const QList<QHostAddress>& addresses, quint16 port) override {
        close();
        if (addresses.isEmpty())
            return bindSocket(QHostAddress::AnyIPv4, port);
        for (const QHostAddress& address : addresses)
            bindSocket(address, port);
#ifndef Q_OS_WIN
        // Here a socket bound to one address never sees broadcasts, so answers broadcast by the
        // adapter would be lost: a socket on all addresses takes those (unicast still goes to the
        // socket bound to its address, so nothing arrives twice). It never sends.
        if (!sockets_.empty())
            broadcastListener_ = bindSocket(QHostAddress::AnyIPv4, port, false);
#endif
        return !sockets_.empty();
    }

    // The sockets go later: close may run inside a socket's own readyRead.
    void close() override {
        for (QUdpSocket* socket : sockets_)
            release(socket);
        sockets_.clear();
        release(broadcastListener_);
        broadcastListener_ = nullptr;
    }

    bool isOpen() const override {
        return !sockets_.empty();
    }

    bool broadcast(const QByteArray& datagram, quint16 port) override {
        return sendTo(datagram, broadcastAddress_, port);
    }

    bool sendTo(const QByteArray& datagram, const QHostAddress& address, quint16 port) override {
        if (sockets_.empty())
            return false;
        return sockets_.front()->writeDatagram(datagram, address, port) == datagram.size();
    }

private:
    void release(QUdpSocket* socket) {
        if (!socket)
            return;
        socket->disconnect(this);
        socket->close(); // no more datagrams: a read loop still running on it ends
        socket->deleteLater();
    }

    // Binds one socket; a sending socket joins sockets_, a listener is only returned.
    QUdpSocket* bindSocket(const QHostAddress& address, quint16 port, bool sends = true) {
        auto* socket = new QUdpSocket(this);
        if (!socket->bind(address, port, QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint)) {
            delete socket;
            return nullptr;
        }
        const int current = socket->socketOption(QAbstractSocket::ReceiveBufferSizeSocketOption).toInt();
        socket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption,
                                UdpNetwork::ReceiveBufferRequest(current));
        connect(socket, &QUdpSocket::readyRead, this, [this, socket] { readPending(socket); });
        if (sends)
            sockets_.push_back(socket);
        return socket;
    }

    void readPending(QUdpSocket* socket) {
        if (buffer_.size() != UdpNetwork::kMaxDatagram)
            buffer_.resize(UdpNetwork::kMaxDatagram);
        // A handler may have closed the endpoint meanwhile.
        for (int read = 0; read < UdpNetwork::kReadBatch && socket->state() == QAbstractSocket::BoundState &&
                           socket->hasPendingDatagrams();
             ++read) {
            QHostAddress sender;
            quint16 senderPort = 0;
            const qint64 size = socket->readDatagram(buffer_.data(), buffer_.size(), &sender, &senderPort);
            // A failed read counts as an empty datagram, which the receive checks then drop.
            const QByteArrayView datagram(buffer_.constData(), size < 0 ? 0 : size);
            if (!admits(datagram))
                continue;
            if (sender.protocol() == QAbstractSocket::IPv6Protocol) {
                bool mapped = false;
                const quint32 ipv4 = sender.toIPv4Address(&mapped);
                if (mapped)
                    sender = QHostAddress(ipv4);
            }
            emit datagramReceived(datagram.toByteArray(), sender, senderPort);
        }
    }

    QHostAddress broadcastAddress_;
    QByteArray buffer_; // one for every read: junk is never copied out of it
    std::vector<QUdpSocket*> sockets_;
    QUdpSocket* broadcastListener_ = nullptr;
};

} // namespace

DatagramEndpoint* UdpNetwork::createEndpoint(QObject* parent) {
    return new UdpEndpoint(broadcastAddress_, parent);
}
