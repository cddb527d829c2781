// Which configurations join which networks in range.
#include "sim/joinrules.h"

#include <gtest/gtest.h>

namespace {

using sim::AdapterConfiguration;
using sim::NetworkInRange;

// Checks which networks a configured adapter joins and which it is refused, against one fixed list
// of networks in range. The helpers build networks and configurations field by field with
// defaults, and the cases differ in security, key, band, SSID bytes and network type. Each case
// passes its configuration and the list to sim::joinableNetwork and compares the signal of the
// network it picks with the expected one, where 0 means no network is picked.
NetworkInRange net(const char* ssid, int band, int signal, int security, const char* passphrase = "",
                   const char* wepKeyHex = "", int wepKeyIndex = 0, int wirelessType = 0) {
    NetworkInRange n;
    n.ssid = QString::fromUtf8(ssid);
    n.band = band;
    n.signal = signal;
    n.security = security;
    n.passphrase = QString::fromLatin1(passphrase);
    n.wepKey = QByteArray::fromHex(wepKeyHex);
    n.wepKeyIndex = wepKeyIndex;
    n.wirelessType = wirelessType;
    return n;
}

// "Dual" is listed once per band (50 on band 0, 75 on band 1), so a configuration that allows
// either band shows which entry wins. "Party" alone has wirelessType 1, the ad-hoc kind. "Café" is
// stored as its UTF-8 bytes.
const QList<NetworkInRange> kInRange = {
    net("Open", 0, 30, 0),
    net("IEEE", 0, 61, 2, "password"),
    net("Dual", 0, 50, 2, "dual band pass"),
    net("Dual", 1, 75, 2, "dual band pass"),
    net("Wep64", 0, 44, 1, "", "0102030405", 2),
    net("Wep128", 1, 47, 1, "", "0102030405060708090a0b0c0d"),
    net("Party", 0, 20, 0, "", "", 0, 1),
    net("Caf\xC3\xA9", 0, 33, 0),
};

// Band defaults to 2, which the cases below treat as either band.
AdapterConfiguration config(const char* ssid, int security, int band = 2) {
    AdapterConfiguration c;
    c.ssid = ssid;
    c.security = security;
    c.band = band;
    return c;
}

// The psk field takes either a passphrase or a 64-digit hex key, as the cases below show, and
// security defaults to 5.
AdapterConfiguration wpa(const char* ssid, const QByteArray& psk, int security = 5, int band = 2) {
    AdapterConfiguration c = config(ssid, security, band);
    c.psk = psk;
    return c;
}

// Only the slot at index gets a key; every other slot keeps its default. Index must lie within
// wepKeys.
AdapterConfiguration wep(const char* ssid, int security, int index, const char* keyHex) {
    AdapterConfiguration c = config(ssid, security);
    c.wepKeyIndex = index;
    c.wepKeys[size_t(index)] = QByteArray::fromHex(keyHex);
    return c;
}

// Takes the configuration by value and returns the changed copy, so it can wrap the other helpers
// directly.
AdapterConfiguration adHoc(AdapterConfiguration c) {
    c.wirelessType = 1;
    return c;
}

// The expected 64-digit key is reused as the psk at the start of the next test, so that test
// checks that the derived key and the passphrase give the same result.
TEST(JoinRules, WpaKeyFromPassphraseMatchesTheKnownVector) {
    EXPECT_EQ(sim::wpaPskHex(QStringLiteral("password"), "IEEE"),
              QByteArray("f42c6fc52df0ebef9ebb4b90b38a5f902e83fe1b135a70e23aed762e9710a12e"));
}

TEST(JoinRules, ConfigurationJoinsOnlyWithTheRightSecurityAndKey) {
    const QByteArray psk = "f42c6fc52df0ebef9ebb4b90b38a5f902e83fe1b135a70e23aed762e9710a12e";
    struct Case {
        const char* what;
        AdapterConfiguration config;
        int signal; // 0: does not join
    } cases[] = {
        {"open network, no security", config("Open", 0), 30},
        {"open network, WPA given", wpa("Open", "whatever1"), 0},
        {"SSID is case-sensitive", config("open", 0), 0},
        {"not in range", config("Elsewhere", 0), 0},
        {"empty SSID", config("", 0), 0},
        {"a name in UTF-8, as the network sends it", config("Caf\xC3\xA9", 0), 33},
        {"the same name in Latin-1 is other bytes", config("Caf\xE9", 0), 0},
        {"WPA passphrase", wpa("IEEE", "password"), 61},
        {"WPA passphrase, WPA-Personal", wpa("IEEE", "password", 4), 61},
        {"WPA passphrase, mixed mode", wpa("IEEE", "password", 6), 61},
        {"WPA passphrase wrong case", wpa("IEEE", "Password"), 0},
        {"WPA 64-digit key", wpa("IEEE", psk), 61},
        {"WPA 64-digit key in capitals", wpa("IEEE", psk.toUpper()), 61},
        {"WPA 64-digit key, one digit off", wpa("IEEE", psk.left(63) + "f"), 0},
        {"WPA network configured as open", config("IEEE", 0), 0},
        {"WPA network configured as WEP", wep("IEEE", 1, 0, "0102030405"), 0},
        {"band either: the stronger one", wpa("Dual", "dual band pass"), 75},
        {"band 2.4 GHz only", wpa("Dual", "dual band pass", 5, 0), 50},
        {"band 5 GHz only", wpa("Dual", "dual band pass", 5, 1), 75},
        {"open network on the other band", config("Open", 0, 1), 0},
        {"WEP 64 right key at its index", wep("Wep64", 1, 2, "0102030405"), 44},
        {"WEP 64 right key at another index", wep("Wep64", 1, 0, "0102030405"), 0},
        {"WEP 64 wrong key", wep("Wep64", 1, 2, "0102030406"), 0},
        {"WEP 64 key given as 128-bit", wep("Wep64", 2, 2, "0102030405"), 0},
        {"WEP 128 right key", wep("Wep128", 2, 0, "0102030405060708090a0b0c0d"), 47},
        {"WEP 128 key given as 64-bit", wep("Wep128", 1, 0, "0102030405060708090a0b0c0d"), 0},
        {"ad-hoc network, ad-hoc configuration", adHoc(config("Party", 0)), 20},
        {"ad-hoc network, infrastructure configuration", config("Party", 0), 0},
        {"infrastructure network, ad-hoc configuration", adHoc(config("Open", 0)), 0},
    };
    // Cases are not stopped at the first failure, and each failure is labelled with its
    // description.
    for (const Case& c : cases) {
        const auto joined = sim::joinableNetwork(c.config, kInRange);
        EXPECT_EQ(joined ? joined->signal : 0, c.signal) << c.what;
    }
}

} // namespace
