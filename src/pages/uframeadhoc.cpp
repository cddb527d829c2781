/*
 * Lets the user pick a band and a channel for a head-to-head network, and writes both into the
 * run's wireless profile when the page is left forward. On entry the band list is rebuilt from the
 * stored band and the 5 GHz ad-hoc support setting. Then the stored band, or else the first item,
 * is selected and the channel list is refilled for it. Choosing another band refills the channels
 * again through CmbWlModeSelect.
 */
#include "pages/uframeadhoc.h"

#include "pages/channellist.h"
#include "settings/appsettings.h"
#include "settings/runvalues.h"
#include "settings/uutility.h"

#include <QComboBox>

TFrameAdHoc::TFrameAdHoc(PageHost& host, TRunValues& run, QWidget* parent) : TFrameBase(host, run, parent) {
    CmbChannel = new QComboBox(this);
    CmbChannel->setObjectName(QStringLiteral("CmbChannel"));
    CmbChannel->setGeometry(150, 181, 140, 22);
    CmbWlMode = new QComboBox(this);
    CmbWlMode->setObjectName(QStringLiteral("CmbWlMode"));
    CmbWlMode->setGeometry(150, 269, 140, 22);
    connect(CmbWlMode, &QComboBox::activated, this, &TFrameAdHoc::CmbWlModeSelect);
}

bool TFrameAdHoc::EnterPage(TFrameBase* from, PageDirection direction) {
    FillBands();
    // If the stored band is not in the list, the first item is used so that SelectedValue always
    // has something to read.
    if (!SelectComboByData(CmbWlMode, Run().WirelessProfile.WlBand) && CmbWlMode->count() > 0)
        CmbWlMode->setCurrentIndex(0);
    // activated fires only on a user's choice, not on setCurrentIndex, so the channel list is
    // filled here by hand.
    CmbWlModeSelect();
    return TFrameBase::EnterPage(from, direction);
}

bool TFrameAdHoc::LeavePage(TFrameBase* to, PageDirection direction) {
    if (direction == PageDirection::Forward) {
        Run().WirelessProfile.WlBand = SelectedValue(CmbWlMode);
        Run().WirelessProfile.Channel = SelectedValue(CmbChannel);
    }
    return TFrameBase::LeavePage(to, direction);
}

void TFrameAdHoc::FillBands() {
    CmbWlMode->clear();
    const QString band24 = AppSettings.Text(DisplayString::Band2GHz);
    const QString band5 = AppSettings.Text(DisplayString::Band5GHz);
    // Both bands are offered only when 5 GHz ad hoc is supported and the stored band is 2. With
    // band 1 only 5 GHz is listed, and any other value, such as 0, lists 2.4 GHz alone.
    const bool bothBands = AppSettings.SupportAdHocA && Run().WirelessProfile.WlBand == 2;
    SetBackground(bothBands ? "ImgFrBgAdHoc2" : "ImgFrBgAdHoc");
    if (bothBands) {
        CmbWlMode->addItem(band5, 1);
        CmbWlMode->addItem(band24, 0);
    } else if (AppSettings.SupportAdHocA && Run().WirelessProfile.WlBand == 1) {
        CmbWlMode->addItem(band5, 1);
    } else {
        CmbWlMode->addItem(band24, 0);
    }
    // With one band there is nothing to choose, so the combo is hidden, but it still holds that
    // band for LeavePage to read.
    CmbWlMode->setVisible(bothBands);
}

void TFrameAdHoc::CmbWlModeSelect() {
    FillChannelList(CmbChannel, Run(), SelectedValue(CmbWlMode));
    // The stored channel is reselected in the fresh list. It is written back to the profile only
    // in LeavePage.
    SelectComboByData(CmbChannel, Run().WirelessProfile.Channel);
}
