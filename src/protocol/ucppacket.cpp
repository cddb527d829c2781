/*
 * Builds, checks, reads, ciphers and hex-dumps UCP datagrams. The 20-byte header holds the magic
 * in bytes 0 to 7, the version in byte 8, the sender MAC from byte 9, the big-endian sequence in
 * 15 and 16, the command in 17 and the big-endian payload length in 18 and 19. Sending builds a
 * packet and then ciphers its payload in place. Receiving runs CheckDatagram first, and only a
 * datagram that passes may go to ReadHeader, which checks no size itself.
 */
#include "protocol/ucppacket.h"

#include "protocol/urc4encry.h"
#include "settings/appsettings.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace ucp {

namespace {

constexpr int kMacOffset = 9;
constexpr int kSequenceOffset = 15;
constexpr int kCommandOffset = 17;
constexpr int kLengthOffset = 18;

// The caller must provide at least offset + 2 bytes; nothing here checks that.
uint16_t readBigEndian16(const QByteArray& bytes, int offset) {
    return qFromBigEndian<quint16>(reinterpret_cast<const uchar*>(bytes.constData()) + offset);
}

} // namespace

QByteArray BuildPacket(const MacAddress& sender, uint16_t sequence, uint8_t command,
                       const QByteArray& payload) {
    // Cutting the payload to kMaxPayload keeps the 16-bit length field equal to the bytes copied.
    // Example: a 5-byte payload gives a 25-byte packet with 0x00 0x05 in bytes 18 and 19.
    const int length = int(std::min<qsizetype>(payload.size(), kMaxPayload));
    QByteArray packet(kHeaderSize + length, '\0');
    auto* bytes = reinterpret_cast<uchar*>(packet.data());
    std::memcpy(bytes, kMagic, kMagicSize);
    bytes[8] = kVersion;
    std::memcpy(bytes + kMacOffset, sender.data(), sender.size());
    qToBigEndian<quint16>(sequence, bytes + kSequenceOffset);
    bytes[kCommandOffset] = command;
    qToBigEndian<quint16>(quint16(length), bytes + kLengthOffset);
    // The payload goes in clear and the caller ciphers it afterwards, so a dump taken between the
    // two shows it readable.
    std::memcpy(bytes + kHeaderSize, payload.constData(), size_t(length));
    return packet;
}

QByteArray DefaultCipherKey() {
    const QByteArray configured = AppSettings.DefaultCipherKey.toLatin1();
    return configured.isEmpty() ? QByteArray(kDefaultCipherKeyDefault) : configured;
}

QByteArray CipherKey(const QString& loginPassword) {
    const QByteArray key = loginPassword.toLatin1();
    // An empty password selects DefaultCipherKey rather than an empty key.
    return key.isEmpty() ? DefaultCipherKey() : key;
}

void CipherPayload(QByteArray& packet, const QByteArray& key) {
    if (packet.size() < kHeaderSize)
        return;
    const int stated = readBigEndian16(packet, kLengthOffset);
    // Only bytes that are both stated and present are transformed: a length of 100 stated in a
    // 60-byte packet gives 40. RC4 is its own inverse, so the same call enciphers before sending
    // and deciphers on receipt.
    const int length = std::min<int>(stated, int(packet.size()) - kHeaderSize);
    Rc4Transform(reinterpret_cast<const uint8_t*>(key.constData()), size_t(key.size()),
                 reinterpret_cast<uint8_t*>(packet.data()) + kHeaderSize, size_t(length));
}

const char* CheckText(Check check) {
    switch (check) {
    case Check::Passed:
        return "";
    case Check::WrongLength:
        return "wrong data length";
    case Check::WrongMagic:
        return "wrong magic word";
    case Check::WrongVersion:
        return "wrong protocol version";
    case Check::LocalMac:
        return "local mac address";
    }
    return "";
}

Check CheckDatagram(QByteArrayView datagram, const MacAddress& ownMAC) {
    if (datagram.size() < kHeaderSize)
        return Check::WrongLength;
    const auto* bytes = reinterpret_cast<const uchar*>(datagram.data());
    if (std::memcmp(bytes, kMagic, kMagicSize) != 0)
        return Check::WrongMagic;
    if (bytes[8] != kVersion)
        return Check::WrongVersion;
    // The own-MAC test comes before the length test, so an echo of this computer's own broadcast
    // counts as LocalMac even when its length is also wrong.
    if (std::memcmp(bytes + kMacOffset, ownMAC.data(), ownMAC.size()) == 0)
        return Check::LocalMac;
    if (qFromBigEndian<quint16>(bytes + kLengthOffset) > datagram.size() - kHeaderSize)
        return Check::WrongLength;
    return Check::Passed;
}

Header ReadHeader(const QByteArray& datagram) {
    Header header;
    std::memcpy(header.SenderMAC.data(), datagram.constData() + kMacOffset, header.SenderMAC.size());
    header.Sequence = readBigEndian16(datagram, kSequenceOffset);
    header.Command = uint8_t(datagram[kCommandOffset]);
    header.PayloadLength = readBigEndian16(datagram, kLengthOffset);
    return header;
}

QStringList DumpLines(const char* tag, const QByteArray& bytes, const SecretRanges& masked) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    static constexpr int kPerLine = 16;
    // One flag byte per dumped byte marks what to mask. Ranges are clipped to the buffer, so a
    // range starting below 0 or running past the end masks only its inside part.
    QByteArray hidden(bytes.size(), '\0');
    for (const SecretRange& range : masked)
        for (int i = std::max(0, range.offset); i < range.offset + range.length && i < bytes.size(); ++i)
            hidden[i] = 1;

    QStringList lines;
    // The dump has one tag line plus one line per 16 bytes, rounded up: 25 bytes give 1 + 2 = 3
    // lines, and the last holds 9 bytes.
    lines.reserve(1 + (bytes.size() + kPerLine - 1) / kPerLine);
    lines.append(QStringLiteral("%1 %2").arg(QLatin1String(tag)).arg(bytes.size()));
    for (qsizetype start = 0; start < bytes.size(); start += kPerLine) {
        const qsizetype end = std::min<qsizetype>(start + kPerLine, bytes.size());
        QByteArray line;
        line.reserve((end - start) * 3);
        for (qsizetype i = start; i < end; ++i) {
            const uint8_t byte = uint8_t(bytes[i]);
            line.append(hidden[i] ? '*' : kDigits[byte >> 4]);
            line.append(hidden[i] ? '*' : kDigits[byte & 0x0F]);
            line.append(' ');
        }
        lines.append(QString::fromLatin1(line));
    }
    return lines;
}

} // namespace ucp
