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

template <typename Page> Page* makeSubPage(PageHost& host, QWidget* container, const char* name) {
    auto* page = new Page(host, container);
    page->setObjectName(QString::fromLatin1(name));
    page->setGeometry(QRect(QPoint(0, 0), kSubPageSize));
    return page;
}

} // namespace

TFrameCreateProf::TFrameCreateProf(PageHost& host, QWidget* parent) : TFrameContainer(host, parent) {
    FrameWlMode1 = makeSubPage<TFrameWlMode>(host, this, "FrameWlMode1");
    FrameInternet1 = makeSubPage<TFrameInternet>(host, this, "FrameInternet1");
    FrameSSID1 = makeSubPage<TFrameSSID>(host, this, "FrameSSID1");
    FrameSecurity1 = makeSubPage<TFrameSecurity>(host, this, "FrameSecurity1");
    FrameWEP1 = makeSubPage<TFrameWEP>(host, this, "FrameWEP1");
    FramePSK1 = makeSubPage<TFramePSK>(host, this, "FramePSK1");
    FrameConfirm1 = makeSubPage<TFrameConfirm>(host, this, "FrameConfirm1");
    FrameAdHoc1 = makeSubPage<TFrameAdHoc>(host, this, "FrameAdHoc1");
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
