// The simulated adapter on the in-memory medium, in virtual time, driven by hand-written bytes.
#include "sim/adapterwire.h"
#include "simclient.h"

#include <gtest/gtest.h>
#include <QJsonObject>

#include <functional>

using namespace simtest;

namespace {

// Builds one network that the simulated adapter sees in range; the WEP key is given as hex text
// and stored as raw bytes, and the empty defaults leave both secrets empty.
sim::NetworkInRange network(const char* ssid, int band, int channel, int signal, int security,
                            const char* passphrase = "", const char* wepKeyHex = "", int wepKeyIndex = 0) {
    sim::NetworkInRange n;
    n.ssid = QString::fromLatin1(ssid);
    n.band = band;
    n.channel = channel;
    n.signal = signal;
    n.security = security;
    n.passphrase = QString::fromLatin1(passphrase);
    n.wepKey = QByteArray::fromHex(wepKeyHex);
    n.wepKeyIndex = wepKeyIndex;
    return n;
}

// The starting scenario for most tests: three networks in range, a fixed MAC that answers carry in
// their headers, 10000 ms of silence after a reboot and a 2000 ms join delay. The passphrase
// "correct horse" is what wpaConfig must send for HomeNet to come up.
sim::AdapterScenario baseScenario() {
    sim::AdapterScenario s;
    s.mac = {0x00, 0x0C, 0x43, 0x26, 0x60, 0x01};
    s.answerPort = 6000;
    s.wpsPin = 12345678;
    s.channels24 = bytes({1, 6});
    s.channels5 = bytes({36});
    s.networks = {network("HomeNet", 0, 6, 82, 2, "correct horse"), network("Cafe", 1, 36, 40, 0),
                  network("OldRouter", 0, 1, 55, 1, "", "0102030405")};
    s.rebootSilenceMs = 10000;
    s.joinDelayMs = 2000;
    return s;
}

// Tagged fields of a configuration block, written as a client would.
QByteArray configBlock(const QByteArray& fields) {
    return bytes({int(fields.size() >> 8), int(fields.size() & 0xFF)}) + fields;
}

// A field is its tag, a one-byte length, then the value: field(0x44, {0}) is 44 01 00.
QByteArray field(int tag, const QByteArray& value) {
    return bytes({tag, int(value.size())}) + value;
}

// Band, wireless type, SSID, security 5, encryption 2 and passphrase, by the tag meanings that
// ConfigurationBlockTest shows.
QByteArray wpaConfig(const QByteArray& ssid, const QByteArray& psk, int band = 2) {
    return configBlock(field(0x43, bytes({band})) + field(0x44, bytes({0})) + field(0x40, ssid) +
                       field(0x30, bytes({5})) + field(0x39, bytes({2})) + field(0x36, psk));
}

// A one-byte length, then the password: "s3cret!" gives 07 followed by seven bytes.
QByteArray passwordBlock(const QByteArray& password) {
    return bytes({int(password.size())}) + password;
}

class AdapterTest : public ::testing::Test {
protected:
    SimBench bench;
};

// Builds the login without the bench's request helpers, so the wire layout is checked apart from
// them: a 20-byte header in clear, then the payload passed through rc4 under the password. The
// answer's header must carry the scenario's MAC, 00 0C 43 26 60 01, and 0x0B, the 11 payload bytes
// that follow.
TEST_F(AdapterTest, AnswersAHandBuiltLoginByteForByte) {
    bench.start(baseScenario());
    // Login, sequence 0, payload 94 bytes: any adapter, then the client phrase.
    QByteArray datagram = bytes({'S',  'W',  'P',  '1',  '2',  '3',  '4',  '5',  1,    0x02,
                                 0xC1, 0x1E, 0x47, 0x00, 0x01, 0x00, 0x00, 0x01, 0x00, 0x5E});
    // Six 0xFF bytes address any adapter, then 88 bytes of the phrase: 6 + 88 = 94 = 0x5E, the
    // last byte of the header above.
    datagram += rc4("pelto", bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}) + QByteArray(kPhrase, 88));
    auto* raw = bench.network.createEndpoint(nullptr, QHostAddress(QStringLiteral("10.0.0.9")));
    // Opened on 5432, the port the broadcast goes to, so the endpoint hears both its own broadcast
    // and the answer.
    raw->open({}, 5432);
    QList<QByteArray> received;
    QObject::connect(raw, &DatagramEndpoint::datagramReceived, raw,
                     [&](const QByteArray& d, const QHostAddress&, quint16) { received << d; });
    raw->broadcast(datagram, 5432);
    bench.clock.advance(50);
    // Deleting the endpoint before the checks means its handler, which captures received by
    // reference, cannot run afterwards.
    delete raw;

    ASSERT_EQ(received.size(), 2); // its own broadcast, then the answer
    const QByteArray answer = received[1];
    const QByteArray header = bytes({'S',  'W',  'P',  '1',  '2',  '3',  '4',  '5',  1,    0x00,
                                     0x0C, 0x43, 0x26, 0x60, 0x01, 0x00, 0x01, 0x01, 0x00, 0x0B});
    EXPECT_EQ(answer.left(20).toHex(' '), header.toHex(' '));
    // Port 6000, PIN 12345678, 2.4 GHz {1, 6}, 5 GHz {36}.
    EXPECT_EQ(rc4("pelto", answer.mid(20)).toHex(' '), QByteArray("17 70 00 bc 61 4e 02 01 06 01 24"));
}

