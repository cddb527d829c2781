// The operating-mode, head-to-head and access-point pages and the "configure another device"
// dialog on the real main window. No transition leads to them, so the tests show them directly
// and run their page operations.
#include "pages/channellist.h"
#include "pages/uframeapinst.h"
#include "pages/uframecreatehead.h"
#include "pages/uframehprofssid.h"
#include "pages/uframeopmode.h"
#include "settings/appsettings.h"
#include "settings/profile.h"
#include "typing.h"
#include "wizard/skinning.h"
#include "wizard/uformsetother.h"
#include "wizard_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// Fixture for the mode pages. Settings changed through WritableAppSettings outlast a single test,
// which is why TearDown puts SupportAdHocA back to false after the tests that set it to true.
class ModePages : public WizardFixture {
protected:
    void SetUp() override {
        WizardFixture::SetUp();
        // Each display string is reset to its default before the window is opened, so page texts
        // do not depend on what an earlier test wrote.
        for (int i = 0; i < kDisplayStringCount; ++i)
            WritableAppSettings().DisplayStrings[size_t(i)] =
                QString::fromUtf8(kDisplayStringDefaults[size_t(i)].text);
        // A table filled with 255 lists no channels. In the channel-list cases an empty table
        // yields only "Auto", so the SSID page starts with nothing but Auto until a test calls
        // setChannels.
        run.Channels24.fill(255);
        run.Channels5.fill(255);
        // The window is opened last, after the settings and channel tables it reads have been
        // prepared.
        openWindow();
    }
    void TearDown() override {
        WritableAppSettings().SupportAdHocA = false;
        WizardFixture::TearDown();
    }

    // qobject_cast reaches the head-to-head container's own members (its sub-pages and
    // CurrentSubPage) through the window's generic page member.
    TFrameCreateHead& head() const { return *qobject_cast<TFrameCreateHead*>(window->FrameCreateHead1); }
    TFrameHProfSSID& ssid() const { return *head().FrameHProfSSID1; }

    // A page or sub-page by its class name.
    TFrameBase* pageOf(const QString& className) const {
        // The search covers every descendant, sub-pages included, and returns the first page whose
        // ClassName matches. Callers assert on the nullptr result when a name is not found.
        for (TFrameBase* page : window->findChildren<TFrameBase*>())
            if (page->ClassName() == className)
                return page;
        return nullptr;
    }
    void enterHead() {
        // Showing nothing first leaves the current page. The forward show below then enters
        // FrameCreateHead1 again and reruns its choice of first sub-page, even when it was already
        // current, as the two-pass band test needs.
        window->ShowPage(nullptr, PageDirection::Back);
        ASSERT_TRUE(window->ShowPage(window->FrameCreateHead1, PageDirection::Forward));
    }
    // Collects the item texts in order, so a whole channel list can be compared in one
    // expectation.
    static QStringList items(const QComboBox* combo) {
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
        return texts;
    }
    // Fills with 255 and then copies the given channels to the front. For example, {1, 6, 11}
    // leaves 1, 6, 11 followed by 255, and the list then shows Auto, 1, 6, 11.
    static void setChannels(std::array<uint8_t, 128>& table, std::initializer_list<uint8_t> channels) {
        table.fill(255);
        std::copy(channels.begin(), channels.end(), table.begin());
    }
};

// One row drives a radio page through one round: the value written before entry, the radio
// expected checked on entry, the radio checked before Next, and the value expected in the profile
// after a forward leave.
struct RadioCase {
    const char* page;
    // A pointer to member, so one loop can write and read OpMode, GamingSetType, HeadSetOption or
    // WlBand.
    int32_t TWirelessProfile::*field;
    int entered;
    const char* checkedOnEntry;
    const char* checkBeforeNext; // nullptr: every option unchecked
    int stored;
};

