/*
 * Holds the access-point profile pages and the container that holds them. The pages cover the
 * basic settings with LAN addressing, the band, the wireless name and security, a WEP key entry, a
 * WPA form, and a view of the chosen adapter's current settings. The anonymous helpers give each
 * edit and combo the shared 160x22 size and each value label 170x16. The basic page loads its
 * fields from the run's wireless profile and access-point password on entry and stores them back
 * when left forward. The container copies the login password into that access-point password when
 * it picks its entry sub-page.
 */
#include "pages/uframeapprof.h"

#include "pages/maskededit.h"
#include "pages/nameedit.h"
#include "pages/pagecontrols.h"
#include "settings/approfilefields.h"
#include "settings/appsettings.h"
#include "settings/profilecodes.h"
#include "settings/profilefields.h"
#include "settings/runvalues.h"
#include "settings/uutility.h"
#include "skin/uframeipedit.h"
#include "wizard/skinning.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScopedValueRollback>

namespace {

// This size is shared by every control made through makeControl and by the WEP page's layout.
constexpr QSize kControlSize(160, 22);
constexpr QSize kAPSubPageSize(580, 436);
constexpr int kValueLabelHeight = 16;

// Creates a control of the given type on the page, at the shared control size.
template <typename Control> Control* makeControl(QWidget* page, const char* name, QPoint at) {
    auto* control = new Control(page);
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(QRect(at, kControlSize));
    return control;
}

// The limit counts characters.
QLineEdit* makeEdit(QWidget* page, const char* name, QPoint at, int maxLength) {
    auto* edit = makeControl<QLineEdit>(page, name, at);
    edit->setMaxLength(maxLength);
    return edit;
}

// Address fields are only moved; their size comes from TFrameIPEdit itself.
TFrameIPEdit* makeAddressField(QWidget* page, const char* name, QPoint at) {
    auto* field = new TFrameIPEdit(page);
    field->setObjectName(QString::fromLatin1(name));
    field->move(at);
    return field;
}

TEllipsisLabel* makeValueLabel(QWidget* page, const char* name, int left, int top) {
    constexpr int width = 170;
    auto* label = new TEllipsisLabel(page);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(left, top, width, kValueLabelHeight);
    return label;
}

// Adds the text in the current language, with the code as item data, which SelectedData reads
// back.
void addTextItem(QComboBox* combo, DisplayString text, int value) {
    combo->addItem(AppSettings.Text(text), value);
}

} // namespace

// ---- TFrameAPBasicSet --------------------------------------------------------------------------

TFrameAPBasicSet::TFrameAPBasicSet(PageHost& host, TRunValues& run, QWidget* parent)
    : TFrameBase(host, run, parent) {
    constexpr int left = 148;
    // The device name is limited to 32 characters, with a byte limit added by LimitToNameBytes.
    EdtDevName = makeEdit(this, "EdtDevName", {left, 171}, 32);
    LimitToNameBytes(EdtDevName);
    // The password takes at most 15 characters.
    EdtPassword =
        MakeStarPasswordEdit(this, QStringLiteral("EdtPassword"), QRect({left, 206}, kControlSize), 15);
    CmbNetwork = makeControl<QComboBox>(this, "CmbNetwork", {left, 243});
    IPEditIP = makeAddressField(this, "IPEditIP", {left, 286});
    IPEditSubnet = makeAddressField(this, "IPEditSubnet", {left, 312});
    IPEditGateway = makeAddressField(this, "IPEditGateway", {left, 337});
    // activated fires only on a user's choice, so EnterPage calls NetworkStep itself after setting
    // the combo.
    connect(CmbNetwork, &QComboBox::activated, this, &TFrameAPBasicSet::NetworkStep);
}

