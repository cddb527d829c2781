#pragma once
#include "wizard/uframebase.h"

class TMaskedEdit;

// The WPA passphrase (or 64-digit hexadecimal key).
class TFramePSK : public TFrameBase {
    Q_OBJECT
public:
    TFramePSK(PageHost& host, QWidget* parent);

    void InitPage() override;
    bool EnterPage(TFrameBase* from, PageDirection direction) override;
    void PageShown(TFrameBase* from, PageDirection direction) override;
    bool LeavePage(TFrameBase* to, PageDirection direction) override;

    TMaskedEdit* EdtPassphrase;
};
