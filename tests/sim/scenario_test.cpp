// Scenario files: what they set, and the mistakes they are refused for.
#include "sim/adapterwire.h"
#include "sim/scenario.h"

#include <QDir>
#include <QJsonDocument>
#include <QTemporaryFile>

#include <gtest/gtest.h>

namespace {

// Checks the scenario loader on JSON text, on files and on the example scenarios. parse turns text
// into a JSON document and hands it to sim::parseScenario, which returns a ScenarioLoad holding
// either adapters or an error string. Accepted scenarios are checked field by field, including
// defaults and what goes on the wire through siteRecord and deviceRecord. Refused scenarios must
// name the path of the bad key, such as scenario.networks[0].ssid, and must return no adapters.
// File loading adds errors that start with the path and JSON syntax errors that give an offset.
sim::ScenarioLoad parse(const char* json) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(json), &error);
    // A JSON syntax error is a non-fatal failure, so parseScenario still runs on whatever document
    // fromJson gave back.
    EXPECT_EQ(error.error, QJsonParseError::NoError) << json;
    return sim::parseScenario(document);
}

// A top-level object without "adapters" describes a single adapter, so one adapter is expected.
TEST(Scenario, ReadsEveryPart) {
    const auto load = parse(R"({
        "_comment": "ignored",
        "name": "den", "mac": "00-0c-43-26-60-0a", "deviceName": "Den", "domain": "HOME",
        "firmware": "2.0", "password": "s3cret", "answerPort": 6001, "wpsPin": 87654321,
        "channels24": [1, 6, 11], "channels5": [36], "answerTo": "broadcast",
        "rebootSilenceMs": 5000, "joinDelayMs": 100,
        "networks": [
            {"ssid": "HomeNet", "band": 1, "channel": 40, "signal": 90, "security": 2, "passphrase": "correct horse"},
            {"ssid": "Old", "security": 1, "wepKey": "0102030405060708090A0B0C0D", "wepKeyIndex": 3}
        ],
        "survey": {"recordsPerDatagram": 3, "repeats": 2, "delayMs": 10, "gapMs": 20},
        "wps": {"starts": false, "joins": "HomeNet", "reportMs": 1, "restartMs": 2},
        "configuration": {"ssid": "Old", "security": 2, "wepKeyIndex": 1,
                          "wepKeys": ["0102030405060708090A0B0C0D", "0102030405"]},
        "faults": {"refuseLogin": true, "ignore": {"GetSiteList": 2}, "fail": {"reboot": true},
                   "dropRate": 0.25, "seed": 4000000000, "duplicates": 1, "dropRequestRate": 0.5,
                   "reorderRate": 0.1, "corruptRate": 0.2, "delayMs": {"GetLinkStatus": 1200},
                   "impostorMac": "00:0C:43:26:60:99", "replay": true, "answerPortLagMs": 250}
    })");
    ASSERT_EQ(load.error, QString());
    ASSERT_EQ(load.adapters.size(), 1);
    const sim::AdapterScenario& a = load.adapters[0];
    // The MAC is written with dashes and in lower case, and formatMac gives it back with colons
    // and in upper case.
    EXPECT_EQ(sim::formatMac(a.mac), QStringLiteral("00:0C:43:26:60:0A"));
    EXPECT_EQ(a.password, QStringLiteral("s3cret"));
    EXPECT_EQ(a.answerPort, 6001);
    EXPECT_EQ(a.wpsPin, 87654321u);
    // Channels are kept one byte per channel, so 1, 6 and 11 become 0x01, 0x06 and 0x0b.
    EXPECT_EQ(a.channels24, QByteArray("\x01\x06\x0b"));
    EXPECT_EQ(a.answerTo, sim::AnswerAddressing::Broadcast);
    ASSERT_EQ(a.networks.size(), 2);
    EXPECT_EQ(a.networks[0].band, 1);
    EXPECT_EQ(a.networks[1].wepKey.toHex(), QByteArray("0102030405060708090a0b0c0d"));
    EXPECT_EQ(a.networks[1].wepKeyIndex, 3);
    // The second network leaves out signal and band, so defaults fill them in.
    EXPECT_EQ(a.networks[1].signal, 70) << "defaults fill what is left out";
    EXPECT_EQ(a.survey.recordsPerDatagram, 3);
    EXPECT_FALSE(a.wps.starts);
    EXPECT_EQ(a.configuration.wepKeys[1].toHex(), QByteArray("0102030405"));
    EXPECT_TRUE(a.faults.refuseLogin);
    EXPECT_EQ(a.faults.ignore.value(sim::Command::GetSiteList), 2);
    // A fault given as true, rather than as a count, is stored as -1. powerCutAfter below does the
    // same.
    EXPECT_EQ(a.faults.fail.value(sim::Command::Reboot), -1);
    // The seed 4000000000 is above the largest 32-bit signed value, so it is compared as unsigned.
    EXPECT_EQ(a.faults.seed, 4000000000u);
    EXPECT_EQ(a.faults.dropRequestRate, 0.5);
    EXPECT_EQ(a.faults.reorderRate, 0.1);
    EXPECT_EQ(a.faults.corruptRate, 0.2);
    EXPECT_EQ(a.faults.delayMs.value(sim::Command::GetLinkStatus), 1200);
    ASSERT_TRUE(a.faults.impostor.has_value());
    EXPECT_EQ(sim::formatMac(*a.faults.impostor), QStringLiteral("00:0C:43:26:60:99"));
    EXPECT_TRUE(a.faults.replay);
    EXPECT_EQ(a.faults.answerPortLagMs, 250);
}

