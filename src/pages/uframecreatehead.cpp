#include "pages/uframecreatehead.h"

#include "pages/uframehprofssid.h"
#include "pages/uframeopmode.h"
#include "settings/uglobalvar.h"

namespace {

constexpr QSize kSubPageSize(580, 436);

template <typename Page> Page* makeSubPage(PageHost& host, QWidget* container, const char* name) {
    auto* page = new Page(host, container);
    page->setObjectName(QString::fromLatin1(name));
    page->setGeometry(QRect(QPoint(0, 0), kSubPageSize));
    return page;
}

} // namespace

TFrameCreateHead::TFrameCreateHead(PageHost& host, QWidget* parent) : TFrameContainer(host, parent) {
    FrameHProfWlMode1 = makeSubPage<TFrameHProfWlMode>(host, this, "FrameHProfWlMode1");
    FrameHProfSSID1 = makeSubPage<TFrameHProfSSID>(host, this, "FrameHProfSSID1");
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