void TFrameAPBasicSet::InitPage() {
    SetBackground("ImgFrBgAPProfBasic");
    CmbNetwork->clear();
    // Item data 0 means a static address and 1 means automatic. APAddressesEditable decides from
    // this code whether the address fields can be edited.
    addTextItem(CmbNetwork, DisplayString::StaticIP, 0);
    addTextItem(CmbNetwork, DisplayString::Automatically, 1);
    const QString section = ClassName();
    SetAccessibleText(EdtDevName, section, tr("Device name"));
    SetAccessibleText(EdtPassword, section, tr("Password"));
    SetAccessibleText(CmbNetwork, section, tr("Address"));
    SetAccessibleText(IPEditIP, section, tr("IP address"));
    SetAccessibleText(IPEditSubnet, section, tr("Subnet mask"));
    SetAccessibleText(IPEditGateway, section, tr("Gateway"));
    TFrameBase::InitPage();
}

bool TFrameAPBasicSet::EnterPage(TFrameBase* from, PageDirection direction) {
    const APBasicFields fields = LoadAPBasicFields(Run().WirelessProfile, Run().APPassword);
    EdtDevName->setText(fields.EdtDevName);
    EdtPassword->setText(fields.EdtPassword);
    SelectDataOrFirst(CmbNetwork, fields.CmbNetwork);
    // NetworkStep may empty the address fields; the three SetAddress calls below refill them with
    // the loaded values.
    NetworkStep();
    // The addresses go in after the step, so the automatic choice shows them greyed.
    IPEditIP->SetAddress(fields.IPEditIP);
    IPEditSubnet->SetAddress(fields.IPEditSubnet);
    IPEditGateway->SetAddress(fields.IPEditGateway);
    return TFrameBase::EnterPage(from, direction);
}

bool TFrameAPBasicSet::LeavePage(TFrameBase* to, PageDirection direction) {
    // All six fields go to StoreAPBasicFields in one call, which writes the profile and the
    // access-point password.
    if (direction == PageDirection::Forward)
        StoreAPBasicFields({EdtDevName->text(), EdtPassword->text(), SelectedData(CmbNetwork),
                            IPEditIP->GetAddress(), IPEditSubnet->GetAddress(), IPEditGateway->GetAddress()},
                           Run().WirelessProfile, Run().APPassword);
    return TFrameBase::LeavePage(to, direction);
}

void TFrameAPBasicSet::NetworkStep() {
    // When the user picks a choice that is not editable, what was typed is cleared. Only EnterPage
    // puts the loaded values back.
    const bool editable = APAddressesEditable(SelectedData(CmbNetwork));
    for (TFrameIPEdit* field : {IPEditIP, IPEditSubnet, IPEditGateway}) {
        if (!editable)
            field->SetAddress(QString());
        field->SetEnabled(editable);
    }
}

// ---- TFrameAPWirelessA -------------------------------------------------------------------------

TFrameAPWirelessA::TFrameAPWirelessA(PageHost& host, TRunValues& run, QWidget* parent)
    : TFrameBase(host, run, parent) {
    constexpr int left = 148;
    // The network name, like the device name, is limited to 32 characters plus a byte limit.
    EdtSSID = makeEdit(this, "EdtSSID", {left, 170}, 32);
    LimitToNameBytes(EdtSSID);
    CmbChannel = makeControl<QComboBox>(this, "CmbChannel", {left, 204});
    CmbBroadcast = makeControl<QComboBox>(this, "CmbBroadcast", {left, 237});
    CmbSecurity = makeControl<QComboBox>(this, "CmbSecurity", {left, 283});
}

void TFrameAPWirelessA::InitPage() {
    SetBackground("ImgFrBgAPProfWirelessG");
    CmbBroadcast->clear();
    // Broadcast enabled is code 1 and disabled is 0.
    addTextItem(CmbBroadcast, DisplayString::Enabled, 1);
    addTextItem(CmbBroadcast, DisplayString::Disabled, 0);
    CmbSecurity->clear();
    // The WEP item carries the 64-bit WEP code. The other codes also come from CodeOf.
    addTextItem(CmbSecurity, DisplayString::Security_Disable, CodeOf(SecurityCode::Disabled));
    addTextItem(CmbSecurity, DisplayString::Security_WEP, CodeOf(SecurityCode::WEP64));
    addTextItem(CmbSecurity, DisplayString::Security_WPA_Auto, CodeOf(SecurityCode::WPAAutoPersonal));
    const QString section = ClassName();
    SetAccessibleText(EdtSSID, section, tr("Network name"));
    SetAccessibleText(CmbChannel, section, tr("Channel"));
    SetAccessibleText(CmbBroadcast, section, tr("Show network name"));
    SetAccessibleText(CmbSecurity, section, tr("Security"));
    TFrameBase::InitPage();
}

