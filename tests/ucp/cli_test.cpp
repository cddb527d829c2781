// ucp's command line, its inputs (secret files, the profile it builds) and its output formats.
#include "arguments.h"
#include "inputs.h"
#include "output.h"
#include "report.h"
#include "settings/appsettings.h"
#include "settings/profile.h"
#include "settings/records.h"
#include "settings/uutility.h"
#include "settings/wirenames.h"
#include "waiter.h"

#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <map>
#include <sstream>
#include <string_view>

namespace {

// Splits on single spaces only, so a test line cannot carry an argument that contains a space.
// RawBytesOfTheSSIDAreKept builds its list by hand for that reason.
QList<QByteArray> words(const char* line) {
    return QByteArray(line).split(' ');
}

// A valid-looking line the parser refuses fails the test with the parser's message. A default
// UcpArguments is returned, so the caller's checks fail instead of crashing.
UcpArguments parse(const char* line) {
    const ParsedArguments parsed = ParseUcpArguments(words(line));
    EXPECT_TRUE(parsed.arguments) << line << ": " << parsed.error.toStdString();
    return parsed.arguments.value_or(UcpArguments{});
}

TEST(Arguments, CommandsAndTheirOptions) {
    // An empty argument list is not an error but Help, and --help after a command turns the
    // command into Help.
    EXPECT_EQ(ParseUcpArguments({}).arguments->command, UcpCommand::Help);
    EXPECT_EQ(parse("configure --help").command, UcpCommand::Help);

    // Global options may come before the command (--json) or after it (-v); --wait takes the
    // following word as its value.
    const UcpArguments survey = parse("--json survey --wait 12 -v");
    EXPECT_EQ(survey.command, UcpCommand::Survey);
    EXPECT_TRUE(survey.json);
    EXPECT_TRUE(survey.verbose);
    EXPECT_EQ(survey.surveyWaitSeconds, 12);
    // Without --wait a survey waits 5 seconds.
    EXPECT_EQ(parse("survey").surveyWaitSeconds, 5);

    // The method word sets wpsMethod (pin 1, pbc 2), and an option may stand between wps and that
    // word.
    EXPECT_EQ(parse("wps pin").wpsMethod, 1);
    EXPECT_EQ(parse("wps --new-password-file f pbc").wpsMethod, 2);

    // The --opt=value form and "-" as a file name are accepted. The target's groups are stored in
    // reverse order: the first group, 01, becomes the last byte.
    const UcpArguments login = parse("login --target=01:60:26:43:0c:00 --password-file -");
    EXPECT_EQ(login.target, (MacAddress{0x00, 0x0C, 0x43, 0x26, 0x60, 0x01}));
    EXPECT_EQ(login.passwordFile, QStringLiteral("-"));

    // One line that sets most configure options at once, as the parser stores them.
    const UcpArguments c = parse("configure --ssid Home --band 5 --adhoc --channel 11 --security wep128 "
                                 "--wep-key-file k --wep-index 3 --wep-auth shared --static 10.0.0.5 "
                                 "--gateway 10.0.0.1");
    EXPECT_EQ(c.configure.ssid, QByteArray("Home"));
    // The parser stores converted values: --band 5 as 1, --wep-index 3 as 2, --wep-auth shared as
    // 1.
    EXPECT_EQ(c.configure.band, 1);
    EXPECT_TRUE(c.configure.adhoc);
    EXPECT_EQ(c.configure.channel, 11);
    EXPECT_EQ(c.configure.wepIndex, 2);
    EXPECT_EQ(c.configure.wepAuth, 1);
    EXPECT_EQ(c.configure.staticAddress, QStringLiteral("10.0.0.5"));
    // Without --mask the mask stays empty; the LanSettings test shows the builder proposing one
    // later.
    EXPECT_FALSE(c.configure.mask);
    EXPECT_EQ(parse("configure --ssid x --security wpa2 --psk-file p --wpa-encryption aes --dhcp")
                  .configure.wpaEncryption,
              2);
}

// Built by hand so the SSID can hold a space, bytes above 0x7F and a control byte; the parser must
// keep every byte as given.
TEST(Arguments, RawBytesOfTheSSIDAreKept) {
    const ParsedArguments parsed =
        ParseUcpArguments({"configure", "--ssid", "Caf\xC3\xA9 \x01", "--security", "none"});
    ASSERT_TRUE(parsed.arguments);
    EXPECT_EQ(parsed.arguments->configure.ssid, QByteArray("Caf\xC3\xA9 \x01"));
}

// Each line must be refused, and its message must contain the given fragment, so the wording
// around the fragment may change freely.
TEST(Arguments, UsageErrors) {
    const struct {
        const char* line;
        const char* error;
    } cases[] = {
        {"frobnicate", "unknown command"},
        {"login --frob", "unknown option --frob"},
        {"login --json --json", "given twice"},
        {"login --password-file", "needs a value"},
        {"login --json=1", "takes no value"},
        {"login extra", "unexpected argument extra"},
        {"discover --password-file f", "does not apply to discover"},
        {"status --ssid x", "does not apply to status"},
        {"survey --wait 0", "--wait takes"},
        {"survey --wait soon", "--wait takes"},
        {"login --target 00:0C:43:26:60", "--target takes"},
        {"login --target 00-0C-43-26-60-01", "--target takes"},
        {"wps", "wps needs pbc or pin"},
        {"wps push", "wps takes pbc or pin"},
        {"configure --security none", "needs --ssid"},
        {"configure --ssid x", "needs --security"},
        {"configure --ssid x --security wep65", "--security takes"},
        {"configure --ssid x --security none --band 6", "--band takes"},
        {"configure --ssid x --security none --channel 6", "--channel is for an ad-hoc"},
        {"configure --ssid x --security none --adhoc --channel 256", "--channel takes"},
        {"configure --ssid x --security none --dhcp --static 10.0.0.5", "exclude each other"},
        {"configure --ssid x --security none --gateway 10.0.0.1", "belong to --static"},
        {"configure --ssid x --security none --psk-file p", "--psk-file and --wpa-encryption need"},
        {"configure --ssid x --security wpa --wep-index 2", "WEP options need"},
        {"configure --ssid x --security wpa", "WPA needs --psk-file"},
        {"configure --ssid x --security wep64", "either --wep-key-file or --wep-passphrase-file"},
        {"configure --ssid x --security wep64 --wep-key-file a --wep-passphrase-file b", "either"},
        {"configure --ssid x --security wep --wep-key-file a --wep-index 2", "one key at index 1"},
        {"configure --ssid x --security wep64 --wep-index 5 --wep-key-file k", "--wep-index takes"},
        {"configure --ssid x --security wpa --psk-file - --password-file -", "only one file"},
    };
    for (const auto& c : cases) {
        const ParsedArguments parsed = ParseUcpArguments(words(c.line));
        EXPECT_FALSE(parsed.arguments) << c.line;
        // On failure the line and the whole message are printed, showing which fragment went
        // missing.
        EXPECT_TRUE(parsed.error.contains(QLatin1String(c.error)))
            << c.line << ": " << parsed.error.toStdString();
    }
}

// ParseTargetMAC must read back what FormatMAC writes. A non-hex digit or a group with one digit
// is refused.
TEST(Arguments, TargetIsWrittenAsFormatMACPrintsIt) {
    const MacAddress wire{0x00, 0x0C, 0x43, 0x26, 0x60, 0x01};
    EXPECT_EQ(ParseTargetMAC(FormatMAC(wire.data())), wire);
    EXPECT_EQ(ParseTargetMAC(QStringLiteral("01:60:26:43:0C:0G")), std::nullopt);
    EXPECT_EQ(ParseTargetMAC(QStringLiteral("1:60:26:43:0C:00")), std::nullopt);
}

// ---- Inputs --------------------------------------------------------------------------------

class Inputs : public ::testing::Test {
protected:
    void SetUp() override {
        // Global settings are reset, then loaded from a path inside a fresh temporary folder.
        // ASSERT ends the test when loading fails.
        WritableAppSettings() = TAppSettings{};
        ASSERT_TRUE(LoadAppSettings(folder.filePath(QStringLiteral("ucp")), 0x0409));
    }
    // Reset again so later tests in the same binary do not see these settings.
    void TearDown() override { WritableAppSettings() = TAppSettings{}; }

