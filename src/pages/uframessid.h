#pragma once
#include "wizard/uframebase.h"

class QLineEdit;
class QRadioButton;
class TRadioLabel;

// The network's name. The infrastructure/ad-hoc choice is kept but hidden: manual profiles
// always join an access point.
class TFrameSSID : public TFrameBase {
    Q_OBJECT
public:
    TFrameSSID(PageHost& host, TRunValues& run, QWidget* parent);

    void InitPage() override;
    bool EnterPage(TFrameBase* from, PageDirection direction) override;
    void PageShown(TFrameBase* from, PageDirection direction) override;
    bool LeavePage(TFrameBase* to, PageDirection direction) override;

    QLineEdit* EdtSSID;
    QRadioButton* RBtnInfrastructure;
    QRadioButton* RBtnAdHoc;
    TRadioLabel* LbInfrastructure;
    TRadioLabel* LbAdHoc;
};