bool TFrameAPWirelessA::EnterPage(TFrameBase* from, PageDirection direction) {
    SetBackground("ImgFrBgAPProfWirelessG");
    return TFrameBase::EnterPage(from, direction);
}

// ---- TFrameAPWEPA ------------------------------------------------------------------------------

namespace {
// The shared WEP entry page places its picture and controls from this layout, using the shared
// control size.
const WEPEntryLayout kAPWEPLayout{"ImgFrBgAPProfWEPG", 149, kControlSize, 170, 212, 259, 1};
} // namespace

TFrameAPWEPA::TFrameAPWEPA(PageHost& host, TRunValues& run, QWidget* parent)
    : TFrameWEPEntry(host, run, parent, kAPWEPLayout) {}

// What was typed stays, masked like a stored secret.
bool TFrameAPWEPA::EnterPage(TFrameBase* from, PageDirection direction) {
    SetBackground(kAPWEPLayout.background);
    {
        // Loading is true only inside this block and goes back to its old value at the closing
        // brace, before the base EnterPage runs.
        const QScopedValueRollback loading(Loading, true);
        // Only the passphrase and the first key are re-set; each keeps its text.
        for (TMaskedEdit* edit : {EdtPassphrase, EdtKey1})
            edit->SetField({edit->Field().Text, true});
    }
    return TFrameWEPEntry::EnterPage(from, direction);
}

bool TFrameAPWEPA::LeavePage(TFrameBase* to, PageDirection direction) {
    if (direction == PageDirection::Forward) {
        // Without a selected length, the key is checked as 64-bit WEP.
        const int kind = SelectedLength().value_or(CodeOf(SecurityCode::WEP64));
        // If the first key fails CheckWEPKey for that kind, leaving is refused and the user stays
        // on the page.
        if (!PassesRule(Host().Dialogs(), CheckWEPKey(EdtKey1->Field().Text, kind), EdtKey1))
            return false;
    }
    return TFrameWEPEntry::LeavePage(to, direction);
}

// ---- TFrameAPConfirm ---------------------------------------------------------------------------

TFrameAPConfirm::TFrameAPConfirm(PageHost& host, TRunValues& run, QWidget* parent)
    : TFrameBase(host, run, parent) {
    // Current values sit at x 200 and new values at x 380, in eight rows 22 pixels apart.
    constexpr int current = 200, next = 380;
    constexpr int rows[] = {150, 172, 194, 216, 238, 260, 282, 304};
    LbOldDevName = makeValueLabel(this, "LbOldDevName", current, rows[0]);
    LbOldIP = makeValueLabel(this, "LbOldIP", current, rows[1]);
    LbOldSSIDA = makeValueLabel(this, "LbOldSSIDA", current, rows[2]);
    LbOldChA = makeValueLabel(this, "LbOldChA", current, rows[3]);
    LbOldSecurityA = makeValueLabel(this, "LbOldSecurityA", current, rows[4]);
    LbOldSSIDG = makeValueLabel(this, "LbOldSSIDG", current, rows[5]);
    LbOldSSIDChG = makeValueLabel(this, "LbOldSSIDChG", current, rows[6]);
    LbOldSecurityG = makeValueLabel(this, "LbOldSecurityG", current, rows[7]);
    // The new-value labels are created but never filled by this page.
    LbDevName = makeValueLabel(this, "LbDevName", next, rows[0]);
    LbIP = makeValueLabel(this, "LbIP", next, rows[1]);
    LbSSIDA = makeValueLabel(this, "LbSSIDA", next, rows[2]);
    LbChA = makeValueLabel(this, "LbChA", next, rows[3]);
    LbSecurity = makeValueLabel(this, "LbSecurity", next, rows[4]);
    LbSSIDG = makeValueLabel(this, "LbSSIDG", next, rows[5]);
    LbChG = makeValueLabel(this, "LbChG", next, rows[6]);
    LbSecurityG = makeValueLabel(this, "LbSecurityG", next, rows[7]);
}

