#include "adapterwire.h"

#include "settings/wirenames.h"

#include <cstring>
#include <QList>
#include <QStringList>

namespace sim {
namespace {

// Copies at most `width` bytes of `text` into a zero-filled field of `width` bytes.
void appendField(QByteArray& out, const QByteArray& text, int width) {
    QByteArray field = text.left(width);
    field.append(QByteArray(width - field.size(), '\0'));
    out.append(field);
}

// A scenario's text in UTF-8, cut where a whole character ends.
void appendName(QByteArray& out, const QString& name, int width) {
    appendField(out, NameToBytes(NameCutToBytes(name, width)), width);
}

QString formatAddress(const std::array<uint8_t, 4>& bytes) {
    return QStringLiteral("%1.%2.%3.%4").arg(bytes[0]).arg(bytes[1]).arg(bytes[2]).arg(bytes[3]);
}

struct Field {
    uint8_t tag;
    QByteArray value;
};

// Expected value length per tag; 0 for variable-length fields with their own upper bound.
struct TagRule {
    uint8_t tag;
    int fixedLength;
    int maxLength;
};

constexpr TagRule kTagRules[] = {
    {0x20, 1, 1},  {0x21, 4, 4},  {0x22, 4, 4}, {0x23, 4, 4}, {0x43, 1, 1},  {0x44, 1, 1},
    {0x40, 0, 32}, {0x42, 1, 1},  {0x30, 1, 1}, {0x37, 1, 1}, {0x31, 0, 32}, {0x32, 0, 32},
    {0x33, 0, 32}, {0x34, 0, 32}, {0x38, 1, 1}, {0x39, 1, 1}, {0x36, 0, 64},
};

bool fieldLengthAllowed(uint8_t tag, int length) {
    for (const TagRule& rule : kTagRules)
        if (rule.tag == tag)
            return rule.fixedLength ? length == rule.fixedLength : length <= rule.maxLength;
    return false;
}

std::optional<QList<Field>> splitFields(const QByteArray& payload) {
    if (payload.size() < 2)
        return std::nullopt;
    const int count = (uint8_t(payload[0]) << 8) | uint8_t(payload[1]);
    if (count != payload.size() - 2)
        return std::nullopt;
    QList<Field> fields;
    for (int at = 2; at < payload.size();) {
        if (at + 2 > payload.size())
            return std::nullopt;
        const uint8_t tag = uint8_t(payload[at]);
        const int length = uint8_t(payload[at + 1]);
        if (at + 2 + length > payload.size() || !fieldLengthAllowed(tag, length))
            return std::nullopt;
        fields.append({tag, payload.mid(at + 2, length)});
        at += 2 + length;
    }
    return fields;
}

std::array<uint8_t, 4> addressOf(const QByteArray& value) {
    return {uint8_t(value[0]), uint8_t(value[1]), uint8_t(value[2]), uint8_t(value[3])};
}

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

QString applyField(const Field& field, AdapterConfiguration& config) {
    const int byte = field.value.isEmpty() ? 0 : uint8_t(field.value[0]);
    switch (field.tag) {
    case 0x20:
        config.lanType = byte;
        return byte == 1 ? QStringLiteral("lan=dhcp") : QStringLiteral("lan=static");
    case 0x21:
        config.lanIP = addressOf(field.value);
        return QStringLiteral("ip=") + formatAddress(config.lanIP);
    case 0x22:
        config.lanSubnet = addressOf(field.value);
        return QStringLiteral("mask=") + formatAddress(config.lanSubnet);
    case 0x23:
        config.lanGateway = addressOf(field.value);
        return QStringLiteral("gateway=") + formatAddress(config.lanGateway);
    case 0x43:
        config.band = byte;
        return QStringLiteral("band=%1").arg(byte);
    case 0x44:
        config.wirelessType = byte;
        return QStringLiteral("type=%1").arg(byte);
    case 0x40:
        config.ssid = field.value;
        return QStringLiteral("ssid=\"%1\"").arg(NameFromBytes(field.value));
    case 0x42:
        config.channel = byte;
        return QStringLiteral("channel=%1").arg(byte);
    case 0x30:
        config.security = byte;
        return QStringLiteral("security=%1").arg(byte);
    case 0x37:
        config.wepKeyIndex = byte;
        return QStringLiteral("keyIndex=%1").arg(byte);
    case 0x31:
    case 0x32:
    case 0x33:
    case 0x34:
        config.wepKeys[size_t(field.tag - 0x31)] = field.value;
        return QStringLiteral("key%1=(%2 bytes, hidden)").arg(field.tag - 0x30).arg(field.value.size());
    case 0x38:
        config.wepAuthentication = byte;
        return QStringLiteral("authentication=%1").arg(byte);
    case 0x39:
        config.wpaEncryption = byte;
        return QStringLiteral("encryption=%1").arg(byte);
    case 0x36:
        config.psk = field.value;
        return QStringLiteral("psk=(hidden)");
    }
    return {};
}

} // namespace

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
    for (const Field& field : *fields)
        if (field.tag == 0x30)
            resetWirelessPart(update.configuration);
    QStringList described;
    for (const Field& field : *fields)
        described << applyField(field, update.configuration);
    update.description = described.join(QLatin1Char(' '));
    return update;
}

} // namespace sim
