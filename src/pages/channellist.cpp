/*
 * Fills a channel list from the band's table and reads back the selected value.
 */
#include "pages/channellist.h"

#include "settings/appsettings.h"
#include "settings/runvalues.h"

#include <QComboBox>

namespace {
constexpr uint8_t kChannelListEnd = 255;
}

void FillChannelList(QComboBox* combo, const TRunValues& run, int band) {
    combo->clear();
    combo->addItem(AppSettings.Text(DisplayString::Auto), 0);
    const auto& channels = band == 1 ? run.Channels5 : run.Channels24;
    // The table is cut at the first 255. For example, a table {36, 40, 255, ...} gives the list
    // Auto, 36, 40.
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
