#pragma once
#include "wizard/uframebase.h"

// After login: WPS, or skip it and choose the network from the survey list.
class TFrameConnectMethod : public TFrameBase {
    Q_OBJECT
public:
    TFrameConnectMethod(PageHost& host, TRunValues& run, QWidget* parent);
    void InitPage() override;

    TTrifaceBtn* BtnUseWPS;
    TTrifaceBtn* BtnSkip;

signals:
    // Skip does what the main window's Next does here.
    void BtnSkipClick();

private:
    void BtnUseWPSClick();
};
