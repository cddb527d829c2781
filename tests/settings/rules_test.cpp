// The key and address rules that the pages and `ucp` share: which entries pass, and which
// message key (and text) a failing one gets.
#include "settings/addressrules.h"
#include "settings/appsettings.h"
#include "settings/keyrules.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

namespace {

const QString kWEPKeyText = QStringLiteral("You have entered an incorrect WEP key. Please try again.");

// Reduces a rule result to its message key so one EXPECT_EQ can compare it with an optional
// string; a passing entry has no message and maps to nullopt, so "valid" and "refused with key X"
// are checked in a single expression.
std::optional<QString> keyOf(const std::optional<RuleMessage>& message) {
    return message ? std::optional<QString>(message->key) : std::nullopt;
}

// Kind 1 takes a 10-digit key and kind 2 a 26-digit key: a wrong length for the chosen kind gives
// the plain key (ErWEP64, ErWEP128), while the right length with a non-hex character, a space
// included, gives the Hex variant.
TEST(KeyRules, WEPKeysOfBothKinds) {
    const struct {
        const char* key;
        int kind;
        // A null key marks the case as valid, and the loop turns it into an expected nullopt and
        // an expected true from IsWEPKey.
        const char* messageKey; // null: valid
    } cases[] = {
        {"0123456789", 1, nullptr},
        {"abcdefABCD", 1, nullptr}, // lower case is hexadecimal too
        {"0123456789ABCDEF0123456789", 2, nullptr},
        {"012345678G", 1, "ErWEP64Hex"},
        {"012345678", 1, "ErWEP64"},
        {"01234567890", 1, "ErWEP64"},
        {"", 1, "ErWEP64"},
        {"0123456789", 2, "ErWEP128"}, // a 64-bit key where 128 bits are chosen
        {"0123456789ABCDEF012345678Z", 2, "ErWEP128Hex"},
        {"0123456789ABCDEF0123456789", 1, "ErWEP64"},
        {"01234 6789", 1, "ErWEP64Hex"},
    };
    // CheckWEPKey and IsWEPKey are checked on the same input, so they must agree: IsWEPKey is true
    // exactly when CheckWEPKey returns no message.
    for (const auto& c : cases) {
        const auto message = CheckWEPKey(QString::fromLatin1(c.key), c.kind);
        EXPECT_EQ(keyOf(message),
                  c.messageKey ? std::optional(QString::fromLatin1(c.messageKey)) : std::nullopt)
            << c.key << " kind " << c.kind;
        EXPECT_EQ(IsWEPKey(QString::fromLatin1(c.key), c.kind), c.messageKey == nullptr) << c.key;
        if (message) {
            EXPECT_EQ(message->text, kWEPKeyText) << "without an INI every WEP message is the general one";
        }
    }
    // A kind other than 1 or 2 is refused even for a key that is valid under kind 1.
    EXPECT_FALSE(IsWEPKey(QStringLiteral("0123456789"), 3));
}

// ReadWEPKeyEntry picks the kind from the typed length: 5 or 13 characters are text and come back
// hex-encoded ("abcde" becomes 6162636465), and 10 or 26 characters must already be hex and pass
// through unchanged. Any other length, or a 10- or 26-character entry with a non-hex character,
// gives kind 0, an empty hexKey and ErWEPKey.
TEST(KeyRules, SecurityDialogDecidesTheLengthFromWhatWasTyped) {
    const struct {
        const char* typed;
        int kind; // 0: refused
        const char* hexKey;
    } cases[] = {
        {"abcde", 1, "6162636465"},
        {"ABCDEFGHIJKLM", 2, "4142434445464748494A4B4C4D"},
        {"0123456789", 1, "0123456789"},
        {"abcdef0123", 1, "abcdef0123"}, // hex keeps the case it was typed in
        {"0123456789abcdef0123456789", 2, "0123456789abcdef0123456789"},
        {"012345678g", 0, ""}, // ten characters are never text
        {"", 0, ""},
        {"abcd", 0, ""},
        {"0123456789abcdef012345678z", 0, ""},
        {"12345678901234", 0, ""},
    };
    for (const auto& c : cases) {
        const WEPKeyEntry entry = ReadWEPKeyEntry(QString::fromLatin1(c.typed));
        EXPECT_EQ(entry.kind, c.kind) << c.typed;
        EXPECT_EQ(entry.hexKey, QString::fromLatin1(c.hexKey)) << c.typed;
        // The error is expected exactly when the kind is 0, and its key is always ErWEPKey
        // whatever went wrong.
        EXPECT_EQ(keyOf(entry.error), c.kind ? std::nullopt : std::optional(QStringLiteral("ErWEPKey")))
            << c.typed;
    }
}

// CheckPassphrase accepts 8 to 63 characters of any kind, and exactly 64 only when all of them are
// hex. 7, 65 and empty fail on length with ErPassphrase; 64 characters with one non-hex character
// fail with ErPassphraseHex.
TEST(KeyRules, WPAPassphrase) {
    const QString hex64(64, QLatin1Char('a'));
    QString notHex64 = hex64;
    // Only the last digit is spoiled, so the length stays at 64 and only the hex test can fail.
    notHex64[63] = QLatin1Char('x');
    const struct {
        QString passphrase;
        const char* messageKey;
    } cases[] = {
        {QString(7, QLatin1Char('x')), "ErPassphrase"},
        {QString(8, QLatin1Char('x')), nullptr},
        {QStringLiteral("  spaces \t\x01 "), nullptr}, // 8 to 63 characters are not examined
        {QString(63, QLatin1Char('x')), nullptr},
        {hex64, nullptr},
        {notHex64, "ErPassphraseHex"},
        {QString(65, QLatin1Char('a')), "ErPassphrase"},
        {QString(), "ErPassphrase"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(keyOf(CheckPassphrase(c.passphrase)),
                  c.messageKey ? std::optional(QString::fromLatin1(c.messageKey)) : std::nullopt)
            << c.passphrase.size();
    // No INI is loaded in this test, so these are the built-in texts, compared character for
    // character.
    EXPECT_EQ(CheckPassphrase(QStringLiteral("short"))->text,
              QStringLiteral("Passphrase should be between 8 to 63 charachers in ASCII format."));
    EXPECT_EQ(CheckPassphrase(notHex64)->text, QStringLiteral("Passphrase should be 64 hex digits."));
}

// The adapter's password: printable ASCII only, whatever it is for; a new one has 1 to 15.
TEST(KeyRules, DevicePassword) {
    // Each password is checked twice: loginKey against DevicePasswordProblem and newKey against
    // NewDevicePasswordProblem. Only the second applies the 1-to-15 length rule, so 16 x's and the
    // empty string pass the first and fail the second; any character outside space to tilde fails
    // both.
    const struct {
        QString password;
        const char* loginKey; // null: valid
        const char* newKey;
    } cases[] = {
        {QStringLiteral("pelto"), nullptr, nullptr},
        {QStringLiteral(" !\"#$%&'()*+,-."), nullptr, nullptr}, // from the space on
        {QStringLiteral("/09:;<=>?@AZ[\\]"), nullptr, nullptr},
        {QStringLiteral("^_`az{|}~"), nullptr, nullptr}, // up to the tilde
        {QString(15, QLatin1Char('x')), nullptr, nullptr},
        {QString(16, QLatin1Char('x')), nullptr, "ErDevicePasswordLength"},
        {QString(), nullptr, "ErDevicePasswordLength"}, // an empty login takes the default key
        {QStringLiteral("a\tb"), "ErDevicePassword", "ErDevicePassword"},
        {QStringLiteral("unit\x1F"), "ErDevicePassword", "ErDevicePassword"},
        {QStringLiteral("del\x7F"), "ErDevicePassword", "ErDevicePassword"},
        {QStringLiteral("nul") + QChar(0), "ErDevicePassword", "ErDevicePassword"},
        {QStringLiteral("p\u00E4sswort"), "ErDevicePassword", "ErDevicePassword"},
        {QStringLiteral("caf\u00E9"), "ErDevicePassword", "ErDevicePassword"},
        {QStringLiteral("nbsp\u00A0"), "ErDevicePassword", "ErDevicePassword"},
        {QStringLiteral("p\u20ACss"), "ErDevicePassword", "ErDevicePassword"},
        {QStringLiteral("\u5BC6"), "ErDevicePassword", "ErDevicePassword"},
        {QStringLiteral("\u5BC6\u7801\u5BC6\u7801"), "ErDevicePassword", "ErDevicePassword"},
        {QString(16, QChar(0xE9)), "ErDevicePassword", "ErDevicePassword"}, // the characters first
    };
    // Turns a case's nullable key into the optional that keyOf yields.
    const auto expected = [](const char* key) {
        return key ? std::optional(QString::fromLatin1(key)) : std::nullopt;
    };
    for (const auto& c : cases) {
        // Failure messages show the password as spaced UTF-8 hex, because several cases hold
        // control or non-ASCII characters that would not print readably.
        const std::string shown = c.password.toUtf8().toHex(' ').toStdString();
        EXPECT_EQ(keyOf(DevicePasswordProblem(c.password)), expected(c.loginKey)) << shown;
        EXPECT_EQ(keyOf(NewDevicePasswordProblem(c.password)), expected(c.newKey)) << shown;
    }
    // Only fragments are checked: the character message names the allowed range (with an en dash
    // in "A–Z") and the length message names "1 to 15".
    EXPECT_TRUE(DevicePasswordProblem(QStringLiteral("\u20AC"))->text.contains(QStringLiteral("A\u2013Z")));
    EXPECT_TRUE(NewDevicePasswordProblem({})->text.contains(QLatin1String("1 to 15")));
}

// The general WEP text read from the INI is the default of the specific messages.
class MessageOverrides : public ::testing::Test {
protected:
    // Writes a Setup.ini whose [Message] section gives ErWEPKey, ErWEP128 and ErIPAddr but not
    // ErWEP64, then installs it as the global Ini, so the rules take their texts from it.
    void SetUp() override {
        QFile file(dir.filePath(QStringLiteral("Setup.ini")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Message]\nErWEPKey=Falscher Schluessel\nErWEP128=128er Schluessel zu kurz\n"
                   "ErIPAddr=Adresse?\n");
        // The file is closed, and its bytes flushed, before ThreadIni opens the same path.
        file.close();
        WritableAppSettings().Ini = std::make_unique<ThreadIni>(dir.filePath(QStringLiteral("Setup.ini")));
    }
    // Dropping the global Ini after each test keeps the built-in texts for the other tests in the
    // binary; the KeyRules tests depend on them.
    void TearDown() override { WritableAppSettings().Ini.reset(); }
    // Holds Setup.ini; the directory and its file are removed with the fixture.
    QTemporaryDir dir;
};

// "0123" has the wrong length for both kinds. Under kind 1 the ErWEP64 message has no entry of its
// own, so its text falls back to ErWEPKey's; under kind 2, ErWEP128 has an entry, and that entry
// wins. ReadWEPKeyEntry and the address check read their own entries.
TEST_F(MessageOverrides, SpecificWEPKeysFallBackToTheGeneralText) {
    EXPECT_EQ(CheckWEPKey(QStringLiteral("0123"), 1)->text, QStringLiteral("Falscher Schluessel"));
    EXPECT_EQ(CheckWEPKey(QStringLiteral("0123"), 2)->text, QStringLiteral("128er Schluessel zu kurz"));
    EXPECT_EQ(ReadWEPKeyEntry(QStringLiteral("x")).error->text, QStringLiteral("Falscher Schluessel"));
    EXPECT_EQ(CheckStaticAddress(QStringLiteral("127.0.0.1"), {}, {})->text, QStringLiteral("Adresse?"));
}

// Unwraps with value(), which throws std::bad_optional_access when the text does not parse, so
// each literal passed here must be a valid dotted address.
uint32_t ip(const char* dotted) {
    return AddressFromText(QString::fromLatin1(dotted)).value();
}

TEST(AddressRules, HostMaskAndSubnet) {
    EXPECT_TRUE(IsUsableHostAddress(ip("1.0.0.0")));
    EXPECT_TRUE(IsUsableHostAddress(ip("223.255.255.255")));
    EXPECT_FALSE(IsUsableHostAddress(0));
    EXPECT_FALSE(IsUsableHostAddress(ip("127.0.0.1")));
    EXPECT_FALSE(IsUsableHostAddress(ip("127.255.1.2")));
    EXPECT_FALSE(IsUsableHostAddress(ip("224.0.0.1")));
    EXPECT_FALSE(IsUsableHostAddress(ip("255.255.255.255")));

    for (const char* mask : {"255.0.0.0", "255.255.255.252", "255.255.255.254", "128.0.0.0", "255.255.240.0"})
        EXPECT_TRUE(IsValidSubnetMask(ip(mask))) << mask;
    for (const char* mask : {"0.0.0.0", "255.255.255.255", "255.0.255.0", "0.255.255.255", "255.255.255.253"})
        EXPECT_FALSE(IsValidSubnetMask(ip(mask))) << mask;

    EXPECT_TRUE(IsValidHostInSubnet(ip("192.168.1.50"), ip("255.255.255.0")));
    EXPECT_FALSE(IsValidHostInSubnet(ip("192.168.1.0"), ip("255.255.255.0")));
    EXPECT_FALSE(IsValidHostInSubnet(ip("192.168.1.255"), ip("255.255.255.0")));
    EXPECT_FALSE(IsValidHostInSubnet(ip("127.0.0.5"), ip("255.0.0.0")));
}

TEST(AddressRules, DottedText) {
    EXPECT_EQ(AddressFromText(QStringLiteral("192.168.1.50")), 0xC0A80132u);
    EXPECT_EQ(AddressFromText(QStringLiteral(" 10 . 0.0 .5 ")), 0x0A000005u);
    for (const char* text : {"", "   ", "1.2.3", "1.2.3.4.5", "1..3.4", "1.2.3.256", "1.2.3.x", "1.2.3.-1",
                             "1.2.3.0004", "1.2.3.4x", "+1.2.3.4"})
        EXPECT_EQ(AddressFromText(QString::fromLatin1(text)), std::nullopt) << text;
}

TEST(AddressRules, ProposedMaskByFirstOctet) {
    EXPECT_EQ(ProposedSubnetMask(10), QStringLiteral("255.0.0.0"));
    EXPECT_EQ(ProposedSubnetMask(127), QStringLiteral("255.0.0.0"));
    EXPECT_EQ(ProposedSubnetMask(128), QStringLiteral("255.255.0.0"));
    EXPECT_EQ(ProposedSubnetMask(172), QStringLiteral("255.255.0.0"));
    EXPECT_EQ(ProposedSubnetMask(192), QStringLiteral("255.255.255.0"));
    EXPECT_EQ(ProposedSubnetMask(200), QStringLiteral("255.255.255.0"));
}

// CheckStaticAddress reports only the first problem, in the order address, mask, gateway, so in
// the 192.168..50 case a bad address hides the bad mask and the empty gateway. A good address and
// mask still fail as ErIPAddr when the address is the network or broadcast address of the subnet.
// The gateway must parse and lie in the address's subnet.
TEST(AddressRules, StaticAddressInTheOrderThePageChecks) {
    const struct {
        const char* address;
        const char* mask;
        const char* gateway;
        const char* messageKey;
    } cases[] = {
        {"192.168.1.50", "255.255.255.0", "192.168.1.1", nullptr},
        {"10.0.0.5", "255.0.0.0", "10.0.0.1", nullptr},
        {"10.0.0.5", "255.0.0.0", "10.0.0.5", nullptr}, // the gateway may equal the address
        {"127.0.0.1", "255.0.0.0", "127.0.0.2", "ErIPAddr"},
        {"224.0.0.1", "255.0.0.0", "224.0.0.2", "ErIPAddr"},
        {"", "255.255.255.0", "192.168.1.1", "ErIPAddr"},
        {"192.168..50", "bad", "", "ErIPAddr"}, // the address is checked first
        {"192.168.1.50", "255.0.255.0", "192.168.1.1", "ErSubnetMask"},
        {"192.168.1.50", "255.255.255.255", "192.168.1.1", "ErSubnetMask"},
        {"192.168.1.50", "0.0.0.0", "192.168.1.1", "ErSubnetMask"},
        {"192.168.1.50", "", "", "ErSubnetMask"},
        {"192.168.1.0", "255.255.255.0", "192.168.1.1", "ErIPAddr"},
        {"192.168.1.255", "255.255.255.0", "192.168.1.1", "ErIPAddr"},
        {"192.168.1.50", "255.255.255.0", "192.168.2.1", "ErDefaultGateway"},
        {"192.168.1.50", "255.255.255.0", "", "ErDefaultGateway"},
        {"192.168.1.50", "255.255.255.0", "192.168.1", "ErDefaultGateway"},
    };
    for (const auto& c : cases) {
        const auto message = CheckStaticAddress(QString::fromLatin1(c.address), QString::fromLatin1(c.mask),
                                                QString::fromLatin1(c.gateway));
        EXPECT_EQ(keyOf(message),
                  c.messageKey ? std::optional(QString::fromLatin1(c.messageKey)) : std::nullopt)
            << c.address << " " << c.mask << " " << c.gateway;
    }
    // One default text per stage: a loopback address fails at the address, a good address with an
    // empty mask fails at the mask, and a good address and mask with an empty gateway fail at the
    // gateway.
    EXPECT_EQ(CheckStaticAddress(QStringLiteral("127.0.0.1"), {}, {})->text,
              QStringLiteral("The IP Address entered is invalid."));
    EXPECT_EQ(CheckStaticAddress(QStringLiteral("10.0.0.5"), {}, {})->text,
              QStringLiteral("The Subnet Mask entered is invalid."));
    EXPECT_EQ(CheckStaticAddress(QStringLiteral("10.0.0.5"), QStringLiteral("255.0.0.0"), {})->text,
              QStringLiteral("The Default Gateway entered is invalid."));
}

} // namespace
