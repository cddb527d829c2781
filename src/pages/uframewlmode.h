#pragma once
#include "wizard/uframebase.h"

class QRadioButton;
class TRadioLabel;

// The band the network sends on: either, 5 GHz or 2.4 GHz.
class TFrameWlMode : public TFrameBase {
    Q_OBJECT
public:
    TFrameWlMode(PageHost& host, QWidget* parent);

    void InitPage() override;
    bool EnterPage(TFrameBase* from, PageDirection direction) override;
    bool LeavePage(TFrameBase* to, PageDirection direction) override;

    QRadioButton* RBtnMix;
    QRadioButton* RBtn5GHz;
    QRadioButton* RBtn2GHz;
    TRadioLabel* LbMix;
    TRadioLabel* Lb5GHz;
    TRadioLabel* Lb2GHz;
};
