/*
 * Collects the computer's non-loopback adapters from QNetworkInterface and joins each with the
 * default gateways parsed from the kernel's route table, matched by interface name;
 * parseRouteTable works on any text of that form, not only the live file.
 */
#include "platform/networkinfo.h"

#include <QFile>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QProcess>
#include <QtEndian>

namespace platform {

QList<QPair<QString, QString>> parseRouteTable(const QByteArray& table) {
    // Columns: Iface Destination Gateway Flags ...; an address is its network-order bytes
    // printed as one host-order hexadecimal word.
    QList<QPair<QString, QString>> gateways;
    const QList<QByteArray> lines = table.split('\n');
    // Starts at 1 to skip the column-header line; blank or short lines fall to the field-count
    // check.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> fields = lines[i].simplified().split(' ');
        if (fields.size() < 4)
            continue;
        bool destinationOk = false, gatewayOk = false;
        const uint32_t destination = fields[1].toUInt(&destinationOk, 16);
        const uint32_t gateway = fields[2].toUInt(&gatewayOk, 16);
        // Only default routes (destination 0) with a real gateway are kept; unparseable lines are
        // skipped.
        if (!destinationOk || !gatewayOk || destination != 0 || gateway == 0)
            continue;
        // On a little-endian machine "0101A8C0" reads as 0x0101A8C0, stored as bytes C0 A8 01 01;
        // reading those bytes big-endian gives 0xC0A80101, that is 192.168.1.1.
        const quint32 address = qFromBigEndian<quint32>(reinterpret_cast<const uchar*>(&gateway));
        gateways.append({QString::fromLatin1(fields[0]), QHostAddress(address).toString()});
    }
    return gateways;
}

int SystemNetworkInfo::interfaceCount() const {
    int count = 0;
    for (const auto& iface : QNetworkInterface::allInterfaces())
        if (!(iface.flags() & QNetworkInterface::IsLoopBack))
            ++count;
    return count;
}

QList<AdapterInfo> SystemNetworkInfo::adapters() const {
    QFile routeFile(QStringLiteral("/proc/net/route"));
    QList<QPair<QString, QString>> gateways;
    // Without a readable route file, adapters simply carry no gateways.
    if (routeFile.open(QIODevice::ReadOnly))
        gateways = parseRouteTable(routeFile.readAll());

    QList<AdapterInfo> result;
    for (const auto& iface : QNetworkInterface::allInterfaces()) {
        if (iface.flags() & QNetworkInterface::IsLoopBack)
            continue;
        AdapterInfo adapter;
        adapter.name = iface.name();
        const QStringList macParts = iface.hardwareAddress().split(QLatin1Char(':'));
        // A hardware address that is not six colon-separated parts leaves all six bytes zero.
        if (macParts.size() == 6)
            for (int i = 0; i < 6; ++i)
                adapter.hardwareAddress[i] = uint8_t(macParts[i].toUInt(nullptr, 16));
        for (const auto& entry : iface.addressEntries())
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol)
                adapter.addresses.append({entry.ip().toString(), entry.netmask().toString()});
        // An interface with several default routes gets every gateway, in table order.
        for (const auto& [name, gateway] : gateways)
            if (name == adapter.name)
                adapter.gateways.append(gateway);
        result.append(adapter);
    }
    return result;
}

void flushArpCache() {
    // Only the neighbour entries the kernel learned; the command needs privileges and is
    // simply ignored without them.
    QProcess::startDetached(QStringLiteral("ip"), {QStringLiteral("-4"), QStringLiteral("neigh"),
                                                   QStringLiteral("flush"), QStringLiteral("all")});
}

} // namespace platform
