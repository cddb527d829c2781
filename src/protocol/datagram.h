#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QHostAddress>
#include <QList>
#include <QObject>

#include <functional>

// One UDP endpoint as the protocol uses it: bound to a port (on some addresses or on all),
// broadcasting to 255.255.255.255, and reporting every datagram it receives.
class DatagramEndpoint : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Binds `port` once per address in `addresses`, or once on all addresses when empty.
    // Address sharing is on, so another program on the host can bind the same port.
    virtual bool open(const QList<QHostAddress>& addresses, quint16 port) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // Sends one datagram to the limited broadcast address at `port`; false when it could not.
    virtual bool broadcast(const QByteArray& datagram, quint16 port) = 0;
    // Sends one datagram to one address (answers of the simulated adapter).
    virtual bool sendTo(const QByteArray& datagram, const QHostAddress& address, quint16 port) = 0;
    // Datagrams that `admit` turns down are dropped where they are read, before any copy or
    // signal, so that junk from the LAN costs one read each. An endpoint that reads no socket
    // may deliver them all: the receiver checks again.
    void setAdmission(std::function<bool(QByteArrayView)> admit) { admit_ = std::move(admit); }

signals:
    // Emitted on the endpoint's thread after the datagram arrived, never from inside a send.
    void datagramReceived(const QByteArray& datagram, const QHostAddress& sender, quint16 senderPort);

protected:
    bool admits(QByteArrayView datagram) const { return !admit_ || admit_(datagram); }

private:
    std::function<bool(QByteArrayView)> admit_;
};

// Makes endpoints: real sockets in production, an in-memory medium in tests.
class DatagramNetwork {
public:
    virtual ~DatagramNetwork() = default;
    virtual DatagramEndpoint* createEndpoint(QObject* parent) = 0;
};
