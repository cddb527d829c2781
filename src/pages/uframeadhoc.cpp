#include "pages/uframeadhoc.h"

#include "settings/uglobalvar.h"
#include "settings/uutility.h"

#include <QComboBox>

namespace {

constexpr uint8_t kChannelListEnd = 255;

int selectedValue(const QComboBox* combo) {
    return combo->currentIndex() < 0 ? 0 : combo->currentData().toInt();
}

} // namespace

TFrameAdHoc::TFrameAdHoc(PageHost& host, QWidget* parent) : TFrameBase(host, parent) {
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
    if (!SelectComboByData(CmbWlMode, WirelessProfile.WlBand) && CmbWlMode->count() > 0)
        CmbWlMode->setCurrentIndex(0);
    CmbWlModeSelect();
    return TFrameBase::EnterPage(from, direction);
}

bool TFrameAdHoc::LeavePage(TFrameBase* to, PageDirection direction) {
    if (direction == PageDirection::Forward) {
        WirelessProfile.WlBand = selectedValue(CmbWlMode);
        WirelessProfile.Channel = selectedValue(CmbChannel);
    }
    return TFrameBase::LeavePage(to, direction);
}

void TFrameAdHoc::FillBands() {
    CmbWlMode->clear();
    const QString band24 = AppSettings.Text(DisplayString::Band2GHz);
    const QString band5 = AppSettings.Text(DisplayString::Band5GHz);
    const bool bothBands = AppSettings.SupportAdHocA && WirelessProfile.WlBand == 2;
    SetBackground(bothBands ? "ImgFrBgAdHoc2" : "ImgFrBgAdHoc");
    if (bothBands) {
        CmbWlMode->addItem(band5, 1);
        CmbWlMode->addItem(band24, 0);
    } else if (AppSettings.SupportAdHocA && WirelessProfile.WlBand == 1) {
        CmbWlMode->addItem(band5, 1);
    } else {
        CmbWlMode->addItem(band24, 0);
    }
    CmbWlMode->setVisible(bothBands);
}

void TFrameAdHoc::CmbWlModeSelect() {
    FillChannels(selectedValue(CmbWlMode));
    SelectComboByData(CmbChannel, WirelessProfile.Channel);
}

void TFrameAdHoc::FillChannels(int band) {
    CmbChannel->clear();
    CmbChannel->addItem(AppSettings.Text(DisplayString::Auto), 0);
    const auto& channels = band == 1 ? Channels5 : Channels24;
    for (uint8_t channel : channels) {
        if (channel == kChannelListEnd)
            break;
        CmbChannel->addItem(QString::number(channel), int(channel));
    }
    CmbChannel->setCurrentIndex(0);
}
