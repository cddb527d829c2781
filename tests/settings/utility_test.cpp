/*
 * Checks the utility helpers against fixed expectations: MD5 digests of known inputs and chunked
 * against one-shot hashing, hex text in both directions, dotted IPv4 parsing that leaves its
 * output untouched on failure, MAC and WPS PIN formatting, and integer-list parsing that stores at
 * most a given number of values but counts every integer it reads.
 */
#include "settings/uutility.h"

#include <gtest/gtest.h>

namespace {

// BytesToHex yields upper-case digits, so the expected digests are written that way; the last
// input is 80 bytes, longer than one 64-byte MD5 block.
TEST(MD5Test, Rfc1321Suite) {
    const struct {
        std::string input;
        const char* digest;
    } cases[] = {
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"a", "0CC175B9C0F1B6A831C399E269772661"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
        {"abcdefghijklmnopqrstuvwxyz", "C3FCD3D76192E4007DFB496CCA67E13B"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "D174AB98D277D9F5A5611C2C9F419D9F"},
        {[] {
             std::string repeated;
             for (int i = 0; i < 8; ++i)
                 repeated += "1234567890";
             return repeated;
         }(),
         "57EDF4A22BE3C955AC49DA2E2107B67A"},
    };
    for (const auto& c : cases) {
        const auto digest = MD5Digest(reinterpret_cast<const uint8_t*>(c.input.data()), c.input.size());
        EXPECT_EQ(BytesToHex(digest.data(), 16), QString::fromLatin1(c.digest)) << c.input;
    }
}

TEST(MD5Test, ChunkedUpdatesMatchOneShotAndFinalZeroesContext) {
    // 200 bytes of i*7, wrapped into a char, are fed in 13-byte pieces so that pieces straddle the
    // 64-byte block boundaries; the last piece is short, since 200 = 15 * 13 + 5.
    std::string input(200, '\0');
    for (size_t i = 0; i < input.size(); ++i)
        input[i] = char(i * 7);
    const auto* bytes = reinterpret_cast<const uint8_t*>(input.data());
    MD5Context context;
    MD5Init(context);
    for (size_t offset = 0; offset < input.size(); offset += 13)
        MD5Update(context, bytes + offset, std::min<size_t>(13, input.size() - offset));
    uint8_t digest[16];
    MD5Final(digest, context);
    const auto oneShot = MD5Digest(bytes, input.size());
    EXPECT_TRUE(std::equal(digest, digest + 16, oneShot.begin()));
    // MD5Final must wipe the context: afterwards the bit count and the first state word are zero.
    EXPECT_EQ(context.BitCount, 0u);
    EXPECT_EQ(context.State[0], 0u);
}

TEST(HexTest, IsHexString) {
    const struct {
        const char* text;
        bool hex;
    } cases[] = {
        {"", true}, {"0123456789abcdefABCDEF", true}, {"12g4", false}, {" 12", false}, {"0x12", false}};
    for (const auto& c : cases)
        EXPECT_EQ(IsHexString(QString::fromLatin1(c.text)), c.hex) << c.text;
}

TEST(HexTest, ConversionsBothWays) {
    // An odd number of digits is read as if it had a leading 0: "ABC" becomes 0x0A 0xBC.
    EXPECT_EQ(HexToBytes(QStringLiteral("ABC")), QByteArray("\x0A\xBC", 2));
    EXPECT_EQ(HexToBytes(QStringLiteral("00ff10")), QByteArray("\x00\xFF\x10", 3));
    EXPECT_EQ(HexToBytes(QString()), QByteArray());
    const uint8_t bytes[] = {0x00, 0x0F, 0xA0, 0xFF};
    EXPECT_EQ(BytesToHex(bytes, 4), QStringLiteral("000FA0FF"));
}

TEST(ParseIPv4Test, Cases) {
    const struct {
        const char* text;
        bool ok;
        uint8_t bytes[4];
    } cases[] = {
        {"192.168.1.20", true, {192, 168, 1, 20}},
        {"   ", true, {0, 0, 0, 0}},
        {"", true, {0, 0, 0, 0}},
        {"  10.0.0.1", true, {10, 0, 0, 1}},
        {"010.001.002.003", true, {10, 1, 2, 3}},
        {"192.168.1.256", false, {}},
        {"1.2.3", false, {}},
        {"1.2.3.4.5", false, {}},
        {"1.2.3.", false, {}},
        {"a.b.c.d", false, {}},
        {"1234.1.1.1", false, {}},
        {"1.-2.3.4", false, {}},
        {"+1.2.3.4", false, {}},
        {" 10 . 0.0 .5 ", true, {10, 0, 0, 5}},
        // A scan that stops after three digits would read these as 1.2.3.4 and 1.2.3.456.
        {"1.2.3.4x", false, {}},
        {"1.2.3.4567", false, {}},
    };
    for (const auto& c : cases) {
        // The output starts as 9s, so a failed parse that wrote part of an address is caught; on
        // success, all four parsed bytes must overwrite them.
        uint8_t out[4] = {9, 9, 9, 9};
        EXPECT_EQ(ParseIPv4(QString::fromLatin1(c.text), out), c.ok) << c.text;
        const uint8_t untouched[4] = {9, 9, 9, 9};
        EXPECT_TRUE(std::equal(out, out + 4, c.ok ? c.bytes : untouched)) << c.text;
    }
}

// FormatMAC reverses the bytes by default, so the first array byte prints last; MacOrder::Wire
// keeps the array order. Digits are upper case, with colons between bytes.
TEST(FormatMACTest, ReversedForTheAdapterListWireOrderElsewhere) {
    const uint8_t mac[6] = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55};
    EXPECT_EQ(FormatMAC(mac), QStringLiteral("55:44:33:22:11:00"));
    const uint8_t high[6] = {0xAB, 0x0C, 0xFF, 0x00, 0x9E, 0x01};
    EXPECT_EQ(FormatMAC(high, MacOrder::Wire), QStringLiteral("AB:0C:FF:00:9E:01"));
}