// Values that match no radio fall to one radio on entry: OpMode 7 checks Gaming, GamingSetType -1
// checks CtoI, HeadSetOption 1 checks Adapter1, and WlBand 2 checks 2GHz. On the band page,
// leaving with Mix checked, or with nothing checked, stores 2.
const RadioCase kRadioCases[] = {
    {"TFrameOperateMode", &TWirelessProfile::OpMode, 0, "RBtnAP", "RBtnGaming", 1},
    {"TFrameOperateMode", &TWirelessProfile::OpMode, 1, "RBtnGaming", "RBtnAP", 0},
    {"TFrameOperateMode", &TWirelessProfile::OpMode, 7, "RBtnGaming", "RBtnGaming", 1},
    {"TFrameGamingSetType", &TWirelessProfile::GamingSetType, 0, "RBtnHtoH", "RBtnCtoI", 1},
    {"TFrameGamingSetType", &TWirelessProfile::GamingSetType, 1, "RBtnCtoI", "RBtnHtoH", 0},
    {"TFrameGamingSetType", &TWirelessProfile::GamingSetType, -1, "RBtnCtoI", "RBtnCtoI", 1},
    {"TFrameHeadSetOption", &TWirelessProfile::HeadSetOption, 2, "RBtnManual", "RBtnAdapter1", 0},
    {"TFrameHeadSetOption", &TWirelessProfile::HeadSetOption, 0, "RBtnAdapter1", "RBtnManual", 2},
    {"TFrameHeadSetOption", &TWirelessProfile::HeadSetOption, 1, "RBtnAdapter1", "RBtnAdapter1", 0},
    // The hidden second-adapter option never stores its own code.
    {"TFrameHeadSetOption", &TWirelessProfile::HeadSetOption, 0, "RBtnAdapter1", "RBtnAdapter2", 0},
    {"TFrameHProfWlMode", &TWirelessProfile::WlBand, 1, "RBtn5GHz", "RBtn2GHz", 0},
    {"TFrameHProfWlMode", &TWirelessProfile::WlBand, 0, "RBtn2GHz", "RBtn5GHz", 1},
    {"TFrameHProfWlMode", &TWirelessProfile::WlBand, 2, "RBtn2GHz", "RBtn2GHz", 0},
    {"TFrameHProfWlMode", &TWirelessProfile::WlBand, 2, "RBtn2GHz", "RBtnMix", 2},
    {"TFrameHProfWlMode", &TWirelessProfile::WlBand, 1, "RBtn5GHz", nullptr, 2},
};

TEST_F(ModePages, RadioChoiceLoadsAndStoresItsField) {
    for (const RadioCase& c : kRadioCases) {
        SCOPED_TRACE(std::string(c.page) + " entered with " + std::to_string(c.entered));
        TFrameBase* page = pageOf(QString::fromLatin1(c.page));
        ASSERT_NE(page, nullptr);
        // The field is written before EnterPage because entering is what loads the radios from the
        // profile.
        run.WirelessProfile.*c.field = c.entered;
        ASSERT_TRUE(page->EnterPage(nullptr, PageDirection::Forward));
        // Hidden radios such as RBtnAdapter2 and RBtnMix are included, so exactly one radio of the
        // page, and only the named one, may be checked.
        const auto radios = page->findChildren<QRadioButton*>();
        for (QRadioButton* radio : radios)
            EXPECT_EQ(radio->isChecked(), radio->objectName() == QLatin1String(c.checkedOnEntry))
                << radio->objectName().toStdString();

        // Every radio is given an explicit state, so the check made on entry cannot carry into the
        // value stored by Next.
        for (QRadioButton* radio : radios) {
            radio->setAutoExclusive(false); // so that "none checked" can be set up
            radio->setChecked(c.checkBeforeNext && radio->objectName() == QLatin1String(c.checkBeforeNext));
            radio->setAutoExclusive(true);
        }
        // Leaving Back first, with the same radios, shows that only a forward leave writes the
        // field.
        ASSERT_TRUE(page->LeavePage(nullptr, PageDirection::Back));
        EXPECT_EQ(run.WirelessProfile.*c.field, c.entered) << "Back stores nothing";
        ASSERT_TRUE(page->LeavePage(nullptr, PageDirection::Forward));
        EXPECT_EQ(run.WirelessProfile.*c.field, c.stored);
    }
}

