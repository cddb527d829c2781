// The manual profile pages driven through the real main window: the path from the survey page's
// Advanced setup to the configuration run, the rules' vetoes, Back, the confirmation and the
// masked secrets.
#include "pages/maskededit.h"
#include "pages/pagecontrols.h"
#include "pages/uframeadhoc.h"
#include "pages/uframeconfirm.h"
#include "pages/uframecreateprof.h"
#include "pages/uframeinternet.h"
#include "pages/uframelicense.h"
#include "pages/uframepsk.h"
#include "pages/uframesecurity.h"
#include "pages/uframessid.h"
#include "pages/uframesteps.h"
#include "pages/uframewelcome.h"
#include "pages/uframewep.h"
#include "pages/uframewlmode.h"
#include "pages/uframewnlist.h"
#include "protocol/ucppayload.h"
#include "settings/appsettings.h"
#include "settings/inifile.h"
#include "settings/profile.h"
#include "settings/profilefields.h"
#include "settings/uutility.h"
#include "settings/wirenames.h"
#include "sim/adapterwire.h"
#include "sim/simpacket.h"
#include "skin/centeredit.h"
#include "skin/uframeipedit.h"
#include "typing.h"
#include "wizard/skinning.h"
#include "wizard_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>

#include <functional>

namespace {

// These are secrets whose text the masked edits, the clipboard, the accessibility texts and the
// log must never show.
const QString kSecretPassphrase = QStringLiteral("stored phrase");
const QString kSecretKey = QStringLiteral("0A1B2C3D4E");
const QString kSecretPSK = QStringLiteral("correct horse");

class CreateProf : public WizardFixture {
protected:
    void SetUp() override {
        WizardFixture::SetUp();
        // Loads the built-in English display strings, the texts that the confirmation's
        // expectations use.
        for (int i = 0; i < kDisplayStringCount; ++i)
            WritableAppSettings().DisplayStrings[size_t(i)] =
                QString::fromUtf8(kDisplayStringDefaults[size_t(i)].text);
    }

    // An adapter whose password is already changed, so the login leads straight to the
    // connect-method page.
    void openWithAdapter(sim::AdapterScenario scenario = sim::defaultScenario()) {
        // The adapter and the vault hold the same password, so the login succeeds with it. The
        // scenario is a copy, so the caller's own stays unchanged.
        scenario.password = QStringLiteral("s3cret");
        vault->stored = QStringLiteral("s3cret");
        startAdapter(scenario);
        openWindow();
    }

    // Welcome -> ... -> survey page (Skip on the connect-method page) -> Advanced setup.
    void walkToManualSetup() {
        walkToLastInstruction();
        click(MainButton::BtnNext); // the login
        // A login may still land on the new-password page, and one Next there moves on. The
        // ASSERTs end only this helper, so a failure leaves the caller running on whatever page
        // was reached.
        ASSERT_TRUE(page() == "TFrameNewPw" || page() == "TFrameConnectMethod") << page().toStdString();
        if (page() == "TFrameNewPw")
            click(MainButton::BtnNext);
        // Skip on the connect-method page opens the survey page. Its Advanced setup opens the
        // container on the internet settings sub-page.
        click(MainButton::BtnSkip);
        ASSERT_EQ(page(), "TFrameWNList");
        click(MainButton::BtnAdvSetup);
        ASSERT_EQ(page(), "TFrameCreateProf");
        ASSERT_EQ(sub(), internet());
    }

    TFrameCreateProf& prof() const { return *window->FrameCreateProf1; }
    TFrameBase* sub() const { return prof().CurrentSubPage; }
    TFrameInternet* internet() const { return prof().FrameInternet1; }
    TFrameWEP* wep() const { return prof().FrameWEP1; }
    TFramePSK* psk() const { return prof().FramePSK1; }

    static void typeAddress(TFrameIPEdit* field, const QString& address) {
        // Only the octets present in the text are typed, field by field. An empty address splits
        // into one empty octet, which clears only the first field and leaves the other three as
        // they were. "192.168..50" clears the third field.
        const QStringList octets = address.split(QLatin1Char('.'));
        for (int i = 0; i < octets.size(); ++i) {
            field->Field(i)->clear();
            QTest::keyClicks(field->Field(i), octets[i]);
        }
    }
    // The click lands 5 pixels inside the label, where it is meant to check the label's radio
    // button.
    static void clickLabel(QWidget* label) { QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 5)); }
    static void choose(QComboBox* combo, int value) {
        const int index = combo->findData(value);
        ASSERT_GE(index, 0);
        // setCurrentIndex does not emit activated, which Qt sends only for a user's choice. The
        // signal is emitted by hand so the page's handler runs as it would for a user.
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    void typeInto(QLineEdit* edit, const QString& text) {
        // The edit takes focus first, so focus handling such as the subnet proposal runs as it
        // would for a user.
        edit->setFocus();
        QTest::keyClicks(edit, text);
    }

    // The configuration block the adapter received, read with the adapter's own codec.
    std::optional<sim::AdapterConfiguration> receivedConfiguration() const {
        // Scans every datagram sent so far and returns the first SetConfiguration whose deciphered
        // payload parses as a configuration block.
        for (const QByteArray& datagram : sentToAdapter) {
            const sim::Decoded decoded = sim::decode(datagram);
            if (decoded.packet.command != uint8_t(sim::Command::SetConfiguration))
                continue;
            const QByteArray payload = sim::cipher(decoded.packet.payload, run.LoginPassword.toLatin1(),
                                                   AppSettings.DefaultCipherKey.toLatin1());
            // A payload that does not parse is skipped. nullopt means no configuration block was
            // found at all.
            const auto update = sim::readConfigurationBlock(payload, {});
            if (update)
                return update->configuration;
        }
        return std::nullopt;
    }
};

// ---- Whole paths -------------------------------------------------------------------------------

