/*
 * Tests how the protocol builds and reads payloads. The builders produce the login payload, the
 * length-prefixed password block and the configuration block from a TWirelessProfile. That block
 * is a two-byte big-endian count followed by tag, length and value fields, whose presence and
 * order depend on the LAN type, WPS, wireless type and security. The builders can also report
 * SecretRanges, the {offset, length} form that DumpLines masks. ReadLoginData, ReadSiteRecord,
 * ReadAPDeviceRecord and ReadLinkStatus parse answers, and each is bounded by its field widths and
 * by the bytes that arrived.
 */
#include "hexbytes.h"
#include "protocol/ucppayload.h"
#include "settings/profile.h"
#include "settings/records.h"

#include <gtest/gtest.h>

namespace {

TEST(LoginPayload, IsTargetMacThenTheClientPhrase) {
    const QByteArray payload = ucp::LoginPayload({1, 2, 3, 4, 5, 6});
    // 94 bytes: the 6 MAC bytes followed by 88 bytes of the fixed client phrase.
    ASSERT_EQ(payload.size(), 94);
    EXPECT_EQ(payload.left(6), hex("010203040506"));
    EXPECT_EQ(payload.mid(6),
              "Ahlphl tbvvux yvkbyj kgz rhzwit qczn. Rsplbj admit this station to the session. Thanks!!");
}

TEST(PasswordBlock, IsLengthByteAndPasswordWithItsSecretRange) {
    ucp::SecretRanges secrets;
    EXPECT_EQ(ucp::PasswordBlock("secret", &secrets), QByteArray("\x06secret"));
    ASSERT_EQ(secrets.size(), 1);
    // The range starts past the length byte, so only the password's own bytes are covered.
    EXPECT_EQ(secrets[0].offset, 1);
    EXPECT_EQ(secrets[0].length, 6);
    EXPECT_EQ(ucp::PasswordBlock(""), QByteArray(1, '\0'));
    const QByteArray longBlock = ucp::PasswordBlock(QString(300, 'p'));
    EXPECT_EQ(uint8_t(longBlock[0]), 255);
    // 300 characters are cut to 255 bytes, the most one length byte can state, so the block is 256
    // bytes.
    EXPECT_EQ(longBlock.size(), 256) << "the length byte and the bytes written agree";
}

// Base profile: LAN changed with LanType 1, no WPS, WlBand 2, WlType 0, SSID "abc" and Security 0;
// each case edits only what it tests.
TWirelessProfile baseProfile() {
    TWirelessProfile p;
    p.LanSettingsChanged = true;
    p.LanType = 1;
    p.WPSMethod = 0;
    p.WlBand = 2;
    p.WlType = 0;
    p.SSID = "abc";
    p.Security = 0;
    return p;
}

struct BlockCase {
    const char* name;
    std::function<void(TWirelessProfile&)> edit;
    QByteArray expected;
};

TEST(ConfigurationBlock, FieldsOrderAndConditions) {
    // Each expected block starts with the big-endian count of the bytes that follow. The base
    // traces as 0x0011 = 17 bytes: 20 01 01 LanType, 43 01 02 WlBand, 44 01 00 WlType, 40 03 "abc"
    // SSID, 30 01 00 Security.
    const BlockCase cases[] = {
        {"DHCP, infrastructure, open", [](TWirelessProfile&) {},
         hex("0011 200101 430102 440100 4003616263 300100")},
        {"LAN unchanged", [](TWirelessProfile& p) { p.LanSettingsChanged = false; },
         hex("000e 430102 440100 4003616263 300100")},
        {"static IP",
         [](TWirelessProfile& p) {
             // LanType 0 adds fields 21, 22 and 23 of four bytes each; the leading space of the
             // address is skipped, and an empty gateway is sent as zeros, unlike a blank address
             // or mask, which the next test refuses.
             p.LanType = 0;
             p.LanIP = " 192.168.1.20";
             p.LanSubnet = "255.255.255.0";
             p.LanGateway = "";
         },
         hex("0023 200100 2104c0a80114 2204ffffff00 230400000000 430102 440100 4003616263 300100")},
        {"addresses that are not sent need not read as addresses",
         [](TWirelessProfile& p) {
             // Under DHCP the address fields are not written, so their text is never parsed.
             p.LanIP = "192.168.1";
             p.LanDNS2 = "junk";
         },
         hex("0011 200101 430102 440100 4003616263 300100")},
        {"ad-hoc puts the channel between SSID and security",
         [](TWirelessProfile& p) {
             // Ad-hoc adds tag 42 with the channel, 0x0b = 11, between the SSID and Security.
             p.WlType = 1;
             p.Channel = 11;
         },
         hex("0014 200101 430102 440101 4003616263 42010b 300100")},
        {"WEP 128 with key 1 only",
         [](TWirelessProfile& p) {
             p.LanSettingsChanged = false;
             // Security 2 writes the key index (37), each non-empty WEP key as bytes parsed from
             // hex digits under tags 31 to 34 for keys 1 to 4, and the authentication (38); 26
             // digits give 13 bytes.
             p.Security = 2;
             p.WEPKeyIndex = 0;
             p.WEPKey1 = "0102030405060708090A0B0C0D";
             p.WEPAuthen = 1;
         },
         hex("0023 430102 440100 4003616263 300102 370100 310d0102030405060708090a0b0c0d 380101")},
        {"WEP 64 with keys 2 and 4, odd digit count rounds down",
         [](TWirelessProfile& p) {
             p.LanSettingsChanged = false;
             p.Security = 1;
             // Keys 1 and 3 are empty and get no field; the index goes out as stored, 37 01 03.
             p.WEPKeyIndex = 3;
             p.WEPKey2 = "1122334455";
             p.WEPKey4 = "ABC";
             p.WEPAuthen = 2;
         },
         hex("001e 430102 440100 4003616263 300101 370103 32051122334455 3401 0a 380102")},
        {"WPA2 personal",
         [](TWirelessProfile& p) {
             p.LanSettingsChanged = false;
             // Security 5 writes WPAEncry under tag 39 and the key as plain text under tag 36; the
             // count 0x1b = 27 covers all six fields.
             p.Security = 5;
             p.WPAEncry = 2;
             p.PSKKey = "passw0rd";
         },
         hex("001b 430102 440100 4003616263 300105 390102 3608") + "passw0rd"},
        {"unknown security writes only its own field",
         [](TWirelessProfile& p) {
             p.LanSettingsChanged = false;
             // Security 3 writes no key fields, so PSKKey and WEPKey1 are ignored.
             p.Security = 3;
             p.PSKKey = "x";
             p.WEPKey1 = "11";
         },
         hex("000e 430102 440100 4003616263 300103")},
        {"WPS carries only the LAN fields",
         [](TWirelessProfile& p) {
             // With WPSMethod set only the LAN fields are written, whatever the security; without
             // a LAN change the block is just a zero count.
             p.WPSMethod = 2;
             p.Security = 5;
             p.PSKKey = "x";
         },
         hex("0003 200101")},
        {"WPS without LAN change is an empty block",
         [](TWirelessProfile& p) {
             p.WPSMethod = 1;
             p.LanSettingsChanged = false;
         },
         hex("0000")},
    };
    for (const BlockCase& c : cases) {
        TWirelessProfile profile = baseProfile();
        c.edit(profile);
        // value() throws on a refused block, so every case here must build; spaced hex shows which
        // byte differs.
        EXPECT_EQ(ucp::TryConfigurationBlock(profile).value().toHex(' ').toStdString(),
                  c.expected.toHex(' ').toStdString())
            << c.name;
    }
}

// A static address, mask or gateway that is not four numbers of 0 to 255 makes the builder return
// nullopt.
TEST(ConfigurationBlock, AStaticAddressThatCannotBeReadIsRefusedNotSentAsZeros) {
    const struct {
        const char* name;
        const char* ip;
        const char* subnet;
        const char* gateway;
    } cases[] = {
        {"address with three numbers", "192.168.1", "255.255.255.0", "192.168.1.1"},
        {"mask number above 255", "192.168.1.20", "1.2.3.300", "192.168.1.1"},
        {"gateway with trailing text", "192.168.1.20", "255.255.255.0", "192.168.1.1x"},
        {"no address", "  ", "255.255.255.0", "192.168.1.1"},
        {"no mask", "192.168.1.20", "", "192.168.1.1"},
    };
    for (const auto& c : cases) {
        TWirelessProfile profile = baseProfile();
        profile.LanType = 0;
        profile.LanIP = c.ip;
        profile.LanSubnet = c.subnet;
        profile.LanGateway = c.gateway;
        profile.Security = 6;
        profile.PSKKey = "my pre-shared key";
        ucp::SecretRanges secrets;
        // The secrets list must stay empty too, so a refused block leaves no range for the key
        // that would have followed.
        EXPECT_EQ(ucp::TryConfigurationBlock(profile, &secrets), std::nullopt) << c.name;
        EXPECT_TRUE(secrets.isEmpty()) << c.name;
    }
}

TEST(ConfigurationBlock, AnOverlongSsidCannotSpillIntoFurtherFields) {
    TWirelessProfile profile = baseProfile();
    profile.LanSettingsChanged = false;
    // 256 + 3 characters: an unchecked length byte would say 3 and let "0\x01\x05" become a field.
    profile.SSID = QString(256, 'a') + QString::fromLatin1("0\x01\x05");
    const QByteArray block = ucp::TryConfigurationBlock(profile).value();
    // Offsets traced: count at 0 and 1, 43 01 02 at 2 to 4, 44 01 00 at 5 to 7, tag 40 at 8,
    // length at 9, so 255 SSID bytes fill 10 to 264 and Security follows at once.
    EXPECT_EQ(uint8_t(block[9]), 255);
    EXPECT_EQ(block.mid(10, 255), QByteArray(255, 'a'));
    EXPECT_EQ(block.mid(10 + 255), hex("300100"));
}

TEST(ConfigurationBlock, SecretRangesCoverExactlyTheKeyValues) {
    TWirelessProfile profile = baseProfile();
    profile.LanSettingsChanged = false;
    profile.Security = 1;
    profile.WEPKey1 = "AAAAAAAAAA";
    profile.WEPKey3 = "BBBBBBBBBB";
    ucp::SecretRanges secrets;
    const QByteArray wep = ucp::TryConfigurationBlock(profile, &secrets).value();
    ASSERT_EQ(secrets.size(), 2);
    // Each range starts at the value, with the tag and length two bytes back; ten 'A' digits give
    // 5 bytes of 0xAA.
    EXPECT_EQ(wep.mid(secrets[0].offset - 2, 2 + secrets[0].length), hex("3105AAAAAAAAAA"));
    EXPECT_EQ(wep.mid(secrets[1].offset - 2, 2 + secrets[1].length), hex("3305BBBBBBBBBB"));

    profile.Security = 6;
    profile.PSKKey = "my pre-shared key";
    secrets.clear();
    const QByteArray wpa = ucp::TryConfigurationBlock(profile, &secrets).value();
    ASSERT_EQ(secrets.size(), 1);
    EXPECT_EQ(wpa.mid(secrets[0].offset, secrets[0].length), "my pre-shared key");
}

struct LoginCase {
    const char* name;
    QByteArray payload;
    quint16 port;
    quint32 pin;
    std::vector<uint8_t> channels24;
    std::vector<uint8_t> channels5;
};

TEST(LoginData, PortPinAndChannelListsWithinThePayload) {
    // Port is two big-endian bytes and the PIN four (0x00BC614E = 12345678), then a count and
    // channels for Channels24, then the same for Channels5. Fields not fully present stay 0 or
    // empty, a two-byte PIN is ignored, and an overlong count takes only the bytes present.
    const LoginCase cases[] = {
        {"example", hex("0050 00BC614E 02 0106 01 24"), 80, 12345678, {1, 6}, {36}},
        {"top bit set: unsigned", hex("0050 FFFFFFFF"), 80, 0xFFFFFFFFu, {}, {}},
        {"port only", hex("1770"), 6000, 0, {}, {}},
        {"short PIN ignored", hex("1770 0102"), 6000, 0, {}, {}},
        {"no lists", hex("1770 00000001"), 6000, 1, {}, {}},
        {"first list cut by the payload end", hex("1770 00000001 05 0102"), 6000, 1, {1, 2}, {}},
        {"second count without channels", hex("1770 00000001 01 0b 03"), 6000, 1, {11}, {}},
        {"empty first list", hex("1770 00000001 00 02 2430"), 6000, 1, {}, {36, 48}},
    };
    for (const LoginCase& c : cases) {
        const ucp::LoginData data = ucp::ReadLoginData(c.payload);
        EXPECT_EQ(data.Port, c.port) << c.name;
        EXPECT_EQ(data.WPSPin, c.pin) << c.name;
        // Unused slots of the 128-entry arrays hold 0xFF, so a list ends at the first 0xFF.
        auto listed = [](const std::array<uint8_t, 128>& channels) {
            std::vector<uint8_t> list;
            for (uint8_t channel : channels) {
                if (channel == 0xFF)
                    break;
                list.push_back(channel);
            }
            return list;
        };
        EXPECT_EQ(listed(data.Channels24), c.channels24) << c.name;
        EXPECT_EQ(listed(data.Channels5), c.channels5) << c.name;
        EXPECT_EQ(data.Channels24[127], 0xFF) << c.name;
    }
}

TEST(LoginData, ACountAbove128KeepsTheFirst128AndFindsTheSecondList) {
    // A count of 200 against 128 slots: 128 channels are kept and the other 72 are skipped rather
    // than read as the second count.
    QByteArray payload = hex("1770 00000000") + QByteArray(1, char(200));
    for (int i = 0; i < 200; ++i)
        payload.append(char(i % 100 + 1));
    payload.append(hex("01 95"));
    const ucp::LoginData data = ucp::ReadLoginData(payload);
    EXPECT_EQ(data.Channels24[0], 1);
    // Slot 127 holds the 128th channel, 127 % 100 + 1 = 28; the next list then reads count 01 and
    // channel 0x95.
    EXPECT_EQ(data.Channels24[127], 28);
    EXPECT_EQ(data.Channels5[0], 0x95);
    EXPECT_EQ(data.Channels5[1], 0xFF);
}

TEST(AnswerRecords, SiteRecordFieldsAndAnUnterminatedSsidStaysInItsField) {
    QByteArray record(38, '\0');
    // A site record is 38 bytes: the SSID in 0 to 31, then single-byte fields from 33, where byte
    // 34 is the channel (0x24 = 36).
    record.replace(0, 4, "home");
    record.replace(33, 5, hex("01 24 50 02 00"));
    EXPECT_EQ(ucp::ReadSiteRecord(record.constData()), (SiteRecord{"home", 1, 36, 80, 2, 0, "home"}));

    QByteArray full(38, 'x');
    full.replace(33, 5, hex("00 06 10 00 01"));
    const SiteRecord site = ucp::ReadSiteRecord(full.constData());
    // Without a NUL the SSID stops at 32 characters; byte 32 and later stay out of it.
    EXPECT_EQ(site.SSID, QString(32, 'x'));
    EXPECT_EQ(site.Channel, 6);
}

// Every name of every answer is read the same way, and a survey record keeps its bytes.
TEST(AnswerRecords, NamesReadAsUTF8ElseLatin1) {
    const QString cafe = QString::fromUtf8("Caf\xC3\xA9");
    // Valid UTF-8 is decoded as such; "Caf\xE9" is not valid UTF-8 and falls back to Latin-1 with
    // the same result; a UTF-8 lead byte cut by the field end makes the whole name read as
    // Latin-1.
    const struct {
        QByteArray bytes;
        QString read;
    } cases[] = {
        {"Caf\xC3\xA9", cafe},
        {"Caf\xE9", cafe},
        {QByteArray("\xC3\xA9").repeated(16), QString::fromUtf8("\xC3\xA9").repeated(16)}, // fills the field
        {QByteArray(31, 'a') + "\xC3", QString(31, 'a') + QChar(0xC3)}, // a character cut by the field
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes.toHex().toStdString());
        QByteArray site(38, '\0');
        site.replace(0, c.bytes.size(), c.bytes);
        const SiteRecord record = ucp::ReadSiteRecord(site.constData());
        EXPECT_EQ(record.SSID, c.read);
        // SSIDBytes keeps the raw bytes whichever way the name was read.
        EXPECT_EQ(record.SSIDBytes, c.bytes);

        QByteArray device(98, '\0');
        device.replace(0, c.bytes.size(), c.bytes);
        // The same bytes go into the device record's name at 0 and its SSID at 63, and after the
        // two leading bytes of a link status.
        device.replace(63, c.bytes.size(), c.bytes);
        EXPECT_EQ(ucp::ReadAPDeviceRecord(device.constData()).DeviceName, c.read);
        EXPECT_EQ(ucp::ReadAPDeviceRecord(device.constData()).SSID, c.read);
        EXPECT_EQ(ucp::ReadLinkStatus(hex("0150") + c.bytes).SSID, c.read);
    }
}

