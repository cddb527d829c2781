#include "pages/uframecreateprof.h"

#include "pages/uframeadhoc.h"
#include "pages/uframeconfirm.h"
#include "pages/uframeinternet.h"
#include "pages/uframepsk.h"
#include "pages/uframesecurity.h"
#include "pages/uframessid.h"
#include "pages/uframewep.h"
#include "pages/uframewlmode.h"
#include "settings/uglobalvar.h"

namespace {

constexpr QSize kSubPageSize(750, 564);

} // namespace

TFrameCreateProf::TFrameCreateProf(PageHost& host, QWidget* parent) : TFrameContainer(host, parent) {
    FrameWlMode1 = MakeSubPage<TFrameWlMode>("FrameWlMode1", kSubPageSize);
    FrameInternet1 = MakeSubPage<TFrameInternet>("FrameInternet1", kSubPageSize);
    FrameSSID1 = MakeSubPage<TFrameSSID>("FrameSSID1", kSubPageSize);
    FrameSecurity1 = MakeSubPage<TFrameSecurity>("FrameSecurity1", kSubPageSize);
    FrameWEP1 = MakeSubPage<TFrameWEP>("FrameWEP1", kSubPageSize);
    FramePSK1 = MakeSubPage<TFramePSK>("FramePSK1", kSubPageSize);
    FrameConfirm1 = MakeSubPage<TFrameConfirm>("FrameConfirm1", kSubPageSize);
    FrameAdHoc1 = MakeSubPage<TFrameAdHoc>("FrameAdHoc1", kSubPageSize);
    for (TFrameBase* page : {static_cast<TFrameBase*>(FrameWlMode1), static_cast<TFrameBase*>(FrameInternet1),
                             static_cast<TFrameBase*>(FrameSSID1), static_cast<TFrameBase*>(FrameSecurity1),
                             static_cast<TFrameBase*>(FrameWEP1), static_cast<TFrameBase*>(FramePSK1),
                             static_cast<TFrameBase*>(FrameConfirm1), static_cast<TFrameBase*>(FrameAdHoc1)})
        AddSubPage(page);
}

bool TFrameCreateProf::EnterPage(TFrameBase* from, PageDirection direction) {
    if (direction == PageDirection::Forward)
        ShowSubPage(FrameInternet1, PageDirection::Forward);
    return TFrameContainer::EnterPage(from, direction);
}

TFrameBase* TFrameCreateProf::FirstSubPage() const {
    return FrameInternet1;
}

TFrameBase* TFrameCreateProf::NextSubPage(TFrameBase* current, bool& isLast) {
    isLast = current == FrameConfirm1;
    if (current == FrameWlMode1)
        return FrameInternet1;
    if (current == FrameInternet1)
        return FrameSSID1;
    if (current == FrameSSID1)
        return FrameSecurity1;
    if (current == FrameSecurity1)
        return PageAfterSecurity();
    if (current == FrameWEP1 || current == FramePSK1)
        return FrameConfirm1;
    return nullptr;
}

TFrameBase* TFrameCreateProf::PageAfterSecurity() const {
    switch (WirelessProfile.Security) {
    case 0:
        return FrameConfirm1;
    case 1:
    case 2:
        return FrameWEP1;
    case 4:
    case 5:
    case 6:
        return FramePSK1;
    default:
        return nullptr; // no page takes this security
    }
}