// An unanswered login gets silence, not a refusal: another MAC, a wrong or empty password, or a
// payload one byte short all yield no answer.
TEST_F(AdapterTest, LoginIsAnsweredOnlyWhenItIsMeantForThisAdapterUnderItsPassword) {
    bench.start(baseScenario());
    struct Case {
        const char* what;
        QByteArray payload;
        QByteArray password;
        bool answered;
    } cases[] = {
        {"any adapter", loginPayload(), "pelto", true},
        {"this adapter's MAC", loginPayload({0x00, 0x0C, 0x43, 0x26, 0x60, 0x01}), "pelto", true},
        {"another adapter's MAC", loginPayload({0x00, 0x0C, 0x43, 0x26, 0x60, 0x02}), "pelto", false},
        {"wrong password", loginPayload(), "pelto2", false},
        {"empty password (default key)", loginPayload(), "", false},
        {"phrase cut short", loginPayload().left(93), "pelto", false},
    };
    for (const Case& c : cases) {
        const QList<Answer> got = bench.exchange(1, 0, c.payload, c.password);
        EXPECT_EQ(got.size(), c.answered ? 1 : 0) << c.what;
        if (c.answered && got.size() == 1) {
            // A login sent with sequence 0 is answered with sequence 1.
            EXPECT_EQ(got[0].sequence, 1) << c.what;
            EXPECT_EQ(got[0].command, 1) << c.what;
        }
    }
}

// With a null scenario password, only an empty login password matches, and "pelto" is refused.
TEST_F(AdapterTest, ScenarioPasswordAndEmptyPasswordUseTheirKeys) {
    auto s = baseScenario();
    s.password = QString();
    bench.start(s);
    EXPECT_FALSE(bench.login("pelto"));
    EXPECT_TRUE(bench.login("")); // the default cipher key on both ends
}

// As these tests use them, command 1 logs in, 2 logs out, 3 reboots, 5 changes the password, 6
// sets the configuration, 7 reads the link status, 8 reads the site list, 9 scans and 10 enables
// WPS.
TEST_F(AdapterTest, CommandsWithoutASessionGetNoAnswer) {
    bench.start(baseScenario());
    EXPECT_TRUE(bench.exchange(7, 4).isEmpty());
    EXPECT_TRUE(bench.exchange(8, 4).isEmpty());
    EXPECT_TRUE(bench.exchange(3, 4).isEmpty());
    EXPECT_EQ(bench.adapterPhase(), sim::SimulatedAdapter::Phase::Running)
        << "an unanswered reboot must not reboot";
    ASSERT_TRUE(bench.login());
    EXPECT_EQ(bench.exchange(7, 4).size(), 1);
    ASSERT_EQ(bench.exchange(2, 5).size(), 1); // logout ends the session
    EXPECT_TRUE(bench.exchange(7, 6).isEmpty());
}

TEST_F(AdapterTest, RefusesLoginWhenTold) {
    auto s = baseScenario();
    s.faults.refuseLogin = true;
    bench.start(s);
    // A refused login is still answered, but with an empty payload, unlike the silence for a wrong
    // password.
    const QList<Answer> got = bench.exchange(1, 0, loginPayload());
    ASSERT_EQ(got.size(), 1);
    EXPECT_EQ(got[0].sequence, 1);
    EXPECT_TRUE(got[0].payload.isEmpty());
    EXPECT_TRUE(bench.exchange(7, 4).isEmpty()) << "a refused login opens no session";
}

TEST_F(AdapterTest, ListensOnTheAnswerPortItNames) {
    bench.start(baseScenario());
    ASSERT_TRUE(bench.login());
    bench.answers.clear();
    // The last argument names 6000, the scenario's answerPort; one answer must arrive within 50
    // ms.
    bench.send(7, 4, {}, "pelto", 6000);
    bench.clock.advance(50);
    ASSERT_EQ(bench.answers.size(), 1);
    EXPECT_EQ(bench.answers[0].sequence, 4) << "answers carry the request's sequence";
}

TEST_F(AdapterTest, OutcomeAnswersAndGarbledBlocks) {
    bench.start(baseScenario());
    ASSERT_TRUE(bench.login());
    // Returns the deciphered one-byte outcome as hex, or "none" when nothing came back; for these
    // two commands 00 is success.
    auto outcome = [&](uint8_t command, const QByteArray& payload, const QByteArray& password = "pelto") {
        const QList<Answer> got = bench.exchange(command, 4, payload, password);
        return got.size() == 1 ? got[0].clear("pelto").toHex() : QByteArray("none");
    };
    EXPECT_EQ(outcome(6, wpaConfig("HomeNet", "correct horse")), "00");
    EXPECT_EQ(outcome(5, passwordBlock("s3cret!")), "00");
    // A block whose count does not match, or that was enciphered under another key, is noise.
    EXPECT_EQ(outcome(6, wpaConfig("HomeNet", "x").left(10)), "none");
    EXPECT_EQ(outcome(6, wpaConfig("HomeNet", "correct horse"), "other"), "none");
    EXPECT_EQ(outcome(5, passwordBlock("s3cret!"), "other"), "none");
    // The leading 9 announces nine password bytes, but only five follow.
    EXPECT_EQ(outcome(5, bytes({9}) + "short"), "none");
    // An unknown tag spoils the whole block.
    EXPECT_EQ(outcome(6, configBlock(field(0x45, bytes({1})))), "none");
}