// The SSID field carries the survey record's bytes while the name is the record's, else UTF-8.
TEST(ConfigurationBlock, TheSSIDFieldsBytes) {
    const QString cafe = QString::fromUtf8("Caf\xC3\xA9");
    // The record's bytes are sent while SSID is still what they read as; a typed or renamed SSID
    // is sent as UTF-8, so the Latin-1 record keeps its 4 bytes instead of 5.
    const struct {
        const char* name;
        QByteArray recordBytes; // empty: typed
        QString ssid;
        QByteArray field;
    } cases[] = {
        {"typed", {}, cafe, hex("4005 436166c3a9")},
        {"a UTF-8 record", "Caf\xC3\xA9", cafe, hex("4005 436166c3a9")},
        {"a Latin-1 record", "Caf\xE9", cafe, hex("4004 436166e9")},
        {"a Latin-1 record, renamed", "Caf\xE9", QStringLiteral("Cafe"), hex("4004 43616665")},
    };
    for (const auto& c : cases) {
        TWirelessProfile p = baseProfile();
        p.LanSettingsChanged = false;
        p.SSIDBytes = c.recordBytes;
        p.SSID = c.ssid;
        const auto block = ucp::TryConfigurationBlock(p);
        ASSERT_TRUE(block) << c.name;
        // Matching the field between WlType and Security pins both its length byte and its bytes.
        EXPECT_TRUE(block->contains(hex("440100") + c.field + hex("300100")))
            << c.name << ": " << block->toHex().toStdString();
    }
}