    FileSource source() {
        // Files come from the in-memory map, never from disk; an unknown name yields nullopt,
        // which the readers report as unreadable.
        return [this](const QString& path) -> std::optional<QByteArray> {
            const auto found = files.find(path);
            return found == files.end() ? std::nullopt : std::optional(found->second);
        };
    }
    ConfigureBuild build(const char* line) { return BuildConfigureRequest(parse(line).configure, source()); }
    TWirelessProfile profile(const char* line) {
        const ConfigureBuild b = build(line);
        EXPECT_TRUE(b.request) << line << ": " << b.error.text.toStdString();
        // On refusal the error text is reported and a default profile returned, so the caller's
        // field checks fail rather than crash.
        return b.request ? b.request->profile : TWirelessProfile{};
    }
    QString errorKey(const char* line) {
        const ConfigureBuild b = build(line);
        EXPECT_FALSE(b.request) << line;
        // Validation errors carry a message key, while file errors only have text, so tests
        // compare keys in one case and text fragments in the other.
        return b.error.messageKey.isEmpty() ? b.error.text : b.error.messageKey;
    }

    QTemporaryDir folder;
    std::map<QString, QByteArray> files;
};

TEST_F(Inputs, SecretFilesLoseOneTrailingLineBreakOnly) {
    // Only one trailing "\n" or "\r\n" is removed. "two" and "lines" still hold a line break and
    // are refused. Spaces stay, an empty file gives an empty secret, and bytes above 0x7F are
    // kept.
    files = {{"unix", "pw\n"},  {"dos", "pw\r\n"}, {"bare", "pw"}, {"blank", " pw \n"},
             {"two", "pw\n\n"}, {"lines", "a\nb"}, {"empty", ""},  {"latin", "p\xE9w\n"}};
    const std::map<QString, std::optional<QByteArray>> expected = {
        {"unix", "pw"}, {"dos", "pw"}, {"bare", "pw"}, {"blank", " pw "},
        {"two", {}},    {"lines", {}}, {"empty", ""},  {"latin", "p\xE9w"}};
    for (const auto& [name, secret] : expected) {
        const SecretRead read = ReadSecretFile(source(), name, QStringLiteral("the password"));
        EXPECT_EQ(read.secret ? std::optional(read.secret->reveal().toLatin1()) : std::nullopt, secret)
            << name.toStdString();
    }
    // The message names the file's purpose and its path.
    EXPECT_TRUE(ReadSecretFile(source(), QStringLiteral("missing"), QStringLiteral("the password"))
                    .error.text.contains(QLatin1String("cannot read the password from missing")));
}

// An endless or huge file (--psk-file /dev/zero) is refused after a few KiB, never read whole.
TEST_F(Inputs, FilesLongerThanTheBoundAreRefused) {
    // Exactly kMaxInputFileSize bytes are accepted and one more is refused; the messages show that
    // bound as 4096.
    files = {{"fits", QByteArray(kMaxInputFileSize, 'k')}, {"long", QByteArray(kMaxInputFileSize + 1, 'k')}};
    EXPECT_TRUE(ReadSecretFile(source(), QStringLiteral("fits"), QStringLiteral("the password")).secret);
    const SecretRead tooLong =
        ReadSecretFile(source(), QStringLiteral("long"), QStringLiteral("the password"));
    EXPECT_FALSE(tooLong.secret);
    EXPECT_EQ(tooLong.error.text,
              QStringLiteral("cannot read the password from long: the file is longer than 4096 bytes"));
    // The same bound applies through the configure builder, and each message names what the file
    // was for.
    EXPECT_EQ(errorKey("configure --ssid x --security wpa2 --psk-file long"),
              QStringLiteral("cannot read the WPA passphrase from long: the file is longer than 4096 bytes"));
    EXPECT_EQ(errorKey("configure --ssid x --security wep128 --wep-key-file long"),
              QStringLiteral("cannot read the WEP keys from long: the file is longer than 4096 bytes"));

    // Read from the real filesystem: an endless device yields exactly one byte past the bound,
    // enough to show the file is too long.
    const std::optional<QByteArray> zeros = SystemFiles()(QStringLiteral("/dev/zero"));
    ASSERT_TRUE(zeros);
    EXPECT_EQ(zeros->size(), kMaxInputFileSize + 1);
}

// The file wins over the environment, and the environment over the remembered password. An
// unreadable file gives no password rather than falling back.
TEST_F(Inputs, LoginPasswordComesFromFileThenEnvironmentThenStore) {
    files = {{"pw", "from-file\n"}};
    const auto environment = [] { return std::optional<QByteArray>("from-env"); };
    const auto noEnvironment = [] { return std::optional<QByteArray>(); };
    const auto remembered = [] { return QStringLiteral("remembered"); };
    EXPECT_EQ(ChooseLoginPassword(parse("login --password-file pw"), source(), environment, remembered)
                  .password->reveal(),
              QStringLiteral("from-file"));
    EXPECT_EQ(ChooseLoginPassword(parse("login"), source(), environment, remembered).password->reveal(),
              QStringLiteral("from-env"));
    EXPECT_EQ(ChooseLoginPassword(parse("login"), source(), noEnvironment, remembered).password->reveal(),
              QStringLiteral("remembered"));
    EXPECT_FALSE(
        ChooseLoginPassword(parse("login --password-file nope"), source(), environment, remembered).password);
}

// The bytes of the files and of UCP_PASSWORD as they come: UTF-8 from an editor or a terminal,
// Latin-1, a tab.
const std::map<QString, QByteArray> kPasswordsOutsideTheRule = {
    {"umlaut", "p\xC3\xA4sswort\n"},
    {"euro", "p\xE2\x82\xACss\n"},
    {"cjk", "\xE5\xAF\x86\xE7\xA0\x81\xE5\xAF\x86\xE7\xA0\x81\n"},
    {"latin1", "caf\xE9\n"},
    {"tab", "a\tb\n"},
    {"del", "del\x7F\n"}};

TEST_F(Inputs, NewPasswordFollowsTheDevicePasswordRule) {
    files = kPasswordsOutsideTheRule;
    // "ok" is 15 characters and accepted; "long" is 16 and refused, like "empty". Without
    // --new-password-file there is no password.
    files.insert({{"ok", "fifteen-chars-~\n"}, {"long", "sixteen-chars-xx\n"}, {"empty", "\n"}});
    EXPECT_EQ(ReadNewPassword(parse("wps pbc --new-password-file ok"), source()).password->reveal(),
              QStringLiteral("fifteen-chars-~"));
    EXPECT_FALSE(ReadNewPassword(parse("wps pbc"), source()).password);
    // Every sample outside the character rule gets ErDevicePassword, while the length cases get
    // ErDevicePasswordLength. Each message starts with the option that named the file.
    std::map<QString, QString> refused = {{"long", "ErDevicePasswordLength"},
                                          {"empty", "ErDevicePasswordLength"}};
    for (const auto& [name, bytes] : kPasswordsOutsideTheRule)
        refused[name] = QStringLiteral("ErDevicePassword");
    for (const auto& [name, key] : refused) {
        const QByteArray line = "wps pbc --new-password-file " + name.toLatin1();
        const NewPasswordRead read = ReadNewPassword(parse(line.constData()), source());
        EXPECT_FALSE(read.password) << name.toStdString();
        EXPECT_EQ(read.error.messageKey, key) << name.toStdString();
        EXPECT_TRUE(read.error.text.startsWith(QLatin1String("--new-password-file: "))) << name.toStdString();
    }
}

TEST_F(Inputs, GivenLoginPasswordFollowsTheDevicePasswordRule) {
    files = kPasswordsOutsideTheRule;
    files.insert({{"empty", "\n"}, {"long", "sixteen-chars-xx\n"}});
    const auto noEnvironment = [] { return std::optional<QByteArray>(); };
    const auto remembered = [] { return QStringLiteral("remembered"); };
    // The character rule holds for both sources of a given login password, and each message starts
    // with the name of its source.
    for (const auto& [name, bytes] : kPasswordsOutsideTheRule) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray line = "login --password-file " + name.toLatin1();
        const PasswordChoice fromFile =
            ChooseLoginPassword(parse(line.constData()), source(), noEnvironment, remembered);
        EXPECT_FALSE(fromFile.password);
        EXPECT_EQ(fromFile.error.messageKey, QStringLiteral("ErDevicePassword"));
        EXPECT_TRUE(fromFile.error.text.startsWith(QLatin1String("--password-file: ")));

        // The environment value is the file's bytes minus the trailing "\n", since a variable has
        // no line break to strip.
        const auto environment = [value = bytes.chopped(1)] { return std::optional<QByteArray>(value); };
        const PasswordChoice fromEnvironment =
            ChooseLoginPassword(parse("login"), source(), environment, remembered);
        EXPECT_FALSE(fromEnvironment.password);
        EXPECT_EQ(fromEnvironment.error.messageKey, QStringLiteral("ErDevicePassword"));
        EXPECT_TRUE(fromEnvironment.error.text.startsWith(QLatin1String("UCP_PASSWORD: ")));
    }
    // Only a new password has a length rule: an empty login takes the default cipher key.
    for (const char* name : {"empty", "long"}) {
        const QByteArray line = QByteArray("login --password-file ") + name;
        EXPECT_TRUE(
            ChooseLoginPassword(parse(line.constData()), source(), noEnvironment, remembered).password)
            << name;
    }
}

