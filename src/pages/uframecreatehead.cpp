/*
 * A container for the head-to-head profile, holding the band page and the network name page, which
 * chooses where to start by whether 5 GHz ad hoc is supported.
 */
#include "pages/uframecreatehead.h"

#include "pages/uframehprofssid.h"
#include "pages/uframeopmode.h"
#include "settings/uglobalvar.h"

TFrameCreateHead::TFrameCreateHead(PageHost& host, QWidget* parent)
    : TFrameContainer(host, parent, {580, 436}) {
    FrameHProfWlMode1 = MakeSubPage<TFrameHProfWlMode>("FrameHProfWlMode1");
    FrameHProfSSID1 = MakeSubPage<TFrameHProfSSID>("FrameHProfSSID1");
    SetFirstSubPage(FrameHProfWlMode1);
}

// Without 5 GHz ad-hoc support the band page is skipped and band 0 is forced, which TFrameAdHoc
// lists as 2.4 GHz alone.
TFrameBase* TFrameCreateHead::EntrySubPage() {
    if (AppSettings.SupportAdHocA)
        return FrameHProfWlMode1;
    WirelessProfile.WlBand = 0; // head-to-head on 2.4 GHz only
    return FrameHProfSSID1;
}