// A configuration is only staged until the reboot. The 10000 ms silence follows; after it the
// status shows the SSID at state 0 while joining, and after the 2000 ms join delay it shows state
// 1 with HomeNet's signal of 82.
TEST_F(AdapterTest, LinkFollowsTheConfigurationOnlyAfterReboot) {
    bench.start(baseScenario());
    ASSERT_TRUE(bench.login());
    ASSERT_EQ(bench.exchange(6, 4, wpaConfig("HomeNet", "correct horse")).size(), 1);
    EXPECT_EQ(bench.linkStatus(), std::make_tuple(0, 0, QByteArray())) << "staged, not yet in effect";

    ASSERT_EQ(bench.exchange(3, 5).size(), 1);
    EXPECT_FALSE(bench.linkStatus()) << "silent while restarting";
    EXPECT_FALSE(bench.login());
    bench.clock.advance(10000);
    ASSERT_TRUE(bench.login());
    EXPECT_EQ(bench.linkStatus(), std::make_tuple(0, 0, QByteArray("HomeNet"))) << "still joining";
    bench.clock.advance(2000);
    EXPECT_EQ(bench.linkStatus(), std::make_tuple(1, 82, QByteArray("HomeNet")));
}

TEST_F(AdapterTest, WrongKeyLeavesTheLinkDown) {
    bench.start(baseScenario());
    ASSERT_TRUE(bench.login());
    // One letter differs from HomeNet's passphrase; 20000 ms covers both the silence and the join
    // delay, yet the link stays at state 0.
    bench.exchange(6, 4, wpaConfig("HomeNet", "correct horsE"));
    bench.exchange(3, 5);
    bench.clock.advance(20000);
    ASSERT_TRUE(bench.login());
    EXPECT_EQ(bench.linkStatus(), std::make_tuple(0, 0, QByteArray("HomeNet")));
}

TEST_F(AdapterTest, PasswordChangeTakesEffectAtTheFollowingReboot) {
    bench.start(baseScenario());
    ASSERT_TRUE(bench.login());
    ASSERT_EQ(bench.exchange(5, 4, passwordBlock("n3w-pass")).size(), 1);
    // Configuration and reboot still go under the old password.
    ASSERT_EQ(bench.exchange(6, 5, wpaConfig("HomeNet", "correct horse")).size(), 1);
    ASSERT_TRUE(bench.login("pelto")) << "no reboot yet";
    EXPECT_FALSE(bench.login("n3w-pass"));
    const QList<Answer> rebootAnswer = bench.exchange(3, 6);
    ASSERT_EQ(rebootAnswer.size(), 1);
    EXPECT_EQ(rebootAnswer[0].clear("pelto").toHex(), "00");

    bench.clock.advance(10000);
    EXPECT_FALSE(bench.login("pelto"));
    ASSERT_TRUE(bench.login("n3w-pass"));
    bench.clock.advance(2000);
    EXPECT_EQ(bench.linkStatus("n3w-pass"), std::make_tuple(1, 82, QByteArray("HomeNet")));
}

// A power cut is a restart too: what was staged before it takes effect, even when the
// configuration that followed the password change failed.
TEST_F(AdapterTest, PowerCutAfterAFailedConfigurationAppliesTheStagedPassword) {
    auto s = baseScenario();
    // -1 fails every SetConfiguration, as the last check of FailsACommandAndKeepsItsOldState also
    // shows, and powerCutAfter cuts the power once, after the first one is answered.
    s.faults.fail[sim::Command::SetConfiguration] = -1;
    s.faults.powerCutAfter[sim::Command::SetConfiguration] = 1;
    bench.start(s);
    ASSERT_TRUE(bench.login());
    ASSERT_EQ(bench.exchange(5, 4, passwordBlock("n3w-pass")).size(), 1);
    const QList<Answer> refused = bench.exchange(6, 5, wpaConfig("HomeNet", "correct horse"));
    ASSERT_EQ(refused.size(), 1) << "answered before the power goes";
    EXPECT_EQ(refused[0].clear("pelto").toHex(), "01");
    EXPECT_EQ(bench.adapterPhase(), sim::SimulatedAdapter::Phase::Rebooting);
    EXPECT_FALSE(bench.login("pelto")) << "silent while it starts again";

    bench.clock.advance(10000);
    EXPECT_FALSE(bench.login("pelto"));
    ASSERT_TRUE(bench.login("n3w-pass"));
    EXPECT_EQ(bench.exchange(6, 4, wpaConfig("HomeNet", "correct horse"), "n3w-pass").size(), 1);
    EXPECT_EQ(bench.adapterPhase(), sim::SimulatedAdapter::Phase::Running) << "one power cut only";

    bench.adapter().powerCut(); // by hand, with nothing staged: the password stays
    bench.clock.advance(10000);
    EXPECT_TRUE(bench.login("n3w-pass"));
}

TEST_F(AdapterTest, TimeScaleShortensItsOwnDelays) {
    // A time scale of 0.1 shrinks the 10000 ms reboot silence to 1000 ms: the adapter is still
    // silent after 800 ms and answers 100 ms later.
    bench.start(baseScenario(), 0.1);
    ASSERT_TRUE(bench.login());
    bench.exchange(3, 4);
    bench.clock.advance(800);
    EXPECT_FALSE(bench.login());
    bench.clock.advance(100);
    EXPECT_TRUE(bench.login());
}