// A profile with only an SSID and no security equals the reset profile with that SSID set.
// LanSettingsChanged stays false.
TEST_F(Inputs, ProfileStartsFromTheResetProfile) {
    const TWirelessProfile p = profile("configure --ssid Home --security none");
    TWirelessProfile reset;
    ResetProfile(reset);
    SetSSIDBytes("Home", reset);
    EXPECT_EQ(p, reset) << "nothing else changed; no LAN block without --dhcp or --static";
    EXPECT_FALSE(p.LanSettingsChanged);
    EXPECT_EQ(p.OpMode, 1);
    EXPECT_EQ(p.WlBand, 2);

    // --adhoc sets WlType to 1 and keeps the channel; --band 2.4 is stored as 0, where 5 gave 1.
    const TWirelessProfile adhoc =
        profile("configure --ssid Duel --security none --adhoc --channel 11 --band 2.4");
    EXPECT_EQ(adhoc.WlType, 1);
    EXPECT_EQ(adhoc.Channel, 11);
    EXPECT_EQ(adhoc.WlBand, 0);
}

TEST_F(Inputs, SSIDRules) {
    files = {};
    // An empty SSID gives MsgNoSSID. 33 characters are refused with a length message, and exactly
    // 32 are accepted.
    EXPECT_EQ(errorKey("configure --ssid= --security none"), QStringLiteral("MsgNoSSID"));
    EXPECT_TRUE(errorKey("configure --ssid=123456789012345678901234567890123 --security none")
                    .contains(QLatin1String("longer than 32")));
    EXPECT_EQ(profile("configure --ssid=12345678901234567890123456789012 --security none").SSID.size(), 32);

    // Bytes, not characters, and they go out as given: UTF-8 from the terminal, or any other bytes.
    const QByteArray e16 = QByteArray("\xC3\xA9").repeated(16);
    const struct {
        QByteArray ssid;
        QString read;
    } sent[] = {
        {"Caf\xC3\xA9", QString::fromUtf8("Caf\xC3\xA9")},
        {"Caf\xE9", QString::fromUtf8("Caf\xC3\xA9")},
        {e16, QString::fromUtf8(e16)},
        {QByteArray(32, '\xE9'), QString(32, QChar(0xE9))},
    };
    // p.SSID is the text the profile keeps; SSIDOnWire must give back exactly the bytes from the
    // command line in every row.
    for (const auto& c : sent) {
        const TWirelessProfile p = profile(("configure --security none --ssid=" + c.ssid).constData());
        EXPECT_EQ(p.SSID, c.read) << c.ssid.toHex().toStdString();
        EXPECT_EQ(SSIDOnWire(p), c.ssid) << c.ssid.toHex().toStdString();
    }
    // One more byte in front makes 33 bytes, which is refused even though the limit is checked in
    // bytes.
    EXPECT_TRUE(errorKey(("configure --security none --ssid=a" + e16).constData())
                    .contains(QLatin1String("longer than 32 bytes")));
}

