// The access-point pages on the real main window: the adapter list filled by a discovery against
// two simulated adapters, the profile container's buttons, and its sub-pages. No transition of
// the wizard reaches these pages, so the tests show them with ShowPage.
#include "pages/maskededit.h"
#include "pages/pagecontrols.h"
#include "pages/uframeapdevlist.h"
#include "pages/uframeapprof.h"
#include "protocol/dispatch/uformudp.h"
#include "settings/appsettings.h"
#include "settings/profile.h"
#include "settings/profilefields.h"
#include "sim/simpacket.h"
#include "skin/centeredit.h"
#include "skin/uframeipedit.h"
#include "wizard_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace {

// Both adapters' records as the list shows them.
struct DeviceRow {
    // Each field holds a text that the list or its detail labels are expected to show, not a raw
    // record value.
    const char* name;
    const char* domain;
    const char* firmware;
    const char* mac;
    const char* ssid;
    const char* channel;
    const char* security;
};

// Collects the labels' texts in the given order, so comparing with a QStringList checks order as
// well as content.
QStringList textsOf(std::initializer_list<const QLabel*> labels) {
    QStringList texts;
    for (const QLabel* label : labels)
        texts << label->text();
    return texts;
}

class APPages : public WizardFixture {
protected:
    void SetUp() override {
        WizardFixture::SetUp();
        // Loads every display string's built-in default, so labels such as the channel and
        // security texts show the words the expectations use.
        for (int i = 0; i < kDisplayStringCount; ++i)
            WritableAppSettings().DisplayStrings[size_t(i)] =
                QString::fromUtf8(kDisplayStringDefaults[size_t(i)].text);
    }

    // The default adapter (not joined: channel 0, security 0) and a second one whose settings
    // carry a channel and a security byte outside the texts' table.
    void openWithTwoAdapters() {
        startAdapter();
        sim::AdapterScenario attic = sim::defaultScenario();
        // Changing the last MAC byte tells the two adapters apart. The expected texts show this
        // byte first: 02:60:... against the default's 01:60:....
        attic.mac[5] = 0x02;
        attic.deviceName = QStringLiteral("Attic");
        attic.domain = QStringLiteral("HOME");
        attic.firmware = QStringLiteral("2.1.7b");
        attic.configuration.ssid = "AtticNet";
        attic.configuration.channel = 11;
        attic.configuration.security = 10;
        sim::AdapterOptions options;
        // The second adapter binds its own address on the shared simulated network. The tests then
        // expect one discovery request to list both adapters.
        options.bindAddresses = {QHostAddress(QStringLiteral("10.0.0.3"))};
        second = std::make_unique<sim::SimulatedAdapter>(attic, network, clock, options);
        // An ASSERT in a helper returns only from the helper. A failed start therefore skips
        // openWindow, while the calling test goes on.
        ASSERT_TRUE(second->start());
        openWindow();
    }
    void TearDown() override {
        // The fixture's own teardown runs while the second adapter still exists, and the adapter
        // is destroyed last.
        WizardFixture::TearDown();
        second.reset();
    }

    TFrameAPDevList& list() const { return *window->FrameAPDevList1; }
    TFrameCreateAPProf& prof() const { return *window->FrameCreateAPProf1; }
    TFrameAPWEPA& wep() const { return *prof().FrameAPWEPA1; }
    TFrameAPBasicSet& basic() const { return *prof().FrameAPBasicSet1; }

    // ShowPage returns false when the page refuses to be shown, and the assert turns that into a
    // failure.
    void showList() { ASSERT_TRUE(window->ShowPage(window->FrameAPDevList1, PageDirection::Forward)); }
    void showProf() { ASSERT_TRUE(window->ShowPage(window->FrameCreateAPProf1, PageDirection::Forward)); }
    void showListWithDevices() {
        showList();
        QTest::mouseClick(list().BtnRefresh, Qt::LeftButton);
        settle();
        settle();
        // Both adapters' answers must have been listed after the two settle rounds. Otherwise the
        // assert ends this helper with a failure.
        ASSERT_EQ(list().LBoxDev->count(), 2);
    }