// Each label is a TRadioLabel whose click checks the radio of the same suffix. Hidden options stay
// hidden even with 5 GHz head-to-head allowed.
TEST_F(ModePages, LabelsCheckTheirRadioAndHiddenOptionsStayHidden) {
    // With SupportAdHocA on, the head-to-head container shows the band sub-page, which the last
    // row needs.
    WritableAppSettings().SupportAdHocA = true;
    const struct {
        TFrameBase* shown;
        const char* page;
        QStringList labels;
        QStringList hidden;
    } pages[] = {
        {window->FrameOperateMode1, "TFrameOperateMode", {"LbAP", "LbGaming"}, {}},
        {window->FrameGamingSetType1, "TFrameGamingSetType", {"LbHtoH", "LbCtoI"}, {}},
        {window->FrameHeadSetOption1,
         "TFrameHeadSetOption",
         {"LbAdapter1", "LbManual"},
         {"RBtnAdapter2", "LbAdapter2"}},
        {window->FrameCreateHead1, "TFrameHProfWlMode", {"Lb5GHz", "Lb2GHz"}, {"RBtnMix", "LbMix"}},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.page);
        // Leaving the current page first, so each page in the list is entered fresh.
        window->ShowPage(nullptr, PageDirection::Back);
        ASSERT_TRUE(window->ShowPage(p.shown, PageDirection::Forward));
        TFrameBase* page = pageOf(QString::fromLatin1(p.page));
        ASSERT_TRUE(page->isVisible());
        // The picture name is the class name with TFrame replaced by ImgFrBg; for example,
        // TFrameOperateMode expects ImgFrBgOperateMode.
        EXPECT_EQ(page->Background()->PictureName(), QString(p.page).replace("TFrame", "ImgFrBg"));
        for (const QString& name : p.hidden)
            EXPECT_FALSE(page->findChild<QWidget*>(name)->isVisible()) << name.toStdString();
        // Each label in turn, so every click changes the checked radio.
        for (const QString& name : p.labels + p.labels) {
            auto* label = page->findChild<TRadioLabel*>(name);
            ASSERT_NE(label, nullptr) << name.toStdString();
            QTest::mouseClick(label, Qt::LeftButton);
            // The radio's name comes from the label's: LbHtoH gives RBtnHtoH.
            auto* radio = page->findChild<QRadioButton*>(QString(name).replace("Lb", "RBtn"));
            EXPECT_TRUE(radio->isChecked()) << name.toStdString();
            EXPECT_FALSE(radio->accessibleName().isEmpty());
        }
    }
}

// With 5 GHz allowed, entry starts on the band sub-page. Without it, entry starts on the SSID
// sub-page and resets WlBand to 0.
TEST_F(ModePages, CreateHeadStartsWithTheBandOnlyWhere5GHzIsAllowed) {
    for (bool allowed : {true, false}) {
        SCOPED_TRACE(allowed ? "5 GHz head-to-head allowed" : "2.4 GHz only");
        WritableAppSettings().SupportAdHocA = allowed;
        // WlBand 1 is written before entering, so the disallowed pass can show that the value is
        // forced back to 0.
        run.WirelessProfile.WlBand = 1;
        enterHead();
        TFrameBase* expected = allowed ? static_cast<TFrameBase*>(head().FrameHProfWlMode1) : &ssid();
        EXPECT_EQ(head().CurrentSubPage, expected);
        EXPECT_TRUE(expected->isVisible());
        EXPECT_EQ(run.WirelessProfile.WlBand, allowed ? 1 : 0);
        EXPECT_EQ(visibleButtons(), (QStringList{"BtnBack", "BtnExit1", "BtnNext"}));
        // Next is right-aligned: its x equals ButtonRowRight minus its own width.
        EXPECT_EQ(button(MainButton::BtnNext)->x(),
                  window->ButtonRowRight - button(MainButton::BtnNext)->width());
    }
}

