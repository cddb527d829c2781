#pragma once
#include "wizard/uframebase.h"

class QCheckBox;
class QTextEdit;

// The licence: its text chosen by the user's language and read once; Next only while accepted.
class TFrameLicense : public TFrameBase {
    Q_OBJECT
public:
    TFrameLicense(PageHost& host, QWidget* parent);
    void InitPage() override;
    void PageShown(TFrameBase* from, PageDirection direction) override;

    QTextEdit* REdtLicense;
    QCheckBox* ChkAccept;

private:
    void ApplyAcceptRule();
};
