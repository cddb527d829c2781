#pragma once
#include "wizard/uframebase.h"

class QRadioButton;
class TRadioLabel;

// The kind of security: WPA pre-shared key, WEP, or none. Which key page follows depends on it.
class TFrameSecurity : public TFrameBase {
    Q_OBJECT
public:
    // `background`: the skin picture; the security-profile pages repeat this page over their own.
    TFrameSecurity(PageHost& host, TRunValues& run, QWidget* parent,
                   const char* background = "ImgFrBgSecurity1");

    void InitPage() override;
    bool EnterPage(TFrameBase* from, PageDirection direction) override;
    bool LeavePage(TFrameBase* to, PageDirection direction) override;

    QRadioButton* RBtnPSK;
    QRadioButton* RBtnWEP;
    QRadioButton* RBtnDisable;
    TRadioLabel* LbPSK;
    TRadioLabel* LbWEP;
    TRadioLabel* LbDisable;

private:
    const char* background_;
};
