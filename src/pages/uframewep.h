#pragma once
#include "wizard/uframebase.h"

#include <optional>
#include <vector>

class QComboBox;
class TMaskedEdit;
struct WEPFields;

// Where a WEP entry's controls sit on its picture, and how many keys it takes.
struct WEPEntryLayout {
    const char* background;
    int left;
    QSize controlSize;
    int lengthTop;
    int passphraseTop;
    int keyTop;
    int keyCount;
};

// The WEP key length, a passphrase that generates the keys, and the keys typed by hand: a typed
// key drops the passphrase, another length empties both.
class TFrameWEPEntry : public TFrameBase {
    Q_OBJECT
public:
    void InitPage() override;

    QComboBox* CmbWEP;
    TMaskedEdit* EdtPassphrase;
    TMaskedEdit* EdtKey1;

    // Set while the page fills or empties its edits itself (and while a typed key clears the
    // passphrase), so that no change handler takes that for typing.
    bool Loading = false;
    // Set while the passphrase fills the key edits.
    bool Generating = false;

protected:
    TFrameWEPEntry(PageHost& host, QWidget* parent, const WEPEntryLayout& layout);

    const std::vector<TMaskedEdit*>& Keys() const { return keys_; }
    std::optional<int> SelectedLength() const;
    // The key edits take the selected length's digits; the passphrase and the keys are emptied.
    void ApplyKeyLength();
    // A drop-down list in the entry's column.
    QComboBox* MakeList(const char* name, int top);

private:
    void PassphraseChanged();
    void KeyChanged();

    const WEPEntryLayout layout_;
    std::vector<TMaskedEdit*> keys_;
};

// WEP: the entry with four keys, the key the adapter sends with, and the authentication.
class TFrameWEP : public TFrameWEPEntry {
    Q_OBJECT
public:
    // `background`: the skin picture; the security-profile pages repeat this page over their own.
    TFrameWEP(PageHost& host, QWidget* parent, const char* background = "ImgFrBgWEP");

    void InitPage() override;
    bool EnterPage(TFrameBase* from, PageDirection direction) override;
    bool LeavePage(TFrameBase* to, PageDirection direction) override;

    TMaskedEdit* EdtKey2;
    TMaskedEdit* EdtKey3;
    TMaskedEdit* EdtKey4;
    QComboBox* CmbKeyIndex;
    QComboBox* CmbAuthen;

private:
    TMaskedEdit* SelectedKey() const;
    WEPFields CurrentFields() const;
    void ApplyKeyIndex();
};