TEST(Scenario, PowerCutsAfterACommand) {
    const auto load = parse(R"({"faults": {"powerCutAfter": {"SetConfiguration": 1, "Reboot": true}}})");
    ASSERT_EQ(load.error, QString());
    const sim::FaultPlan& faults = load.adapters[0].faults;
    EXPECT_EQ(faults.powerCutAfter.value(sim::Command::SetConfiguration), 1);
    EXPECT_EQ(faults.powerCutAfter.value(sim::Command::Reboot), -1);
    // Command names must match exactly: "SetConfig" is not taken as short for SetConfiguration.
    EXPECT_NE(parse(R"({"faults": {"powerCutAfter": {"SetConfig": 1}}})").error, QString());
}

// With an "adapters" array, each entry becomes one adapter, and a password that is left out stays
// an empty optional.
TEST(Scenario, SeveralAdaptersAndThePasswordDefault) {
    const auto load = parse(R"({"adapters": [{"mac": "00:00:00:00:00:01"}, {"mac": "00:00:00:00:00:02"}]})");
    ASSERT_EQ(load.error, QString());
    ASSERT_EQ(load.adapters.size(), 2);
    EXPECT_FALSE(load.adapters[0].password.has_value()) << "left to the factory password";
}

TEST(Scenario, RefusesMistakesWithWhereTheyAre) {
    struct Case {
        const char* json;
        const char* error;
    } cases[] = {
        {R"([1])", "must be a JSON object"},
        {R"({"nmae": "x"})", "scenario: unknown key \"nmae\""},
        {R"({"mac": "00:11:22:33:44"})", "scenario.mac"},
        {R"({"answerPort": 0})", "scenario.answerPort"},
        {R"({"answerPort": 6000.5})", "scenario.answerPort"},
        {R"({"wpsPin": 100000000})", "scenario.wpsPin"},
        // Beyond a 64-bit integer: refused without converting it (the sanitized run sees that).
        {R"({"wpsPin": 1e53})", "scenario.wpsPin"},
        {R"({"faults": {"seed": -1e300}})", "scenario.faults.seed"},
        {R"({"answerTo": "multicast"})", "scenario.answerTo"},
        {R"({"channels24": [1, 300]})", "scenario.channels24"},
        {R"({"networks": [{"ssid": "a", "security": 2, "passphrase": "short"}]})",
         "scenario.networks[0].passphrase"},
        {R"({"networks": [{"ssid": "a", "security": 1, "wepKey": "01020304"}]})",
         "scenario.networks[0].wepKey"},
        {R"({"networks": [{"ssid": "a", "band": 2}]})", "scenario.networks[0].band"},
        {R"({"networks": [{"ssid": "123456789012345678901234567890123"}]})", "scenario.networks[0].ssid"},
        {"{\"networks\": [{\"ssid\": \"1234567890123456789012345678901\xC3\xA9\"}]}", // 33 bytes
         "scenario.networks[0].ssid"},
        {R"({"networks": [{"ssid": "a", "colour": 1}]})", "scenario.networks[0]: unknown key \"colour\""},
        {R"({"survey": {"repeats": 0}})", "scenario.survey.repeats"},
        {R"({"survey": {"recordsPerDatagram": 1724}})", "scenario.survey.recordsPerDatagram"}, // 65,532 bytes
        {R"({"wps": {"start": true}})", "scenario.wps: unknown key"},
        {R"({"faults": {"ignore": {"Fly": 1}}})", "scenario.faults.ignore: unknown command \"Fly\""},
        {R"({"faults": {"fail": {"Reboot": false}}})", "scenario.faults.fail.Reboot"},
        {R"({"faults": {"dropRate": 1.5}})", "scenario.faults.dropRate"},
        {R"({"faults": {"corruptRate": -0.1}})", "scenario.faults.corruptRate"},
        {R"({"faults": {"delayMs": {"Login": true}}})",
         "scenario.faults.delayMs.Login: expected 0 to 600000"},
        {R"({"faults": {"impostorMac": "nobody"}})", "scenario.faults.impostorMac"},
        {R"({"faults": {"replay": 1}})", "scenario.faults.replay"},
        {R"({"faults": {"answerPortLagMs": -1}})", "scenario.faults.answerPortLagMs"},
        {R"({"adapters": []})", "at least one adapter"},
        {R"({"adapters": [{"mac": "00:00:00:00:00:01"}, {"mac": "00:00:00:00:00:01"}]})", "share the MAC"},
        {R"({"adapters": [{}], "extra": 1})", "unknown key \"extra\""},
        {R"({"adapters": [{"configuration": {"wepKeys": ["01", "02"]}}]})",
         "scenario.adapters[0].configuration.wepKeys[0]"},
    };
    // Each expected error is a substring, so it only has to carry the path and the key part of the
    // message.
    for (const Case& c : cases) {
        const auto load = parse(c.json);
        EXPECT_TRUE(load.error.contains(QLatin1String(c.error)))
            << c.json << " gave: " << load.error.toStdString();
        // Any refusal, even one in a single field, must leave no adapters at all.
        EXPECT_TRUE(load.adapters.isEmpty()) << c.json;
    }
}