TEST_F(Inputs, WPA) {
    // A passphrase, one too short, 64 hex digits, and 63 hex digits ending in a non-hex character.
    files = {{"psk", "correct horse\n"},
             {"short", "horse\n"},
             {"hex", QByteArray(64, 'A')},
             {"badhex", QByteArray(63, 'A') + "Z"}};
    const TWirelessProfile p = profile("configure --ssid H --security wpa2 --psk-file psk");
    // As the builder stores them: wpa2 gives Security 5, wpa-auto 6, the default encryption 3 and
    // tkip 1.
    EXPECT_EQ(p.Security, 5);
    EXPECT_EQ(p.PSKKey, QStringLiteral("correct horse"));
    EXPECT_EQ(p.WPAEncry, 3);
    EXPECT_EQ(profile("configure --ssid H --security wpa --psk-file hex --wpa-encryption tkip").WPAEncry, 1);
    EXPECT_EQ(profile("configure --ssid H --security wpa-auto --psk-file psk").Security, 6);
    // A 64-character value must be hex: with one non-hex character it gets ErPassphraseHex rather
    // than ErPassphrase.
    EXPECT_EQ(errorKey("configure --ssid H --security wpa --psk-file short"), QStringLiteral("ErPassphrase"));
    EXPECT_EQ(errorKey("configure --ssid H --security wpa --psk-file badhex"),
              QStringLiteral("ErPassphraseHex"));
    EXPECT_TRUE(
        errorKey("configure --ssid H --security wpa --psk-file gone").contains(QLatin1String("cannot read")));
}

