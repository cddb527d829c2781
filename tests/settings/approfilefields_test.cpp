// The access-point pages' field values: an adapter's record as the list and the confirmation
// show it, and what the basics page stores.
#include "settings/approfilefields.h"
#include "settings/profile.h"
#include "settings/records.h"
#include "settings_fixture.h"

namespace {

// Builds a record whose names and SSID are fixed and whose MAC bytes run 0x00 to 0x55 in order, so
// each test changes only the fields it checks.
APDeviceRecord device(uint8_t channel, uint8_t security) {
    APDeviceRecord d;
    d.DeviceName = QStringLiteral("Den");
    d.Domain = QStringLiteral("WORKGRP");
    d.FirmwareVersion = QStringLiteral("1.0.0");
    d.MAC = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55};
    d.SSID = QStringLiteral("HomeNet");
    d.Channel = channel;
    d.Security = security;
    return d;
}

TEST_F(SettingsFixture, AnAdaptersChannelAndSecurityTexts) {
    // The loaded ini gives AutoChannel=Automatic, so channel 0 shows that text instead of a
    // number. Every other channel prints as its decimal value, even 255. Security codes 0 to 9
    // each have a name, while 10 and 255 lie past the table and give empty text.
    load("[String]\nAutoChannel=Automatic\n");
    const struct {
        uint8_t channel;
        uint8_t security;
        const char* channelText;
        const char* securityText;
    } cases[] = {
        {0, 0, "Automatic", "Disabled"},
        {1, 1, "1", "WEP(64-Bit)"},
        {6, 2, "6", "WEP(128-Bit)"},
        {11, 3, "11", "RADIUS"},
        {36, 4, "36", "WPA-Personal"},
        {40, 5, "40", "WPA2-Personal"},
        {44, 6, "44", "WPA/WPA2 Personal"},
        {48, 7, "48", "WPA-Enterprise"},
        {149, 8, "149", "WPA2-Enterprise"},
        {165, 9, "165", "WPA/WPA2 Enterprise"},
        {255, 10, "255", ""},
        {6, 255, "6", ""},
    };
    for (const auto& c : cases) {
        // Names the failing row by its security code, since the loop runs all cases under one
        // test.
        SCOPED_TRACE(int(c.security));
        const APDeviceTexts texts = DeviceTexts(device(c.channel, c.security));
        EXPECT_EQ(texts.Channel, QString::fromLatin1(c.channelText));
        EXPECT_EQ(texts.Security, QString::fromLatin1(c.securityText));
    }
}

// Domain "WORKGROUP-X" (11 characters) is cut to its first 8, the firmware text (20) to 16 and the
// 40-character SSID to 32, while "Den" fits unchanged. The MAC bytes print last to first with
// colons, so 00..55 becomes 55:44:33:22:11:00.
TEST_F(SettingsFixture, AnAdaptersNamesAreCutToTheirFieldsAndItsMACIsReversed) {
    load();
    APDeviceRecord d = device(6, 4);
    d.DeviceName = QStringLiteral("Den");
    d.Domain = QStringLiteral("WORKGROUP-X");
    d.FirmwareVersion = QStringLiteral("1.2.3-build-20240101");
    d.SSID = QString(40, QLatin1Char('s'));
    const APDeviceTexts texts = DeviceTexts(d);
    EXPECT_EQ(texts.DeviceName, QStringLiteral("Den"));
    EXPECT_EQ(texts.Domain, QStringLiteral("WORKGROU"));
    EXPECT_EQ(texts.FWVer, QStringLiteral("1.2.3-build-2024"));
    EXPECT_EQ(texts.SSID, QString(32, QLatin1Char('s')));
    EXPECT_EQ(texts.MAC, QStringLiteral("55:44:33:22:11:00"));
}

// The adapters' texts come from the wire: no direction or invisible character of theirs reaches a label.
TEST_F(SettingsFixture, AnAdaptersNamesShowTheirInvisibleCharacters) {
    load();
    APDeviceRecord d = device(6, 4);
    d.DeviceName = QChar(0x202E) + QStringLiteral("Den");
    d.Domain = QStringLiteral("WORK") + QChar(0x200F);
    d.FirmwareVersion = QStringLiteral("1.0") + QChar(0x7F);
    d.SSID = QChar(0xFEFF) + QStringLiteral("HomeNet");
    const APDeviceTexts texts = DeviceTexts(d);
    EXPECT_EQ(texts.DeviceName, QStringLiteral("\\u202EDen"));
    EXPECT_EQ(texts.Domain, QStringLiteral("WORK\\u200F"));
    EXPECT_EQ(texts.FWVer, QStringLiteral("1.0\\x7F"));
    EXPECT_EQ(texts.SSID, QStringLiteral("\\uFEFFHomeNet"));
}

// With no network choice the profile is stored like choice 1: LanType 1 and addresses not
// editable. Choice 0 gives LanType 0 and editable addresses. LanType starts at 7 so each case
// proves the store overwrote it.
TEST_F(SettingsFixture, APBasicsStoreEverythingAndNoChoiceMeansAutomatic) {
    load();
    const struct {
        std::optional<int> network;
        bool editable;
        int lanType;
    } cases[] = {{0, true, 0}, {1, false, 1}, {std::nullopt, false, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.network.value_or(-1));
        EXPECT_EQ(APAddressesEditable(c.network), c.editable);
        TWirelessProfile profile;
        profile.LanType = 7;
        QString apPassword = QStringLiteral("old");
        const APBasicFields fields{
            QStringLiteral("Den"),    QStringLiteral("pw"), c.network, QStringLiteral("1.2.3.4"), QString(),
            QStringLiteral("0.0.0.0")};
        StoreAPBasicFields(fields, profile, apPassword);
        EXPECT_EQ(profile.LanType, c.lanType);
        EXPECT_EQ(profile.DevName, QStringLiteral("Den"));
        EXPECT_EQ(apPassword, QStringLiteral("pw"));
        EXPECT_TRUE(profile.LanSettingsChanged);
        EXPECT_EQ(profile.LanIP, QStringLiteral("1.2.3.4"));
        EXPECT_EQ(profile.LanSubnet, QString());
        EXPECT_EQ(profile.LanGateway, QStringLiteral("0.0.0.0"));
        // Loading back yields the same fields except CmbNetwork, which comes from the stored
        // LanType, so a missing choice returns as 1.
        APBasicFields loaded = fields;
        loaded.CmbNetwork = c.lanType;
        EXPECT_EQ(LoadAPBasicFields(profile, apPassword), loaded) << "stored, then shown again";
    }
}

} // namespace
