#pragma once
#include "settings/keyrules.h"
#include "wizard/uframebase.h"

#include <optional>

class TMaskedEdit;

// The WPA passphrase (or 64-digit hexadecimal key).
class TFramePSK : public TFrameBase {
    Q_OBJECT
public:
    // `background`: the skin picture; the security-profile pages repeat this page over their own.
    TFramePSK(PageHost& host, TRunValues& run, QWidget* parent, const char* background = "ImgFrBgPSK1");

    void InitPage() override;
    bool EnterPage(TFrameBase* from, PageDirection direction) override;
    void PageShown(TFrameBase* from, PageDirection direction) override;
    bool LeavePage(TFrameBase* to, PageDirection direction) override;

    TMaskedEdit* EdtPassphrase;

protected:
    // Next: the passphrase rules, then what this page stores; a broken rule's message.
    virtual std::optional<RuleMessage> StoreFields();

private:
    const char* background_;
};