TEST_F(CreateProf, StaticAddressAndWEPByPassphraseReachTheAdapterAndTheLinkComesUp) {
    const QString phrase = QStringLiteral("gamer1");
    const WEPKeySet keys = GenerateWEPKeys(phrase.toLatin1(), 1).second;
    sim::AdapterScenario scenario = sim::defaultScenario();
    // The network in range, PassNet, carries as raw bytes the first key that GenerateWEPKeys makes
    // from the phrase for the 64-bit length.
    scenario.networks << sim::NetworkInRange{
        QStringLiteral("PassNet"), 0, 3, 77, 1, 0, {}, QByteArray::fromHex(keys.Keys[0].toLatin1()), 0};
    openWithAdapter(scenario);
    walkToManualSetup();

    clickLabel(internet()->LbStaticIP);
    ASSERT_TRUE(internet()->RBtnStaticIP->isChecked()) << "the label checks its radio button";
    typeAddress(internet()->IPEditIP, QStringLiteral("192.168.1.50"));
    typeAddress(internet()->IPEditSubnet, QStringLiteral("255.255.255.0"));
    typeAddress(internet()->IPEditGateway, QStringLiteral("192.168.1.1"));
    click(MainButton::BtnNext);
    ASSERT_EQ(sub(), prof().FrameSSID1);
    typeInto(prof().FrameSSID1->EdtSSID, QStringLiteral("PassNet"));
    click(MainButton::BtnNext);
    ASSERT_EQ(sub(), prof().FrameSecurity1);
    clickLabel(prof().FrameSecurity1->LbWEP);
    click(MainButton::BtnNext);
    ASSERT_EQ(sub(), wep());
    // Value 1 picks the 64-bit length.
    choose(wep()->CmbWEP, 1);
    typeInto(wep()->EdtPassphrase, phrase);
    EXPECT_EQ(wep()->EdtKey1->text(), keys.Keys[0]) << "keys generated while typing";
    click(MainButton::BtnNext);
    ASSERT_EQ(sub(), prof().FrameConfirm1);
    EXPECT_EQ(prof().FrameConfirm1->LbSecurity->text(), "WEP(64-Bit)");
    EXPECT_EQ(prof().FrameConfirm1->LbLanGateway->text(), "192.168.1.1");
    EXPECT_TRUE(sentToAdapter.size() > 0);
    // The count is taken now, so the confirmation's Next can be shown to send more.
    const qsizetype beforeConfiguration = sentToAdapter.size();
    EXPECT_FALSE(receivedConfiguration()) << "nothing configured before the confirmation's Next";

    click(MainButton::BtnNext);
    EXPECT_GT(sentToAdapter.size(), beforeConfiguration);
    EXPECT_EQ(page(), "TFrameLinkStatus");
    // State 1 with the typed SSID is the link reported to PassNet after the configuration.
    EXPECT_EQ(run.LinkStatus.State, 1);
    EXPECT_EQ(run.LinkStatus.SSID, "PassNet");

    const auto received = receivedConfiguration();
    ASSERT_TRUE(received);
    sim::AdapterConfiguration expected;
    expected.lanType = 0;
    expected.lanIP = {192, 168, 1, 50};
    expected.lanSubnet = {255, 255, 255, 0};
    expected.lanGateway = {192, 168, 1, 1};
    expected.band = run.WirelessProfile.WlBand;
    expected.ssid = "PassNet";
    // Security 1 is the 64-bit WEP choice. All four generated keys travel, with index 0 selected.
    expected.security = 1;
    expected.wepKeyIndex = 0;
    for (size_t i = 0; i < 4; ++i)
        expected.wepKeys[i] = QByteArray::fromHex(keys.Keys[i].toLatin1());
    expected.wepAuthentication = 2;
    expected.wpaEncryption = received->wpaEncryption; // not part of a WEP profile
    // The WPA fields are taken from what arrived, so the comparison of the whole struct checks
    // only what a WEP profile defines.
    expected.psk = received->psk;
    // The field-by-field expectations name a differing field first. The comparison of the whole
    // struct then covers the rest, such as band and authentication.
    EXPECT_EQ(received->lanType, expected.lanType);
    EXPECT_EQ(received->lanIP, expected.lanIP);
    EXPECT_EQ(received->lanSubnet, expected.lanSubnet);
    EXPECT_EQ(received->lanGateway, expected.lanGateway);
    EXPECT_EQ(received->ssid, expected.ssid);
    EXPECT_EQ(received->security, expected.security);
    EXPECT_EQ(received->wepKeys, expected.wepKeys);
    EXPECT_EQ(*received, expected);
    // No log line may contain the phrase, or the key's hex text in either letter case.
    for (const QString& line : std::as_const(log))
        EXPECT_FALSE(line.contains(phrase) || line.contains(keys.Keys[0], Qt::CaseInsensitive))
            << "a secret in the log: " << line.toStdString();
}

TEST_F(CreateProf, DHCPAndWPAReachTheAdapterAndTheLinkComesUp) {
    openWithAdapter();
    walkToManualSetup();

    // DHCP is the internet page's starting choice.
    EXPECT_TRUE(internet()->RBtnDHCP->isChecked());
    click(MainButton::BtnNext);
    typeInto(prof().FrameSSID1->EdtSSID, QStringLiteral("HomeNet"));
    click(MainButton::BtnNext);
    clickLabel(prof().FrameSecurity1->LbPSK);
    click(MainButton::BtnNext);
    ASSERT_EQ(sub(), psk());
    typeInto(psk()->EdtPassphrase, kSecretPSK);
    click(MainButton::BtnNext);
    ASSERT_EQ(sub(), prof().FrameConfirm1);
    EXPECT_EQ(prof().FrameConfirm1->LbLanIP->text(), "Auto");
    click(MainButton::BtnNext);

    EXPECT_EQ(page(), "TFrameLinkStatus");
    EXPECT_EQ(run.LinkStatus.State, 1);
    EXPECT_EQ(run.LinkStatus.SSID, "HomeNet");
    const auto received = receivedConfiguration();
    ASSERT_TRUE(received);
    EXPECT_EQ(received->lanType, 1);
    EXPECT_EQ(received->ssid, "HomeNet");
    // WPA/WPA2 is security 6 with encryption 3. The PSK is sent as its Latin-1 bytes, and wireless
    // type and channel stay 0.
    EXPECT_EQ(received->security, 6);
    EXPECT_EQ(received->wpaEncryption, 3);
    EXPECT_EQ(received->psk, kSecretPSK.toLatin1());
    EXPECT_EQ(received->wirelessType, 0);
    EXPECT_EQ(received->channel, 0);
    for (const QString& line : std::as_const(log))
        EXPECT_FALSE(line.contains(kSecretPSK)) << "a secret in the log: " << line.toStdString();
}

