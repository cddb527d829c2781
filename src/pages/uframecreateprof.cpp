/*
 * Builds the hand-made profile path as a container of subpages and a step table. Each entry names
 * a page and either a fixed next page or a chooser called when Next is pressed. The path starts on
 * the Internet page.
 */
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

TFrameCreateProf::TFrameCreateProf(PageHost& host, QWidget* parent) : TFrameContainer(host, parent) {
    FrameWlMode1 = MakeSubPage<TFrameWlMode>("FrameWlMode1");
    FrameInternet1 = MakeSubPage<TFrameInternet>("FrameInternet1");
    FrameSSID1 = MakeSubPage<TFrameSSID>("FrameSSID1");
    FrameSecurity1 = MakeSubPage<TFrameSecurity>("FrameSecurity1");
    FrameWEP1 = MakeSubPage<TFrameWEP>("FrameWEP1");
    FramePSK1 = MakeSubPage<TFramePSK>("FramePSK1");
    FrameConfirm1 = MakeSubPage<TFrameConfirm>("FrameConfirm1");
    FrameAdHoc1 = MakeSubPage<TFrameAdHoc>("FrameAdHoc1");
    SetFirstSubPage(FrameInternet1);
    SetSubPageSteps({
        {FrameWlMode1, FrameInternet1},
        {FrameInternet1, FrameSSID1},
        {FrameSSID1, FrameSecurity1},
        {FrameSecurity1, nullptr, [this] { return PageAfterSecurity(); }},
        {FrameWEP1, FrameConfirm1},
        {FramePSK1, FrameConfirm1},
        {FrameConfirm1, nullptr, {}, true},
    });
}

// Picks the page after security from the stored security value: 0 goes straight to confirmation, 1
// or 2 to the WEP key, and 4 to 6 to the PSK key. For example, 5 leads to the PSK page and from
// there to confirmation.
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
