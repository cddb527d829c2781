#include "pages/channellist.h"

#include "settings/uglobalvar.h"

#include <QComboBox>

namespace {
constexpr uint8_t kChannelListEnd = 255;
}

void FillChannelList(QComboBox* combo, int band) {
    combo->clear();
    combo->addItem(AppSettings.Text(DisplayString::Auto), 0);
    const auto& channels = band == 1 ? Channels5 : Channels24;
    for (uint8_t channel : channels) {
        if (channel == kChannelListEnd)
            break;
        combo->addItem(QString::number(channel), int(channel));
    }
    combo->setCurrentIndex(0);
}

int SelectedValue(const QComboBox* combo) {
    return combo->currentIndex() < 0 ? 0 : combo->currentData().toInt();
}
