#pragma once
#include "wizard/uframebase.h"

class QCheckBox;
class QLineEdit;

// The password the configuration will set on an adapter that still has its factory password,
// typed twice, and whether this computer remembers it.
class TFrameNewPw : public TFrameBase {
    Q_OBJECT
public:
    TFrameNewPw(PageHost& host, TRunValues& run, QWidget* parent);
    void InitPage() override;
    bool EnterPage(TFrameBase* from, PageDirection direction) override;
    void PageShown(TFrameBase* from, PageDirection direction) override;
    bool LeavePage(TFrameBase* to, PageDirection direction) override;

    QLineEdit* EdtPassword;
    QLineEdit* EdtConfirmPW;
    QCheckBox* ChkRemeber;
};
