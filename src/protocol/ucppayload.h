#pragma once
#include "protocol/ucppacket.h"
#include "settings/profile.h"
#include "settings/records.h"

#include <QByteArray>

#include <array>
#include <cstdint>
#include <optional>

// Request payloads the wizard builds and answer payloads it reads. Readers never look beyond
// the bytes they are given.
namespace ucp {

inline constexpr int kSiteRecordSize = 38;
inline constexpr int kAPDeviceRecordSize = 98;
// A length byte caps every variable field; longer values are cut so that the stated length
// and the bytes written always agree.
inline constexpr int kMaxFieldLength = 255;
// The SSID field of the survey and discovery records, without its terminator.
inline constexpr int kSSIDFieldLength = 32;

// Tags of the configuration block.
enum ConfigTag : uint8_t {
    TagLanType = 0x20,
    TagLanIP = 0x21,
    TagLanSubnet = 0x22,
    TagLanGateway = 0x23,
    TagSSID = 0x40,
    TagChannel = 0x42,
    TagWlBand = 0x43,
    TagWlType = 0x44,
    TagSecurity = 0x30,
    TagWEPKey1 = 0x31,
    TagWEPKey2 = 0x32,
    TagWEPKey3 = 0x33,
    TagWEPKey4 = 0x34,
    TagPSKKey = 0x36,
    TagWEPKeyIndex = 0x37,
    TagWEPAuthen = 0x38,
    TagWPAEncry = 0x39,
};

// Login: the 6-byte target MAC and the client phrase (94 bytes).
QByteArray LoginPayload(const MacAddress& target);
// ChangePassword: length byte and the new password's bytes; `secrets` gets the password's range.
QByteArray PasswordBlock(const QString& newPassword, SecretRanges* secrets = nullptr);
// SetConfiguration: 2-byte big-endian count and the tagged fields of `profile`; `secrets` gets
// the value ranges of the WEP keys and the pre-shared key. Nothing (and no ranges) when the LAN
// block would carry a static address, mask or gateway that does not read as an address, or no
// address or mask at all: such a profile must not be sent.
std::optional<QByteArray> TryConfigurationBlock(const TWirelessProfile& profile,
                                                SecretRanges* secrets = nullptr);

// Answer readers.
SiteRecord ReadSiteRecord(const char* record);         // kSiteRecordSize bytes
APDeviceRecord ReadAPDeviceRecord(const char* record); // kAPDeviceRecordSize bytes
// State, signal and the zero-terminated SSID, cut to kSSIDFieldLength like the records' SSIDs;
// bytes the payload lacks read as 0 / empty.
LinkStatusRecord ReadLinkStatus(const QByteArray& payload);

// What a successful login answer carries.
struct LoginData {
    quint16 Port = 0;
    quint32 WPSPin = 0;
    std::array<uint8_t, 128> Channels24{};
    std::array<uint8_t, 128> Channels5{};
};
// Needs at least 2 payload bytes (fewer is a refusal, for the caller to decide).
LoginData ReadLoginData(const QByteArray& payload);
// Whether a deciphered login answer reads as one: a port, and channel lists that fit the payload
// with channels of their band. Deciphered under another key, an answer with its lists fails
// this; a bare port or PIN cannot be told from garbage (an adapter may send a PIN out of range).
bool PlausibleLoginAnswer(const QByteArray& payload);

// The ranges of `payload` a dump must not show when the datagram was received: the new password
// of a ChangePassword request and the keys of a SetConfiguration request (another client's, heard
// on the LAN), and the WPS PIN of a login answer.
SecretRanges ReceivedSecrets(uint8_t command, const QByteArray& payload);

} // namespace ucp