TEST_F(Inputs, WEPKeyFiles) {
    files = {{"one", "0a1b2c3d4e\n"},
             {"third", "\n\nabcdefabcdefabcdefabcdefab\n"},
             {"bad-other", "0123456789\n01234\n"},
             {"five", "0123456789\n\n\n\n0123456789\n"},
             {"short", "01234567\n"}};
    const TWirelessProfile p = profile("configure --ssid W --security wep64 --wep-key-file one");
    EXPECT_EQ(p.Security, 1);
    // Without --wep-index and --wep-auth, the index stays 0 and WEPAuthen is 2; --wep-auth open
    // gives 0.
    EXPECT_EQ(p.WEPKey1, QStringLiteral("0A1B2C3D4E")) << "stored in upper case";
    EXPECT_EQ(p.WEPKeyIndex, 0);
    EXPECT_EQ(p.WEPAuthen, 2);
    EXPECT_TRUE(p.WEPPassphrase.isEmpty());

    const TWirelessProfile third =
        profile("configure --ssid W --security wep128 --wep-key-file third --wep-index 3 --wep-auth open");
    EXPECT_EQ(third.Security, 2);
    EXPECT_EQ(third.WEPKeyIndex, 2);
    EXPECT_EQ(third.WEPKey3, QStringLiteral("ABCDEFABCDEFABCDEFABCDEFAB"));
    EXPECT_TRUE(third.WEPKey1.isEmpty());
    EXPECT_EQ(third.WEPAuthen, 0);

    // Eight hex digits are too short for wep64, and ten are the wrong length for wep128.
    EXPECT_EQ(errorKey("configure --ssid W --security wep64 --wep-key-file short"),
              QStringLiteral("ErWEP64"));
    EXPECT_EQ(errorKey("configure --ssid W --security wep128 --wep-key-file one"),
              QStringLiteral("ErWEP128"));
    // Index 2 points at a line "one" lacks, so the chosen key is missing.
    EXPECT_EQ(errorKey("configure --ssid W --security wep64 --wep-key-file one --wep-index 2"),
              QStringLiteral("ErWEP64"))
        << "the chosen key must be there";
    // The second line is refused although key 1 is valid, so every line in the file is checked.
    EXPECT_EQ(errorKey("configure --ssid W --security wep64 --wep-key-file bad-other"),
              QStringLiteral("ErWEP64"));
    // Five lines are refused, and the message mentions four.
    EXPECT_TRUE(
        errorKey("configure --ssid W --security wep64 --wep-key-file five").contains(QLatin1String("four")));
}

TEST_F(Inputs, WEPPassphrases) {
    files = {{"pass", "attic\n"}, {"empty", "\n"}, {"long", "seventeen-chars-x\n"}};
    // Expected keys come from GenerateWEPKeys itself; the second argument follows the key length
    // (1 for wep64, 2 for wep128 here).
    const auto keys64 = GenerateWEPKeys("attic", 1).second.Keys;
    const TWirelessProfile p = profile("configure --ssid W --security wep64 --wep-passphrase-file pass");
    EXPECT_EQ(p.WEPKey1, keys64[0]);
    EXPECT_EQ(p.WEPKey4, keys64[3]);
    EXPECT_EQ(p.WEPPassphrase, QStringLiteral("attic"));

    // With --security wep and a passphrase, the builder picks 128-bit keys and sets wepFallback;
    // an explicit wep128 does not set it.
    ConfigureBuild unknown = build("configure --ssid W --security wep --wep-passphrase-file pass");
    ASSERT_TRUE(unknown.request);
    EXPECT_TRUE(unknown.request->wepFallback);
    EXPECT_EQ(unknown.request->profile.Security, 2);
    EXPECT_EQ(unknown.request->profile.WEPKey1, GenerateWEPKeys("attic", 2).second.Keys[0]);
    EXPECT_FALSE(
        build("configure --ssid W --security wep128 --wep-passphrase-file pass").request->wepFallback);

    // An empty passphrase's key depends on the security given: ErWEP128 for wep128, ErWEPKey for
    // plain wep.
    EXPECT_EQ(errorKey("configure --ssid W --security wep128 --wep-passphrase-file empty"),
              QStringLiteral("ErWEP128"));
    EXPECT_EQ(errorKey("configure --ssid W --security wep --wep-passphrase-file empty"),
              QStringLiteral("ErWEPKey"));
    // A 17-character passphrase is refused, and the message mentions 16.
    EXPECT_TRUE(errorKey("configure --ssid W --security wep64 --wep-passphrase-file long")
                    .contains(QLatin1String("16")));
}

TEST_F(Inputs, WEPKeyOfUnknownLength) {
    files = {{"text5", "abcde\n"},
             {"hex26", "0123456789abcdef0123456789\n"},
             {"bad", "012345678g\n"},
             {"two", "abcde\nfghij\n"}};
    // A single key of unknown length: the five characters become Security 1 and are stored as
    // their byte values in hex, ten digits.
    const TWirelessProfile text =
        profile("configure --ssid W --security wep --wep-key-file text5 --wep-auth shared");
    EXPECT_EQ(text.Security, 1);
    EXPECT_EQ(text.WEPKey1, QStringLiteral("6162636465"));
    EXPECT_EQ(text.WEPAuthen, 1);
    // 26 hex digits give Security 2 and are kept as written, lower case included.
    const TWirelessProfile hex = profile("configure --ssid W --security wep --wep-key-file hex26");
    EXPECT_EQ(hex.Security, 2);
    EXPECT_EQ(hex.WEPKey1, QStringLiteral("0123456789abcdef0123456789"));
    EXPECT_EQ(hex.WEPAuthen, 2);
    // Ten characters with a non-hex digit give ErWEPKey; two lines are refused because only one
    // key is allowed.
    EXPECT_EQ(errorKey("configure --ssid W --security wep --wep-key-file bad"), QStringLiteral("ErWEPKey"));
    EXPECT_TRUE(
        errorKey("configure --ssid W --security wep --wep-key-file two").contains(QLatin1String("one key")));
}

