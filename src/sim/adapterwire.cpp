/*
 * Builds the byte layouts of the simulated adapter's answers and reads the payloads of the
 * requests it receives. The answer builders append fixed-width, zero-padded name fields and one
 * byte for each number. Configuration blocks go through a table of field rules. splitFields checks
 * the length prefix and each tag-length-value entry against its rule. readConfigurationBlock then
 * applies every value to a copy of the base configuration and builds a text description that masks
 * keys and the passphrase. Each reader returns an empty optional for a malformed payload, never a
 * partial result.
 */
#include "sim/adapterwire.h"

#include "settings/wirenames.h"

#include <cstring>
#include <QList>
#include <QStringList>

namespace sim {
namespace {

// Copies at most `width` bytes of `text` into a zero-filled field of `width` bytes.
void appendField(QByteArray& out, const QByteArray& text, int width) {
    // A longer text is cut to `width` bytes and a shorter one is padded, so the field always takes
    // exactly `width` bytes; e.g. "abc" with width 8 gives 'a' 'b' 'c' and five zero bytes.
    QByteArray field = text.left(width);
    field.append(QByteArray(width - field.size(), '\0'));
    out.append(field);
}

// A scenario's text in UTF-8, cut where a whole character ends.
void appendName(QByteArray& out, const QString& name, int width) {
    appendField(out, NameToBytes(NameCutToBytes(name, width)), width);
}

struct Field {
    uint8_t tag;
    QByteArray value;
};

// An empty value reads as 0; every numeric rule requires exactly one byte, so only the first byte
// matters.
int byteOf(const QByteArray& value) {
    return value.isEmpty() ? 0 : uint8_t(value[0]);
}

template <int AdapterConfiguration::*Target>
void storeNumber(const QByteArray& value, AdapterConfiguration& config) {
    config.*Target = byteOf(value);
}
template <std::array<uint8_t, 4> AdapterConfiguration::*Target>
void storeAddress(const QByteArray& value, AdapterConfiguration& config) {
    // Reads value[0] to value[3]; the address rules' minimum and maximum length of 4, enforced by
    // splitFields, are what make those bytes present.
    config.*Target = {uint8_t(value[0]), uint8_t(value[1]), uint8_t(value[2]), uint8_t(value[3])};
}
template <QByteArray AdapterConfiguration::*Target>
void storeBytes(const QByteArray& value, AdapterConfiguration& config) {
    config.*Target = value;
}
template <size_t Index> void storeWEPKey(const QByteArray& value, AdapterConfiguration& config) {
    config.wepKeys[Index] = value;
}

QString showNumber(const char* label, const QByteArray& value) {
    return QStringLiteral("%1=%2").arg(QLatin1String(label)).arg(byteOf(value));
}
QString showLanType(const char* label, const QByteArray& value) {
    return QStringLiteral("%1=%2").arg(QLatin1String(label), byteOf(value) == 1 ? "dhcp" : "static");
}
QString showAddress(const char* label, const QByteArray& value) {
    const auto at = [&value](int i) { return uint8_t(value[i]); };
    return QStringLiteral("%1=%2.%3.%4.%5")
        .arg(QLatin1String(label))
        .arg(at(0))
        .arg(at(1))
        .arg(at(2))
        .arg(at(3));
}
QString showName(const char* label, const QByteArray& value) {
    return QStringLiteral("%1=\"%2\"").arg(QLatin1String(label), NameFromBytes(value));
}
QString showKey(const char* label, const QByteArray& value) {
    return QStringLiteral("%1=(%2 bytes, hidden)").arg(QLatin1String(label)).arg(value.size());
}
QString showSecret(const char* label, const QByteArray&) {
    return QStringLiteral("%1=(hidden)").arg(QLatin1String(label));
}

// How the adapter takes each field of a configuration block: the value lengths it accepts, where
// the value goes, and how the field shows in the description of what was received. A block that
// names the security replaces the whole wireless part.
struct FieldRule {
    uint8_t tag;
    int minLength;
    int maxLength;
    const char* label;
    void (*store)(const QByteArray& value, AdapterConfiguration& config);
    QString (*show)(const char* label, const QByteArray& value);
    // Set only for the security tag; when any field of a block carries it, readConfigurationBlock
    // resets the wireless settings before storing anything.
    bool replacesWirelessPart = false;
};

using Config = AdapterConfiguration;
// ruleFor returns the first entry with a matching tag, so a second entry with the same tag would
// never be used.
constexpr FieldRule kFieldRules[] = {
    {0x20, 1, 1, "lan", storeNumber<&Config::lanType>, showLanType},
    {0x21, 4, 4, "ip", storeAddress<&Config::lanIP>, showAddress},
    {0x22, 4, 4, "mask", storeAddress<&Config::lanSubnet>, showAddress},
    {0x23, 4, 4, "gateway", storeAddress<&Config::lanGateway>, showAddress},
    {0x43, 1, 1, "band", storeNumber<&Config::band>, showNumber},
    {0x44, 1, 1, "type", storeNumber<&Config::wirelessType>, showNumber},
    {0x40, 0, 32, "ssid", storeBytes<&Config::ssid>, showName},
    {0x42, 1, 1, "channel", storeNumber<&Config::channel>, showNumber},
    {0x30, 1, 1, "security", storeNumber<&Config::security>, showNumber, true},
    {0x37, 1, 1, "keyIndex", storeNumber<&Config::wepKeyIndex>, showNumber},
    {0x31, 0, 32, "key1", storeWEPKey<0>, showKey},
    {0x32, 0, 32, "key2", storeWEPKey<1>, showKey},
    {0x33, 0, 32, "key3", storeWEPKey<2>, showKey},
    {0x34, 0, 32, "key4", storeWEPKey<3>, showKey},
    {0x38, 1, 1, "authentication", storeNumber<&Config::wepAuthentication>, showNumber},
    {0x39, 1, 1, "encryption", storeNumber<&Config::wpaEncryption>, showNumber},
    {0x36, 0, 64, "psk", storeBytes<&Config::psk>, showSecret},
};

const FieldRule* ruleFor(uint8_t tag) {
    for (const FieldRule& rule : kFieldRules)
        if (rule.tag == tag)
            return &rule;
    return nullptr;
}

// The payload starts with a two-byte big-endian count of the bytes that follow, then entries of
// one tag byte, one length byte and the value; any inconsistency rejects the whole block.
std::optional<QList<Field>> splitFields(const QByteArray& payload) {
    if (payload.size() < 2)
        return std::nullopt;
    // Example: 00 03 20 01 01 gives count 3, matching the 5 - 2 remaining bytes, then one entry
    // with tag 0x20, length 1 and value 01.
    const int count = (uint8_t(payload[0]) << 8) | uint8_t(payload[1]);
    if (count != payload.size() - 2)
        return std::nullopt;
    QList<Field> fields;
    for (int at = 2; at < payload.size();) {
        if (at + 2 > payload.size())
            return std::nullopt;
        const uint8_t tag = uint8_t(payload[at]);
        const int length = uint8_t(payload[at + 1]);
        const FieldRule* rule = ruleFor(tag);
        // The value must fit in the payload, the tag must have a rule and the length must be
        // within that rule's bounds. A repeated tag is accepted, and the later value overwrites
        // the earlier one.
        if (at + 2 + length > payload.size() || !rule || length < rule->minLength || length > rule->maxLength)
            return std::nullopt;
        fields.append({tag, payload.mid(at + 2, length)});
        at += 2 + length;
    }
    return fields;
}

// Returns band, type, SSID, channel and every security setting to the values of a
// default-constructed configuration; the LAN fields keep their values.
void resetWirelessPart(AdapterConfiguration& config) {
    const AdapterConfiguration defaults;
    config.band = defaults.band;
    config.wirelessType = defaults.wirelessType;
    config.ssid.clear();
    config.channel = defaults.channel;
    config.security = defaults.security;
    config.wepKeyIndex = defaults.wepKeyIndex;
    config.wepKeys = {};
    config.wepAuthentication = defaults.wepAuthentication;
    config.wpaEncryption = defaults.wpaEncryption;
    config.psk.clear();
}

} // namespace

// Port as two big-endian bytes and PIN as four, then each channel list after its own length byte;
// e.g. port 8080 and PIN 12345678 start with 1F 90 00 BC 61 4E.
QByteArray loginAnswer(quint16 answerPort, quint32 wpsPin, const QByteArray& channels24,
                       const QByteArray& channels5) {
    QByteArray out;
    out.append(char(answerPort >> 8));
    out.append(char(answerPort & 0xFF));
    for (int shift = 24; shift >= 0; shift -= 8)
        out.append(char((wpsPin >> shift) & 0xFF));
    out.append(char(channels24.size()));
    out.append(channels24);
    out.append(char(channels5.size()));
    out.append(channels5);
    return out;
}

// The name goes through appendField without a character-boundary cut; the scenario reader already
// rejects SSIDs over kMaxNameBytes in UTF-8.
QByteArray siteRecord(const NetworkInRange& network, int signal) {
    QByteArray out;
    appendField(out, NameToBytes(network.ssid), kMaxNameBytes);
    out.append('\0'); // the 33rd byte always ends the name
    out.append(char(network.band));
    out.append(char(network.channel));
    out.append(char(signal));
    out.append(char(network.security));
    out.append(char(network.wirelessType));
    return out;
}

// Device name padded to kMaxNameBytes plus a zero byte, domain in 8 bytes, firmware in 16, six MAC
// bytes, the SSID in 32 bytes plus a zero byte, then channel and security.
QByteArray deviceRecord(const AdapterScenario& adapter, const QByteArray& ssid, int channel, int security) {
    QByteArray out;
    appendName(out, adapter.deviceName, kMaxNameBytes);
    out.append('\0');
    appendName(out, adapter.domain, 8);
    appendName(out, adapter.firmware, 16);
    out.append(reinterpret_cast<const char*>(adapter.mac.data()), 6);
    appendField(out, ssid, 32);
    out.append('\0');
    out.append(char(channel));
    out.append(char(security));
    return out;
}

// Unlike the other records this one is not padded: the SSID takes only its own length, up to 32
// bytes, followed by a zero byte.
QByteArray linkStatusAnswer(int state, int signal, const QByteArray& ssid) {
    QByteArray out;
    out.append(char(state));
    out.append(char(signal));
    out.append(ssid.left(32));
    out.append('\0');
    return out;
}

std::optional<Mac> readLoginRequest(const QByteArray& payload) {
    if (payload.size() != kLoginPayloadSize)
        return std::nullopt;
    if (std::memcmp(payload.constData() + 6, kClientPhrase, kLoginPayloadSize - 6) != 0)
        return std::nullopt;
    Mac target{};
    std::memcpy(target.data(), payload.constData(), 6);
    return target;
}

std::optional<QByteArray> readPasswordBlock(const QByteArray& payload) {
    // The first byte is the length of the rest; e.g. 03 61 62 63 yields "abc", while 04 61 62 63
    // is rejected.
    if (payload.isEmpty() || uint8_t(payload[0]) != payload.size() - 1)
        return std::nullopt;
    const QByteArray password = payload.mid(1);
    for (char c : password)
        if (uint8_t(c) < 0x20 || uint8_t(c) > 0x7E)
            return std::nullopt; // deciphered under a wrong key
    return password;
}

std::optional<ConfigurationUpdate> readConfigurationBlock(const QByteArray& payload,
                                                          const AdapterConfiguration& base) {
    const auto fields = splitFields(payload);
    if (!fields)
        return std::nullopt;
    ConfigurationUpdate update{base, {}};
    // The reset runs in its own pass before any value is stored, so fields placed before the
    // security field in the block still survive it. ruleFor cannot return null here, because
    // splitFields rejected unknown tags.
    for (const Field& field : *fields)
        if (ruleFor(field.tag)->replacesWirelessPart)
            resetWirelessPart(update.configuration);
    QStringList described;
    for (const Field& field : *fields) {
        const FieldRule& rule = *ruleFor(field.tag);
        rule.store(field.value, update.configuration);
        described << rule.show(rule.label, field.value);
    }
    // Example: a block with lan 1 and a psk gives "lan=dhcp psk=(hidden)".
    update.description = described.join(QLatin1Char(' '));
    return update;
}

} // namespace sim
