/*
 * Tests the protocol's packet layer. ucp::BuildPacket writes a 20-byte header in front of the
 * payload: an 8-byte magic, a version byte, the sender MAC, a big-endian sequence, a command byte
 * and a big-endian payload length. ReadHeader parses that header back, and CipherPayload
 * RC4-ciphers only the payload with the key that CipherKey picks. CheckDatagram's verdicts follow
 * a fixed order, and DumpLines renders bytes for the log with secret ranges masked. The fixture
 * clears the default-key setting and fixes the local MAC before each test, so no result depends on
 * the host or on an earlier test.
 */
#include "hexbytes.h"
#include "protocol/ucppacket.h"
#include "protocol/urc4encry.h"
#include "settings/appsettings.h"
#include "settings/records.h"
#include "settings/runvalues.h"

#include <gtest/gtest.h>

namespace {

class PacketTest : public ::testing::Test {
protected:
    // Clearing DefaultCipherKey makes the setting unset, which the default-key test needs in order
    // to see kDefaultCipherKeyDefault first.
    void SetUp() override {
        WritableAppSettings().DefaultCipherKey.clear();
        run.LocalMAC = {0x02, 0x11, 0x22, 0x33, 0x44, 0x55};
    }

    TRunValues run;
};

TEST_F(PacketTest, HeaderIsMagicVersionLocalMacAndBigEndianFields) {
    const QByteArray packet = ucp::BuildPacket(run.LocalMAC, 0x0102, ucp::CmdGetSiteList, "AB");
    // Traced: "SWP12345", version 01, MAC 02:11:22:33:44:55, sequence 0x0102 high byte first,
    // command 08, length 0x0002, then the two payload bytes.
    EXPECT_EQ(packet, QByteArray("SWP12345") + hex("01 021122334455 0102 08 0002") + "AB");

    const ucp::Header header = ucp::ReadHeader(packet);
    EXPECT_EQ(header.SenderMAC, run.LocalMAC);
    EXPECT_EQ(header.Sequence, 0x0102);
    EXPECT_EQ(header.Command, ucp::CmdGetSiteList);
    EXPECT_EQ(header.PayloadLength, 2);
}

TEST_F(PacketTest, EmptyPayloadGivesABareTwentyByteHeader) {
    EXPECT_EQ(ucp::BuildPacket(run.LocalMAC, 0, ucp::CmdScanAP, {}).size(), ucp::kHeaderSize);
}

TEST_F(PacketTest, CipherIsRc4OverThePayloadOnlyWithThePasswordAsKey) {
    run.LoginPassword = "Key";
    QByteArray packet = ucp::BuildPacket(run.LocalMAC, 7, ucp::CmdLogin, "Plaintext");
    const QByteArray header = packet.left(ucp::kHeaderSize);
    ucp::CipherPayload(packet, ucp::CipherKey(run.LoginPassword));
    // The header must come out unchanged; only bytes after kHeaderSize are ciphered.
    EXPECT_EQ(packet.left(ucp::kHeaderSize), header);
    EXPECT_EQ(packet.mid(ucp::kHeaderSize), hex("BBF316E8D940AF0AD3")); // published RC4 test vector
}

TEST_F(PacketTest, EmptyPasswordSelectsTheDefaultKeySetting) {
    const QByteArray text = "clear text of some length";
    auto cipherWith = [&](const QByteArray& key) {
        QByteArray bytes = text;
        Rc4Transform(reinterpret_cast<const uint8_t*>(key.constData()), size_t(key.size()),
                     reinterpret_cast<uint8_t*>(bytes.data()), size_t(bytes.size()));
        return bytes;
    };
    auto cipherPacket = [&] {
        QByteArray packet = ucp::BuildPacket(run.LocalMAC, 1, ucp::CmdLogin, text);
        ucp::CipherPayload(packet, ucp::CipherKey(run.LoginPassword));
        return packet.mid(ucp::kHeaderSize);
    };

    // Key choice traced: empty password and unset setting give the built-in key, empty password
    // with the setting "otherkey" gives the setting, and a non-empty password wins over the
    // setting.
    EXPECT_EQ(cipherPacket(), cipherWith(kDefaultCipherKeyDefault)) << "unset setting: the built-in key";
    WritableAppSettings().DefaultCipherKey = "otherkey";
    EXPECT_EQ(cipherPacket(), cipherWith("otherkey"));
    run.LoginPassword = "pelto";
    EXPECT_EQ(cipherPacket(), cipherWith("pelto"));
}

TEST_F(PacketTest, DecipheringWhatWasEncipheredGivesTheSameBytesBack) {
    for (const QString& password : {QString(), QStringLiteral("pelto"), QStringLiteral("x")}) {
        run.LoginPassword = password;
        const QByteArray original =
            ucp::BuildPacket(run.LocalMAC, 3, ucp::CmdSetConfiguration, QByteArray(300, 'q'));
        QByteArray packet = original;
        ucp::CipherPayload(packet, ucp::CipherKey(run.LoginPassword));
        // Checking that the first pass changed the packet keeps the round trip from passing
        // trivially; the empty password takes the default key.
        EXPECT_NE(packet, original);
        ucp::CipherPayload(packet, ucp::CipherKey(run.LoginPassword));
        EXPECT_EQ(packet, original) << password.toStdString();
    }
}

TEST_F(PacketTest, TheHeaderLengthNotTheDatagramSizeDecidesWhatIsDeciphered) {
    QByteArray packet = ucp::BuildPacket(run.LocalMAC, 1, ucp::CmdLogin, "0123456789");
    // Offset 19 is the low byte of the big-endian length, so the stated 10 becomes 4: only bytes
    // 20 to 23 are ciphered and "456789" stays plain.
    packet[19] = 4; // header now states 4 payload bytes; 6 more follow
    ucp::CipherPayload(packet, "k");
    EXPECT_NE(packet.mid(20, 4), "0123");
    EXPECT_EQ(packet.mid(24), "456789");

    QByteArray overstated = ucp::BuildPacket(run.LocalMAC, 1, ucp::CmdLogin, "01");
    // The header now claims 200 payload bytes while only 2 follow.
    overstated[19] = char(200);
    ucp::CipherPayload(overstated, "k"); // must stay inside the buffer
    EXPECT_EQ(overstated.size(), 22);
}

struct CheckCase {
    const char* name;
    QByteArray datagram;
    ucp::Check expected;
};

TEST_F(PacketTest, ReceiveChecksInOrder) {
    const MacAddress adapter{0x00, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE};
    const QByteArray good = ucp::BuildPacket(adapter, 1, ucp::CmdLogin, "xy");
    auto with = [&](int offset, char value) {
        QByteArray copy = good;
        copy[offset] = value;
        return copy;
    };
    // The cases pin the order: "SWP1" is short and has a wrong magic yet gives WrongLength, so
    // length comes first; version 0 with the own MAC gives WrongVersion, so the version is checked
    // before the MAC. Offset 7 is the last magic byte, offset 8 the version, and bytes beyond the
    // stated length are accepted.
    const CheckCase cases[] = {
        {"valid", good, ucp::Check::Passed},
        {"bare header", ucp::BuildPacket(adapter, 1, ucp::CmdLogout, {}), ucp::Check::Passed},
        {"trailing bytes beyond the stated length", good + "zz", ucp::Check::Passed},
        {"empty", QByteArray(), ucp::Check::WrongLength},
        {"19 bytes", good.left(19), ucp::Check::WrongLength},
        {"wrong magic", with(7, '6'), ucp::Check::WrongMagic},
        {"short and wrong magic", QByteArray("SWP1"), ucp::Check::WrongLength},
        {"version 2", with(8, 2), ucp::Check::WrongVersion},
        {"version 0 and own MAC", ucp::BuildPacket(run.LocalMAC, 1, 1, {}).replace(8, 1, QByteArray(1, '\0')),
         ucp::Check::WrongVersion},
        {"own MAC", ucp::BuildPacket(run.LocalMAC, 1, ucp::CmdLogin, "xy"), ucp::Check::LocalMac},
        {"length beyond datagram", with(19, 3), ucp::Check::WrongLength},
        {"length 65535 on a bare header", with(18, char(0xFF)).replace(19, 1, "\xFF").left(20),
         ucp::Check::WrongLength},
    };
    for (const CheckCase& c : cases)
        EXPECT_EQ(ucp::CheckDatagram(c.datagram, run.LocalMAC), c.expected) << c.name;
}

TEST_F(PacketTest, CheckTextsAreTheLogLines) {
    EXPECT_STREQ(ucp::CheckText(ucp::Check::WrongLength), "wrong data length");
    EXPECT_STREQ(ucp::CheckText(ucp::Check::WrongMagic), "wrong magic word");
    EXPECT_STREQ(ucp::CheckText(ucp::Check::WrongVersion), "wrong protocol version");
    EXPECT_STREQ(ucp::CheckText(ucp::Check::LocalMac), "local mac address");
}

TEST_F(PacketTest, DumpIsSixteenUpperCaseBytesALineWithSecretsMasked) {
    QByteArray bytes;
    for (int i = 0; i < 18; ++i)
        bytes.append(char(0xA0 + i));
    // A dump is the tag and the decimal byte count, then 16 upper-case hex bytes a line, each
    // followed by a space; the range {15, 2} masks offsets 15 and 16 across the line break.
    EXPECT_EQ(ucp::DumpLines("[Tx]", bytes),
              QStringList({"[Tx] 18", "A0 A1 A2 A3 A4 A5 A6 A7 A8 A9 AA AB AC AD AE AF ", "B0 B1 "}));
    EXPECT_EQ(ucp::DumpLines("[Rx]", bytes, {{15, 2}}),
              QStringList({"[Rx] 18", "A0 A1 A2 A3 A4 A5 A6 A7 A8 A9 AA AB AC AD AE ** ", "** B1 "}));
    EXPECT_EQ(ucp::DumpLines("[Rx]", {}), QStringList({"[Rx] 0"}));
}

} // namespace
