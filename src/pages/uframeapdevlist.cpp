/*
 * Lists the adapters found on the LAN for access-point setup, with the selected adapter's domain,
 * firmware, MAC and wireless settings shown in labels beside the list. devices_ holds one record
 * per list item in the same order, so a selected row indexes straight into it. Arriving forward,
 * or a finished discovery started by Refresh, refills the list from the adapter dispatcher's copy.
 * Each selection change redraws the details and enables Next only while a record is selected.
 * Leaving forward copies that record into the run values.
 */
#include "pages/uframeapdevlist.h"

#include "pages/pagecontrols.h"
#include "protocol/dispatch/adapterrequests.h"
#include "settings/approfilefields.h"
#include "settings/runvalues.h"
#include "skin/utrifacebtn.h"
#include "wizard/skinning.h"

#include <QListWidget>

namespace {

constexpr int kDetailLabelHeight = 16;

// Makes one detail label of fixed 16-pixel height and the given width at the given spot.
TEllipsisLabel* makeDetailLabel(QWidget* page, const char* name, int left, int top, int width) {
    auto* label = new TEllipsisLabel(page);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(left, top, width, kDetailLabelHeight);
    return label;
}

} // namespace

TFrameAPDevList::TFrameAPDevList(PageHost& host, TRunValues& run, QWidget* parent)
    : TFrameBase(host, run, parent) {
    LBoxDev = new QListWidget(this);
    LBoxDev->setObjectName(QStringLiteral("LBoxDev"));
    LBoxDev->setGeometry(78, 207, 152, 110);
    LBoxDev->setSelectionMode(QAbstractItemView::SingleSelection);
    // A click on an item or on the empty area (which clears the choice) changes the selection.
    connect(LBoxDev, &QListWidget::itemSelectionChanged, this, &TFrameAPDevList::SelectionStep);

    BtnRefresh = MakeSkinButton(this, QStringLiteral("BtnRefresh"), {78, 317}, "ImgBtnRefresh2N",
                                "ImgBtnRefresh2H", "ImgBtnRefresh2H");
    connect(BtnRefresh, &QAbstractButton::clicked, this, &TFrameAPDevList::BtnRefreshClick);

    // The adapter details form one column at x 368, one row under the other.
    constexpr int detail = 368, detailWidth = 180;
    LbDomain = makeDetailLabel(this, "LbDomain", detail, 200, detailWidth);
    LbFWVer = makeDetailLabel(this, "LbFWVer", detail, 216, detailWidth);
    LbMAC = makeDetailLabel(this, "LbMAC", detail, 232, detailWidth);
    // Column A is as wide as the gap to column N allows; longer texts end in an ellipsis.
    constexpr int columnA = 316, widthA = 120, columnN = 440, widthN = 128;
    constexpr int ssidRow = 282, channelRow = 298, securityRow = 315;
    // The A and N rows show the same SSID, channel and security texts; ShowDetails fills both from
    // one set.
    LbSSIDA = makeDetailLabel(this, "LbSSIDA", columnA, ssidRow, widthA);
    LbChannelA = makeDetailLabel(this, "LbChannelA", columnA, channelRow, widthA);
    LbSecurityA = makeDetailLabel(this, "LbSecurityA", columnA, securityRow, widthA);
    LbSSIDN = makeDetailLabel(this, "LbSSIDN", columnN, ssidRow, widthN);
    LbChannelN = makeDetailLabel(this, "LbChannelN", columnN, channelRow, widthN);
    LbSecurityN = makeDetailLabel(this, "LbSecurityN", columnN, securityRow, widthN);

    setTabOrder(LBoxDev, BtnRefresh);
    // Focus given to the page goes to the list.
    setFocusProxy(LBoxDev);
}

void TFrameAPDevList::InitPage() {
    SetBackground("ImgFrBgAPDevList");
    SetAccessibleText(LBoxDev, ClassName(), tr("Adapters found"));
    SetAccessibleText(BtnRefresh, ClassName(), tr("Refresh"), tr("Look for adapters again"));
    TFrameBase::InitPage();
}

void TFrameAPDevList::ResetPage() {
    ClearList();
    TFrameBase::ResetPage();
}

void TFrameAPDevList::PageShown(TFrameBase* from, PageDirection direction) {
    // Only a forward arrival refills; coming back leaves the list as it was.
    if (direction == PageDirection::Forward)
        Refill();
    TFrameBase::PageShown(from, direction);
}

bool TFrameAPDevList::LeavePage(TFrameBase* to, PageDirection direction) {
    if (direction == PageDirection::Forward) {
        const APDeviceRecord* device = SelectedDevice();
        // Without a selection the page refuses to be left forward, so the run never receives an
        // empty device.
        if (!device)
            return false;
        Run().SelectedAPDevice = *device;
    }
    return TFrameBase::LeavePage(to, direction);
}

// Starts a new discovery. Whatever its result, the callback refills the list from the dispatcher's
// copy.
void TFrameAPDevList::BtnRefreshClick() {
    // The dispatcher refuses a second progress run while one is showing.
    Host().Adapter().RunDiscovery(this, [this](bool) { Refill(); });
}

void TFrameAPDevList::ClearList() {
    // Signals are blocked so that clearing does not run SelectionStep while devices_ and the items
    // are out of step.
    const QSignalBlocker quiet(LBoxDev);
    devices_.clear();
    LBoxDev->clear();
}

void TFrameAPDevList::Refill() {
    ClearList();
    // Run after clearing, this blanks the details and disables Next before the new records are
    // fetched.
    SelectionStep();
    QList<APDeviceRecord> found;
    Host().Adapter().CopyAPDevList(&found);
    ShowDevices(found);
}

void TFrameAPDevList::ShowDevices(const QList<APDeviceRecord>& devices) {
    ClearList();
    // ClearList's own blocker ended on its return, so a second one keeps adding items silent. The
    // list ends with nothing selected and Next stays disabled until the user picks.
    const QSignalBlocker quiet(LBoxDev);
    devices_ = devices;
    for (const APDeviceRecord& device : devices)
        LBoxDev->addItem(DeviceTexts(device).DeviceName);
}

const APDeviceRecord* TFrameAPDevList::SelectedDevice() const {
    const QList<QListWidgetItem*> selected = LBoxDev->selectedItems();
    if (selected.isEmpty())
        return nullptr;
    const int row = LBoxDev->row(selected.first());
    // The row is checked against devices_, so an item without a matching record gives null.
    return row >= 0 && row < devices_.size() ? &devices_[row] : nullptr;
}

void TFrameAPDevList::SelectionStep() {
    const APDeviceRecord* device = SelectedDevice();
    ShowDetails(device);
    // Next follows the selection: it is enabled only while SelectedDevice returns a record.
    Host().Button(MainButton::BtnNext)->setEnabled(device != nullptr);
}

void TFrameAPDevList::ShowDetails(const APDeviceRecord* device) {
    // With no device, every label gets the default-constructed texts.
    const APDeviceTexts texts = device ? DeviceTexts(*device) : APDeviceTexts{};
    // Each label is paired with the text it shows, so one loop sets all nine.
    const std::pair<TEllipsisLabel*, const QString*> labels[] = {
        {LbDomain, &texts.Domain}, {LbFWVer, &texts.FWVer},      {LbMAC, &texts.MAC},
        {LbSSIDA, &texts.SSID},    {LbChannelA, &texts.Channel}, {LbSecurityA, &texts.Security},
        {LbSSIDN, &texts.SSID},    {LbChannelN, &texts.Channel}, {LbSecurityN, &texts.Security},
    };
    for (const auto& [label, text] : labels)
        label->setText(*text);
}
