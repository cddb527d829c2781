/*
 * Tests TUtlAddress over a FakeNetworkInfo adapter table. AddressLookup finds the entry with a
 * given address, or the first non-zero one for 0, and returns its mask, its adapter's gateway and
 * that adapter's MAC. FindLocalMAC takes that MAC or else draws a random one. Messages and ARP
 * flushes go to the injected callbacks, recorded here in shown and flushes.
 */
#include "engine_fixture.h"
#include "protocol/uutladdress.h"
#include "settings/records.h"

#include <gtest/gtest.h>

namespace {

platform::AdapterInfo adapterWith(uint8_t macTail, QList<platform::Ipv4Entry> addresses,
                                  QStringList gateways = {}) {
    platform::AdapterInfo adapter;
    // Adapters differ only in the last MAC byte, so the tests tell them apart by MAC[5].
    adapter.hardwareAddress = {0x00, 0x11, 0x22, 0x33, 0x44, macTail};
    adapter.addresses = std::move(addresses);
    adapter.gateways = std::move(gateways);
    return adapter;
}

class UtlAddressTest : public ::testing::Test {
protected:
    FakeNetworkInfo info;
    QStringList shown;
    int flushes = 0;
    TUtlAddress lookup{&info, [this](const QString& message) { shown.append(message); },
                       [this] { ++flushes; }};
};

TEST_F(UtlAddressTest, FirstNonZeroAddressInAdapterOrderProvidesTheLocalMac) {
    // count says 2 while three adapters are listed, yet the third is still found below.
    info.count = 2;
    info.table = {
        adapterWith(1, {{"0.0.0.0", "0.0.0.0"}}),
        adapterWith(2, {{"192.168.7.20", "255.255.255.0"}, {"10.9.9.9", "255.0.0.0"}}, {"192.168.7.1"}),
        adapterWith(3, {{"172.16.1.1", "255.255.0.0"}})};

    const auto first = lookup.AddressLookup(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Address, 0xC0A80714u);
    EXPECT_EQ(first->Mask, 0xFFFFFF00u);
    EXPECT_EQ(first->Gateway, 0xC0A80701u);
    EXPECT_EQ(first->MAC[5], 2);
    EXPECT_EQ(lookup.FindLocalMAC(), first->MAC);

    const auto requested = lookup.AddressLookup(0x0A090909);
    ASSERT_TRUE(requested);
    EXPECT_EQ(requested->Mask, 0xFF000000u);
    EXPECT_EQ(requested->Gateway, 0xC0A80701u) << "gateway of the entry's adapter";
    const auto third = lookup.AddressLookup(0xAC100101);
    ASSERT_TRUE(third);
    // The third adapter lists no gateway, so 0.
    EXPECT_EQ(third->Gateway, 0u);
    EXPECT_EQ(third->MAC[5], 3);
    EXPECT_FALSE(lookup.AddressLookup(0x01020304));
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(UtlAddressTest, WithoutAnyConfiguredAddressTheLocalMacIsRandom) {
    info.table = {adapterWith(1, {{"0.0.0.0", "0.0.0.0"}})};
    EXPECT_FALSE(lookup.AddressLookup(0));
    const MacAddress a = lookup.FindLocalMAC();
    const MacAddress b = lookup.FindLocalMAC();
    // Each call draws anew when no adapter has an address.
    EXPECT_NE(a, b) << "two random draws of 48 bits";
    EXPECT_NE(a, info.table[0].hardwareAddress);

    info.count = 0;
    info.table.clear();
    EXPECT_FALSE(lookup.AddressLookup(0));
    EXPECT_EQ(lookup.InterfaceCount(), 0);
    EXPECT_FALSE(lookup.AdapterTable());
}

TEST_F(UtlAddressTest, MissingAdapterInformationIsReportedThroughTheCallback) {
    // Without network info LoadLibrary fails and says so through the message callback;
    // FindLocalMAC still returns a non-zero MAC.
    TUtlAddress none(nullptr, [this](const QString& message) { shown.append(message); });
    EXPECT_FALSE(none.LoadLibrary());
    EXPECT_EQ(none.InterfaceCount(), 0);
    EXPECT_FALSE(none.AddressLookup(0));
    EXPECT_EQ(shown.first(), "Couldn't load iphlpapi.dll");
    EXPECT_NE(none.FindLocalMAC(), MacAddress{});

    EXPECT_TRUE(lookup.LoadLibrary());
    EXPECT_TRUE(lookup.LoadLibrary());
}

TEST_F(UtlAddressTest, ArpFlushRunsTheInjectedCommand) {
    lookup.FlushArp();
    EXPECT_EQ(flushes, 1);
}

} // namespace
