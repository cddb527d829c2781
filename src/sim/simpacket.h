#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <QByteArray>
#include <QString>

// The adapter's end of the wire: packets as the adapter reads and writes them. Written apart
// from the client's codec on purpose, so that tests between the two catch a fault in either.
namespace sim {

using Mac = std::array<uint8_t, 6>;

enum class Command : uint8_t {
    Login = 1,
    Logout = 2,
    Reboot = 3,
    ChangePassword = 5,
    SetConfiguration = 6,
    GetLinkStatus = 7,
    GetSiteList = 8,
    ScanAP = 9,
    EnableWPS = 10,
};

inline constexpr quint16 kUcpPort = 5432;
inline constexpr int kHeaderSize = 20;
inline constexpr int kMaxPayload = 65536;
inline constexpr int kSiteRecordSize = 38;
// The most an IPv4 UDP datagram carries; the 16-bit length field could say a little more.
inline constexpr int kMaxDatagram = 65507;
// Site records that fit in one survey answer; a larger survey goes out in several answers.
inline constexpr int kMaxSiteRecordsPerAnswer = (kMaxDatagram - kHeaderSize) / kSiteRecordSize;
inline constexpr int kLoginPayloadSize = 94;
inline constexpr char kMagic[] = "SWP12345";
inline constexpr char kClientPhrase[] =
    "Ahlphl tbvvux yvkbyj kgz rhzwit qczn. Rsplbj admit this station to the session. Thanks!!";

// Command names as scenario files and logs spell them; empty for an unknown code.
QString commandName(uint8_t code);
std::optional<Command> commandFromName(const QString& name);

QString formatMac(const Mac& mac); // "00:11:22:33:44:55", wire order
std::optional<Mac> parseMac(const QString& text);

struct Packet {
    Mac sender{};
    quint16 sequence = 0;
    uint8_t command = 0;
    QByteArray payload; // as on the wire (enciphered unless the sender left it clear)
};

enum class DecodeError { None, TooShort, BadMagic, BadVersion, Truncated };

struct Decoded {
    DecodeError error = DecodeError::None;
    Packet packet;
};

// Reads the header and exactly the payload length it states; a datagram shorter than that is
// refused rather than read beyond its end. Bytes past the stated length are ignored.
Decoded decode(const QByteArray& datagram);
QByteArray encode(const Packet& packet);

// RC4 with the password as key; an empty password selects `defaultKey`.
QByteArray cipher(const QByteArray& payload, const QByteArray& password, const QByteArray& defaultKey);

} // namespace sim