// Three networks sent twice make six 38-byte records; at two per datagram that is three answers.
// Answer i arrives 1 + 300 + 100 * i + 1 ms after the request, so at 302, 402 and 502 ms.
TEST_F(AdapterTest, SurveyIsSplitAcrossDatagramsWithRepeatedRecords) {
    auto s = baseScenario();
    s.survey.recordsPerDatagram = 2;
    s.survey.repeats = 2;
    s.survey.delayMs = 300;
    s.survey.gapMs = 100;
    bench.start(s);
    ASSERT_TRUE(bench.login());
    const qint64 sentAt = bench.clock.nowMs();
    const QList<Answer> got = bench.exchange(8, 4, {}, "pelto", 1000);
    ASSERT_EQ(got.size(), 3); // 3 networks x 2 copies, two records per answer
    QList<QByteArray> records;
    for (int i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].command, 8);
        EXPECT_EQ(got[i].sequence, 4);
        EXPECT_EQ(got[i].atMs - sentAt, 1 + 300 + 100 * i + 1) << "delay, gaps, and the medium both ways";
        const QByteArray clear = got[i].clear("pelto");
        ASSERT_EQ(clear.size(), 2 * 38);
        records << clear.left(38) << clear.mid(38);
    }
    // SSID in 33 bytes, then band, channel, signal, security, wireless type.
    const QByteArray home = QByteArray("HomeNet") + QByteArray(26, '\0');
    // The survey sends every network once and then all of them again: records[0] and [3] are
    // HomeNet, with the scenario signal 82 only in the second copy, and records[4] is Cafe's
    // second copy, on band 1.
    EXPECT_EQ(records[3].toHex(' '), (home + bytes({0, 6, 82, 2, 0})).toHex(' '));
    EXPECT_EQ(records[0].toHex(' '), (home + bytes({0, 6, 72, 2, 0})).toHex(' '))
        << "the early copy is weaker";
    EXPECT_EQ(records[4].left(4), QByteArray("Cafe"));
    EXPECT_EQ(uint8_t(records[4][33]), 1);
}

// One answer for every record would wrap the 16-bit length field: a large survey is split into
// answers that each fit one datagram, every record once.
TEST_F(AdapterTest, LargeSurveyIsSplitIntoAnswersThatFitADatagram) {
    // 2000 records of 38 bytes are 76000 bytes, more than a 16-bit length can state, so the survey
    // must be split.
    auto s = baseScenario();
    s.networks.clear();
    for (int i = 0; i < 2000; ++i)
        s.networks << network(qPrintable(QStringLiteral("net%1").arg(i)), 0, 6, 50, 0);
    bench.start(s);
    ASSERT_TRUE(bench.login());
    const QList<Answer> got = bench.exchange(8, 4, {}, "pelto", 1000);
    ASSERT_EQ(got.size(), 2);
    QStringList ssids;
    for (const Answer& answer : got) {
        // 65507 is the largest UDP payload over IPv4: 65535 less the 20-byte IP header and the
        // 8-byte UDP header.
        EXPECT_LE(answer.raw.size(), 65507);
        EXPECT_EQ(answer.raw.size(), 20 + answer.payload.size()) << "the length field tells the truth";
        const QByteArray clear = answer.clear("pelto");
        ASSERT_EQ(clear.size() % 38, 0);
        for (int at = 0; at < clear.size(); at += 38)
            ssids << QString::fromLatin1(clear.mid(at, 33).constData());
    }
    ASSERT_EQ(ssids.size(), 2000);
    EXPECT_EQ(ssids.first(), "net0");
    EXPECT_EQ(ssids.last(), "net1999");
}

TEST_F(AdapterTest, SurveyWithNothingInRangeIsOneEmptyAnswer) {
    auto s = baseScenario();
    s.networks.clear();
    bench.start(s);
    ASSERT_TRUE(bench.login());
    const QList<Answer> got = bench.exchange(8, 4);
    ASSERT_EQ(got.size(), 1);
    // Even with no networks in range the survey is answered, once and with an empty payload, so a
    // client waiting for an answer still gets one.
    EXPECT_TRUE(got[0].payload.isEmpty());
}

TEST_F(AdapterTest, WpsReportsThenGoesSilentThenIsJoined) {
    auto s = baseScenario();
    s.wps.joins = QStringLiteral("HomeNet");
    s.wps.reportMs = 6000;
    s.wps.restartMs = 9000;
    bench.start(s);
    ASSERT_TRUE(bench.login());
    // EnableWPS answers 01 when WPS starts; the link then reports state 2 until about reportMs, is
    // silent for about restartMs, and comes up on the network named in wps.joins.
    const QList<Answer> enabled = bench.exchange(10, 4);
    ASSERT_EQ(enabled.size(), 1);
    EXPECT_EQ(enabled[0].clear("pelto").toHex(), "01");
    EXPECT_EQ(bench.linkStatus(), std::make_tuple(2, 0, QByteArray()));
    bench.clock.advance(5700);
    EXPECT_EQ(bench.linkStatus(), std::make_tuple(2, 0, QByteArray()));
    bench.clock.advance(200);
    EXPECT_FALSE(bench.linkStatus()) << "restarting after WPS";
    bench.clock.advance(8600);
    EXPECT_FALSE(bench.linkStatus());
    bench.clock.advance(200);
    EXPECT_EQ(bench.linkStatus(), std::make_tuple(1, 82, QByteArray("HomeNet")))
        << "the session outlives WPS";
}

TEST_F(AdapterTest, WpsThatDoesNotStartOrJoinsNothing) {
    auto s = baseScenario();
    s.wps.starts = false;
    bench.start(s);
    ASSERT_TRUE(bench.login());
    const QList<Answer> refused = bench.exchange(10, 4);
    ASSERT_EQ(refused.size(), 1);
    // Here 00 means WPS did not start, and the link stays down.
    EXPECT_EQ(refused[0].clear("pelto").toHex(), "00");
    EXPECT_EQ(bench.linkStatus(), std::make_tuple(0, 0, QByteArray()));

    SimBench other;
    auto t = baseScenario();
    // With wps.joins empty, WPS starts but joins nothing, even after 30000 ms.
    t.wps.joins.clear();
    other.start(t);
    ASSERT_TRUE(other.login());
    other.exchange(10, 4);
    other.clock.advance(30000);
    EXPECT_EQ(other.linkStatus(), std::make_tuple(0, 0, QByteArray()));
}