TEST_F(CreateProf, BackRetracesThePathTakenAndDiscardsWhatWasTyped) {
    openWithAdapter();
    walkToManualSetup();
    TFrameSecurity* security = prof().FrameSecurity1;
    click(MainButton::BtnNext);
    typeInto(prof().FrameSSID1->EdtSSID, QStringLiteral("Net"));
    click(MainButton::BtnNext);

    // Each step acts, then expects the sub-page shown next and the same three buttons.
    struct Step {
        std::function<void()> act;
        TFrameBase* expected;
    };
    const auto next = [&] { click(MainButton::BtnNext); };
    const auto back = [&] { click(MainButton::BtnBack); };
    // pick builds a closure that clicks the given radio button when its step runs.
    const auto pick = [](QRadioButton* radio) { return [radio] { radio->click(); }; };
    const auto keyAndNext = [&] {
        typeInto(wep()->EdtKey1, kSecretKey);
        next();
    };
    const auto typeThenBack = [&] {
        // setText puts the text in the field without typing. It is there when Back is pressed and
        // must not be stored.
        prof().FrameSSID1->EdtSSID->setText(QStringLiteral("typed, then Back"));
        back();
    };
    const auto phraseAndNext = [&] {
        typeInto(psk()->EdtPassphrase, kSecretPSK);
        next();
    };
    // Back retraces the way taken. From the confirmation it returns to the WEP or PSK page that
    // led there. With security disabled, Next skips straight to the confirmation, and Back returns
    // to the security page.
    const Step steps[] = {
        {pick(security->RBtnWEP), security},
        {next, wep()},
        {keyAndNext, prof().FrameConfirm1},
        {back, wep()},
        {back, security},
        {pick(security->RBtnPSK), security},
        {next, psk()},
        {phraseAndNext, prof().FrameConfirm1},
        {back, psk()},
        {back, security},
        {pick(security->RBtnDisable), security},
        {next, prof().FrameConfirm1},
        {back, security},
        {back, prof().FrameSSID1},
        {typeThenBack, internet()},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        steps[i].act();
        EXPECT_EQ(sub(), steps[i].expected) << "step " << i;
        EXPECT_EQ(visibleButtons(), (QStringList{"BtnBack", "BtnExit1", "BtnNext"})) << "step " << i;
    }
    // "Net" was stored by the SSID page's Next before the steps began, and the text set just
    // before Back was not.
    EXPECT_EQ(run.WirelessProfile.SSID, "Net") << "Back discards what was typed";

    // From the internet settings, the container's first sub-page, Back leaves the container.
    click(MainButton::BtnBack);
    EXPECT_EQ(page(), "TFrameWNList") << "Back on the first sub-page leaves the container";
    click(MainButton::BtnAdvSetup);
    EXPECT_EQ(sub(), internet()) << "manual setup starts again at the internet settings";
}

// ---- Names that are not ASCII ------------------------------------------------------------------

struct NameCase {
    const char* name;
    QByteArray recordBytes; // the survey record selected before Manual Setup; empty: none
    const char* typed;      // UTF-8 typed at the end of the SSID field
    // These are the SSID bytes the adapter is expected to receive.
    QByteArray sent;
};

// gtest prints a parameter through PrintTo, and this prints the case's name instead of the
// struct's bytes.
void PrintTo(const NameCase& c, std::ostream* out) {
    *out << c.name;
}

// Manual Setup from a selected survey record, or from nothing: the SSID field shows the record's
// name, and the configuration carries the record's own bytes unless the name was edited.
class NameOnTheSSIDPage : public CreateProf, public ::testing::WithParamInterface<NameCase> {};

TEST_P(NameOnTheSSIDPage, ReachesTheAdapterAsItsBytes) {
    const NameCase& c = GetParam();
    openWithAdapter();
    walkToLastInstruction();
    click(MainButton::BtnNext);
    click(MainButton::BtnSkip);
    auto* survey = qobject_cast<TFrameWNList*>(window->FrameWNList1);
    ASSERT_NE(survey, nullptr);
    if (!c.recordBytes.isEmpty()) {
        // A 38-byte site record, zero-filled, with the name's bytes at its start.
        // ucp::ReadSiteRecord reads it the way a survey answer is read.
        QByteArray record(38, '\0');
        record.replace(0, c.recordBytes.size(), c.recordBytes);
        survey->ShowSites({ucp::ReadSiteRecord(record.constData())});
        const QRect cell = survey->LvSite->visualItemRect(survey->LvSite->item(0, 0));
        // Clicking the first cell selects the record, which Advanced setup then starts from.
        QTest::mouseClick(survey->LvSite->viewport(), Qt::LeftButton, {}, cell.center());
    }
    click(MainButton::BtnAdvSetup);
    // From the internet settings, one Next reaches the SSID page.
    click(MainButton::BtnNext);
    QLineEdit* field = prof().FrameSSID1->EdtSSID;
    ASSERT_EQ(sub(), prof().FrameSSID1);
    // The field starts with the record's name as NameFromBytes renders its bytes.
    EXPECT_EQ(field->text(), NameFromBytes(c.recordBytes));
    field->setFocus();
    // end(false) puts the cursor after the name without selecting it, so typed text is appended.
    field->end(false);
    TypeText(field, QString::fromUtf8(c.typed));
    click(MainButton::BtnNext); // the security page: none, as the record or the defaults have it
    click(MainButton::BtnNext);
    ASSERT_EQ(sub(), prof().FrameConfirm1);
    click(MainButton::BtnNext);
    const auto received = receivedConfiguration();
    ASSERT_TRUE(received);
    EXPECT_EQ(received->ssid, c.sent) << received->ssid.toHex().toStdString();
}

// A record's name that is not edited goes out as the record's own bytes. A typed name, or an
// edited record name as in Latin1RecordEdited, goes out as the field's text in UTF-8 followed by
// what was typed.
INSTANTIATE_TEST_SUITE_P(Names, NameOnTheSSIDPage,
                         ::testing::Values(NameCase{"typed", {}, "Caf\xC3\xA9", "Caf\xC3\xA9"},
                                           NameCase{"UTF8Record", "Caf\xC3\xA9", "", "Caf\xC3\xA9"},
                                           NameCase{"Latin1Record", "Caf\xE9", "", "Caf\xE9"},
                                           NameCase{"Latin1RecordEdited", "Caf\xE9", "2",
                                                    "Caf\xC3\xA9"
                                                    "2"}),
                         [](const ::testing::TestParamInfo<NameCase>& info) {
                             // The case's name becomes the suffix of the test's name.
                             return std::string(info.param.name);
                         });

// ---- Rules -------------------------------------------------------------------------------------

// Already on the internet settings sub-page.
class CreateProfPages : public CreateProf {
protected:
    void SetUp() override {
        // Every test of this fixture starts on the internet settings sub-page with a logged-in
        // adapter.
        CreateProf::SetUp();
        openWithAdapter();
        walkToManualSetup();
    }

public:
    void staticAddress(const QString& ip, const QString& mask, const QString& gateway) {
        // The click checks static addressing, which the address fields need before they are typed
        // into.
        internet()->RBtnStaticIP->click();
        typeAddress(internet()->IPEditIP, ip);
        typeAddress(internet()->IPEditSubnet, mask);
        typeAddress(internet()->IPEditGateway, gateway);
    }
    void wepKey(int kind, int index, const QString& key) {
        // The security kind goes into the profile before the page is shown, so the page loads it.
        // The cases use 1 with 64-bit keys and 2 with 128-bit keys.
        run.WirelessProfile.Security = kind;
        prof().ShowSubPage(wep(), PageDirection::Forward);
        choose(wep()->CmbKeyIndex, index);
        // Index 0 to 3 picks EdtKey1 to EdtKey4 by object name, and the cast hands typeInto a
        // QLineEdit.
        typeInto(static_cast<QLineEdit*>(
                     wep()->findChild<TMaskedEdit*>(QStringLiteral("EdtKey%1").arg(index + 1))),
                 key);
    }
    void storedPSK(const QString& stored) {
        // Security 6 with a stored key makes the PSK page load that key, masked when it is not
        // empty.
        run.WirelessProfile.Security = 6;
        run.WirelessProfile.PSKKey = stored;
        prof().ShowSubPage(psk(), PageDirection::Forward);
    }
    void typedPSK(const QString& typed) {
        // An empty stored key leaves the edit unmasked, so the typed passphrase is taken as it is.
        storedPSK({});
        typeInto(psk()->EdtPassphrase, typed);
    }
    void ssid(const QString& typed) {
        prof().ShowSubPage(prof().FrameSSID1, PageDirection::Forward);
        // setText fills the field without typing, so no key handling limits the text.
        prof().FrameSSID1->EdtSSID->setText(typed);
    }
};

