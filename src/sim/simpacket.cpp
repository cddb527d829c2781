/*
 * Converts between raw datagrams and Packet values for the simulated adapter, and maps command
 * codes and MAC text both ways. decode checks a datagram against the fixed 20-byte header before
 * copying any field, and encode writes the same layout back with big-endian 16-bit fields. cipher
 * runs the RC4 transform over a copy of a payload only, never over the header.
 */
#include "sim/simpacket.h"

#include "protocol/urc4encry.h"
#include "settings/uutility.h"

#include <cstring>
#include <QRegularExpression>
#include <QStringList>

namespace sim {
namespace {

struct CommandEntry {
    Command command;
    const char* name;
};

// The one table both name lookups search, so a command listed here can be printed in logs and
// named in scenario files.
constexpr CommandEntry kCommands[] = {
    {Command::Login, "Login"},
    {Command::Logout, "Logout"},
    {Command::Reboot, "Reboot"},
    {Command::ChangePassword, "ChangePassword"},
    {Command::SetConfiguration, "SetConfiguration"},
    {Command::GetLinkStatus, "GetLinkStatus"},
    {Command::GetSiteList, "GetSiteList"},
    {Command::ScanAP, "ScanAP"},
    {Command::EnableWPS, "EnableWPS"},
};

quint16 readBigEndian16(const char* bytes) {
    return quint16((uint8_t(bytes[0]) << 8) | uint8_t(bytes[1]));
}

void appendBigEndian16(QByteArray& out, quint16 value) {
    out.append(char(value >> 8));
    out.append(char(value & 0xFF));
}

} // namespace

// Linear search: a code not in the table, such as 4, gives an empty string, which callers treat as
// an unknown command.
QString commandName(uint8_t code) {
    for (const auto& entry : kCommands)
        if (uint8_t(entry.command) == code)
            return QString::fromLatin1(entry.name);
    return {};
}

// Case is ignored, so "getsitelist" and "GetSiteList" both give Command::GetSiteList.
std::optional<Command> commandFromName(const QString& name) {
    for (const auto& entry : kCommands)
        if (name.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0)
            return entry.command;
    return std::nullopt;
}

QString formatMac(const Mac& mac) {
    return FormatMAC(mac.data(), MacOrder::Wire);
}

// Takes colons or hyphens as separators and needs exactly six groups of two hex digits:
// "00-0c-43-26-60-01" parses, while "0:c:43:26:60:1" fails the length check.
std::optional<Mac> parseMac(const QString& text) {
    const QStringList parts = text.trimmed().split(QRegularExpression(QStringLiteral("[:-]")));
    if (parts.size() != 6)
        return std::nullopt;
    Mac mac{};
    for (int i = 0; i < 6; ++i) {
        bool ok = false;
        const uint value = parts[i].toUInt(&ok, 16);
        if (!ok || parts[i].size() != 2 || value > 0xFF)
            return std::nullopt;
        mac[size_t(i)] = uint8_t(value);
    }
    return mac;
}

// Header layout: magic at bytes 0 to 7, version at 8, sender MAC at 9 to 14, sequence at 15 and
// 16, command at 17, payload length at 18 and 19. A 25-byte datagram stating length 10 is
// Truncated, while one stating 3 yields a 3-byte payload.
Decoded decode(const QByteArray& datagram) {
    Decoded result;
    if (datagram.size() < kHeaderSize) {
        result.error = DecodeError::TooShort;
        return result;
    }
    if (std::memcmp(datagram.constData(), kMagic, 8) != 0) {
        result.error = DecodeError::BadMagic;
        return result;
    }
    if (uint8_t(datagram[8]) != 1) {
        result.error = DecodeError::BadVersion;
        return result;
    }
    const int payloadLength = readBigEndian16(datagram.constData() + 18);
    if (datagram.size() < kHeaderSize + payloadLength) {
        result.error = DecodeError::Truncated;
        return result;
    }
    Packet& packet = result.packet;
    std::memcpy(packet.sender.data(), datagram.constData() + 9, 6);
    packet.sequence = readBigEndian16(datagram.constData() + 15);
    packet.command = uint8_t(datagram[17]);
    packet.payload = datagram.mid(kHeaderSize, payloadLength);
    return result;
}

QByteArray encode(const Packet& packet) {
    QByteArray out;
    out.reserve(kHeaderSize + int(packet.payload.size()));
    out.append(kMagic, 8);
    out.append(char(1));
    out.append(reinterpret_cast<const char*>(packet.sender.data()), 6);
    appendBigEndian16(out, packet.sequence);
    out.append(char(packet.command));
    appendBigEndian16(out, quint16(packet.payload.size()));
    out.append(packet.payload);
    return out;
}

QByteArray cipher(const QByteArray& payload, const QByteArray& password, const QByteArray& defaultKey) {
    QByteArray out = payload;
    // The transform runs in place on the copy, so the caller's bytes stay unchanged, and the same
    // call both enciphers and deciphers.
    Rc4Transform(password, defaultKey, reinterpret_cast<uint8_t*>(out.data()), size_t(out.size()));
    return out;
}

} // namespace sim
