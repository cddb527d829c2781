#pragma once
#include "wizard/uframebase.h"

class QCheckBox;
class QTextEdit;

// The licence: its text chosen by the user's language and read once; Next only while accepted.
class TFrameLicense : public TFrameBase {
    Q_OBJECT
public:
    TFrameLicense(PageHost& host, TRunValues& run, QWidget* parent);
    void InitPage() override;
    bool EnterPage(TFrameBase* from, PageDirection direction) override;
    void PageShown(TFrameBase* from, PageDirection direction) override;

    // The licence text; made when the page is first entered.
    QTextEdit* REdtLicense = nullptr;
    QCheckBox* ChkAccept;

private:
    void ApplyAcceptRule();
    void CreateTextBox();

    QWidget* licencePlace_;
    QString licenceText_; // read once, while the window is created
};
