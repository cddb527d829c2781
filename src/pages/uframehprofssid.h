#pragma once
#include "wizard/uframebase.h"

class QComboBox;
class QLineEdit;

// Name and channel of a head-to-head link on the band chosen before; stores a network without
// security.
class TFrameHProfSSID : public TFrameBase {
    Q_OBJECT
public:
    TFrameHProfSSID(PageHost& host, TRunValues& run, QWidget* parent);

    void InitPage() override;
    bool EnterPage(TFrameBase* from, PageDirection direction) override;
    void PageShown(TFrameBase* from, PageDirection direction) override;
    bool LeavePage(TFrameBase* to, PageDirection direction) override;

    QLineEdit* EdtSSID;
    QComboBox* CmbChannel;
};