    QStringList items() const {
        QStringList names;
        for (int row = 0; row < list().LBoxDev->count(); ++row)
            names << list().LBoxDev->item(row)->text();
        return names;
    }
    void clickInList(QPoint at) { QTest::mouseClick(list().LBoxDev->viewport(), Qt::LeftButton, {}, at); }
    void clickItem(int row) {
        // Clicking the centre of the item's visual rectangle goes through the list's own mouse
        // handling, as a user's click would, instead of setting the selection directly.
        clickInList(list().LBoxDev->visualItemRect(list().LBoxDev->item(row)).center());
    }
    // The nine detail labels: domain, firmware, MAC, then the two columns.
    QStringList details() const {
        const TFrameAPDevList& l = list();
        // The domain, firmware and MAC come first, then the three labels of the A column, then the
        // three of the N column.
        return textsOf({l.LbDomain, l.LbFWVer, l.LbMAC, l.LbSSIDA, l.LbChannelA, l.LbSecurityA, l.LbSSIDN,
                        l.LbChannelN, l.LbSecurityN});
    }
    // Both columns show the same SSID, channel and security, so a row's nine expected texts repeat
    // the last three. When nothing is chosen, QStringList(9) stands for nine empty texts instead.
    static QStringList detailsOf(const DeviceRow& row) {
        const QString ssid = QString::fromLatin1(row.ssid), channel = QString::fromLatin1(row.channel),
                      security = QString::fromLatin1(row.security);
        return {QString::fromLatin1(row.domain),
                QString::fromLatin1(row.firmware),
                QString::fromLatin1(row.mac),
                ssid,
                channel,
                security,
                ssid,
                channel,
                security};
    }
    // Discovery requests; the adapters' answers (a record each) travel to the same port.
    int scanAPRequests() const {
        int count = 0;
        for (const QByteArray& datagram : sentToAdapter) {
            const sim::Packet packet = sim::decode(datagram).packet;
            // Requests carry no payload, while each answer carries a record, so the empty-payload
            // condition keeps answers out of the count. The bool adds as 0 or 1.
            count += packet.command == uint8_t(sim::Command::ScanAP) && packet.payload.isEmpty();
        }
        return count;
    }
    bool nextEnabled() const { return button(MainButton::BtnNext)->isEnabled(); }

    static void retype(QLineEdit* edit, const QString& text) {
        // Clearing first makes the typed text replace the field's text rather than extend it.
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    static void typeAddress(TFrameIPEdit* field, const QString& address) {
        const QStringList octets = address.split(QLatin1Char('.'));
        // All four octet fields are always retyped. A missing octet comes from value(i) as an
        // empty string, so an empty address leaves all four fields empty.
        for (int i = 0; i < 4; ++i)
            retype(field->Field(i), octets.value(i));
    }

    std::unique_ptr<sim::SimulatedAdapter> second;
};

// The default adapter's channel 0 and security 0 show as "Auto" and "Disabled". Attic's channel 11
// shows as its number, and its security 10 as an empty text.
const DeviceRow kGameAdapter{"GameAdapter", "WORKGRP", "1.0.0", "01:60:26:43:0C:00", "", "Auto", "Disabled"};
const DeviceRow kAttic{"Attic", "HOME", "2.1.7b", "02:60:26:43:0C:00", "AtticNet", "11", ""};

// ---- Device list --------------------------------------------------------------------------------

TEST_F(APPages, RefreshDiscoversEveryAdapterAndListsThemWithNoneChosen) {
    openWithTwoAdapters();
    showList();
    EXPECT_TRUE(items().isEmpty()) << "nothing discovered yet";
    EXPECT_TRUE(button(MainButton::BtnNext)->isVisible());
    EXPECT_FALSE(nextEnabled());

    QTest::mouseClick(list().BtnRefresh, Qt::LeftButton);
    settle();
    // Exactly one request was sent, yet both adapters appear in the list.
    EXPECT_EQ(scanAPRequests(), 1);
    EXPECT_EQ(items(), (QStringList{"GameAdapter", "Attic"}));
    // Filling the list selects nothing, so the details stay empty and Next stays disabled.
    EXPECT_EQ(list().LBoxDev->selectedItems().size(), 0);
    EXPECT_EQ(details(), QStringList(9));
    EXPECT_FALSE(nextEnabled());

    // Shown again forward, the list is the engine's list once more; a reset empties it.
    window->ShowPage(nullptr, PageDirection::Back);
    showList();
    EXPECT_EQ(items(), (QStringList{"GameAdapter", "Attic"}));
    list().ResetPage();
    EXPECT_TRUE(items().isEmpty());
}

TEST_F(APPages, ChoosingAnAdapterShowsItsSettingsInBothColumnsAndEnablesNext) {
    openWithTwoAdapters();
    showListWithDevices();
    // The second row is clicked before the first, so the details must follow each click rather
    // than only the first choice.
    const struct {
        int row;
        DeviceRow device;
    } cases[] = {{1, kAttic}, {0, kGameAdapter}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device.name);
        clickItem(c.row);
        EXPECT_EQ(details(), detailsOf(c.device));
        EXPECT_TRUE(nextEnabled());
    }
}