TEST_F(Inputs, LanSettings) {
    // --dhcp marks the LAN block changed with LanType 1 and no address.
    const TWirelessProfile dhcp = profile("configure --ssid L --security none --dhcp");
    EXPECT_TRUE(dhcp.LanSettingsChanged);
    EXPECT_EQ(dhcp.LanType, 1);
    EXPECT_TRUE(dhcp.LanIP.isEmpty());

    const TWirelessProfile fixed =
        profile("configure --ssid L --security none --static 192.168.001.50 --gateway 192.168.1.1");
    EXPECT_TRUE(fixed.LanSettingsChanged);
    EXPECT_EQ(fixed.LanType, 0);
    EXPECT_EQ(fixed.LanIP, QStringLiteral("192.168.1.50"));
    EXPECT_EQ(fixed.LanSubnet, QStringLiteral("255.255.255.0")) << "the mask the page would propose";
    EXPECT_EQ(fixed.LanGateway, QStringLiteral("192.168.1.1"));
    EXPECT_EQ(
        profile("configure --ssid L --security none --static 172.16.0.9 --gateway 172.16.0.1").LanSubnet,
        QStringLiteral("255.255.0.0"));

    // A loopback address, a mask whose bits are not contiguous, and --static without --gateway are
    // each refused with their own key.
    EXPECT_EQ(errorKey("configure --ssid L --security none --static 127.0.0.1 --gateway 127.0.0.2"),
              QStringLiteral("ErIPAddr"));
    EXPECT_EQ(
        errorKey(
            "configure --ssid L --security none --static 10.0.0.5 --mask 255.0.255.0 --gateway 10.0.0.1"),
        QStringLiteral("ErSubnetMask"));
    EXPECT_EQ(errorKey("configure --ssid L --security none --static 10.0.0.5"),
              QStringLiteral("ErDefaultGateway"));
}

// ---- Output --------------------------------------------------------------------------------

QJsonObject documentOf(const QByteArray& bytes) {
    // The output must be exactly one line ending in a newline. A parse failure yields an empty
    // object, so the caller's value checks fail.
    EXPECT_TRUE(bytes.endsWith('\n'));
    EXPECT_EQ(bytes.count('\n'), 1) << "one document, one line";
    return QJsonDocument::fromJson(bytes).object();
}

TEST(Output, ResultDocuments) {
    // Code 0 without an error message leaves out the "error" key, and the JSON members are placed
    // at the top level next to "result".
    const QJsonObject ok = documentOf(ResultDocument({0, {{"adapters", QJsonArray{}}}, {}, {}}));
    EXPECT_EQ(ok.value("result").toInt(), 0);
    EXPECT_TRUE(ok.value("adapters").isArray());
    EXPECT_FALSE(ok.contains("error"));

    // A non-zero code without a message gets a default one containing "no answer"; a given message
    // replaces it.
    const QJsonObject failed = documentOf(ResultDocument({5, {}, {}, {}}));
    EXPECT_EQ(failed.value("result").toInt(), 5);
    EXPECT_TRUE(failed.value("error").toString().contains(QLatin1String("no answer")));
    EXPECT_EQ(documentOf(ResultDocument({1, {}, {}, QStringLiteral("the link did not come up")}))
                  .value("error")
                  .toString(),
              QStringLiteral("the link did not come up"));
}

TEST(Output, JsonModeKeepsStdoutToOneDocument) {
    QByteArray out;
    QByteArray err;
    // Output takes the JSON flag and then writers for stdout and stderr, so the test captures
    // both.
    Output json(
        true, [&](const QByteArray& b) { out += b; }, [&](const QByteArray& b) { err += b; });
    // In JSON mode the announcement must not reach stdout, because documentOf expects exactly one
    // line there.
    json.Announce(QStringLiteral("WPS PIN 00001234"));
    // Result returns the command's code as the exit value, with the failure explained on stderr.
    EXPECT_EQ(json.Result(UcpCommand::Wps, {1, {{"wps_state", 4}}, QStringLiteral("text"), {}}), 1);
    EXPECT_EQ(documentOf(out).value("wps_state").toInt(), 4);
    EXPECT_FALSE(err.isEmpty()) << "the failure is explained on stderr";

    out.clear();
    // A usage error returns the given exit code and writes a document with the code and the
    // message key.
    EXPECT_EQ(json.UsageError(QStringLiteral("No SSID"), QStringLiteral("MsgNoSSID"), 2), 2);
    const QJsonObject usage = documentOf(out);
    EXPECT_EQ(usage.value("result").toInt(), 2);
    EXPECT_EQ(usage.value("message_key").toString(), QStringLiteral("MsgNoSSID"));
}

TEST(Output, TextIsUTF8WhateverItsSource) {
    QByteArray out;
    Output text(
        false, [&](const QByteArray& b) { out += b; }, [](const QByteArray&) {});
    // One part comes from adapter bytes through NameFromBytes and TerminalSafe, the other from a
    // QString; both must come out as UTF-8.
    const QString fromAdapter = TerminalSafe(NameFromBytes("Caf\xC3\xA9"));
    const QString fromIni = QString::fromUtf8("Verbunden \xE2\x80\x93 ");
    text.Result(UcpCommand::Status, {0, {}, fromIni + fromAdapter + QLatin1Char('\n'), {}});
    EXPECT_EQ(out, QByteArray("Verbunden \xE2\x80\x93 Caf\xC3\xA9\n"));
}