void TFrameAPConfirm::InitPage() {
    SetBackground("ImgFrBgAPProfConfirm");
    TFrameBase::InitPage();
}

bool TFrameAPConfirm::EnterPage(TFrameBase* from, PageDirection direction) {
    // The texts come from the adapter picked on the device list, stored in the run values.
    const APDeviceTexts texts = DeviceTexts(Run().SelectedAPDevice);
    LbOldDevName->setText(texts.DeviceName);
    // The old IP label is emptied instead of being filled from the device texts.
    LbOldIP->clear();
    // The same SSID, channel and security texts fill both the A and the G rows.
    for (TEllipsisLabel* label : {LbOldSSIDA, LbOldSSIDG})
        label->setText(texts.SSID);
    for (TEllipsisLabel* label : {LbOldChA, LbOldSSIDChG})
        label->setText(texts.Channel);
    for (TEllipsisLabel* label : {LbOldSecurityA, LbOldSecurityG})
        label->setText(texts.Security);
    return TFrameBase::EnterPage(from, direction);
}

// ---- TFrameAPWPAPSKA ---------------------------------------------------------------------------

TFrameAPWPAPSKA::TFrameAPWPAPSKA(PageHost& host, TRunValues& run, QWidget* parent)
    : TFrameBase(host, run, parent) {
    constexpr int left = 149;
    // Both controls share the x 149 left edge with the WEP layout.
    CmbEncryption = makeControl<QComboBox>(this, "CmbEncryption", {left, 170});
    EdtPassphrase = makeControl<QLineEdit>(this, "EdtPassphrase", {left, 212});
}

void TFrameAPWPAPSKA::InitPage() {
    SetBackground("ImgFrBgAPProfWPAPSKA");
    SetAccessibleText(CmbEncryption, ClassName(), tr("Encryption"));
    SetAccessibleText(EdtPassphrase, ClassName(), tr("Password"));
    TFrameBase::InitPage();
}

// ---- TFrameCreateAPProf ------------------------------------------------------------------------

TFrameCreateAPProf::TFrameCreateAPProf(PageHost& host, TRunValues& run, QWidget* parent)
    : TFrameContainer(host, run, parent, kAPSubPageSize) {
    // SetFirstSubPage makes the basic page the first, whatever order the sub-pages are created in.
    FrameAPBasicSet1 = MakeSubPage<TFrameAPBasicSet>("FrameAPBasicSet1");
    FrameAPConfirm1 = MakeSubPage<TFrameAPConfirm>("FrameAPConfirm1");
    FrameAPWirelessA1 = MakeSubPage<TFrameAPWirelessA>("FrameAPWirelessA1");
    FrameAPWEPA1 = MakeSubPage<TFrameAPWEPA>("FrameAPWEPA1");
    FrameAPWlMode1 = MakeSubPage<TFrameAPWlMode>("FrameAPWlMode1");
    SetFirstSubPage(FrameAPBasicSet1);
}

// The sub-pages cover the container; under them lies the first one's picture, never a blank page.
void TFrameCreateAPProf::InitPage() {
    SetBackground("ImgFrBgAPProfBasic");
    TFrameContainer::InitPage();
}

TFrameBase* TFrameCreateAPProf::EntrySubPage() {
    // Any access-point password left from an earlier pass is overwritten each time an entry
    // sub-page is picked.
    Run().APPassword = Run().LoginPassword;
    return TFrameContainer::EntrySubPage();
}