TEST_F(APPages, AnAdaptersNameCannotReorderItsItem) {
    openWithTwoAdapters();
    showList();
    APDeviceRecord device;
    device.DeviceName = QChar(0x202E) + QStringLiteral("Attic");
    // ShowDevices takes the record directly, without any discovery.
    list().ShowDevices({device});
    EXPECT_EQ(items(), QStringList{"\\u202EAttic"});
}

TEST_F(APPages, ClickingTheListsEmptyAreaForgetsTheChoice) {
    openWithTwoAdapters();
    showListWithDevices();
    clickItem(0);
    ASSERT_TRUE(nextEnabled());
    // A point 5 pixels above the viewport's bottom edge lies below both items, in the list's empty
    // area.
    clickInList({5, list().LBoxDev->viewport()->height() - 5});
    EXPECT_EQ(list().LBoxDev->selectedItems().size(), 0);
    EXPECT_EQ(details(), QStringList(9));
    EXPECT_FALSE(nextEnabled());
}

TEST_F(APPages, LeavingTheListForwardNeedsAChoiceAndKeepsIt) {
    openWithTwoAdapters();
    showListWithDevices();
    // Without a chosen adapter, the list refuses to be left forward and stays the current page.
    EXPECT_FALSE(window->ShowPage(window->FrameCreateAPProf1, PageDirection::Forward));
    EXPECT_EQ(page(), "TFrameAPDevList");

    clickItem(1);
    EXPECT_TRUE(window->ShowPage(window->FrameCreateAPProf1, PageDirection::Forward));
    // Leaving forward copies the chosen record into run.SelectedAPDevice, and MAC[5] 0x02 is
    // Attic's byte.
    EXPECT_EQ(run.SelectedAPDevice.DeviceName, QStringLiteral("Attic"));
    EXPECT_EQ(run.SelectedAPDevice.MAC[5], 0x02);

    // The confirmation shows the chosen adapter's current settings; the new ones stay empty.
    prof().ShowSubPage(prof().FrameAPConfirm1, PageDirection::Forward);
    const TFrameAPConfirm& confirm = *prof().FrameAPConfirm1;
    // Attic has no IP text, and its security 10 shows empty here too. Both columns repeat the
    // adapter's SSID and channel.
    EXPECT_EQ(
        textsOf({confirm.LbOldDevName, confirm.LbOldIP, confirm.LbOldSSIDA, confirm.LbOldChA,
                 confirm.LbOldSecurityA, confirm.LbOldSSIDG, confirm.LbOldSSIDChG, confirm.LbOldSecurityG}),
        (QStringList{"Attic", "", "AtticNet", "11", "", "AtticNet", "11", ""}));
    // QStringList(8) stands for eight empty texts, since no new settings have been entered yet.
    EXPECT_EQ(textsOf({confirm.LbDevName, confirm.LbIP, confirm.LbSSIDA, confirm.LbChA, confirm.LbSecurity,
                       confirm.LbSSIDG, confirm.LbChG, confirm.LbSecurityG}),
              QStringList(8));
}

TEST_F(APPages, RefreshDuringAProgressRunDoesNotDiscover) {
    openWithTwoAdapters();
    showList();
    // While a progress run is active, Refresh must send no ScanAP request and leave the list
    // empty.
    window->Dispatcher().Progress().Start(SessionStep::WaitForRestart);
    QTest::mouseClick(list().BtnRefresh, Qt::LeftButton);
    runFor(0);
    EXPECT_EQ(scanAPRequests(), 0);
    EXPECT_TRUE(items().isEmpty());
}

// ---- Profile container --------------------------------------------------------------------------

TEST_F(APPages, EnteringTheProfileTakesTheLoginPasswordAndShowsTheBasics) {
    openWindow();
    // Both are set before the container is shown, because entering it copies the login password
    // over APPassword and into the basics' password edit.
    run.LoginPassword = QStringLiteral("s3cret");
    run.APPassword = QStringLiteral("older");
    showProf();
    EXPECT_EQ(run.APPassword, QStringLiteral("s3cret"));
    EXPECT_EQ(prof().CurrentSubPage, &basic());
    EXPECT_EQ(basic().EdtPassword->text(), QStringLiteral("s3cret"));
}