// Only values up to 99999999 format, zero-padded to eight digits; 100000000 and anything with the
// top bit set give nullopt.
TEST(FormatWPSPinTest, EightDigitsOrNothing) {
    const struct {
        quint32 pin;
        std::optional<QString> text;
    } cases[] = {
        {0, QStringLiteral("00000000")},
        {1234, QStringLiteral("00001234")},
        {99999999, QStringLiteral("99999999")},
        {100000000, std::nullopt},   // nine digits
        {0x80000000u, std::nullopt}, // negative when read as signed
        {0xFFFFFFFFu, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatWPSPin(c.pin), c.text) << c.pin;
}

// ParseIntList returns how many integers it read but stores only the first max of them: "5, x, 7"
// with max 1 counts 5 and 7 yet stores only 5. Commas or spaces separate items, non-integers and
// empty items are skipped, and leading signs are accepted.
TEST(ParseIntListTest, Cases) {
    const struct {
        const char* text;
        int max;
        int count;
        std::vector<int> stored;
    } cases[] = {
        {"5, x, 7", 1, 2, {5}},     {"10,20,100,24", 16, 4, {10, 20, 100, 24}},
        {"10 20", 16, 2, {10, 20}}, {"\"1 2\",3", 16, 1, {3}}, // the quoted item "1 2" is not an integer
        {"-4,,+5", 16, 2, {-4, 5}}, {"", 16, 0, {}},
    };
    for (const auto& c : cases) {
        // Only the first stored.size() entries are compared; whatever lies past them is not
        // checked.
        int out[16] = {};
        EXPECT_EQ(ParseIntList(QString::fromLatin1(c.text), out, c.max), c.count) << c.text;
        EXPECT_EQ(std::vector<int>(out, out + c.stored.size()), c.stored) << c.text;
    }
}

} // namespace