TEST(Output, HelpInJsonModeIsADocumentToo) {
    QByteArray out;
    Output json(
        true, [&](const QByteArray& b) { out += b; }, [](const QByteArray&) {});
    // Help in JSON mode is one document holding the usage text under "usage".
    json.Help(QStringLiteral("Usage: ucp"));
    EXPECT_EQ(documentOf(out).value("usage").toString(), QStringLiteral("Usage: ucp"));
}

// Names as the adapter sends them, read (UTF-8, else Latin-1) and then made safe: a control
// character shows its number.
TEST(Report, TerminalSafeText) {
    const struct {
        QByteArray in;
        QByteArray out;
    } cases[] = {
        {"HomeNet", "HomeNet"},
        {"Caf\xC3\xA9", "Caf\xC3\xA9"},  // UTF-8
        {"Caf\xE9", "Caf\xC3\xA9"},      // Latin-1, shown in UTF-8
        {"\x1B[2Jboom", "\\x1B[2Jboom"}, // escape sequence defused
        {"a\xC2\x9B"
         "b",
         "a\\x9Bb"}, // C1 control as UTF-8
        {"a\x9B"
         "b",
         "a\\x9Bb"},                               // C1 control as Latin-1
        {"\xE2\x82\xAC", "\xE2\x82\xAC"},          // euro sign
        {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\\x80"}, // surrogate: not UTF-8, so Latin-1
        {"x\x7F", "x\\x7F"},
        {"abc\xE2\x80\xAEgpj", "abc\\u202Egpj"}, // right-to-left override
        {"a\xE2\x81\xA7"
         "b\xE2\x80\xA9",
         "a\\u2067b\\u2029"},                          // isolate, paragraph separator
        {"l\xE2\x80\x8Ex", "l\\u200Ex"},               // left-to-right mark
        {"r\xE2\x80\x8Fx", "r\\u200Fx"},               // right-to-left mark
        {"a\xD8\x9Cx", "a\\u061Cx"},                   // Arabic letter mark
        {"zero\xE2\x80\x8Bwidth", "zero\\u200Bwidth"}, // zero width space
        {"\xEF\xBB\xBFHomeNet", "\\uFEFFHomeNet"},     // byte-order mark: an invisible prefix
        {"word\xE2\x81\xA0joiner", "word\\u2060joiner"},
        {"a\xE2\x80\x8D"
         "b",
         "a\xE2\x80\x8D"
         "b"}, // zero width joiner: emoji and scripts need it, so it stays
    };
    // On failure the input is shown in hex, since it may not be printable.
    for (const auto& c : cases)
        EXPECT_EQ(TerminalSafe(NameFromBytes(c.in)).toUtf8(), c.out) << c.in.toHex().toStdString();
}

// The -v lines of ucp and ucp-sim are UTF-8 with wire text inside (an SSID byte 0x9B arrives as
// U+009B): no C0 or C1 control may reach the terminal raw.
TEST(Report, DiagnosticLinesAreTerminalSafe) {
    // TerminalSafeBytes works on bytes. A C1 control encoded in two bytes has both bytes escaped,
    // where TerminalSafe escapes the character once.
    const struct {
        std::string_view line;
        std::string_view shown;
    } cases[] = {
        {"SSID=HomeNet Band=0", "SSID=HomeNet Band=0"},
        {"SSID=Caf\xC3\xA9", "SSID=Caf\xC3\xA9"},
        {"SSID=a\xC2\x9B"
         "2Jb",
         "SSID=a\\xC2\\x9B2Jb"},                    // CSI, the C1 form of an escape sequence
        {"SSID=\xC2\x85x", "SSID=\\xC2\\x85x"},     // NEL
        {"\x1B]0;title\x07", "\\x1B]0;title\\x07"}, // C0 escape sequence and BEL
        {"a\tb\rc", "a\\x09b\\x0Dc"},
        {"stray \x9B byte", "stray \\x9B byte"},
        {"del\x7F", "del\\x7F"},
        {"SSID=\xE2\x80\xAB"
         "x\xE2\x80\xA8",
         "SSID=\\u202Bx\\u2028"},
        {"SSID=\xE2\x80\x8Fx", "SSID=\\u200Fx"},
        {"SSID=\xE2\x80\x8Ex", "SSID=\\u200Ex"},
        {"SSID=\xD8\x9Cx", "SSID=\\u061Cx"},
        {"SSID=\xE2\x80\x8Bx", "SSID=\\u200Bx"},
        {"SSID=\xEF\xBB\xBFx", "SSID=\\uFEFFx"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TerminalSafeBytes(c.line), c.shown) << c.line;
        // WriteTerminalLine writes to a FILE*, so a temporary file is written, rewound and read
        // back. It must hold the escaped line plus a newline.
        std::FILE* stream = std::tmpfile();
        ASSERT_NE(stream, nullptr);
        WriteTerminalLine(stream, c.line);
        std::rewind(stream);
        // 256 bytes hold every escaped row in the table.
        char written[256] = {};
        const size_t length = std::fread(written, 1, sizeof written, stream);
        std::fclose(stream);
        EXPECT_EQ(std::string_view(written, length), std::string(c.shown) + '\n');
    }
}

TEST(Output, JsonKeepsC1ControlsEscaped) {
    // C1 controls, bidi and separator characters, and a printable character above 0x7F together in
    // one SSID.
    const QString ssid = QString::fromLatin1("a\x9B[2Jb\x85\xE9") + QChar(0x202E) + QChar(0x2029);
    CommandResult result;
    // SiteJson takes the SSID, band, channel, signal, security and one further field that Records
    // shows is left out of the object.
    result.json = {{"networks", QJsonArray{SiteJson({ssid, 0, 1, 50, 0, 0})}}};
    const QByteArray document = ResultDocument(result);
    EXPECT_FALSE(document.contains("\xC2\x9B"));
    EXPECT_FALSE(document.contains("\xC2\x85"));
    EXPECT_TRUE(document.contains("\\u009b"));
    EXPECT_FALSE(document.contains("\xE2\x80\xAE"));
    EXPECT_TRUE(document.contains("\\u202e\\u2029"));
    EXPECT_TRUE(document.contains("\xC3\xA9")) << "printable text stays as it is";
    EXPECT_EQ(documentOf(document).value("networks").toArray().first().toObject().value("ssid").toString(),
              ssid);
}

// toJson writes DEL and every non-ASCII character raw; the invisible ones must come out as escapes
// that decode to the same name.
TEST(Output, JsonEscapesDelAndInvisibleCharacters) {
    const struct {
        char16_t character;
        QByteArray raw;
        QByteArray escaped;
    } cases[] = {
        {0x7F, "\x7F", "\\u007f"},           {0x200B, "\xE2\x80\x8B", "\\u200b"},
        {0x200E, "\xE2\x80\x8E", "\\u200e"}, {0x200F, "\xE2\x80\x8F", "\\u200f"},
        {0x061C, "\xD8\x9C", "\\u061c"},     {0xFEFF, "\xEF\xBB\xBF", "\\ufeff"},
    };
    for (const auto& c : cases) {
        // The tested character sits between "live" and "net", so its escape must appear exactly
        // there.
        const QString ssid = QStringLiteral("live") + QChar(c.character) + QStringLiteral("net");
        CommandResult result;
        result.json = {{"networks", QJsonArray{SiteJson({ssid, 0, 1, 50, 0, 0})}}};
        const QByteArray document = ResultDocument(result);
        EXPECT_FALSE(document.contains(c.raw)) << c.escaped.toStdString();
        EXPECT_TRUE(document.contains("live" + c.escaped + "net")) << document.toStdString();
        EXPECT_EQ(
            documentOf(document).value("networks").toArray().first().toObject().value("ssid").toString(),
            ssid);
    }
}

TEST(Report, Records) {
    SiteRecord weak{QStringLiteral("A"), 0, 1, 20, 0, 0};
    SiteRecord strong{QStringLiteral("B"), 1, 36, 90, 2, 0};
    SiteRecord alsoWeak{QStringLiteral("C"), 0, 6, 20, 1, 0};
    // Sorted by signal, strongest first; the two sites with signal 20 keep their input order.
    EXPECT_EQ(StrongestFirst({weak, strong, alsoWeak}), (QList<SiteRecord>{strong, weak, alsoWeak}));

    EXPECT_EQ(SiteJson(strong),
              (QJsonObject{{"ssid", "B"}, {"band", 1}, {"channel", 36}, {"signal", 90}, {"security", 2}}));
    // The PIN is zero-padded to eight digits, and a value too large for that gives an "out of
    // range" text.
    EXPECT_EQ(WPSPinText(1234), QStringLiteral("00001234"));
    EXPECT_TRUE(WPSPinText(0xFFFFFFFFu).startsWith(QStringLiteral("out of range")));
    // HeaderOrderMAC keeps the bytes in the order given, unlike the reversed order --target parses
    // into.
    EXPECT_EQ(HeaderOrderMAC({0x00, 0x0C, 0x43, 0x26, 0x60, 0x01}), QStringLiteral("00:0C:43:26:60:01"));
    std::array<uint8_t, 128> channels{};
    // 0xFF entries are left out of the list.
    channels.fill(0xFF);
    channels[0] = 1;
    channels[1] = 6;
    EXPECT_EQ(ChannelList(channels), (QList<int>{1, 6}));
    EXPECT_EQ(LinkJson({1, 70, QStringLiteral("HomeNet")}),
              (QJsonObject{{"state", 1}, {"signal", 70}, {"ssid", "HomeNet"}}));
}

TEST(Secret, CannotBeStreamed) {
    // Checked at compile time: a Secret never turns into a QString implicitly.
    static_assert(!std::is_convertible_v<Secret, QString>);
    std::ostringstream printed;
    // gtest prints a placeholder, so a failing assertion never shows the secret.
    PrintTo(Secret(QStringLiteral("hunter2")), &printed);
    EXPECT_EQ(printed.str(), "<secret>");
}

} // namespace

namespace {

// The real program's wait: it must end at its limit even when nothing else happens, and as soon
// as the condition holds.
TEST(EventLoopWaiter, EndsAtTheLimitOrWhenDone) {
    // Runs in real time through the event loop.
    EventLoopWaiter waiter;
    QElapsedTimer elapsed;
    elapsed.start();
    // WaitFor must not return before its 30 ms are up.
    waiter.WaitFor(30);
    EXPECT_GE(elapsed.elapsed(), 30);

    bool done = false;
    // The single shot fires only if WaitUntil runs the event loop. The 60-second limit only bounds
    // a hang.
    QTimer::singleShot(5, [&done] { done = true; });
    waiter.WaitUntil([&done] { return done; }, 60 * 1000);
    EXPECT_TRUE(done);
}

} // namespace