TEST_F(APPages, TheConfirmationSavesWhereTheOtherSubPagesGoOn) {
    openWindow();
    showProf();
    // A button's right edge is its x plus its width, and its left edge is its x.
    const auto right = [this](MainButton b) { return button(b)->x() + button(b)->width(); };
    const auto left = [this](MainButton b) { return button(b)->x(); };
    for (TFrameBase* sub : prof().SubPages()) {
        SCOPED_TRACE(sub->objectName().toStdString());
        prof().ShowSubPage(sub, PageDirection::Forward);
        if (sub == prof().FrameAPConfirm1) {
            // On the confirmation, Save takes Next's place. The row is right-aligned at
            // ButtonRowRight with 2-pixel gaps, so Back's right edge plus 2 equals Save's left
            // edge.
            EXPECT_EQ(visibleButtons(), (QStringList{"BtnBack", "BtnExit1", "BtnSave"}));
            EXPECT_EQ(right(MainButton::BtnSave), window->ButtonRowRight);
            EXPECT_EQ(right(MainButton::BtnBack) + 2, left(MainButton::BtnSave));
            EXPECT_EQ(right(MainButton::BtnExit1) + 2, left(MainButton::BtnBack));
        } else {
            EXPECT_EQ(visibleButtons(), (QStringList{"BtnBack", "BtnNext"}));
            EXPECT_EQ(right(MainButton::BtnNext), window->ButtonRowRight);
            EXPECT_EQ(right(MainButton::BtnBack) + 2, left(MainButton::BtnNext));
        }
        EXPECT_EQ(button(MainButton::BtnBack)->y(), window->ButtonRowTop);
    }
}

TEST_F(APPages, SteppingForwardChecksTheSubPageButStaysOnIt) {
    openWindow();
    showProf();
    // The profile is copied before stepping, and TWirelessProfile's == compares it with the
    // profile afterwards.
    const TWirelessProfile before = run.WirelessProfile;
    for (TFrameBase* sub : {static_cast<TFrameBase*>(prof().FrameAPWlMode1),
                            static_cast<TFrameBase*>(prof().FrameAPWirelessA1)}) {
        SCOPED_TRACE(sub->objectName().toStdString());
        prof().ShowSubPage(sub, PageDirection::Forward);
        // StepSubPage(true) returns false here, the current sub-page stays the same, and the main
        // window stays on the container page.
        EXPECT_FALSE(prof().StepSubPage(true));
        EXPECT_EQ(prof().CurrentSubPage, sub);
        EXPECT_EQ(page(), "TFrameCreateAPProf");
    }
    EXPECT_TRUE(run.WirelessProfile == before) << "the band and wireless sub-pages store nothing";
}

// ---- Sub-pages ----------------------------------------------------------------------------------

TEST_F(APPages, BasicsShowTheProfileAndAutomaticAddressingDisablesTheFields) {
    // The profile is set before openWindow, so the basics show it on their first entry.
    run.WirelessProfile.DevName = QStringLiteral("Den");
    run.WirelessProfile.LanType = 1;
    run.WirelessProfile.LanIP = QStringLiteral("10.0.0.7");
    openWindow();
    showProf();
    EXPECT_EQ(basic().EdtDevName->text(), QStringLiteral("Den"));
    EXPECT_EQ(basic().CmbNetwork->currentData().toInt(), 1);
    // Under automatic addressing the IP field is disabled, yet it still shows the stored address.
    EXPECT_FALSE(basic().IPEditIP->isEnabled());
    EXPECT_EQ(basic().IPEditIP->GetAddress(), QStringLiteral("10.0.0.7")) << "filled after the network step";

    run.WirelessProfile.LanType = 0;
    run.WirelessProfile.LanSubnet = QStringLiteral("255.0.0.0");
    // Passing through another sub-page and back makes the basics read the changed profile again.
    prof().ShowSubPage(prof().FrameAPWlMode1, PageDirection::Forward);
    prof().ShowSubPage(&basic(), PageDirection::Forward);
    EXPECT_EQ(basic().CmbNetwork->currentData().toInt(), 0);
    for (TFrameIPEdit* field : {basic().IPEditIP, basic().IPEditSubnet, basic().IPEditGateway})
        EXPECT_TRUE(field->isEnabled());

    // One Key_Down moves the choice from static to automatic, which disables all three address
    // fields and empties them.
    QTest::keyClick(basic().CmbNetwork, Qt::Key_Down); // Automatically
    for (TFrameIPEdit* field : {basic().IPEditIP, basic().IPEditSubnet, basic().IPEditGateway}) {
        EXPECT_FALSE(field->isEnabled());
        EXPECT_TRUE(field->GetAddress().isEmpty());
    }
}

