#pragma once
#include "settings/records.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

// The UCP wire format: a 20-byte clear header followed by an RC4-enciphered payload.
namespace ucp {

inline constexpr char kMagic[] = "SWP12345"; // eight bytes on the wire, no terminator
inline constexpr int kMagicSize = 8;
inline constexpr uint8_t kVersion = 1;
inline constexpr int kHeaderSize = 20;
inline constexpr int kMaxPayload = 65535; // what the 16-bit length field can state
inline constexpr quint16 kPort = 5432;

enum Command : uint8_t {
    CmdLogin = 1,
    CmdLogout = 2,
    CmdReboot = 3,
    CmdChangePassword = 5,
    CmdSetConfiguration = 6,
    CmdGetLinkStatus = 7,
    CmdGetSiteList = 8,
    CmdScanAP = 9,
    CmdEnableWPS = 10,
};

// What the adapter expects to find in a Login payload after deciphering.
inline constexpr char kClientPhrase[] =
    "Ahlphl tbvvux yvkbyj kgz rhzwit qczn. Rsplbj admit this station to the session. Thanks!!";
inline constexpr int kClientPhraseSize = 88;
static_assert(sizeof(kClientPhrase) - 1 == kClientPhraseSize);

// Header fields in host order.
struct Header {
    MacAddress SenderMAC{};
    uint16_t Sequence = 0;
    uint8_t Command = 0;
    uint16_t PayloadLength = 0;
};

// A received packet that passed the checks: header in host order, payload deciphered and
// exactly PayloadLength bytes long.
struct Packet {
    Header header;
    QByteArray payload;
};

// Byte ranges of a payload that hold a secret; packet dumps mask them.
struct SecretRange {
    int offset = 0;
    int length = 0;
};
using SecretRanges = QList<SecretRange>;

// Header + payload, sender `sender`. The payload is copied in clear; at most kMaxPayload bytes.
QByteArray BuildPacket(const MacAddress& sender, uint16_t sequence, uint8_t command,
                       const QByteArray& payload);

// The configured default key, or the built-in one when the setting is empty.
QByteArray DefaultCipherKey();
// The login password's bytes, or the default cipher key when the password is empty.
QByteArray CipherKey(const QString& loginPassword);
// Runs RC4 with `key` over the payload area of `packet` (the length its header states, never
// beyond the buffer).
void CipherPayload(QByteArray& packet, const QByteArray& key);

// Outcome of the receive checks, in the order they are made.
enum class Check { Passed, WrongLength, WrongMagic, WrongVersion, LocalMac };
// The log text of a failed check ("wrong data length", ...); empty for Passed.
const char* CheckText(Check check);
inline constexpr int kCheckCount = 5; // the values of Check, Passed included
// Runs the checks on a datagram's raw bytes. A header that states more payload than arrived
// fails as WrongLength. `ownMAC` is the computer's own address (its own broadcasts come back).
Check CheckDatagram(QByteArrayView datagram, const MacAddress& ownMAC);
// Header fields in host order; the datagram must have at least kHeaderSize bytes.
Header ReadHeader(const QByteArray& datagram);

// "[Tx] n"/"[Rx] n" and the bytes as "%02X " 16 to a line; bytes in `masked` (offsets into
// `bytes`) show as "**".
QStringList DumpLines(const char* tag, const QByteArray& bytes, const SecretRanges& masked = {});

} // namespace ucp