struct Veto {
    const char* name;
    std::function<void(CreateProfPages&)> enter; // shows the sub-page with the entry typed
    // The INI key of the message that the rule must show.
    const char* key;
};

TEST_F(CreateProfPages, EveryBrokenRuleVetoesWithItsMessageAndSendsNothing) {
    // Each message names its key.
    for (const char* key :
         {"ErIPAddr", "ErSubnetMask", "ErDefaultGateway", "MsgTypeSSID", "ErWEPKey", "ErWEP64", "ErWEP64Hex",
          "ErWEP128", "ErWEP128Hex", "ErPassphrase", "ErPassphraseHex"})
        writeIni("Message", key, QStringLiteral("[%1]").arg(QString::fromLatin1(key)));
    // 26 'a' digits make a valid 128-bit hex key, and left(25) is one digit short.
    const QString hex26(26, QLatin1Char('a'));
    const Veto cases[] = {
        {"address missing", [](auto& t) { t.staticAddress("", "255.255.255.0", "192.168.1.1"); }, "ErIPAddr"},
        {"address octet missing",
         [](auto& t) { t.staticAddress("192.168..50", "255.255.255.0", "192.168.1.1"); }, "ErIPAddr"},
        {"loopback", [](auto& t) { t.staticAddress("127.0.0.1", "255.0.0.0", "127.0.0.2"); }, "ErIPAddr"},
        {"multicast", [](auto& t) { t.staticAddress("224.0.0.1", "255.255.255.0", "224.0.0.2"); },
         "ErIPAddr"},
        {"mask missing", [](auto& t) { t.staticAddress("192.168.1.50", "", "192.168.1.1"); }, "ErSubnetMask"},
        {"mask with a hole", [](auto& t) { t.staticAddress("192.168.1.50", "255.0.255.0", "192.168.1.1"); },
         "ErSubnetMask"},
        {"mask all ones", [](auto& t) { t.staticAddress("192.168.1.50", "255.255.255.255", "192.168.1.1"); },
         "ErSubnetMask"},
        {"host part zero", [](auto& t) { t.staticAddress("192.168.1.0", "255.255.255.0", "192.168.1.1"); },
         "ErIPAddr"},
        {"host part ones", [](auto& t) { t.staticAddress("192.168.1.255", "255.255.255.0", "192.168.1.1"); },
         "ErIPAddr"},
        {"gateway elsewhere",
         [](auto& t) { t.staticAddress("192.168.1.50", "255.255.255.0", "192.168.2.1"); },
         "ErDefaultGateway"},
        {"gateway missing", [](auto& t) { t.staticAddress("192.168.1.50", "255.255.255.0", ""); },
         "ErDefaultGateway"},
        {"empty SSID", [](auto& t) { t.ssid(""); }, "MsgTypeSSID"},
        {"64-bit key short", [](auto& t) { t.wepKey(1, 0, "123456789"); }, "ErWEP64"},
        {"64-bit key not hex", [](auto& t) { t.wepKey(1, 2, "12345678G9"); }, "ErWEP64Hex"},
        {"128-bit key short", [&](auto& t) { t.wepKey(2, 3, hex26.left(25)); }, "ErWEP128"},
        {"128-bit key not hex", [&](auto& t) { t.wepKey(2, 1, hex26.left(25) + "x"); }, "ErWEP128Hex"},
        {"passphrase of 7", [](auto& t) { t.typedPSK("1234567"); }, "ErPassphrase"},
        {"passphrase empty", [](auto& t) { t.typedPSK(""); }, "ErPassphrase"},
        {"stored 64 not hex", [](auto& t) { t.storedPSK(QString(64, QLatin1Char('g'))); }, "ErPassphraseHex"},
    };
    for (const Veto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the internet page, so no case depends on where the previous one
        // stopped.
        prof().ShowSubPage(internet(), PageDirection::Forward);
        c.enter(*this);
        // The sub-page the entry left on screen must still be shown after the vetoed Next.
        TFrameBase* shown = sub();
        const TWirelessProfile before = run.WirelessProfile;
        const qsizetype sent = sentToAdapter.size();
        // Exactly one message must appear, the case's key in brackets.
        dialogs.informations.clear();
        click(MainButton::BtnNext);
        EXPECT_EQ(dialogs.informations, QStringList{QStringLiteral("[%1]").arg(QString::fromLatin1(c.key))});
        EXPECT_EQ(sub(), shown) << "the page vetoed";
        EXPECT_EQ(page(), "TFrameCreateProf");
        EXPECT_TRUE(run.WirelessProfile == before) << "nothing stored";
        // A veto must neither store into the profile nor send any datagram.
        EXPECT_EQ(sentToAdapter.size(), sent) << "nothing sent";
    }
}

// The page's own message says what to do, not only what is missing.
TEST_F(CreateProfPages, AnEmptyNameAsksForTheNetworksNameOrTheList) {
    // No message is written to the INI here, so the page's own text is shown.
    ssid("");
    click(MainButton::BtnNext);
    ASSERT_EQ(dialogs.informations.size(), 1);
    EXPECT_TRUE(dialogs.informations[0].contains(QStringLiteral("(its SSID)")))
        << dialogs.informations[0].toStdString();
    EXPECT_TRUE(dialogs.informations[0].contains(QStringLiteral("list")));
    EXPECT_EQ(sub(), prof().FrameSSID1);
}

TEST_F(CreateProfPages, TheGeneralWEPMessageStandsInForAMissingSpecificOne) {
    // Only the general WEP message is written, and the specific 64-bit one is absent. The general
    // message is shown in its place for the two-digit key.
    writeIni("Message", "ErWEPKey", "[ErWEPKey]");
    wepKey(1, 0, "12");
    click(MainButton::BtnNext);
    EXPECT_EQ(dialogs.informations, QStringList{"[ErWEPKey]"});
    EXPECT_EQ(sub(), wep());
}

