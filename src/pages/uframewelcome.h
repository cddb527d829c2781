#pragma once
#include "wizard/uframebase.h"

// The opening page: its start button leads to the licence.
class TFrameWelcome : public TFrameBase {
    Q_OBJECT
public:
    TFrameWelcome(PageHost& host, TRunValues& run, QWidget* parent);
    void InitPage() override;

    TTrifaceBtn* BtnStart;

signals:
    void BtnStartClick();
};
