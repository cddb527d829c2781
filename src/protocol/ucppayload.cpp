/*
 * Builds the login, password-change and configuration request payloads, and decodes the survey,
 * discovery, link-status and login answers. Configuration fields go through BlockWriter, which
 * writes a 2-byte big-endian total and then each field as a tag, a length byte and the value. The
 * writer records where secret values sit so that dumps can mask them, as offsets into the payload
 * that the dump caller shifts past the header. ReceivedSecrets walks the same tag-length layout
 * back.
 */
#include "protocol/ucppayload.h"

#include "settings/profilecodes.h"
#include "settings/udebug.h"
#include "settings/uutility.h"
#include "settings/wirenames.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace ucp {

namespace {

// The bytes of a zero-terminated field of at most `capacity` bytes.
QByteArray fieldBytes(const char* field, int capacity) {
    // Without a terminator inside `capacity` the whole field counts, so a 32-byte SSID that fills
    // its field is kept in full.
    const void* end = std::memchr(field, 0, size_t(capacity));
    const int length = end ? int(static_cast<const char*>(end) - field) : capacity;
    return QByteArray(field, length);
}

QString fieldText(const char* field, int capacity) {
    return NameFromBytes(fieldBytes(field, capacity));
}

class BlockWriter {
public:
    // The two placeholder bytes are the total that finish fills in; they also make every recorded
    // secret offset count from the start of the block.
    explicit BlockWriter(SecretRanges* secrets) : secrets_(secrets) { bytes_.append(2, '\0'); }

    void byteField(uint8_t tag, int value) { field(tag, QByteArray(1, char(uint8_t(value))), false); }
    // False, writing nothing, for an address that does not read as one.
    bool addressField(uint8_t tag, const QString& address) {
        uint8_t octets[4];
        if (!ParseIPv4(address, octets))
            return false;
        field(tag, QByteArray(reinterpret_cast<const char*>(octets), 4), false);
        return true;
    }
    void field(uint8_t tag, const QByteArray& value, bool secret) {
        const QByteArray written = value.left(kMaxFieldLength);
        bytes_.append(char(tag));
        bytes_.append(char(uint8_t(written.size())));
        if (secret && secrets_)
            secrets_->append({int(bytes_.size()), int(written.size())});
        bytes_.append(written);
    }
    QByteArray finish() {
        // The total counts the field bytes only, not itself: a block holding just one byte field
        // is 5 bytes long and states 3.
        qToBigEndian<quint16>(quint16(bytes_.size() - 2), reinterpret_cast<uchar*>(bytes_.data()));
        return bytes_;
    }

private:
    QByteArray bytes_;
    SecretRanges* secrets_;
};

bool isBlank(const QString& text) {
    return text.trimmed().isEmpty();
}

// False when the static addresses cannot be sent: the address and the mask must be present, and a
// gateway, when given, must read as an address (no gateway goes out as 0.0.0.0).
bool writeLanFields(BlockWriter& block, const TWirelessProfile& profile) {
    // An unchanged LAN section writes nothing and still counts as sendable; a LAN type other than
    // 0 sends only the type byte.
    if (!profile.LanSettingsChanged)
        return true;
    block.byteField(TagLanType, profile.LanType);
    if (profile.LanType != 0)
        return true;
    if (isBlank(profile.LanIP) || isBlank(profile.LanSubnet))
        return false;
    return block.addressField(TagLanIP, profile.LanIP) &&
           block.addressField(TagLanSubnet, profile.LanSubnet) &&
           block.addressField(TagLanGateway, profile.LanGateway);
}

void writeSecurityFields(BlockWriter& block, const TWirelessProfile& profile) {
    block.byteField(TagSecurity, profile.Security);
    if (IsWEPSecurity(profile.Security)) {
        block.byteField(TagWEPKeyIndex, profile.WEPKeyIndex);
        const QString* keys[4] = {&profile.WEPKey1, &profile.WEPKey2, &profile.WEPKey3, &profile.WEPKey4};
        for (int i = 0; i < 4; ++i)
            if (!keys[i]->isEmpty())
                block.field(uint8_t(TagWEPKey1 + i), HexToBytes(*keys[i]).left(keys[i]->size() / 2), true);
        block.byteField(TagWEPAuthen, profile.WEPAuthen);
    } else if (IsWPAPersonalSecurity(profile.Security)) {
        block.byteField(TagWPAEncry, profile.WPAEncry);
        block.field(TagPSKKey, profile.PSKKey.toLatin1(), true);
    }
}

} // namespace

QByteArray LoginPayload(const MacAddress& target) {
    QByteArray payload(reinterpret_cast<const char*>(target.data()), int(target.size()));
    payload.append(kClientPhrase, kClientPhraseSize);
    return payload;
}

QByteArray PasswordBlock(const QString& newPassword, SecretRanges* secrets) {
    const QByteArray password = newPassword.toLatin1().left(kMaxFieldLength);
    QByteArray block(1, char(uint8_t(password.size())));
    block.append(password);
    if (secrets)
        secrets->append({1, int(password.size())});
    return block;
}

std::optional<QByteArray> TryConfigurationBlock(const TWirelessProfile& profile, SecretRanges* secrets) {
    // Ranges go to a local list first and reach `secrets` only on success, so a refused profile
    // adds none, and the fields already written are thrown away with the block.
    SecretRanges written;
    BlockWriter block(&written);
    if (!writeLanFields(block, profile))
        return std::nullopt;
    // With a WPS method chosen, only the LAN fields go out; the wireless and security fields are
    // left out.
    if (profile.WPSMethod == CodeOf(WPSMethodCode::None)) {
        block.byteField(TagWlBand, profile.WlBand);
        block.byteField(TagWlType, profile.WlType);
        block.field(TagSSID, SSIDOnWire(profile), false);
        if (profile.WlType == 1)
            block.byteField(TagChannel, profile.Channel);
        writeSecurityFields(block, profile);
    }
    if (secrets)
        secrets->append(written);
    return block.finish();
}