TEST_F(CreateProfPages, ARefusedWEPKeyTakesTheFocus) {
    window->activateWindow();
    // The window must be active for QApplication::focusWidget to report the edit.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    wepKey(1, 2, "123");
    // Focus goes to the authentication combo first, so the check sees focus move to the refused
    // key, EdtKey3 for index 2.
    wep()->CmbAuthen->setFocus();
    click(MainButton::BtnNext);
    EXPECT_EQ(QApplication::focusWidget(), wep()->EdtKey3);
}

// ---- Internet settings page ---------------------------------------------------------------------

// The field's 32 bytes hold fewer characters when they are not ASCII; what would pass them is
// not taken.
TEST_F(CreateProfPages, TheSSIDFieldTakesAtMost32BytesOfUTF8) {
    const auto utf8 = [](const char* text, int times) { return QString::fromUtf8(text).repeated(times); };
    // The limit counts bytes. 32 one-byte characters fit, as do 16 two-byte ones, or 10 three-byte
    // ones (30 bytes) plus two ASCII letters. After 31 bytes, a two-byte character is dropped
    // while the following one-byte "b" still fits.
    const struct {
        QString typed;
        QString kept;
    } cases[] = {
        {utf8("a", 33), utf8("a", 32)},
        {utf8("\xC3\xA9", 17), utf8("\xC3\xA9", 16)},
        {utf8("\xE2\x82\xAC", 11), utf8("\xE2\x82\xAC", 10)},
        {utf8("\xE2\x82\xAC", 10) + QStringLiteral("ab"), utf8("\xE2\x82\xAC", 10) + QStringLiteral("ab")},
        {utf8("\xE2\x82\xAC", 10) + QStringLiteral("a") + utf8("\xC3\xA9", 1) + QStringLiteral("b"),
         utf8("\xE2\x82\xAC", 10) + QStringLiteral("ab")},
    };
    for (const auto& c : cases) {
        ssid({});
        // The text is typed rather than set, so the field's limit applies to each character as it
        // arrives.
        TypeText(prof().FrameSSID1->EdtSSID, c.typed);
        EXPECT_EQ(prof().FrameSSID1->EdtSSID->text(), c.kept) << c.typed.toStdString();
    }
}

TEST_F(CreateProfPages, ChoosingDHCPEmptiesAndDisablesTheAddressFields) {
    staticAddress("10.0.0.5", "255.0.0.0", "10.0.0.1");
    EXPECT_TRUE(internet()->IPEditIP->isEnabled());
    // The label's click switches to DHCP, which empties and disables all three address fields.
    clickLabel(internet()->LbDHCP);
    ASSERT_TRUE(internet()->RBtnDHCP->isChecked());
    for (TFrameIPEdit* field : {internet()->IPEditIP, internet()->IPEditSubnet, internet()->IPEditGateway}) {
        EXPECT_FALSE(field->isEnabled()) << field->objectName().toStdString();
        EXPECT_EQ(field->GetAddress(), "") << field->objectName().toStdString();
    }
    // Next stores LanType 1 with an empty IP, subnet, gateway and both DNS entries, and marks the
    // LAN settings changed.
    click(MainButton::BtnNext);
    EXPECT_EQ(run.WirelessProfile.LanType, 1);
    EXPECT_EQ(
        (QStringList{run.WirelessProfile.LanIP, run.WirelessProfile.LanSubnet, run.WirelessProfile.LanGateway,
                     run.WirelessProfile.LanDNS1, run.WirelessProfile.LanDNS2}),
        QStringList(5, QString()));
    EXPECT_TRUE(run.WirelessProfile.LanSettingsChanged);
}

TEST_F(CreateProfPages, FocusingAnEmptySubnetFieldProposesAMaskByTheFirstOctet) {
    window->activateWindow();
    // The focus changes below need an active window before focus handling runs.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    internet()->RBtnStaticIP->click();
    const struct {
        const char* firstOctet;
        const char* mask;
    } cases[] = {{"172", "255.255.0.0"}, {"10", "255.0.0.0"}, {"200", "255.255.255.0"}, {"127", "255.0.0.0"}};
    for (const auto& c : cases) {
        internet()->IPEditSubnet->SetAddress({});
        internet()->IPEditIP->SetAddress({});
        internet()->IPEditIP->Field(0)->setFocus();
        QTest::keyClicks(internet()->IPEditIP->Field(0), c.firstOctet);
        internet()->IPEditSubnet->Field(0)->setFocus();
        EXPECT_EQ(internet()->IPEditSubnet->GetAddress(), c.mask) << c.firstOctet;
    }
    // A subnet that is not empty is left alone when it takes focus again.
    internet()->IPEditSubnet->SetAddress(QStringLiteral("255.255.255.128"));
    internet()->IPEditGateway->Field(0)->setFocus();
    internet()->IPEditSubnet->Field(0)->setFocus();
    EXPECT_EQ(internet()->IPEditSubnet->GetAddress(), "255.255.255.128") << "a mask typed stays";
}

// ---- WEP page -----------------------------------------------------------------------------------

