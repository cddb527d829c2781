/*
 * The security-profile container holds eight sub-pages, four of which reuse the client pages over
 * their own pictures. The constructor creates and registers them all and starts at the internet
 * page. Sub-pages change only through ShowSubPage: the select-WPS page's two buttons set the
 * profile's WPSMethod and show either the WPS wait or the security choice, and ShowWPSFailure
 * shows the failure page. All the sub-pages read and write the same Run().WirelessProfile.
 */
#include "pages/uframesecurityprof.h"

#include "pages/maskededit.h"
#include "pages/uframeconfirm.h"
#include "protocol/dispatch/adapterrequests.h"
#include "settings/appsettings.h"
#include "settings/profilefields.h"
#include "settings/runvalues.h"
#include "settings/uutility.h"
#include "skin/utrifacebtn.h"
#include "wizard/skinning.h"
#include "wizard/wizarddialogs.h"

#include <QComboBox>

// ---- Sub-pages that repeat the client pages ---------------------------------------------------

TFrameSPInternet::TFrameSPInternet(PageHost& host, TRunValues& run, QWidget* parent)
    : TFrameInternet(host, run, parent, "ImgFrBgSPInternet") {}

// The flag is set before the base class checks the entries, so it stays true even when that check
// refuses Next.
bool TFrameSPInternet::LeavePage(TFrameBase* to, PageDirection direction) {
    if (direction == PageDirection::Forward)
        Run().WirelessProfile.LanSettingsChanged = true;
    return TFrameInternet::LeavePage(to, direction);
}

TFrameSPSecurity::TFrameSPSecurity(PageHost& host, TRunValues& run, QWidget* parent)
    : TFrameSecurity(host, run, parent, "ImgFrBgSPSecurity") {}

TFrameSPWEP::TFrameSPWEP(PageHost& host, TRunValues& run, QWidget* parent)
    : TFrameWEP(host, run, parent, "ImgFrBgSPWEP") {}

TFrameSPWPAPSK::TFrameSPWPAPSK(PageHost& host, TRunValues& run, QWidget* parent)
    : TFramePSK(host, run, parent, "ImgFrBgWPAPSK") {
    // The encryption list is added above the passphrase.
    CmbEncryption = new QComboBox(this);
    CmbEncryption->setObjectName(QStringLiteral("CmbEncryption"));
    CmbEncryption->setGeometry(238, 283, 155, 24);
    // This moves the inherited passphrase edit under the list and makes it 24 pixels high,
    // matching this picture.
    EdtPassphrase->setGeometry(240, 339, 153, 24);
    // Without this call, Tab would follow creation order, and the inherited edit was created
    // before the list.
    setTabOrder(CmbEncryption, EdtPassphrase); // top to bottom, as the page reads
}

void TFrameSPWPAPSK::InitPage() {
    // Clearing first keeps a repeated InitPage from doubling the items. The item data 1, 2 and 3
    // are the values that get stored.
    CmbEncryption->clear();
    CmbEncryption->addItem(AppSettings.Text(DisplayString::WPAEncryTKIP), 1);
    CmbEncryption->addItem(AppSettings.Text(DisplayString::WPAEncrypAES), 2);
    CmbEncryption->addItem(AppSettings.Text(DisplayString::WPAEncrypAuto), 3);
    SetAccessibleText(CmbEncryption, ClassName(), tr("Encryption"));
    TFramePSK::InitPage();
}

bool TFrameSPWPAPSK::EnterPage(TFrameBase* from, PageDirection direction) {
    // When nothing is stored, or no item carries the stored value, the first item is selected, or
    // none (-1) if the list is empty.
    const std::optional<int> encryption = LoadSPWPAPSKFields(Run().WirelessProfile).CmbEncryption;
    if (!encryption || !SelectComboByData(CmbEncryption, *encryption))
        CmbEncryption->setCurrentIndex(CmbEncryption->count() > 0 ? 0 : -1);
    // The base class then loads the passphrase.
    return TFramePSK::EnterPage(from, direction);
}

// This replaces TFramePSK's store, so the base's Next check now stores the passphrase and the
// encryption together. No selection (index -1) stores no encryption.
std::optional<RuleMessage> TFrameSPWPAPSK::StoreFields() {
    const int index = CmbEncryption->currentIndex();
    const std::optional<int> encryption =
        index < 0 ? std::nullopt : std::optional(CmbEncryption->itemData(index).toInt());
    return StoreSPWPAPSKFields({EdtPassphrase->Field(), encryption}, Run().WirelessProfile);
}

// ---- WPS sub-pages ----------------------------------------------------------------------------

TFrameSPSelectWPS::TFrameSPSelectWPS(PageHost& host, TRunValues& run, QWidget* parent)
    : TFrameBase(host, run, parent) {
    // This page only builds the two buttons; the container connects their clicks.
    BtnUseWPS = MakeSkinButton(this, QStringLiteral("BtnUseWPS"), {185, 350}, "ImgBtnUseWPSN",
                               "ImgBtnUseWPSH", "ImgBtnUseWPSH");
    BtnSkip = MakeSkinButton(this, QStringLiteral("BtnSkip"), {445, 350}, "ImgBtnSkipN", "ImgBtnSkipH",
                             "ImgBtnSkipH");
}

