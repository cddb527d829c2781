#pragma once
#include <cstdint>
#include <type_traits>

// Codes that the profile, the adapter's records and the wire share. The profile keeps them as
// plain integers, as the adapter sends and takes them.

// The profile's security. The client profile uses Disabled, the two WEP lengths and the three
// personal WPA kinds; the WEP codes are also the WEP key lengths (kinds).
enum class SecurityCode : int32_t {
    Disabled = 0,
    WEP64 = 1,
    WEP128 = 2,
    Radius = 3,
    WPAPersonal = 4,
    WPA2Personal = 5,
    WPAAutoPersonal = 6,
    WPAEnterprise = 7,
    WPA2Enterprise = 8,
    WPAAutoEnterprise = 9,
};

// How the adapter gets its wireless settings: from the profile, or by WPS.
enum class WPSMethodCode : int32_t { None = 0, PIN = 1, PushButton = 2 };

// A surveyed network's security, as its site record gives it.
enum class SiteSecurity : uint8_t { Open = 0, WEP = 1, WPA = 2 };

// The adapter's link state byte; any value but these two means connected.
enum class LinkState : uint8_t { NotConnected = 0, InWPS = 2 };

// The number a code has in the profile and on the wire.
template <typename Code>
requires std::is_enum_v<Code>
constexpr auto CodeOf(Code code) {
    return static_cast<std::underlying_type_t<Code>>(code);
}

// The WEP key lengths are named by their security codes.
constexpr int kWEP64 = CodeOf(SecurityCode::WEP64);
constexpr int kWEP128 = CodeOf(SecurityCode::WEP128);

constexpr bool IsWEPSecurity(int security) {
    return security == kWEP64 || security == kWEP128;
}
constexpr bool IsWPAPersonalSecurity(int security) {
    return security >= CodeOf(SecurityCode::WPAPersonal) && security <= CodeOf(SecurityCode::WPAAutoPersonal);
}
