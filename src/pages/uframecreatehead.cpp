#include "pages/uframecreatehead.h"

#include "pages/uframehprofssid.h"
#include "pages/uframeopmode.h"
#include "settings/uglobalvar.h"

namespace {

constexpr QSize kSubPageSize(580, 436);

} // namespace

TFrameCreateHead::TFrameCreateHead(PageHost& host, QWidget* parent) : TFrameContainer(host, parent) {
    FrameHProfWlMode1 = MakeSubPage<TFrameHProfWlMode>("FrameHProfWlMode1", kSubPageSize);
    FrameHProfSSID1 = MakeSubPage<TFrameHProfSSID>("FrameHProfSSID1", kSubPageSize);
    AddSubPage(FrameHProfWlMode1);
    AddSubPage(FrameHProfSSID1);
}

bool TFrameCreateHead::EnterPage(TFrameBase* from, PageDirection direction) {
    if (direction == PageDirection::Forward) {
        if (AppSettings.SupportAdHocA) {
            ShowSubPage(FrameHProfWlMode1, PageDirection::Forward);
        } else {
            WirelessProfile.WlBand = 0; // head-to-head on 2.4 GHz only
            ShowSubPage(FrameHProfSSID1, PageDirection::Forward);
        }
    }
    return TFrameContainer::EnterPage(from, direction);
}

TFrameBase* TFrameCreateHead::FirstSubPage() const {
    return FrameHProfWlMode1;
}

TFrameBase* TFrameCreateHead::NextSubPage(TFrameBase*, bool& isLast) {
    isLast = false;
    return nullptr;
}