TEST_F(AdapterTest, ScanApIsAnsweredInClearWithTheDeviceRecord) {
    auto s = baseScenario();
    s.deviceName = QStringLiteral("Den");
    s.domain = QStringLiteral("HOMEDOMAIN"); // longer than its 8-byte field
    s.firmware = QStringLiteral("2.1.7");
    s.configuration.ssid = "Cafe";
    s.configuration.band = 1;
    bench.start(s);
    // The scan needs no session, and its payload comes in clear, so the password argument is never
    // used. The 98-byte record is 33 name, 8 domain, 16 firmware, 6 MAC, 33 SSID, the channel and
    // one more byte; 33 + 8 + 16 + 6 + 33 + 1 + 1 = 98.
    const QList<Answer> got = bench.exchange(9, 0, {}, "no password needed");
    ASSERT_EQ(got.size(), 1);
    const QByteArray record = got[0].payload;
    ASSERT_EQ(record.size(), 98);
    EXPECT_EQ(record.left(33), QByteArray("Den") + QByteArray(30, '\0'));
    EXPECT_EQ(record.mid(33, 8), QByteArray("HOMEDOMA"));
    EXPECT_EQ(record.mid(41, 16), QByteArray("2.1.7") + QByteArray(11, '\0'));
    EXPECT_EQ(record.mid(57, 6).toHex(), "000c43266001");
    EXPECT_EQ(record.mid(63, 33), QByteArray("Cafe") + QByteArray(29, '\0'));
    // Cafe is on channel 36, so the channel comes from the network the configuration names.
    EXPECT_EQ(uint8_t(record[96]), 36) << "the channel of the network it is on";
    EXPECT_EQ(uint8_t(record[97]), 0);
}

TEST_F(AdapterTest, TwoBroadcastingAdaptersDoNotAnswerEachOther) {
    auto a = baseScenario();
    a.answerTo = sim::AnswerAddressing::Broadcast;
    auto b = a;
    b.mac[5] = 0x02;
    // The two adapters differ only in the last MAC byte and their address; each answer is
    // broadcast and so also reaches the other adapter.
    bench.start(a, 1.0, kAdapterAddress);
    bench.start(b, 1.0, QHostAddress(QStringLiteral("10.0.0.3")));
    const QList<Answer> scan = bench.exchange(9, 0, {}, "", 5000);
    EXPECT_EQ(scan.size(), 2);
    const QList<Answer> login = bench.exchange(1, 0, loginPayload(), "pelto", 5000);
    EXPECT_EQ(login.size(), 2);
}

TEST_F(AdapterTest, MalformedDatagramsAreDropped) {
    bench.start(baseScenario());
    ASSERT_TRUE(bench.login());
    QByteArray claimsMore = request(7, 4, {}, "pelto");
    // Byte 19 is the low byte of the payload length, where the login datagram carried 0x5E.
    claimsMore[19] = 5; // says 5 payload bytes, carries none
    QByteArray wrongVersion = request(7, 4, {}, "pelto");
    // Byte 8 is the version, 1 in every valid datagram above.
    wrongVersion[8] = 2;
    QByteArray unknownCommand = request(4, 4, {}, "pelto");
    // The last datagram is eight bytes, shorter than the 20-byte header.
    for (const QByteArray& datagram : {claimsMore, wrongVersion, unknownCommand, QByteArray("SWP12345")}) {
        bench.answers.clear();
        auto* raw = bench.network.createEndpoint(nullptr, QHostAddress(QStringLiteral("10.0.0.9")));
        raw->open({}, 5433);
        raw->sendTo(datagram, kAdapterAddress, 5432);
        bench.clock.advance(50);
        delete raw;
        EXPECT_TRUE(bench.answers.isEmpty());
    }
    EXPECT_EQ(bench.linkStatus().has_value(), true) << "still answering";
}

// ---- Faults ---------------------------------------------------------------------------------

TEST_F(AdapterTest, IgnoresACommandTheGivenNumberOfTimes) {
    auto s = baseScenario();
    // An ignore count of 2 leaves the first two site-list requests unanswered; the third and later
    // ones are answered normally.
    s.faults.ignore[sim::Command::GetSiteList] = 2;
    bench.start(s);
    ASSERT_TRUE(bench.login());
    EXPECT_TRUE(bench.exchange(8, 4).isEmpty());
    EXPECT_TRUE(bench.exchange(8, 5).isEmpty());
    EXPECT_EQ(bench.exchange(8, 6).size(), 1);
    EXPECT_EQ(bench.exchange(8, 7).size(), 1);
}

TEST_F(AdapterTest, FailsACommandAndKeepsItsOldState) {
    auto s = baseScenario();
    // A count of 1 fails the command once, and -1 fails it every time; a failure is answered 01
    // and stages nothing.
    s.faults.fail[sim::Command::SetConfiguration] = 1;
    s.faults.fail[sim::Command::Reboot] = 1;
    s.faults.fail[sim::Command::ChangePassword] = -1;
    bench.start(s);
    ASSERT_TRUE(bench.login());
    auto outcome = [&](uint8_t command, const QByteArray& payload = {}) {
        const QList<Answer> got = bench.exchange(command, 4, payload);
        return got.size() == 1 ? got[0].clear("pelto").toHex() : QByteArray("none");
    };
    EXPECT_EQ(outcome(6, wpaConfig("HomeNet", "correct horse")), "01");
    EXPECT_EQ(outcome(5, passwordBlock("changed1")), "01");
    EXPECT_EQ(outcome(3), "01");
    EXPECT_EQ(bench.adapterPhase(), sim::SimulatedAdapter::Phase::Running)
        << "a failed reboot does not restart";
    EXPECT_EQ(outcome(3), "00");
    bench.clock.advance(20000);
    ASSERT_TRUE(bench.login("pelto")) << "the failed password change was not staged";
    EXPECT_EQ(bench.linkStatus(), std::make_tuple(0, 0, QByteArray()))
        << "the failed configuration was not staged";
    EXPECT_EQ(outcome(5, passwordBlock("changed2")), "01") << "fails every time";
}

