#pragma once
#include "wizard/uframebase.h"

class QAbstractButton;
class QCheckBox;
class QTextEdit;

// The licence: its text chosen by the user's language and read once; Next only while accepted. A
// translation is for information: beside it the page offers the binding English text, in the same
// box, and the way back.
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
    // Shown only beside a translation.
    QAbstractButton* BtnEnglish;

private:
    void ApplyAcceptRule();
    void CreateTextBox();
    void ShowText(bool english);

    QWidget* licencePlace_;
    QString licenceText_; // read once, while the window is created
    QString englishText_; // empty where the licence in use is the English one
    bool englishShown_ = false;
};
