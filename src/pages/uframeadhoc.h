#pragma once
#include "wizard/uframebase.h"

class QComboBox;

// Band and channel of a head-to-head network. It sits in the manual profile container, whose
// steps never lead to it.
class TFrameAdHoc : public TFrameBase {
    Q_OBJECT
public:
    TFrameAdHoc(PageHost& host, TRunValues& run, QWidget* parent);

    bool EnterPage(TFrameBase* from, PageDirection direction) override;
    bool LeavePage(TFrameBase* to, PageDirection direction) override;

    QComboBox* CmbChannel;
    QComboBox* CmbWlMode;

    void CmbWlModeSelect();

private:
    void FillBands();
};