TEST_F(APPages, BasicsStoreWhatTheyHoldWithoutChecks) {
    // Each case chooses the network by one key press from the static choice, then types an IP
    // address into the first field.
    const struct {
        const char* name;
        Qt::Key network; // from the static choice
        const char* address;
        int lanType;
        const char* storedIP;
    } cases[] = {
        {"automatically", Qt::Key_Down, "", 1, ""},
        {"static, not a usable address", Qt::Key_Up, "0.0.0.300", 0, "0.0.0.255"},
    };
    openWindow();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // ResetProfile followed by fixed static values makes each case independent of the one
        // before.
        ResetProfile(run.WirelessProfile);
        run.WirelessProfile.LanType = 0;
        run.WirelessProfile.LanIP = QStringLiteral("10.0.0.7");
        run.WirelessProfile.LanSubnet = QStringLiteral("255.0.0.0");
        run.WirelessProfile.LanGateway = QStringLiteral("10.0.0.1");
        // Leaving back and showing the container forward again reloads the basics from the reset
        // profile.
        window->ShowPage(nullptr, PageDirection::Back);
        showProf();
        QTest::keyClick(basic().CmbNetwork, c.network);
        typeAddress(basic().IPEditIP, QString::fromLatin1(c.address));
        retype(basic().EdtDevName, QStringLiteral("Attic AP"));
        retype(basic().EdtPassword, QStringLiteral("ap-pass"));
        // StepSubPage(true) still returns false and stays on the basics, yet what the page holds
        // has already been stored.
        EXPECT_FALSE(prof().StepSubPage(true));
        EXPECT_EQ(run.WirelessProfile.LanType, c.lanType);
        EXPECT_EQ(run.WirelessProfile.LanIP, QString::fromLatin1(c.storedIP));
        // Automatic addressing stores an empty subnet, while the static choice keeps the subnet
        // already in the profile.
        EXPECT_EQ(run.WirelessProfile.LanSubnet, c.lanType == 1 ? QString() : QStringLiteral("255.0.0.0"));
        EXPECT_EQ(run.WirelessProfile.DevName, QStringLiteral("Attic AP"));
        EXPECT_EQ(run.APPassword, QStringLiteral("ap-pass"));
        EXPECT_TRUE(run.WirelessProfile.LanSettingsChanged);
        EXPECT_EQ(prof().CurrentSubPage, &basic());
    }
}

TEST_F(APPages, TheBandLabelsCheckTheirOptions) {
    openWindow();
    showProf();
    TFrameAPWlMode& band = *prof().FrameAPWlMode1;
    prof().ShowSubPage(&band, PageDirection::Forward);
    const std::pair<TRadioLabel*, QRadioButton*> options[] = {
        {band.Lb5GHz, band.RBtn5GHz}, {band.Lb2GHz, band.RBtn2GHz}, {band.LbMix, band.RBtnMix}};
    for (const auto& [label, radio] : options) {
        // A click 5 pixels inside each label must check its own radio button: 5 GHz, then 2.4 GHz,
        // then mixed.
        QTest::mouseClick(label, Qt::LeftButton, {}, {5, 5});
        EXPECT_TRUE(radio->isChecked()) << radio->objectName().toStdString();
    }
}

