#pragma once
#include "wizard/uframebase.h"

class TFrameHProfWlMode;
class TFrameHProfSSID;

// A head-to-head profile: the band (only where 5 GHz head-to-head is allowed), then name and
// channel. It has no steps of its own; whoever leads here moves between the two.
class TFrameCreateHead : public TFrameContainer {
    Q_OBJECT
public:
    TFrameCreateHead(PageHost& host, QWidget* parent);

    TFrameHProfWlMode* FrameHProfWlMode1;
    TFrameHProfSSID* FrameHProfSSID1;

protected:
    TFrameBase* EntrySubPage() override;
};
