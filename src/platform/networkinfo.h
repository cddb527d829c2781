#pragma once
#include <array>
#include <cstdint>
#include <QList>
#include <QString>
#include <QStringList>

namespace platform {

// One IPv4 address of an adapter with its subnet mask, dotted decimal.
struct Ipv4Entry {
    QString address;
    QString mask;
};

// One network adapter as the OS reports it (loopback excluded).
struct AdapterInfo {
    QString name;
    std::array<uint8_t, 6> hardwareAddress{};
    QList<Ipv4Entry> addresses;
    QStringList gateways;
};

// What the protocol needs to know about the computer's network adapters. The production source
// reads the OS; tests supply fixed tables.
class NetworkInfoSource {
public:
    virtual ~NetworkInfoSource() = default;
    // Number of interfaces, loopback not counted.
    virtual int interfaceCount() const = 0;
    // Adapters in the OS's order, loopback excluded. Empty when the OS gives nothing.
    virtual QList<AdapterInfo> adapters() const = 0;
};

// Reads interfaces from the OS (QNetworkInterface) and gateways from the kernel's route table.
class SystemNetworkInfo final : public NetworkInfoSource {
public:
    int interfaceCount() const override;
    QList<AdapterInfo> adapters() const override;
};

// A computer with one card of fixed name, hardware address and IPv4 address (demo and review runs).
class OneCardInfo final : public NetworkInfoSource {
public:
    explicit OneCardInfo(AdapterInfo card) : card_(std::move(card)) {}
    int interfaceCount() const override { return 1; }
    QList<AdapterInfo> adapters() const override { return {card_}; }

private:
    AdapterInfo card_;
};

// Default IPv4 gateways per interface name, from a /proc/net/route style table.
QList<QPair<QString, QString>> parseRouteTable(const QByteArray& table);

// Starts the OS's neighbour-cache flush without a shell and without waiting for it. A command
// that cannot start is ignored.
void flushArpCache();

} // namespace platform
