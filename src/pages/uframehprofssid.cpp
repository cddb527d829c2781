/*
 * Collects the name and channel of a head-to-head link. On each entry the page picks the layout
 * and channel list for the band stored in the profile and fills both fields from it. On Next it
 * hands them back to the profile, which may refuse them with a message.
 */
#include "pages/uframehprofssid.h"

#include "pages/channellist.h"
#include "pages/nameedit.h"
#include "pages/pagecontrols.h"
#include "settings/profilefields.h"
#include "settings/runvalues.h"
#include "settings/uutility.h"
#include "wizard/skinning.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

constexpr int kControlHeight = 22;
constexpr int kEditWidth = 160;
constexpr int kChannelWidth = 100;

// The two pictures place their fields a few pixels apart.
struct BandLayout {
    const char* background;
    int ssidTop;
    int channelTop;
};
constexpr BandLayout k5GHzLayout{"ImgFrBgHProfSSIDA", 183, 260};
constexpr BandLayout k24GHzLayout{"ImgFrBgHProfSSIDG", 185, 257};
constexpr int kFieldLeft = 150;

} // namespace

TFrameHProfSSID::TFrameHProfSSID(PageHost& host, TRunValues& run, QWidget* parent)
    : TFrameBase(host, run, parent) {
    EdtSSID = new QLineEdit(this);
    EdtSSID->setObjectName(QStringLiteral("EdtSSID"));
    // The fields start at the 2.4 GHz positions until EnterPage moves them to the stored band's
    // positions.
    EdtSSID->setGeometry(kFieldLeft, k24GHzLayout.ssidTop, kEditWidth, kControlHeight);
    LimitToNameBytes(EdtSSID);
    CmbChannel = new QComboBox(this);
    CmbChannel->setObjectName(QStringLiteral("CmbChannel"));
    CmbChannel->setGeometry(kFieldLeft, k24GHzLayout.channelTop, kChannelWidth, kControlHeight);
}

void TFrameHProfSSID::InitPage() {
    SetBackground(k24GHzLayout.background);
    SetAccessibleText(EdtSSID, ClassName(), tr("Network name (SSID)"));
    SetAccessibleText(CmbChannel, ClassName(), tr("Channel"));
    TFrameBase::InitPage();
}

bool TFrameHProfSSID::EnterPage(TFrameBase* from, PageDirection direction) {
    // Only WlBand 1 selects the 5 GHz layout and channel list; any other value is taken as band 0.
    const int band = Run().WirelessProfile.WlBand == 1 ? 1 : 0;
    const BandLayout& layout = band == 1 ? k5GHzLayout : k24GHzLayout;
    SetBackground(layout.background);
    EdtSSID->move(kFieldLeft, layout.ssidTop);
    CmbChannel->move(kFieldLeft, layout.channelTop);
    // The list is filled before the stored channel is selected, so the selection can find its
    // entry.
    FillChannelList(CmbChannel, Run(), band);
    const HProfSSIDFields fields = LoadHProfSSIDFields(Run().WirelessProfile);
    EdtSSID->setText(fields.EdtSSID);
    SelectComboByData(CmbChannel, fields.CmbChannel);
    return TFrameBase::EnterPage(from, direction);
}

void TFrameHProfSSID::PageShown(TFrameBase* from, PageDirection direction) {
    FocusIfPossible(EdtSSID);
    TFrameBase::PageShown(from, direction);
}

bool TFrameHProfSSID::LeavePage(TFrameBase* to, PageDirection direction) {
    // Only Next checks and stores the fields; Back leaves without storing what was typed.
    if (direction == PageDirection::Forward) {
        const HProfSSIDFields fields{EdtSSID->text(), SelectedValue(CmbChannel)};
        if (!PassesRule(Host().Dialogs(), StoreHProfSSIDFields(fields, Run().WirelessProfile), EdtSSID))
            return false;
    }
    return TFrameBase::LeavePage(to, direction);
}