TEST_F(AdapterTest, FailingEnableWpsAndSurvey) {
    auto s = baseScenario();
    s.faults.fail[sim::Command::EnableWPS] = 1;
    s.faults.fail[sim::Command::GetSiteList] = 1;
    s.faults.fail[sim::Command::Login] = 1;
    bench.start(s);
    EXPECT_FALSE(bench.login()) << "a failed login is a refusal";
    ASSERT_TRUE(bench.login());
    const QList<Answer> wps = bench.exchange(10, 4);
    ASSERT_EQ(wps.size(), 1);
    EXPECT_EQ(wps[0].clear("pelto").toHex(), "00");
    const QList<Answer> survey = bench.exchange(8, 5);
    ASSERT_EQ(survey.size(), 1);
    EXPECT_TRUE(survey[0].payload.isEmpty());
}

// Answers lost to the seeded drop rate: the same seed loses the same answers.
QList<int> lostAnswers(quint32 seed, double rate) {
    SimBench bench;
    auto s = baseScenario();
    s.faults.dropRate = rate;
    s.faults.seed = seed;
    bench.start(s);
    QList<int> lost;
    for (int i = 0; i < 200; ++i)
        if (bench.exchange(9, quint16(i), {}, "", 10).isEmpty())
            lost << i;
    return lost;
}

TEST(AdapterFaults, DropsASeededFractionOfAnswers) {
    const QList<int> first = lostAnswers(7, 0.3);
    EXPECT_EQ(first, lostAnswers(7, 0.3));
    EXPECT_NE(first, lostAnswers(8, 0.3));
    // 30% of 200 is 60; the bounds of 30 and 90 allow for the random draw yet catch a rate that is
    // ignored. Rates 0 and 1 are exact.
    EXPECT_GT(first.size(), 30);
    EXPECT_LT(first.size(), 90);
    EXPECT_TRUE(lostAnswers(7, 0.0).isEmpty());
    EXPECT_EQ(lostAnswers(7, 1.0).size(), 200);
}

TEST_F(AdapterTest, DuplicatesEveryAnswer) {
    auto s = baseScenario();
    // duplicates = 2 sends each answer three times: the login gives three, and the survey of three
    // networks in two-record answers gives 2 * 3 = 6.
    s.faults.duplicates = 2;
    s.survey.recordsPerDatagram = 2;
    bench.start(s);
    const QList<Answer> login = bench.exchange(1, 0, loginPayload());
    ASSERT_EQ(login.size(), 3);
    EXPECT_EQ(login[0].raw, login[2].raw);
    EXPECT_EQ(bench.exchange(8, 4, {}, "pelto", 1000).size(), 6);
}