void TFrameSPSelectWPS::InitPage() {
    SetBackground("ImgFrBgSPSelectWPS");
    SetAccessibleText(BtnUseWPS, ClassName(), tr("Use WPS"));
    SetAccessibleText(BtnSkip, ClassName(), tr("Skip WPS"), tr("Enter the network's security by hand"));
    TFrameBase::InitPage();
}

void TFrameSPWPS::InitPage() {
    SetBackground("ImgFrBgSPWPS");
    TFrameBase::InitPage();
}

bool TFrameSPWPS::EnterPage(TFrameBase* from, PageDirection direction) {
    // Only a forward entry starts the watch and arms the time limit, so returning to this page
    // backward does not restart them.
    if (direction == PageDirection::Forward) {
        Host().Adapter().StartWPSWatch();
        Host().Adapter().ArmWPSTimeLimit();
    }
    return TFrameBase::EnterPage(from, direction);
}

bool TFrameSPWPS::LeavePage(TFrameBase* to, PageDirection direction) {
    // Next never passes: while the state is Waiting a message is shown, and otherwise the page
    // simply stays.
    if (direction == PageDirection::Forward) {
        if (Host().Adapter().WPSState() == WPSState::Waiting)
            Host().Dialogs().AdapterWPSMessage();
        return false;
    }
    // Back stops the watch before leaving.
    Host().Adapter().StopWPSWatch(WPSState::Waiting);
    return TFrameBase::LeavePage(to, direction);
}

void TFrameSPWPSFail::InitPage() {
    SetBackground("ImgFrBgSPWPSFail");
    TFrameBase::InitPage();
}

// ---- The container ----------------------------------------------------------------------------

namespace {

// Every sub-page gets the same 750 by 564 size.
constexpr QSize kProfileSubPageSize(750, 564);

} // namespace

TFrameSecurityProf::TFrameSecurityProf(PageHost& host, TRunValues& run, QWidget* parent)
    : TFrameContainer(host, run, parent) {
    FrameSPInternet1 = MakeSubPage<TFrameSPInternet>("FrameSPInternet1", kProfileSubPageSize);
    FrameSPSelectWPS1 = MakeSubPage<TFrameSPSelectWPS>("FrameSPSelectWPS1", kProfileSubPageSize);
    FrameSPWPS1 = MakeSubPage<TFrameSPWPS>("FrameSPWPS1", kProfileSubPageSize);
    FrameSPSecurity1 = MakeSubPage<TFrameSPSecurity>("FrameSPSecurity1", kProfileSubPageSize);
    FrameSPWEP1 = MakeSubPage<TFrameSPWEP>("FrameSPWEP1", kProfileSubPageSize);
    FrameSPWPAPSK1 = MakeSubPage<TFrameSPWPAPSK>("FrameSPWPAPSK1", kProfileSubPageSize);
    // The confirm sub-page gets its own background picture as an extra argument.
    FrameConfirm1 = MakeSubPage<TFrameConfirm>("FrameConfirm1", kProfileSubPageSize, "ImgFrBgConfirm2");
    FrameSPWPSFail1 = MakeSubPage<TFrameSPWPSFail>("FrameSPWPSFail1", kProfileSubPageSize);
    // All eight are registered before the first sub-page is chosen and the buttons are wired.
    for (TFrameBase* page : std::initializer_list<TFrameBase*>{
             FrameSPInternet1, FrameSPSelectWPS1, FrameSPWPS1, FrameSPSecurity1, FrameSPWEP1, FrameSPWPAPSK1,
             FrameConfirm1, FrameSPWPSFail1})
        AddSubPage(page);
    SetFirstSubPage(FrameSPInternet1);
    connect(FrameSPSelectWPS1->BtnUseWPS, &QAbstractButton::clicked, this,
            &TFrameSecurityProf::BtnUseWPSClick);
    connect(FrameSPSelectWPS1->BtnSkip, &QAbstractButton::clicked, this, &TFrameSecurityProf::BtnSkipClick);
}

void TFrameSecurityProf::BtnUseWPSClick() {
    // WPSMethod is 2 when WPS is used and 0 when skipped. It is set before the next sub-page is
    // shown.
    Run().WirelessProfile.WPSMethod = 2;
    ShowSubPage(FrameSPWPS1, PageDirection::Forward);
}

void TFrameSecurityProf::BtnSkipClick() {
    Run().WirelessProfile.WPSMethod = 0;
    ShowSubPage(FrameSPSecurity1, PageDirection::Forward);
}

// The failure page is shown as a forward step; nothing here stops the WPS watch.
void TFrameSecurityProf::ShowWPSFailure() {
    ShowSubPage(FrameSPWPSFail1, PageDirection::Forward);
}