// Scenario text is Unicode; the adapter sends its UTF-8 bytes, and a field cut to its width keeps
// whole characters.
TEST(Scenario, NamesGoOnTheWireAsUTF8) {
    // The device name is 31 ASCII bytes plus é (2 bytes) in UTF-8, 33 bytes in all. The second
    // SSID is 16 é characters, 32 bytes in all.
    const auto load = parse("{\"deviceName\": \"1234567890123456789012345678901\xC3\xA9\", "
                            "\"networks\": [{\"ssid\": \"Caf\xC3\xA9\"}, "
                            "{\"ssid\": \"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
                            "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\"}]}");
    ASSERT_EQ(load.error, QString());
    const sim::AdapterScenario& a = load.adapters[0];
    ASSERT_EQ(a.networks.size(), 2);
    // The first 6 bytes are "Caf", the two UTF-8 bytes of é and a NUL terminator.
    EXPECT_EQ(sim::siteRecord(a.networks[0], 50).left(6), QByteArray("Caf\xC3\xA9\0", 6));
    EXPECT_EQ(sim::siteRecord(a.networks[1], 50).left(33), QByteArray("\xC3\xA9").repeated(16) + '\0')
        << "32 bytes fit";
    const QByteArray device = sim::deviceRecord(a, "Caf\xE9", 0, 0);
    // The device name field is 33 bytes. Cutting the 33-byte name to 32 bytes would split é, so
    // only the 31 ASCII bytes are kept and the rest of the field is NUL.
    EXPECT_EQ(device.left(33), QByteArray("1234567890123456789012345678901").leftJustified(33, '\0'))
        << "the name's last character does not fit whole, so it is left out";
    // The configured SSID is Latin-1 byte 0xE9 and is sent back as that byte, not changed to
    // UTF-8.
    EXPECT_EQ(device.mid(63, 5), QByteArray("Caf\xE9\0", 5)) << "a configured SSID goes back as it came";
}

TEST(Scenario, FilesReportUnreadableAndInvalidJson) {
    // A file that cannot be read gives an error prefixed with its path and ": ".
    EXPECT_TRUE(sim::loadScenarioFile(QStringLiteral("/nonexistent/x.json"))
                    .error.startsWith(QStringLiteral("/nonexistent/x.json: ")));
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    // The trailing comma makes the JSON invalid. flush makes sure the bytes are on disk before the
    // loader opens the file by name.
    file.write(R"({"name": "x",})");
    file.flush();
    const auto load = sim::loadScenarioFile(file.fileName());
    EXPECT_TRUE(load.error.contains(QStringLiteral("at offset"))) << load.error.toStdString();
    EXPECT_TRUE(load.adapters.isEmpty());
}

TEST(Scenario, ShippedExamplesLoad) {
    const QDir examples(QStringLiteral(SIM_EXAMPLES_DIR));
    const QStringList files = examples.entryList({QStringLiteral("*.json")}, QDir::Files);
    // Without this check, a wrong SIM_EXAMPLES_DIR would find no files and the loop would pass
    // without checking anything.
    ASSERT_FALSE(files.isEmpty());
    for (const QString& file : files) {
        const auto load = sim::loadScenarioFile(examples.filePath(file));
        EXPECT_EQ(load.error, QString()) << file.toStdString();
        EXPECT_FALSE(load.adapters.isEmpty()) << file.toStdString();
    }
}

} // namespace
