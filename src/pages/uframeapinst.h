#pragma once
#include "pages/uframesteps.h"

// Four slides on setting the adapter up as an access point; the last has a Review button back
// to the first.
class TFrameAPInst : public TFrameSteps {
    Q_OBJECT
public:
    TFrameAPInst(PageHost& host, TRunValues& run, QWidget* parent);
    void InitPage() override;
    void SetStep(int step) override;

    TTrifaceBtn* BtnReview;
};
