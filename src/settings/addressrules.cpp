#include "settings/addressrules.h"

#include "settings/uglobalvar.h"

#include <QStringList>

#include <bit>

namespace {

RuleMessage ipAddressMessage() {
    return {QStringLiteral("ErIPAddr"),
            ReadMessage(QStringLiteral("ErIPAddr"), QStringLiteral("The IP Address entered is invalid."))};
}

RuleMessage subnetMaskMessage() {
    return {
        QStringLiteral("ErSubnetMask"),
        ReadMessage(QStringLiteral("ErSubnetMask"), QStringLiteral("The Subnet Mask entered is invalid."))};
}

RuleMessage gatewayMessage() {
    return {QStringLiteral("ErDefaultGateway"),
            ReadMessage(QStringLiteral("ErDefaultGateway"),
                        QStringLiteral("The Default Gateway entered is invalid."))};
}

std::optional<uint32_t> octetFromText(const QString& text) {
    const QString octet = text.trimmed();
    if (octet.isEmpty() || octet.size() > 3)
        return std::nullopt;
    uint32_t value = 0;
    for (const QChar c : octet) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + uint32_t(c.unicode() - '0');
    }
    if (value > 255)
        return std::nullopt;
    return value;
}

} // namespace

bool IsUsableHostAddress(uint32_t address) {
    return address != 0 && address < 0xE0000000u && (address >> 24) != 127;
}

bool IsValidSubnetMask(uint32_t mask) {
    return mask != 0 && mask != 0xFFFFFFFFu && std::has_single_bit(uint32_t(~mask + 1));
}

bool IsValidHostInSubnet(uint32_t address, uint32_t mask) {
    return IsUsableHostAddress(address) && (address & mask) != address && (address & ~mask) != ~mask;
}

bool IsGatewayInSubnet(uint32_t gateway, uint32_t address, uint32_t mask) {
    return (gateway & mask) == (address & mask);
}

std::optional<uint32_t> AddressFromText(const QString& dotted) {
    const QStringList parts = dotted.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return std::nullopt;
    uint32_t address = 0;
    for (const QString& part : parts) {
        const std::optional<uint32_t> octet = octetFromText(part);
        if (!octet)
            return std::nullopt;
        address = address << 8 | *octet;
    }
    return address;
}

QString ProposedSubnetMask(int firstOctet) {
    if (firstOctet < 128)
        return QStringLiteral("255.0.0.0");
    if (firstOctet >= 192)
        return QStringLiteral("255.255.255.0");
    return QStringLiteral("255.255.0.0");
}

std::optional<RuleMessage> CheckStaticAddress(const QString& addressText, const QString& maskText,
                                              const QString& gatewayText) {
    const std::optional<uint32_t> address = AddressFromText(addressText);
    if (!address || !IsUsableHostAddress(*address))
        return ipAddressMessage();
    const std::optional<uint32_t> mask = AddressFromText(maskText);
    if (!mask || !IsValidSubnetMask(*mask))
        return subnetMaskMessage();
    if (!IsValidHostInSubnet(*address, *mask))
        return ipAddressMessage();
    const std::optional<uint32_t> gateway = AddressFromText(gatewayText);
    if (!gateway || !IsGatewayInSubnet(*gateway, *address, *mask))
        return gatewayMessage();
    return std::nullopt;
}
