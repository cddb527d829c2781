#pragma once
#include "wizard/uframebase.h"

#include <array>

class QComboBox;
class TMaskedEdit;
struct WEPFields;

// WEP: the key length, a passphrase that generates the four keys or the keys typed by hand, the
// key the adapter sends with, and the authentication.
class TFrameWEP : public TFrameBase {
    Q_OBJECT
public:
    // `background`: the skin picture; the security-profile pages repeat this page over their own.
    TFrameWEP(PageHost& host, QWidget* parent, const char* background = "ImgFrBgWEP");

    void InitPage() override;
    bool EnterPage(TFrameBase* from, PageDirection direction) override;
    bool LeavePage(TFrameBase* to, PageDirection direction) override;

    QComboBox* CmbWEP;
    TMaskedEdit* EdtPassphrase;
    TMaskedEdit* EdtKey1;
    TMaskedEdit* EdtKey2;
    TMaskedEdit* EdtKey3;
    TMaskedEdit* EdtKey4;
    QComboBox* CmbKeyIndex;
    QComboBox* CmbAuthen;

    // Set while the page fills its controls (and while a typed key clears the passphrase).
    bool Loading = false;
    // Set while the passphrase fills the key edits.
    bool Generating = false;

private:
    std::array<TMaskedEdit*, 4> Keys() const { return {EdtKey1, EdtKey2, EdtKey3, EdtKey4}; }
    TMaskedEdit* SelectedKey() const;
    WEPFields CurrentFields() const;
    void ApplyKeyLength();
    void ApplyKeyIndex();
    void PassphraseChanged();
    void KeyChanged();
    const char* background_;
};