// What reaches the client for a login and three link-status requests under one fault.
TEST(AdapterFaults, FaultsReachTheClientAsDescribed) {
    const sim::Mac impostor{0x00, 0x0C, 0x43, 0x26, 0x60, 0x99};
    using Exchanges = QList<QList<Answer>>; // the login's answers, then each status request's
    struct Case {
        const char* name;
        std::function<void(sim::FaultPlan&)> fault;
        std::function<void(const Exchanges& got, const Exchanges& clean)> check;
    } cases[] = {
        {"a second adapter answers a login after the adapter, anything else before it, as failed",
         [&](sim::FaultPlan& f) { f.impostor = impostor; },
         [&](const Exchanges& got, const Exchanges&) {
             for (int i = 0; i < 4; ++i) {
                 ASSERT_EQ(got[i].size(), 2);
                 // For the login, index 0 is the adapter and index 1 the impostor; for the status
                 // requests the order is reversed. The impostor's login answer is empty, and its
                 // status answers begin 00 00.
                 const Answer& theirs = got[i][i == 0 ? 1 : 0];
                 EXPECT_EQ(theirs.sender, impostor);
                 EXPECT_EQ(got[i][i == 0 ? 0 : 1].sender, baseScenario().mac);
                 EXPECT_EQ(theirs.clear("pelto").left(2).toHex(), i == 0 ? "" : "0000");
             }
         }},
        {"the answer before is sent again first", [](sim::FaultPlan& f) { f.replay = true; },
         [](const Exchanges& got, const Exchanges&) {
             ASSERT_EQ(got[0].size(), 1) << "nothing was sent before the login";
             for (int i = 1; i < 4; ++i) {
                 ASSERT_EQ(got[i].size(), 2);
                 // Each status exchange first receives the raw bytes of the last answer of the
                 // exchange before it.
                 EXPECT_EQ(got[i][0].raw, got[i - 1].back().raw);
             }
         }},
        {"delayed beyond the client's reply timer",
         [](sim::FaultPlan& f) { f.delayMs[sim::Command::GetLinkStatus] = 1200; },
         [](const Exchanges& got, const Exchanges& clean) {
             // Delaying only GetLinkStatus leaves the login answer at its clean time; each status
             // answer is exactly 1200 ms later than in the clean run.
             EXPECT_EQ(got[0][0].atMs, clean[0][0].atMs) << "only the status is delayed";
             for (int i = 1; i < 4; ++i) {
                 ASSERT_EQ(got[i].size(), 1);
                 EXPECT_EQ(got[i][0].atMs - clean[i][0].atMs, 1200);
             }
         }},
        {"every request lost", [](sim::FaultPlan& f) { f.dropRequestRate = 1.0; },
         [](const Exchanges& got, const Exchanges&) {
             for (const QList<Answer>& one : got)
                 EXPECT_TRUE(one.isEmpty());
         }},
        {"one byte changed in every answer", [](sim::FaultPlan& f) { f.corruptRate = 1.0; },
         [](const Exchanges& got, const Exchanges& clean) {
             for (int i = 0; i < 4; ++i) {
                 ASSERT_EQ(got[i].size(), 1);
                 ASSERT_EQ(got[i][0].raw.size(), clean[i][0].raw.size());
                 int changed = 0;
                 // Counts the raw bytes that differ from the clean answer; exactly one must.
                 for (int at = 0; at < clean[i][0].raw.size(); ++at)
                     changed += got[i][0].raw[at] != clean[i][0].raw[at];
                 EXPECT_EQ(changed, 1);
             }
         }},
    };
    // Runs a login and then three status requests, each sent on the next multiple of 2000 ms of
    // virtual time and awaited for 1999 ms, so an answer cannot land in the next request's window.
    // The clean run gives the reference sizes and times.
    const auto run = [](const std::function<void(sim::FaultPlan&)>& fault) {
        SimBench bench;
        auto s = baseScenario();
        fault(s.faults);
        bench.start(s);
        Exchanges got{bench.exchange(1, 0, loginPayload())};
        for (int i = 0; i < 3; ++i) {
            // For example, at 2030 ms this advances 1970 ms, to 4000.
            bench.clock.advance(2000 - bench.clock.nowMs() % 2000);
            got << bench.exchange(7, quint16(4 + i), {}, "pelto", 1999);
        }
        return got;
    };
    const Exchanges clean = run([](sim::FaultPlan&) {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.check(run(c.fault), clean);
    }
}

TEST(AdapterFaults, HeldBackAnswerGoesOutBehindTheNext) {
    SimBench bench;
    auto s = baseScenario();
    s.survey.recordsPerDatagram = 1;
    s.survey.gapMs = 0;
    // HomeNet is held, Cafe goes out and HomeNet after it, and then OldRouter is held with nothing
    // behind it.
    s.faults.reorderRate = 1.0; // every other answer is held: one waits at a time
    bench.start(s);
    bench.exchange(1, 0, loginPayload(), "pelto", 1000);
    const QList<Answer> survey = bench.exchange(8, 4, {}, "pelto", 1000);
    ASSERT_EQ(survey.size(), 3);
    QStringList order;
    for (const Answer& answer : survey)
        order << QString::fromLatin1(answer.clear("pelto").left(9).constData());
    EXPECT_EQ(order, (QStringList{"Cafe", "HomeNet", "OldRouter"})) << "sent HomeNet, Cafe, OldRouter";

    const QList<Answer> alone = bench.exchange(7, 5, {}, "pelto", 1000);
    ASSERT_EQ(alone.size(), 1) << "a held answer with none behind it still goes out";
    // Now minus the 1000 ms wait is when the request left, so the difference is how long the lone
    // held answer waited: from 300 to under 310 ms.
    EXPECT_GE(alone[0].atMs - (bench.clock.nowMs() - 1000), 300);
    EXPECT_LT(alone[0].atMs - (bench.clock.nowMs() - 1000), 310);
}

TEST(AdapterFaults, SameSeedSameFaults) {
    const auto run = [](quint32 seed) {
        SimBench bench;
        auto s = baseScenario();
        s.faults.seed = seed;
        s.faults.dropRequestRate = 0.3;
        s.faults.corruptRate = 0.3;
        bench.start(s);
        QList<QByteArray> seen;
        for (int i = 0; i < 40; ++i)
            for (const Answer& answer : bench.exchange(9, quint16(i), {}, "", 10))
                seen << answer.raw;
        return seen;
    };
    EXPECT_EQ(run(5), run(5));
    EXPECT_NE(run(5), run(6));
}

TEST_F(AdapterTest, StoredStateFollowsStagingAndRestart) {
    auto s = baseScenario();
    s.configuration.ssid = "Before";
    auto& adapter = bench.start(s);
    int changes = 0;
    // Counts stateChanged signals; the last check expects one for each staging and one for the
    // restart.
    QObject::connect(&adapter, &sim::SimulatedAdapter::stateChanged, &adapter, [&changes] { ++changes; });
    ASSERT_TRUE(bench.login());
    bench.exchange(5, 4, passwordBlock("n3w"));
    bench.exchange(6, 5, wpaConfig("HomeNet", "correct horse"));
    // Before the reboot, the stored state keeps the current values and the staged ones side by
    // side.
    QJsonObject state = adapter.storedState();
    EXPECT_EQ(state["password"].toString(), QStringLiteral("pelto"));
    EXPECT_EQ(state["configuration"].toObject()["ssid"].toString(), QStringLiteral("Before"));
    EXPECT_EQ(state["stagedPassword"].toString(), QStringLiteral("n3w"));
    EXPECT_EQ(state["stagedConfiguration"].toObject()["psk"].toString(), QStringLiteral("correct horse"));
    bench.exchange(3, 6);
    bench.clock.advance(s.rebootSilenceMs);
    state = adapter.storedState();
    EXPECT_EQ(state["password"].toString(), QStringLiteral("n3w"));
    EXPECT_EQ(state["configuration"].toObject()["ssid"].toString(), QStringLiteral("HomeNet"));
    EXPECT_EQ(state["configuration"].toObject()["security"].toInt(), 5);
    EXPECT_EQ(changes, 3) << "the password staged, the configuration staged, the restart";
}

TEST_F(AdapterTest, LogShowsRequestsDecodedWithSecretsMasked) {
    auto s = baseScenario();
    s.name = QStringLiteral("den");
    bench.start(s);
    ASSERT_TRUE(bench.login());
    bench.exchange(5, 4, passwordBlock("Sup3rSecret"));
    const QByteArray wep =
        configBlock(field(0x40, "OldRouter") + field(0x30, bytes({1})) + field(0x37, bytes({0})) +
                    field(0x31, QByteArray::fromHex("a1b2c3d4e5")) + field(0x38, bytes({2})));
    bench.exchange(6, 5, wep);
    bench.exchange(6, 6, wpaConfig("HomeNet", "PassPhrase99"));
    const QString all = bench.log.join(QLatin1Char('\n'));
    EXPECT_TRUE(all.contains(QStringLiteral("[den] rx SetConfiguration seq 5")));
    EXPECT_TRUE(all.contains(QStringLiteral("ssid=\"HomeNet\"")));
    EXPECT_TRUE(all.contains(QStringLiteral("psk=(hidden)")));
    // The WEP key must not appear in either case of hex, nor may the login password or either
    // password block.
    for (const char* secret : {"Sup3rSecret", "PassPhrase99", "a1b2c3d4e5", "A1B2C3D4E5", "pelto"})
        EXPECT_FALSE(all.contains(QLatin1String(secret), Qt::CaseInsensitive)) << secret;
}

// Each field of a configuration block, read on its own over a configuration that differs from
// the defaults everywhere: where the value lands and how the log shows it.
TEST(ConfigurationBlockTest, EachFieldLandsInItsSettingAndShowsInTheDescription) {
    sim::AdapterConfiguration base;
    base.lanType = 0;
    base.lanIP = {192, 168, 0, 9};
    base.band = 1;
    base.ssid = "Before";
    base.security = 2;
    base.wepKeys = {"k1", "k2", "k3", "k4"};
    base.psk = "old passphrase";
    using Config = sim::AdapterConfiguration;
    const struct {
        int tag;
        QByteArray value;
        const char* shown;
        std::function<void(Config&)> expected; // applied to `base`
    } cases[] = {
        {0x20, bytes({1}), "lan=dhcp", [](Config& c) { c.lanType = 1; }},
        {0x20, bytes({2}), "lan=static", [](Config& c) { c.lanType = 2; }},
        {0x21, bytes({10, 1, 2, 3}), "ip=10.1.2.3",
         [](Config& c) {
             c.lanIP = {10, 1, 2, 3};
         }},
        {0x22, bytes({255, 255, 0, 0}), "mask=255.255.0.0",
         [](Config& c) {
             c.lanSubnet = {255, 255, 0, 0};
         }},
        {0x23, bytes({10, 1, 0, 1}), "gateway=10.1.0.1",
         [](Config& c) {
             c.lanGateway = {10, 1, 0, 1};
         }},
        {0x43, bytes({0}), "band=0", [](Config& c) { c.band = 0; }},
        {0x44, bytes({1}), "type=1", [](Config& c) { c.wirelessType = 1; }},
        {0x40, "Attic 5G", "ssid=\"Attic 5G\"", [](Config& c) { c.ssid = "Attic 5G"; }},
        {0x42, bytes({11}), "channel=11", [](Config& c) { c.channel = 11; }},
        {0x37, bytes({3}), "keyIndex=3", [](Config& c) { c.wepKeyIndex = 3; }},
        {0x31, bytes({1, 2, 3, 4, 5}), "key1=(5 bytes, hidden)",
         [](Config& c) {
             c.wepKeys[0] = bytes({1, 2, 3, 4, 5});
         }},
        {0x34, bytes({9}), "key4=(1 bytes, hidden)", [](Config& c) { c.wepKeys[3] = bytes({9}); }},
        {0x38, bytes({1}), "authentication=1", [](Config& c) { c.wepAuthentication = 1; }},
        {0x39, bytes({2}), "encryption=2", [](Config& c) { c.wpaEncryption = 2; }},
        {0x36, "correct horse", "psk=(hidden)", [](Config& c) { c.psk = "correct horse"; }},
        // The security replaces the whole wireless part; the LAN part stays.
        {0x30, bytes({6}), "security=6",
         [](Config& c) {
             Config replaced;
             replaced.lanType = c.lanType;
             replaced.lanIP = c.lanIP;
             replaced.lanSubnet = c.lanSubnet;
             replaced.lanGateway = c.lanGateway;
             replaced.security = 6;
             c = replaced;
         }},
    };
    // Each block holds only one field, read over base; the result must be base with that one
    // change applied, and the description must be exactly that field's text.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        const auto update = sim::readConfigurationBlock(configBlock(field(c.tag, c.value)), base);
        ASSERT_TRUE(update.has_value());
        Config expected = base;
        c.expected(expected);
        EXPECT_EQ(update->configuration, expected);
        EXPECT_EQ(update->description, QString::fromUtf8(c.shown));
    }
}

TEST(ConfigurationBlockTest, AFieldOfAWrongLengthSpoilsTheBlock) {
    const struct {
        const char* name;
        int tag;
        int length;
    } cases[] = {
        {"a one-byte setting of two", 0x43, 2}, {"an empty one-byte setting", 0x30, 0},
        {"an address of three bytes", 0x21, 3}, {"an SSID of 33 bytes", 0x40, 33},
        {"a WEP key of 33 bytes", 0x32, 33},    {"a passphrase of 65 bytes", 0x36, 65},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A valid wireless-type field comes first, so only the second field's length can spoil the
        // block.
        const QByteArray block =
            configBlock(field(0x44, bytes({0})) + field(c.tag, QByteArray(c.length, 'a')));
        EXPECT_FALSE(sim::readConfigurationBlock(block, {}).has_value());
    }
    // 32 bytes of SSID and 64 of passphrase are the longest values shown to pass; one byte more
    // fails in the cases above.
    const QByteArray longest =
        configBlock(field(0x40, QByteArray(32, 's')) + field(0x36, QByteArray(64, 'p')));
    EXPECT_TRUE(sim::readConfigurationBlock(longest, {}).has_value()) << "the longest values pass";
}

} // namespace
