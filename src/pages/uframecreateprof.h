#pragma once
#include "wizard/uframebase.h"

class TFrameInternet;
class TFrameSSID;
class TFrameSecurity;
class TFrameWEP;
class TFramePSK;
class TFrameConfirm;
class TFrameWlMode;
class TFrameAdHoc;

// A profile built by hand: Internet settings -> SSID -> security -> (WEP | PSK | nothing) ->
// confirmation. Back retraces the path taken; Next on the confirmation runs the configuration.
class TFrameCreateProf : public TFrameContainer {
    Q_OBJECT
public:
    TFrameCreateProf(PageHost& host, QWidget* parent);

    TFrameWlMode* FrameWlMode1;
    TFrameInternet* FrameInternet1;
    TFrameSSID* FrameSSID1;
    TFrameSecurity* FrameSecurity1;
    TFrameWEP* FrameWEP1;
    TFramePSK* FramePSK1;
    TFrameConfirm* FrameConfirm1;
    TFrameAdHoc* FrameAdHoc1; // no step leads to it

private:
    TFrameBase* PageAfterSecurity() const;
};