// Next on the band sub-page stores the band but neither moves to another main page nor steps to
// the SSID sub-page.
TEST_F(ModePages, CreateHeadNextStoresTheSubPageButDoesNotMove) {
    WritableAppSettings().SupportAdHocA = true;
    run.WirelessProfile.WlBand = 2;
    enterHead();
    // The profile held 2 (mix), so storing 1 afterwards proves that Next wrote the 5 GHz choice.
    head().FrameHProfWlMode1->RBtn5GHz->click();
    click(MainButton::BtnNext); // the page graph has no edge from here
    EXPECT_EQ(page(), "TFrameCreateHead");
    // A forward step from the band sub-page returns false and leaves the band current.
    EXPECT_FALSE(head().StepSubPage(true));
    EXPECT_EQ(head().CurrentSubPage, head().FrameHProfWlMode1);
    EXPECT_EQ(run.WirelessProfile.WlBand, 1);

    // Moved on by whoever leads here: Back then returns to the band.
    ASSERT_TRUE(head().ShowSubPage(&ssid(), PageDirection::Forward));
    // The SSID picture ends in A when the band is 1 and in G for bands 0 and 2, as the
    // channel-list table shows.
    EXPECT_EQ(ssid().Background()->PictureName(), "ImgFrBgHProfSSIDA");
    // Back from SSID returns false but moves to the band sub-page. A second Back from the band
    // then returns true.
    EXPECT_FALSE(head().StepSubPage(false));
    EXPECT_EQ(head().CurrentSubPage, head().FrameHProfWlMode1);
    EXPECT_TRUE(head().StepSubPage(false)) << "the band is the first sub-page";
}

TEST_F(ModePages, HProfSSIDRefusesAnEmptyNameAndLeavesTheProfile) {
    // The INI entry supplies the text that the refusal shows through the information dialog.
    writeIni("Message", "MsgNoSSID", "Name the network first");
    run.WirelessProfile.SSID = QStringLiteral("Kept");
    run.WirelessProfile.Security = 6;
    run.WirelessProfile.LanSettingsChanged = true;
    enterHead();
    // The snapshot is taken after entry, so the whole-profile comparison proves a refused Forward
    // stores nothing, LanSettingsChanged included.
    const TWirelessProfile before = run.WirelessProfile;
    ssid().EdtSSID->clear();
    EXPECT_FALSE(ssid().LeavePage(nullptr, PageDirection::Forward));
    EXPECT_EQ(dialogs.informations, QStringList{"Name the network first"});
    EXPECT_EQ(run.WirelessProfile, before);
    // Back is allowed with an empty name and adds no second message.
    EXPECT_TRUE(ssid().LeavePage(nullptr, PageDirection::Back)) << "Back never asks";
    EXPECT_EQ(dialogs.informations.size(), 1);
}

TEST_F(ModePages, HProfSSIDStoresAnOpenHeadToHeadNetwork) {
    // The 2.4 GHz list becomes Auto, 1, 6, 11, so index 3 set below selects channel 11.
    setChannels(run.Channels24, {1, 6, 11});
    run.WirelessProfile.LanSettingsChanged = true;
    // WlType 0, Security 2 and LanSettingsChanged true are chosen to differ from what a forward
    // leave writes: WlType 1, Security 0, and LanSettingsChanged cleared.
    run.WirelessProfile.WlType = 0;
    run.WirelessProfile.Security = 2;
    run.WirelessProfile.Channel = 6;
    run.WirelessProfile.SSID = QStringLiteral("Before");
    enterHead();
    EXPECT_EQ(ssid().EdtSSID->text(), "Before");
    EXPECT_EQ(ssid().CmbChannel->currentText(), "6");
    ssid().EdtSSID->setText(QStringLiteral(" Den "));
    ssid().CmbChannel->setCurrentIndex(3);
    ASSERT_TRUE(ssid().LeavePage(nullptr, PageDirection::Forward));
    EXPECT_TRUE(dialogs.informations.isEmpty());
    EXPECT_FALSE(run.WirelessProfile.LanSettingsChanged);
    EXPECT_EQ(run.WirelessProfile.WlType, 1);
    // The SSID is stored as typed, spaces included.
    EXPECT_EQ(run.WirelessProfile.SSID, " Den ");
    EXPECT_EQ(run.WirelessProfile.Channel, 11);
    EXPECT_EQ(run.WirelessProfile.Security, 0);
    EXPECT_EQ(ssid().EdtSSID->maxLength(), 32);
    ssid().EdtSSID->clear();
    // Each é is two bytes in UTF-8, so of 17 typed only 16 are kept: the 32 limit counts bytes,
    // not characters.
    TypeText(ssid().EdtSSID, QString::fromUtf8("\xC3\xA9").repeated(17));
    EXPECT_EQ(ssid().EdtSSID->text(), QString::fromUtf8("\xC3\xA9").repeated(16)) << "32 bytes in UTF-8";
}

