/*
 * Validates IPv4 settings typed as dotted text, working on 32-bit values with the first octet in
 * the top byte. AddressFromText turns text into a number through ParseIPv4, the predicates test
 * host, mask and subnet rules on those numbers, and CheckStaticAddress runs them in a fixed order.
 * It returns the first failing rule's key with its text from the settings file, or nothing when
 * all pass. DottedAddress and ProposedSubnetMask produce text offered back to the page.
 */
#include "settings/addressrules.h"

#include "settings/appsettings.h"
#include "settings/uutility.h"

#include <bit>

namespace {

// Each builder reads its text when called, so the settings file's current wording is used, or the
// English default when there is none.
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
    // An empty field is no address here, though the payload reads it as 0.0.0.0.
    uint8_t octets[4];
    // Whitespace-only text also counts as empty.
    if (dotted.trimmed().isEmpty() || !ParseIPv4(dotted, octets))
        return std::nullopt;
    return uint32_t(octets[0]) << 24 | uint32_t(octets[1]) << 16 | uint32_t(octets[2]) << 8 | octets[3];
}

QString DottedAddress(uint32_t address) {
    return QStringLiteral("%1.%2.%3.%4")
        .arg(address >> 24)
        .arg(address >> 16 & 0xFF)
        .arg(address >> 8 & 0xFF)
        .arg(address & 0xFF);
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
    // Runs only once the mask is known valid, so an address failing here gets the address message
    // even though both fields parsed.
    if (!IsValidHostInSubnet(*address, *mask))
        return ipAddressMessage();
    const std::optional<uint32_t> gateway = AddressFromText(gatewayText);
    if (!gateway || !IsGatewayInSubnet(*gateway, *address, *mask))
        return gatewayMessage();
    return std::nullopt;
}