TEST(AnswerRecords, DeviceRecordFieldsAreBoundedByTheirOwnWidths) {
    QByteArray record(98, 'z'); // no terminators anywhere
    record.replace(57, 6, hex("00AABBCCDDEE"));
    record[96] = 0;
    record[97] = 9;
    // Name is 32 bytes from 0, Domain 8 from 33, the MAC at 57 to 62, the SSID 32 from 63, channel
    // at 96 and security at 97; without terminators each string stops at its own width.
    const APDeviceRecord device = ucp::ReadAPDeviceRecord(record.constData());
    EXPECT_EQ(device.DeviceName, QString(32, 'z'));
    EXPECT_EQ(device.Domain, QString(8, 'z'));
    EXPECT_EQ(device.FirmwareVersion, QString(16, 'z'));
    EXPECT_EQ(device.MAC, (MacAddress{0x00, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE}));
    EXPECT_EQ(device.SSID, QString(32, 'z'));
    EXPECT_EQ(device.Channel, 0);
    EXPECT_EQ(device.Security, 9);

    // A NUL inside a field ends its string sooner.
    record.replace(0, 4, QByteArray("ap1\0", 4));
    record.replace(33, 3, QByteArray("lan", 3) + '\0');
    EXPECT_EQ(ucp::ReadAPDeviceRecord(record.constData()).DeviceName, "ap1");
    EXPECT_EQ(ucp::ReadAPDeviceRecord(record.constData()).Domain, "lan");
}

TEST(AnswerRecords, LinkStatusReadsOnlyWhatArrived) {
    struct Case {
        // The first two bytes fill the first two fields and the SSID runs to a NUL, 32 characters
        // or the payload end, whichever comes first; missing bytes read as 0 or empty.
        QByteArray payload;
        LinkStatusRecord expected;
    } cases[] = {
        {hex("01 4b") + QByteArray("net\0junk", 8), {1, 75, "net"}},
        {hex("02 00") + "unterminated", {2, 0, "unterminated"}},
        // cut to the SSID field's 32 characters, like the survey and discovery records
        {hex("01 4b") + QByteArray(65000, 'w'), {1, 75, QString(32, 'w')}},
        {hex("01 4b") + QByteArray(32, 'w') + QByteArray("\0", 1), {1, 75, QString(32, 'w')}},
        {hex("01 4b"), {1, 75, ""}},
        {hex("01"), {1, 0, ""}},
        {QByteArray(), {0, 0, ""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ucp::ReadLinkStatus(c.payload), c.expected) << c.payload.toHex().toStdString();
}

} // namespace