TEST_F(CreateProfPages, WEPPassphraseAndKeysFollowEachOther) {
    // Security 2 loads the 128-bit length, as the maximum length of 26 below shows.
    run.WirelessProfile.Security = 2;
    run.WirelessProfile.WEPPassphrase = kSecretPassphrase;
    run.WirelessProfile.WEPKey1 = QString(26, QLatin1Char('1'));
    run.WirelessProfile.WEPKey2 = QString(26, QLatin1Char('2'));
    prof().ShowSubPage(wep(), PageDirection::Forward);
    const auto keys = {wep()->EdtKey1, wep()->EdtKey2, wep()->EdtKey3, wep()->EdtKey4};
    EXPECT_EQ(wep()->EdtKey1->maxLength(), 26);

    // A key press in the masked passphrase empties it and every key before the key is taken.
    wep()->EdtPassphrase->setFocus();
    QTest::keyClick(wep()->EdtPassphrase, Qt::Key_Backspace);
    EXPECT_EQ(wep()->EdtPassphrase->text(), "");
    for (TMaskedEdit* key : keys)
        EXPECT_EQ(key->Field(), (MaskedText{})) << key->objectName().toStdString();

    QTest::keyClicks(wep()->EdtPassphrase, QStringLiteral("abc"));
    const WEPKeySet wide = GenerateWEPKeys("abc", 2).second;
    // For 128-bit, all four key edits get the same Keys[0], unmasked. For 64-bit, each edit gets
    // its own key, so Keys[0] and Keys[3] differ.
    for (TMaskedEdit* key : keys)
        EXPECT_EQ(key->Field(), (MaskedText{wide.Keys[0], false})) << "128-bit: the same key four times";

    // Value 1 switches to the 64-bit length.
    choose(wep()->CmbWEP, 1);
    EXPECT_EQ(wep()->EdtKey1->maxLength(), 10);
    EXPECT_EQ(wep()->EdtPassphrase->text(), "") << "a new length empties passphrase and keys";
    EXPECT_EQ(wep()->EdtKey1->text(), "");

    QTest::keyClicks(wep()->EdtPassphrase, QStringLiteral("abc"));
    const WEPKeySet narrow = GenerateWEPKeys("abc", 1).second;
    EXPECT_EQ(wep()->EdtKey4->text(), narrow.Keys[3]);
    EXPECT_NE(narrow.Keys[0], narrow.Keys[3]);

    // Key index 3 shows only the fourth key edit.
    choose(wep()->CmbKeyIndex, 3);
    EXPECT_TRUE(wep()->EdtKey4->isVisible());
    EXPECT_FALSE(wep()->EdtKey1->isVisible());
    wep()->EdtKey4->setFocus();
    // Backspace removes the generated key's last digit, and "f" takes its place. A key typed by
    // hand drops the passphrase.
    QTest::keyClick(wep()->EdtKey4, Qt::Key_Backspace);
    QTest::keyClicks(wep()->EdtKey4, QStringLiteral("f"));
    EXPECT_EQ(wep()->EdtPassphrase->text(), "") << "a key typed by hand discards the passphrase";
    // An invalid text in a key that is not selected does not veto Next.
    wep()->EdtKey2->setText(QStringLiteral("bad"));
    click(MainButton::BtnNext);
    ASSERT_EQ(sub(), prof().FrameConfirm1);
    EXPECT_EQ(run.WirelessProfile.Security, 1);
    EXPECT_EQ(run.WirelessProfile.WEPKeyIndex, 3);
    EXPECT_EQ(run.WirelessProfile.WEPPassphrase, "");
    // The stored fourth key is the generated key's first nine digits in upper case, followed by
    // "F".
    EXPECT_EQ(run.WirelessProfile.WEPKey4, narrow.Keys[3].left(9).toUpper() + "F") << "stored in upper case";
    EXPECT_EQ(run.WirelessProfile.WEPKey2, "") << "an invalid key that is not the selected one is dropped";
    // The first key, still the generated one, is also stored in upper case.
    EXPECT_EQ(run.WirelessProfile.WEPKey1, narrow.Keys[0].toUpper());
}

