#pragma once
#include "settings/keyrules.h"

#include <cstdint>
#include <optional>
#include <QString>

// IPv4 rules for every page that takes addresses. An address is the number
// o1·2^24 + o2·2^16 + o3·2^8 + o4 of its four octets.

// Not 0, below 224.0.0.0 and not in 127.0.0.0/8.
bool IsUsableHostAddress(uint32_t address);
// Not 0, not all ones, and its one-bits contiguous from the top.
bool IsValidSubnetMask(uint32_t mask);
// A usable host whose host part is neither all zeros nor all ones.
bool IsValidHostInSubnet(uint32_t address, uint32_t mask);
// The gateway lies in the address's subnet.
bool IsGatewayInSubnet(uint32_t gateway, uint32_t address, uint32_t mask);

// Dotted text read as ParseIPv4 reads it, except that an empty text is no address.
std::optional<uint32_t> AddressFromText(const QString& dotted);
// "o1.o2.o3.o4" without leading zeros.
QString DottedAddress(uint32_t address);

// The mask offered for an address whose first octet is `firstOctet`: 255.0.0.0 below 128,
// 255.255.255.0 from 192 on, else 255.255.0.0.
QString ProposedSubnetMask(int firstOctet);

// A static address as the internet settings page checks it, in its order: address present and
// usable ("ErIPAddr"), mask present and valid ("ErSubnetMask"), address a host of that subnet
// ("ErIPAddr"), gateway present and in the subnet ("ErDefaultGateway").
std::optional<RuleMessage> CheckStaticAddress(const QString& address, const QString& mask,
                                              const QString& gateway);