SiteRecord ReadSiteRecord(const char* record) {
    SiteRecord site;
    // The raw SSID bytes are kept next to the text, because the survey merge keys its networks on
    // these bytes and the band.
    site.SSIDBytes = fieldBytes(record, kSSIDFieldLength);
    site.SSID = NameFromBytes(site.SSIDBytes);
    site.Band = uint8_t(record[33]);
    site.Channel = uint8_t(record[34]);
    site.Signal = uint8_t(record[35]);
    site.Security = uint8_t(record[36]);
    site.WirelessType = uint8_t(record[37]);
    return site;
}

APDeviceRecord ReadAPDeviceRecord(const char* record) {
    APDeviceRecord device;
    // Text fields sit at 0, 33, 41 and 63 with capacities 32, 8, 16 and 32; the MAC is copied from
    // 57, and bytes 96 and 97 end the record.
    device.DeviceName = fieldText(record, 32);
    device.Domain = fieldText(record + 33, 8);
    device.FirmwareVersion = fieldText(record + 41, 16);
    std::memcpy(device.MAC.data(), record + 57, device.MAC.size());
    device.SSID = fieldText(record + 63, kSSIDFieldLength);
    device.Channel = uint8_t(record[96]);
    device.Security = uint8_t(record[97]);
    return device;
}

LinkStatusRecord ReadLinkStatus(const QByteArray& payload) {
    LinkStatusRecord status;
    status.State = payload.size() > 0 ? uint8_t(payload[0]) : 0;
    status.Signal = payload.size() > 1 ? uint8_t(payload[1]) : 0;
    if (payload.size() > 2)
        status.SSID = fieldText(payload.constData() + 2, std::min(int(payload.size()) - 2, kSSIDFieldLength));
    return status;
}

LoginData ReadLoginData(const QByteArray& payload) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(payload.constData());
    const int size = int(payload.size());
    LoginData data;
    // Unfilled channel slots stay 0xFF. Example: after the port and PIN, bytes 2, 1, 6, 1, 36 give
    // Channels24 starting 1, 6 and Channels5 starting 36.
    data.Channels24.fill(0xFF);
    data.Channels5.fill(0xFF);
    if (size >= 2)
        data.Port = quint16(bytes[0] * 256 + bytes[1]);
    if (size >= 6)
        data.WPSPin = qFromBigEndian<quint32>(bytes + 2);
    int position = 6;
    // Each list: a count byte, then that many channels; at most 128 are kept.
    for (auto* channels : {&data.Channels24, &data.Channels5}) {
        if (position >= size)
            break;
        const int count = bytes[position++];
        // Channels beyond 128 are skipped but still consumed, so the second list's count byte is
        // found where it really is.
        for (int i = 0; i < count && position < size; ++i, ++position)
            if (i < int(channels->size()))
                (*channels)[size_t(i)] = bytes[position];
    }
    return data;
}

namespace {

bool channelOf24(uint8_t channel) {
    return channel >= 1 && channel <= 14;
}
bool channelOf5(uint8_t channel) {
    return channel >= 32 && channel <= 196;
}

} // namespace

bool PlausibleLoginAnswer(const QByteArray& payload) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(payload.constData());
    const int size = int(payload.size());
    if (size < 2 || (bytes[0] == 0 && bytes[1] == 0))
        return false;
    // A payload that ends within its first 6 bytes has no lists to check and passes on its port
    // alone.
    int position = 6;
    for (const auto inBand : {channelOf24, channelOf5}) {
        if (position >= size)
            break;
        const int count = bytes[position++];
        if (position + count > size)
            return false;
        for (int i = 0; i < count; ++i, ++position)
            if (!inBand(bytes[position]))
                return false;
    }
    return true;
}

SecretRanges ReceivedSecrets(uint8_t command, const QByteArray& payload) {
    const int size = int(payload.size());
    switch (command) {
    case CmdChangePassword: // an answer is one outcome byte; a request carries the password
        return size > 1 ? SecretRanges{{1, size - 1}} : SecretRanges{};
    case CmdLogin: // an answer's PIN; a request carries only the target and the client phrase
        // A payload of exactly 6 + kClientPhraseSize bytes is taken for a request. Any other
        // payload of at least 6 bytes has its bytes 2 to 5 masked, which is where ReadLoginData
        // finds the PIN.
        return size >= 6 && size != 6 + kClientPhraseSize ? SecretRanges{{2, 4}} : SecretRanges{};
    case CmdSetConfiguration:
        break;
    default:
        return {};
    }
    SecretRanges secrets;
    const auto* bytes = reinterpret_cast<const uint8_t*>(payload.constData());
    for (int position = 2; position + 2 <= size;) {
        const uint8_t tag = bytes[position];
        // A length that states more than remains is cut to the rest, and each step moves at least
        // 2 bytes, so the walk always ends inside the payload.
        const int length = std::min(int(bytes[position + 1]), size - position - 2);
        if ((tag >= TagWEPKey1 && tag <= TagWEPKey4) || tag == TagPSKKey)
            secrets.append({position + 2, length});
        position += 2 + length;
    }
    return secrets;
}

} // namespace ucp