// What the page empties itself must not look like typing: each change of an edit is recorded with
// the page's guard flags, which the change handlers read to tell resets, generated keys and typing
// apart.
TEST_F(CreateProfPages, ResetsOfTheWEPEditsAreNotTakenForTyping) {
    run.WirelessProfile.Security = 2;
    run.WirelessProfile.WEPPassphrase = kSecretPassphrase;
    run.WirelessProfile.WEPKey1 = QString(26, QLatin1Char('1'));
    prof().ShowSubPage(wep(), PageDirection::Forward);
    QStringList changes;
    for (TMaskedEdit* edit : {wep()->EdtPassphrase, wep()->EdtKey1, wep()->EdtKey2})
        QObject::connect(edit, &QLineEdit::textChanged, edit, [&changes, edit, this] {
            // Loading is set while the page fills its edits itself, and Generating while keys are
            // made from the passphrase. Any other change counts as typing.
            changes << edit->objectName() + (wep()->Loading      ? " by the page"
                                             : wep()->Generating ? " generated"
                                                                 : " typed");
        });

    const struct {
        const char* name;
        std::function<void()> act;
        QStringList changes;
    } cases[] = {
        {"another length",
         [&] { choose(wep()->CmbWEP, 1); },
         {"EdtKey1 by the page", "EdtPassphrase by the page"}},
        {"a key typed", [&] { typeInto(wep()->EdtKey1, QStringLiteral("a")); }, {"EdtKey1 typed"}},
        {"a passphrase typed, then another length",
         [&] {
             // The typed "x" first regenerates the keys, recorded before the passphrase's own
             // change. The 128-bit length then empties all three edits by the page.
             typeInto(wep()->EdtPassphrase, QStringLiteral("x"));
             choose(wep()->CmbWEP, 2);
         },
         {"EdtKey1 generated", "EdtKey2 generated", "EdtPassphrase typed", "EdtKey1 by the page",
          "EdtKey2 by the page", "EdtPassphrase by the page"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        changes.clear();
        c.act();
        changes.removeDuplicates(); // a masked key cut to the shorter length changes twice
        EXPECT_EQ(changes, c.changes);
    }
}

// ---- Masked secrets -----------------------------------------------------------------------------

TEST_F(CreateProfPages, AMaskedFieldNeverRevealsTheStoredSecret) {
    // Security 1 loads the 64-bit page. Both secrets are stored ones, so both edits start masked.
    run.WirelessProfile.Security = 1;
    run.WirelessProfile.WEPPassphrase = kSecretPassphrase;
    run.WirelessProfile.WEPKey1 = kSecretKey;
    prof().ShowSubPage(wep(), PageDirection::Forward);
    const QList<std::pair<TMaskedEdit*, QString>> fields = {{wep()->EdtPassphrase, kSecretPassphrase},
                                                            {wep()->EdtKey1, kSecretKey}};
    for (const auto& [edit, secret] : fields) {
        SCOPED_TRACE(edit->objectName().toStdString());
        EXPECT_TRUE(edit->IsMasked());
        // The edit shows one star per character of the secret.
        EXPECT_EQ(edit->text(), QString(secret.size(), QLatin1Char('*')));
        edit->selectAll();
        // The selection holds only stars. The secret's first three characters must appear in none
        // of the texts checked below.
        EXPECT_FALSE(edit->selectedText().contains(secret.left(3)));
        QApplication::clipboard()->clear();
        edit->copy();
        // Both copy() and the Copy shortcut are tried, and the clipboard must not receive the
        // secret from either.
        QTest::keySequence(edit, QKeySequence::Copy);
        EXPECT_FALSE(QApplication::clipboard()->text().contains(secret.left(3)));
        EXPECT_EQ(edit->Field(), (MaskedText{secret, true})) << "the stored value is still what Next stores";
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(edit);
        ASSERT_NE(accessible, nullptr);
        // The accessible name, value and description must not contain the secret.
        for (QAccessible::Text which : {QAccessible::Name, QAccessible::Value, QAccessible::Description})
            EXPECT_FALSE(accessible->text(which).contains(secret.left(3))) << int(which);
        // Input methods read the surrounding text, so it must not contain the secret either.
        EXPECT_FALSE(edit->inputMethodQuery(Qt::ImSurroundingText).toString().contains(secret.left(3)));
    }

    // Pasting into a masked field replaces the secret instead of extending it.
    QApplication::clipboard()->setText(QStringLiteral("ABCDEF0123"));
    wep()->EdtKey1->setFocus();
    QTest::keySequence(wep()->EdtKey1, QKeySequence::Paste);
    // Only the pasted text remains, unmasked.
    EXPECT_EQ(wep()->EdtKey1->Field(), (MaskedText{QStringLiteral("ABCDEF0123"), false}));

    // The PSK page masks a stored key; the first character typed replaces it.
    run.WirelessProfile.PSKKey = kSecretPSK;
    run.WirelessProfile.Security = 6;
    prof().ShowSubPage(psk(), PageDirection::Forward);
    EXPECT_EQ(psk()->EdtPassphrase->text(), QString(kSecretPSK.size(), QLatin1Char('*')));
    psk()->EdtPassphrase->setFocus();
    QTest::keyClicks(psk()->EdtPassphrase, QStringLiteral("x"));
    // The first typed character replaces the stored key and unmasks the edit.
    EXPECT_EQ(psk()->EdtPassphrase->Field(), (MaskedText{QStringLiteral("x"), false}));
    run.WirelessProfile.PSKKey.clear();
    prof().ShowSubPage(psk(), PageDirection::Forward);
    EXPECT_FALSE(psk()->EdtPassphrase->IsMasked()) << "an empty stored key is not masked";
}

// ---- Confirmation -------------------------------------------------------------------------------

TEST_F(CreateProfPages, TheConfirmationShowsTheProfile) {
    struct Case {
        const char* name;
        std::function<void(TWirelessProfile&)> set;
        QStringList labels; // SSID, band, type, channel, security, authen, five addresses
    };
    // Five "Auto" texts stand for the five address labels under automatic addressing.
    const QStringList automatic(5, QStringLiteral("Auto"));
    // Under DHCP the addresses show Auto even with a LanIP set. A one-space SSID shows as it is,
    // and an empty DNS1 shows empty. The unknown security 3 shows both security and authentication
    // as empty texts.
    const Case cases[] = {
        {"DHCP, WPA/WPA2",
         [](TWirelessProfile& p) {
             p.SSID = "HomeNet";
             p.WlBand = 2;
             p.Security = 6;
             p.WPAEncry = 3;
             p.LanType = 1;
             p.LanIP = "10.0.0.9";
         },
         QStringList{"HomeNet", "2.4 GHz or 5 GHz", "Infrastructure", "Auto", "WPA/WPA2 Personal",
                     "TKIP or AES"} +
             automatic},
        {"static, WEP-128 shared, 5 GHz",
         [](TWirelessProfile& p) {
             p.SSID = " ";
             p.WlBand = 1;
             p.Security = 2;
             p.WEPAuthen = 1;
             p.LanType = 0;
             p.LanIP = "192.168.1.50";
             p.LanSubnet = "255.255.255.0";
             p.LanGateway = "192.168.1.1";
             p.LanDNS1 = "";
             p.LanDNS2 = "8.8.8.8";
         },
         {" ", "5 GHz", "Infrastructure", "Auto", "WEP(128-Bit)", "Shared", "192.168.1.50", "255.255.255.0",
          "192.168.1.1", "", "8.8.8.8"}},
        {"open, 2.4 GHz, ad-hoc",
         [](TWirelessProfile& p) {
             p.SSID = "Cafe Guest";
             p.WlBand = 0;
             p.WlType = 1;
             p.Security = 0;
         },
         QStringList{"Cafe Guest", "2.4 GHz", "Ad-Hoc", "Auto", "Disabled", "None"} + automatic},
        {"WPA2 AES",
         [](TWirelessProfile& p) {
             p.Security = 5;
             p.WPAEncry = 2;
         },
         QStringList{"", "2.4 GHz or 5 GHz", "Infrastructure", "Auto", "WPA2-Personal", "AES"} + automatic},
        {"unknown security", [](TWirelessProfile& p) { p.Security = 3; },
         QStringList{"", "2.4 GHz or 5 GHz", "Infrastructure", "Auto", "", ""} + automatic},
        {"a surveyed name with a right-to-left override",
         [](TWirelessProfile& p) {
             p.SSID = QChar(0x202E) + QStringLiteral("live");
             p.Security = 0;
         },
         QStringList{"\\u202Elive", "2.4 GHz or 5 GHz", "Infrastructure", "Auto", "Disabled", "None"} +
             automatic},
    };
    TFrameConfirm* confirm = prof().FrameConfirm1;
    const QList<TEllipsisLabel*> labels = {confirm->LbSSID,    confirm->LbWlBand,    confirm->LbWlType,
                                           confirm->LbChannel, confirm->LbSecurity,  confirm->LbAuthen,
                                           confirm->LbLanIP,   confirm->LbLanSubnet, confirm->LbLanGateway,
                                           confirm->LbLanDNS1, confirm->LbLanDNS2};
    for (const Case& c : cases) {
        // Each case starts from a default profile. As the WPA2 AES case shows, it appears as both
        // bands, Infrastructure, channel Auto and automatic addresses.
        run.WirelessProfile = TWirelessProfile{};
        c.set(run.WirelessProfile);
        prof().ShowSubPage(confirm, PageDirection::Forward);
        QStringList shown;
        for (const TEllipsisLabel* label : labels)
            shown << label->text();
        EXPECT_EQ(shown, c.labels) << c.name;
    }
}

// Every value the confirmation can show, in each language of the installed INI file, is shown
// whole: none is cut with an ellipsis, and no value runs into the next one.
TEST_F(CreateProfPages, EveryValueShowsWholeInEveryLanguage) {
    // SETUP_INI names the installed INI file, whose sections hold each language's strings.
    const IniFile installed(QStringLiteral(SETUP_INI));
    const std::function<void(TWirelessProfile&)> profiles[] = {
        [](TWirelessProfile& p) { p.WlBand = 0; },
        [](TWirelessProfile& p) { p.WlBand = 1; },
        [](TWirelessProfile& p) { p.WlBand = 2; },
        [](TWirelessProfile& p) { p.WlType = 1; },
        [](TWirelessProfile& p) { p.Security = 0; },
        [](TWirelessProfile& p) { p.Security = 1, p.WEPAuthen = 0; },
        [](TWirelessProfile& p) { p.Security = 2, p.WEPAuthen = 1; },
        [](TWirelessProfile& p) { p.Security = 2, p.WEPAuthen = 2; },
        [](TWirelessProfile& p) { p.Security = 4, p.WPAEncry = 1; },
        [](TWirelessProfile& p) { p.Security = 5, p.WPAEncry = 2; },
        [](TWirelessProfile& p) { p.Security = 6, p.WPAEncry = 3; },
        [](TWirelessProfile& p) {
            p.LanType = 0;
            for (QString* address : {&p.LanIP, &p.LanSubnet, &p.LanGateway, &p.LanDNS1, &p.LanDNS2})
                *address = QStringLiteral("255.255.255.255");
        },
    };
    TFrameConfirm* confirm = prof().FrameConfirm1;
    const QList<TEllipsisLabel*> labels = confirm->findChildren<TEllipsisLabel*>();
    // The confirmation has eleven ellipsis labels in all.
    ASSERT_EQ(labels.size(), 11);
    for (const char* language : {"", "de", "fr", "es", "ja"}) {
        SCOPED_TRACE(language);
        // The empty language stands for the built-in English texts. Any other language reads
        // section String.<language>, falling back to English for each key missing there.
        const QString section = *language ? QStringLiteral("String.") + QLatin1String(language) : QString();
        for (size_t i = 0; i < kDisplayStringDefaults.size(); ++i) {
            const QString english = QString::fromUtf8(kDisplayStringDefaults[i].text);
            const QString key = QString::fromLatin1(kDisplayStringDefaults[i].key);
            WritableAppSettings().DisplayStrings[i] =
                section.isEmpty() ? english : installed.ReadString(section, key, english);
        }
        for (const auto& set : profiles) {
            run.WirelessProfile = TWirelessProfile{};
            run.WirelessProfile.SSID = QStringLiteral("HomeNet");
            set(run.WirelessProfile);
            prof().ShowSubPage(confirm, PageDirection::Forward);
            for (const TEllipsisLabel* label : labels) {
                const QString& value = label->text();
                const QFontMetricsF metrics(label->font(), label);
                // The text's width in the label's own font must fit the label's contents width. A
                // wider text would be cut with an ellipsis.
                EXPECT_LE(metrics.horizontalAdvance(value), label->contentsRect().width())
                    << label->objectName().toStdString() << " cuts " << value.toStdString();
            }
        }
    }
    // Every pair of label geometries is compared once, after the loops.
    for (const TEllipsisLabel* label : labels)
        for (const TEllipsisLabel* other : labels)
            EXPECT_TRUE(label == other || !label->geometry().intersects(other->geometry()))
                << label->objectName().toStdString() << " overlaps " << other->objectName().toStdString();
    // The English defaults go back, as SetUp set them.
    for (size_t i = 0; i < kDisplayStringDefaults.size(); ++i)
        WritableAppSettings().DisplayStrings[i] = QString::fromUtf8(kDisplayStringDefaults[i].text);
}

} // namespace

namespace {

// ---- Keyboard and accessibility -----------------------------------------------------------------

TEST_F(CreateProfPages, EveryControlOfTheSubPagesHasAnAccessibleName) {
    run.WirelessProfile.LanType = 0;
    for (TFrameBase* page :
         {static_cast<TFrameBase*>(internet()), static_cast<TFrameBase*>(prof().FrameSSID1),
          static_cast<TFrameBase*>(prof().FrameSecurity1), static_cast<TFrameBase*>(wep()),
          static_cast<TFrameBase*>(psk()), static_cast<TFrameBase*>(prof().FrameWlMode1)}) {
        prof().ShowSubPage(page, PageDirection::Forward);
        int controls = 0;
        for (QWidget* control : page->findChildren<QWidget*>()) {
            // The count covers radio buttons, combo boxes, IP address editors and line edits other
            // than TCenterEdit, and hidden controls are skipped.
            const bool named = qobject_cast<QRadioButton*>(control) || qobject_cast<QComboBox*>(control) ||
                               qobject_cast<TFrameIPEdit*>(control) ||
                               (qobject_cast<QLineEdit*>(control) && !qobject_cast<TCenterEdit*>(control));
            if (!named || !control->isVisible())
                continue;
            ++controls;
            EXPECT_FALSE(control->accessibleName().isEmpty())
                << page->ClassName().toStdString() << " " << control->objectName().toStdString();
        }
        // Each page must have at least one such visible control, so an empty page cannot pass
        // unnoticed.
        EXPECT_GT(controls, 0) << page->ClassName().toStdString();
    }
}

// ---- The ad-hoc page no step reaches ------------------------------------------------------------

TEST_F(CreateProfPages, AdHocBandAndChannelLists) {
    TFrameAdHoc* adHoc = prof().FrameAdHoc1;
    // 255 ends each channel list, so the 2.4 GHz list holds 1 and 6 and the 5 GHz list holds 36.
    run.Channels24.fill(255);
    run.Channels24[0] = 1;
    run.Channels24[1] = 6;
    run.Channels5.fill(255);
    run.Channels5[0] = 36;
    const auto items = [](const QComboBox* combo) {
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
        return texts;
    };

    // Without SupportAdHocA only 2.4 GHz is offered. The stored band 1 and channel 36 are in
    // neither list, so the page shows Auto and stores band 0 and channel 0 on leaving.
    WritableAppSettings().SupportAdHocA = false;
    run.WirelessProfile.WlBand = 1;
    run.WirelessProfile.Channel = 36;
    prof().ShowSubPage(adHoc, PageDirection::Forward);
    EXPECT_EQ(items(adHoc->CmbWlMode), QStringList{"2.4 GHz"}) << "no 5 GHz ad-hoc without the setting";
    EXPECT_EQ(items(adHoc->CmbChannel), (QStringList{"Auto", "1", "6"}));
    EXPECT_EQ(adHoc->CmbChannel->currentText(), "Auto") << "a channel not in the list";
    // LeavePage with a null target and Forward stores the page's choice into the profile.
    ASSERT_TRUE(adHoc->LeavePage(nullptr, PageDirection::Forward));
    EXPECT_EQ(run.WirelessProfile.WlBand, 0);
    EXPECT_EQ(run.WirelessProfile.Channel, 0);

    // With the setting, 5 GHz comes first, and the stored band 2 selects the ImgFrBgAdHoc2
    // background.
    WritableAppSettings().SupportAdHocA = true;
    run.WirelessProfile.WlBand = 2;
    prof().ShowSubPage(adHoc, PageDirection::Forward);
    EXPECT_EQ(items(adHoc->CmbWlMode), (QStringList{"5 GHz", "2.4 GHz"}));
    EXPECT_EQ(adHoc->Background()->PictureName(), "ImgFrBgAdHoc2");
    adHoc->CmbWlMode->setCurrentIndex(0);
    // Emitting activated by hand refills the channel list for 5 GHz.
    emit adHoc->CmbWlMode->activated(0);
    EXPECT_EQ(items(adHoc->CmbChannel), (QStringList{"Auto", "36"}));
    adHoc->CmbChannel->setCurrentIndex(1);
    ASSERT_TRUE(adHoc->LeavePage(nullptr, PageDirection::Forward));
    // Band 1 is 5 GHz, and 36 is the chosen channel item.
    EXPECT_EQ(run.WirelessProfile.WlBand, 1);
    EXPECT_EQ(run.WirelessProfile.Channel, 36);
    // The setting is turned off again at the end.
    WritableAppSettings().SupportAdHocA = false;
}

} // namespace