TEST_F(APPages, WEPKeyRulesRefuseWithTheirMessageAndAValidKeyIsNotStored) {
    // Each message text is its own key in brackets, so the dialog's text shows which rule refused.
    for (const char* key : {"ErWEP64", "ErWEP64Hex", "ErWEP128", "ErWEP128Hex"})
        writeIni("Message", key, QStringLiteral("[%1]").arg(QString::fromLatin1(key)));
    // 26 hex digits is the 128-bit key length, and left(25) is one digit short.
    const QString hex26 = QStringLiteral("0123456789abcdef0123456789");
    const struct {
        const char* name;
        int length; // 1 64-bit, 2 128-bit
        QString typed;
        const char* message; // null: accepted
    } cases[] = {
        {"64-bit short", 1, QStringLiteral("123456789"), "[ErWEP64]"},
        {"64-bit empty", 1, QString(), "[ErWEP64]"},
        {"64-bit not hex", 1, QStringLiteral("12345678G9"), "[ErWEP64Hex]"},
        {"64-bit cut to ten digits", 1, QStringLiteral("0a1b2c3d4e5"), nullptr},
        {"128-bit short", 2, hex26.left(25), "[ErWEP128]"},
        {"128-bit not hex", 2, hex26.left(25) + QLatin1Char('x'), "[ErWEP128Hex]"},
        {"128-bit", 2, hex26, nullptr},
    };
    openWindow();
    showProf();
    run.WirelessProfile.WEPKey1 = QStringLiteral("1111111111");
    const TWirelessProfile before = run.WirelessProfile;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prof().ShowSubPage(&wep(), PageDirection::Forward);
        // Key_Down lands on the 128-bit entry and Key_Up on the 64-bit one, and the assert checks
        // where the combo ended up.
        QTest::keyClick(wep().CmbWEP, c.length == 2 ? Qt::Key_Down : Qt::Key_Up);
        ASSERT_EQ(wep().CmbWEP->currentData().toInt(), c.length);
        // SetField({}) empties the key edit, masked or not, before typing.
        wep().EdtKey1->SetField({});
        QTest::keyClicks(wep().EdtKey1, c.typed);
        // The dialogs are cleared before each step, so only this case's messages are compared.
        dialogs.informations.clear();
        // Refused with a message or accepted, the step stays on the WEP sub-page and stores
        // nothing. In the ten-digit case, the edit's limit of ten drops the eleventh typed digit,
        // and the key passes.
        EXPECT_FALSE(prof().StepSubPage(true));
        EXPECT_EQ(dialogs.informations,
                  c.message ? QStringList{QString::fromLatin1(c.message)} : QStringList{});
        EXPECT_EQ(prof().CurrentSubPage, &wep());
        EXPECT_TRUE(run.WirelessProfile == before) << "nothing stored";
        // Showing the band sub-page in between makes the next case enter the WEP sub-page afresh.
        prof().ShowSubPage(prof().FrameAPWlMode1, PageDirection::Forward);
    }
}

TEST_F(APPages, WEPPassphraseMakesTheKeyAndATypedKeyDropsThePassphrase) {
    openWindow();
    showProf();
    prof().ShowSubPage(&wep(), PageDirection::Forward);
    QTest::keyClick(wep().CmbWEP, Qt::Key_Down); // 128-bit
    // 26 digits is the 128-bit key length, and the 64-bit length of 10 follows further down.
    EXPECT_EQ(wep().EdtKey1->maxLength(), 26);
    QTest::keyClicks(wep().EdtPassphrase, QStringLiteral("hello"));
    // Typing a passphrase fills the first key with the key GenerateWEPKeys derives for the chosen
    // length, and that generated key is shown unmasked.
    EXPECT_EQ(wep().EdtKey1->text(), GenerateWEPKeys("hello", 2).second.Keys[0]);
    EXPECT_FALSE(wep().EdtKey1->IsMasked());

    // Entered again, both edits are masked; the first key press replaces the secret.
    prof().ShowSubPage(prof().FrameAPWlMode1, PageDirection::Forward);
    prof().ShowSubPage(&wep(), PageDirection::Forward);
    EXPECT_TRUE(wep().EdtPassphrase->IsMasked());
    EXPECT_TRUE(wep().EdtKey1->IsMasked());
    // The mask shows one star per passphrase character, so five for "hello".
    EXPECT_EQ(wep().EdtPassphrase->text(), QStringLiteral("*****"));
    QTest::keyClicks(wep().EdtKey1, QStringLiteral("a"));
    // The first key press replaces the masked secret, so only "a" is left.
    EXPECT_EQ(wep().EdtKey1->text(), QStringLiteral("a"));
    EXPECT_EQ(wep().EdtPassphrase->Field(), MaskedText{}) << "a key typed by hand drops the passphrase";

    // Another length empties both edits.
    QTest::keyClicks(wep().EdtPassphrase, QStringLiteral("x"));
    // Typing "x" generated a key again, so the length change below has something to empty.
    ASSERT_FALSE(wep().EdtKey1->text().isEmpty());
    QTest::keyClick(wep().CmbWEP, Qt::Key_Up); // 64-bit
    EXPECT_EQ(wep().EdtKey1->maxLength(), 10);
    EXPECT_TRUE(wep().EdtKey1->text().isEmpty());
    EXPECT_TRUE(wep().EdtPassphrase->text().isEmpty());
}

} // namespace
