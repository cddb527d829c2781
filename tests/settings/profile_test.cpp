/*
 * Tests the wireless profile record: its initial values, how ResetProfile and LoadProfileDefaults
 * fill it from the [Setting] section that SettingsFixture loads, and how FillProfileFromSite
 * copies a scanned site into it. GenerateWEPKeys is checked against passphrase vectors for both
 * key kinds and for its edge cases. Settings are read from Setup.ini in the fixture's directory,
 * so rewriting that file between two resets changes what the second one reads. A last group checks
 * that TRunValues::ResetRunWide clears the run-wide values but keeps the embedded profile.
 */
#include "settings/profile.h"
#include "settings/records.h"
#include "settings/runvalues.h"
#include "settings_fixture.h"

#include <QSet>

namespace {

// A default-constructed profile, with no settings loaded, already holds non-zero values in several
// fields; later tests compare against TWirelessProfile{} and rely on them.
TEST(WirelessProfileTest, InitialValues) {
    const TWirelessProfile p;
    EXPECT_EQ(p.WlBand, 2);
    EXPECT_EQ(p.LanType, 1);
    EXPECT_EQ(p.BroadcastSSID, 1);
    EXPECT_EQ(p.WEPAuthen, 2);
    EXPECT_EQ(p.WPAEncry, 3);
    EXPECT_EQ(p.OpMode, 0);
    EXPECT_TRUE(p.SSID.isEmpty());
}

// With a [Setting] section but no keys, the reset profile must equal a fresh one with only OpMode,
// GamingSetType and BroadcastSSID changed, so the old SSID, record bytes, WEP key, WPS method and
// changed flag must all be gone.
TEST_F(SettingsFixture, ResetWithEmptySettingSection) {
    load("[Setting]\n");
    TWirelessProfile p;
    p.SSID = QStringLiteral("old");
    p.SSIDBytes = "old"; // a record's bytes do not outlive a reset
    p.WEPKey3 = QStringLiteral("ABCDEF0123");
    p.WPSMethod = 2;
    p.LanSettingsChanged = true;
    ResetProfile(p);
    TWirelessProfile expected;
    expected.OpMode = 1;
    expected.GamingSetType = 1;
    expected.BroadcastSSID = 0; // the key's default is 0, unlike the initial value
    EXPECT_EQ(p, expected);
}

// Each Default key is read into its field, and numeric keys keep only their low 8 bits: 0x101
// gives 0x01 = 1, and 300 = 0x12C gives 0x2C = 44.
TEST_F(SettingsFixture, DefaultsComeFromSettingKeysAtEveryReset) {
    load("[Setting]\nDefaultSSID=Home\nDefaultWlBand=1\nDefaultBraodcastSSID=0x101\nDefaultChannel=300\n"
         "DefaultSecurity=6\nDefaultPSKKey=secret123\nDefaultLanIP=10.0.0.2\nDefaultOpMode=0\n");
    TWirelessProfile p;
    LoadProfileDefaults(p);
    EXPECT_EQ(p.OpMode, 0);
    EXPECT_EQ(p.SSID, QStringLiteral("Home"));
    EXPECT_EQ(p.WlBand, 1);
    EXPECT_EQ(p.BroadcastSSID, 1); // low 8 bits
    EXPECT_EQ(p.Channel, 44);      // 300 & 0xFF
    EXPECT_EQ(p.Security, 6);
    EXPECT_EQ(p.PSKKey, QStringLiteral("secret123"));
    EXPECT_EQ(p.LanIP, QStringLiteral("10.0.0.2"));

    // Rewriting the file after the first load shows that the defaults are read again at each reset
    // rather than kept from the earlier call.
    QFile file(dir.filePath(QStringLiteral("Setup.ini")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Setting]\nDefaultSSID=Other\n");
    file.close();
    ResetProfile(p);
    EXPECT_EQ(p.SSID, QStringLiteral("Other"));
}

// Site security codes map to profile codes: 0 to 0, 1 to 1 and 2 to 6, while an unknown code such
// as 7 leaves the preset 4. Every case takes the SSID, zeroes Channel and WlType and clears
// LanSettingsChanged, but keeps WlBand.
TEST_F(SettingsFixture, FillFromSiteBySecurity) {
    load();
    const struct {
        uint8_t security;
        int32_t profileSecurity;
    } cases[] = {{0, 0}, {1, 1}, {2, 6}, {7, 4}};
    for (const auto& c : cases) {
        TWirelessProfile p;
        ResetProfile(p);
        p.Security = 4; // left alone for unknown site codes
        p.WEPKey1 = QStringLiteral("0123456789");
        p.WEPKeyIndex = 2;
        p.WEPAuthen = 0;
        p.WPAEncry = 1;
        p.PSKKey = QStringLiteral("oldpass");
        p.Channel = 6;
        p.WlType = 1;
        p.LanSettingsChanged = true;
        // Only the security byte varies between cases; the record's other members are the same
        // each time.
        const SiteRecord site{QStringLiteral("Cafe"), 1, 36, 80, c.security, 0};
        FillProfileFromSite(site, p);
        EXPECT_EQ(p.SSID, QStringLiteral("Cafe"));
        EXPECT_EQ(p.Channel, 0);
        EXPECT_EQ(p.WlType, 0);
        EXPECT_FALSE(p.LanSettingsChanged);
        EXPECT_EQ(p.WlBand, 2) << "the band is not copied";
        EXPECT_EQ(p.Security, c.profileSecurity);
        // Only site code 1 resets the WEP state, to authentication 2, index 0 and an empty first
        // key. Only site code 2 resets WPAEncry to 3 and clears the pre-shared key. Other codes
        // leave those fields as set above.
        if (c.security == 1) {
            EXPECT_EQ(p.WEPAuthen, 2);
            EXPECT_EQ(p.WEPKeyIndex, 0);
            EXPECT_TRUE(p.WEPKey1.isEmpty());
        } else {
            EXPECT_EQ(p.WEPKey1, QStringLiteral("0123456789"));
        }
        if (c.security == 2) {
            EXPECT_EQ(p.WPAEncry, 3);
            EXPECT_TRUE(p.PSKKey.isEmpty());
        } else {
            EXPECT_EQ(p.PSKKey, QStringLiteral("oldpass"));
        }
    }
}

// Published vectors of the common passphrase generators (as produced by consumer access points).
TEST(GenerateWEPKeysTest, PublishedVectors) {
    // Kind 1 gives 10 hex digits and kind 2 gives 26; only the first of the four keys is compared.
    const struct {
        const char* passphrase;
        int kind;
        const char* firstKey;
    } cases[] = {
        {"foobar", 1, "A4BEB3B8EC"},
        {"z", 1, "B5715B3121"},
        {"zazazax", 1, "2039C027B1"},
        {"lorem ipsum", 1, "A04599BF1B"},
        {"Lorem Ipsum", 1, "9798F4B529"},
        {"foobar", 2, "49D68437B1FFB0DB3FDF2D4A93"},
        {"foobara", 2, "48D5DCFF3B82CE7DC18961B0B2"},
        {"x", 2, "C1BB4F81D892B2D57947682AEB"},
        {"xa", 2, "26AC564E2B268E107ABBBC8C36"},
        {"xaf", 2, "19467282900981A3E213DA186B"},
    };
    for (const auto& c : cases) {
        const auto [ok, keys] = GenerateWEPKeys(QByteArray(c.passphrase), c.kind);
        ASSERT_TRUE(ok);
        EXPECT_EQ(keys.Keys[0], QString::fromLatin1(c.firstKey)) << c.passphrase;
        EXPECT_EQ(keys.HexLength, c.kind == 1 ? 10 : 26);
    }
}

// With kind 1 the four 10-digit keys all differ. With kind 2 all four are the same key. An empty
// passphrase still succeeds, with empty keys and length 26. An unknown kind such as 3 returns
// false with HexLength 0.
TEST(GenerateWEPKeysTest, KeySetShape) {
    const auto [ok64, keys64] = GenerateWEPKeys("secret", 1);
    ASSERT_TRUE(ok64);
    for (const QString& key : keys64.Keys)
        EXPECT_EQ(key.size(), 10);
    EXPECT_EQ(QSet<QString>(keys64.Keys.begin(), keys64.Keys.end()).size(), 4) << "the generator runs on";

    const auto [ok128, keys128] = GenerateWEPKeys("secret", 2);
    ASSERT_TRUE(ok128);
    for (const QString& key : keys128.Keys)
        EXPECT_EQ(key, keys128.Keys[0]);

    const auto [okEmpty, empty] = GenerateWEPKeys("", 2);
    EXPECT_TRUE(okEmpty);
    EXPECT_EQ(empty.HexLength, 26);
    EXPECT_TRUE(empty.Keys[0].isEmpty() && empty.Keys[3].isEmpty());

    const auto [okBad, bad] = GenerateWEPKeys("secret", 3);
    EXPECT_FALSE(okBad);
    EXPECT_EQ(bad.HexLength, 0);
}

TEST(GenerateWEPKeysTest, HighBytesAreUnsigned) {
    // A signed char would sign-extend 0xE9 into the upper bytes of the seed. Reference value
    // computed independently of this code.
    const auto [ok, keys] = GenerateWEPKeys(QByteArray("\xE9t\xE9", 3), 1);
    ASSERT_TRUE(ok);
    EXPECT_EQ(keys.Keys[0], QStringLiteral("33377702EE"));
}

} // namespace

namespace {

// ResetRunWide clears both passwords, the WPS PIN and Channels5, and sets TargetMAC back to
// kAnyMAC and ShowOpenNetworkWarning back to true, but it leaves WirelessProfile as it was.
TEST(RunValuesTest, ResetOfTheRunWideValuesKeepsTheProfile) {
    TRunValues run;
    run.WirelessProfile.SSID = QStringLiteral("Kept");
    run.NewPassword = QStringLiteral("gone");
    run.LoginPassword = QStringLiteral("before");
    run.TargetMAC = {1, 2, 3, 4, 5, 6};
    run.ShowOpenNetworkWarning = false;
    run.WPSPin = 12345670;
    run.Channels5[0] = 36;
    run.ResetRunWide();
    EXPECT_EQ(run.WirelessProfile.SSID, QStringLiteral("Kept"));
    EXPECT_TRUE(run.NewPassword.isEmpty());
    EXPECT_TRUE(run.LoginPassword.isEmpty());
    EXPECT_EQ(run.TargetMAC, kAnyMAC) << "the next login goes to any adapter";
    EXPECT_TRUE(run.ShowOpenNetworkWarning);
    EXPECT_EQ(run.WPSPin, 0);
    EXPECT_EQ(run.Channels5[0], 0);
}

} // namespace