TEST_F(ModePages, HProfSSIDChannelListFollowsTheBand) {
    WritableAppSettings().SupportAdHocA = true;
    // Band 1 lists the 5 GHz table, and bands 0 and 2 list the 2.4 GHz table. A stored channel
    // missing from the listed table selects Auto; for example, band 2 with channel 36 lists 1 and
    // 6 and selects Auto. The band also decides the picture, and the fields sit at y 183 and 260
    // on the A picture but at 185 and 257 on the G picture.
    const struct {
        int band;
        std::initializer_list<uint8_t> channels24;
        std::initializer_list<uint8_t> channels5;
        int storedChannel;
        QStringList listed;
        QString selected;
        const char* picture;
        QPoint ssidAt;
        QPoint channelAt;
    } cases[] = {
        {1, {1, 6}, {36, 40}, 40, {"Auto", "36", "40"}, "40", "ImgFrBgHProfSSIDA", {150, 183}, {150, 260}},
        {0, {1, 6}, {36, 40}, 6, {"Auto", "1", "6"}, "6", "ImgFrBgHProfSSIDG", {150, 185}, {150, 257}},
        {2, {1, 6}, {36}, 36, {"Auto", "1", "6"}, "Auto", "ImgFrBgHProfSSIDG", {150, 185}, {150, 257}},
        {1, {1}, {}, 36, {"Auto"}, "Auto", "ImgFrBgHProfSSIDA", {150, 183}, {150, 260}},
        {0, {}, {36}, 0, {"Auto"}, "Auto", "ImgFrBgHProfSSIDG", {150, 185}, {150, 257}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("band " + std::to_string(c.band) + ", channel " + std::to_string(c.storedChannel));
        setChannels(run.Channels24, c.channels24);
        setChannels(run.Channels5, c.channels5);
        run.WirelessProfile.WlBand = c.band;
        // Channel is held as uint8_t, hence the cast from the case's int.
        run.WirelessProfile.Channel = uint8_t(c.storedChannel);
        enterHead();
        // The SSID sub-page is shown directly because, with 5 GHz allowed, entry starts on the
        // band sub-page.
        ASSERT_TRUE(head().ShowSubPage(&ssid(), PageDirection::Forward));
        EXPECT_EQ(items(ssid().CmbChannel), c.listed);
        EXPECT_EQ(ssid().CmbChannel->currentText(), c.selected);
        EXPECT_EQ(ssid().Background()->PictureName(), c.picture);
        EXPECT_EQ(ssid().EdtSSID->pos(), c.ssidAt);
        EXPECT_EQ(ssid().CmbChannel->pos(), c.channelAt);
    }
}

// A table of all 7s has no 255, so the list stops after the 128 table entries: 129 items with
// Auto. SelectedValue gives 0 both for Auto and for no selection.
TEST(ChannelList, StopsAfter128EntriesWithoutAnEndMark) {
    TRunValues run;
    run.Channels24.fill(7);
    QComboBox combo;
    FillChannelList(&combo, run, 0);
    EXPECT_EQ(combo.count(), 129);
    EXPECT_EQ(SelectedValue(&combo), 0);
    combo.setCurrentIndex(-1);
    EXPECT_EQ(SelectedValue(&combo), 0) << "nothing selected";
}

TEST_F(ModePages, APInstStepsAndReview) {
    auto* ap = qobject_cast<TFrameAPInst*>(window->FrameAPInst1);
    ASSERT_NE(ap, nullptr);
    // Step is set to 3 before showing, so the check below proves that a forward entry resets it to
    // 1.
    ap->SetStep(3);
    ASSERT_TRUE(window->ShowPage(ap, PageDirection::Forward));
    EXPECT_EQ(ap->Step, 1) << "entering forward starts over";
    EXPECT_EQ(visibleButtons(), (QStringList{"BtnBack", "BtnExit1", "BtnNext"}));

    // Step n shows picture ImgFrBgAPInst(n+1), and Review is visible only on step 4.
    const char* pictures[] = {"ImgFrBgAPInst2", "ImgFrBgAPInst3", "ImgFrBgAPInst4", "ImgFrBgAPInst5"};
    for (int step = 1; step <= 4; ++step) {
        ap->SetStep(step);
        EXPECT_EQ(ap->Background()->PictureName(), pictures[step - 1]) << step;
        EXPECT_EQ(ap->BtnReview->isVisible(), step == 4) << step;
    }
    // A step past 4 is held at 4.
    ap->SetStep(5);
    EXPECT_EQ(ap->Step, 4);
    EXPECT_EQ(ap->Background()->PictureName(), "ImgFrBgAPInst5");
    EXPECT_EQ(ap->BtnReview->pos(), QPoint(74, 332));
    EXPECT_FALSE(ap->BtnReview->accessibleName().isEmpty());

    // Review returns to step 1, with its picture, and hides itself again.
    QTest::mouseClick(ap->BtnReview, Qt::LeftButton, {}, ap->BtnReview->rect().center());
    EXPECT_EQ(ap->Step, 1);
    EXPECT_EQ(ap->Background()->PictureName(), "ImgFrBgAPInst2");
    EXPECT_FALSE(ap->BtnReview->isVisible());
}

// The window builds the "configure another device" dialog hidden, as its own child, sized to its
// background picture.
TEST_F(ModePages, SetOtherIsMadeHiddenWithTheWindow) {
    ASSERT_NE(window->FormSetOther, nullptr);
    EXPECT_FALSE(window->FormSetOther->isVisible());
    EXPECT_EQ(window->FormSetOther->parentWidget(), window.get());
    EXPECT_EQ(window->FormSetOther->windowTitle(), "Setup");
    EXPECT_EQ(window->FormSetOther->size(), formRes.PictureSize("ImgBgSetOther"));
}

TEST_F(ModePages, SetOtherButtonsSitAlongTheBottomRightEdge) {
    TFormSetOther dialog;
    const int imageHeight = dialog.ImgBG->height();
    // BtnNo's right edge meets the dialog's. BtnYes ends 2 px left of BtnNo, and both sit 2 px
    // above the image's bottom.
    EXPECT_EQ(dialog.BtnNo->geometry().right() + 1, dialog.width());
    EXPECT_EQ(dialog.BtnYes->geometry().right() + 1 + 2, dialog.BtnNo->x());
    EXPECT_EQ(dialog.BtnNo->y(), imageHeight - dialog.BtnNo->height() - 2);
    EXPECT_EQ(dialog.BtnYes->y(), dialog.BtnNo->y());

    // The INI moves a button after the rule ran.
    writeIni("FormSetOther_CtrlPos", "BtnYes", "10,20");
    // A dialog built after the INI write reads the position at construction; the dialog above
    // keeps the layout rule's place.
    TFormSetOther moved;
    EXPECT_EQ(moved.BtnYes->pos(), QPoint(10, 20));
}

TEST_F(ModePages, SetOtherAnswers) {
    const struct {
        const char* how;
        std::function<void(TFormSetOther&)> answer;
        int result;
    } cases[] = {
        {"Yes",
         [](TFormSetOther& d) { QTest::mouseClick(d.BtnYes, Qt::LeftButton, {}, d.BtnYes->rect().center()); },
         TFormSetOther::kOk},
        {"No",
         [](TFormSetOther& d) { QTest::mouseClick(d.BtnNo, Qt::LeftButton, {}, d.BtnNo->rect().center()); },
         TFormSetOther::kCancel},
        {"Enter", [](TFormSetOther& d) { QTest::keyClick(&d, Qt::Key_Return); }, TFormSetOther::kOk},
        {"Esc", [](TFormSetOther& d) { QTest::keyClick(&d, Qt::Key_Escape); }, TFormSetOther::kCancel},
    };
    // A fresh dialog for each case, so a result left by the one before cannot satisfy the check.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        TFormSetOther dialog(window.get());
        // open() shows the dialog and returns at once, unlike exec(), so the clicks and keys below
        // can reach it.
        dialog.open();
        c.answer(dialog);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), c.result);
    }
}

} // namespace
