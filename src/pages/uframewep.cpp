/*
 * TFrameWEPEntry lays out a key-length list, a passphrase edit and keyCount key edits from a
 * WEPEntryLayout. Three handlers update one another: choosing a length clears the keys and the
 * passphrase, typing a passphrase generates the keys, and typing a key clears the passphrase. The
 * Loading and Generating flags stop these changes from setting off the other handlers. TFrameWEP
 * adds key-index and authentication lists and shows only the selected key's edit. Its EnterPage
 * loads everything under Loading, and on Next it stores through StoreWEPFields and passes the
 * visible key edit to PassesRule.
 */
#include "pages/uframewep.h"

#include "pages/maskededit.h"
#include "pages/pagecontrols.h"
#include "settings/profilecodes.h"
#include "settings/profilefields.h"
#include "settings/uutility.h"
#include "wizard/skinning.h"

#include <QComboBox>
#include <QScopedValueRollback>

namespace {

constexpr int kMaxPassphraseLength = 16;

WEPEntryLayout clientLayout(const char* background) {
    return {background, 188, {156, 22}, 252, 293, 333, 4};
}

} // namespace

// ---- TFrameWEPEntry ----------------------------------------------------------------------------

TFrameWEPEntry::TFrameWEPEntry(PageHost& host, QWidget* parent, const WEPEntryLayout& layout)
    : TFrameBase(host, parent), layout_(layout) {
    // Every control shares the layout's left edge and size; only its top differs.
    const auto place = [this](QWidget* control, const char* name, int top) {
        control->setObjectName(QString::fromLatin1(name));
        control->setGeometry(QRect({layout_.left, top}, layout_.controlSize));
    };
    CmbWEP = MakeList("CmbWEP", layout_.lengthTop);
    EdtPassphrase = new TMaskedEdit(this);
    place(EdtPassphrase, "EdtPassphrase", layout_.passphraseTop);
    EdtPassphrase->setMaxLength(kMaxPassphraseLength);
    // All key edits are placed at the same keyTop, so they overlap; TFrameWEP shows one at a time.
    static const char* const keyNames[] = {"EdtKey1", "EdtKey2", "EdtKey3", "EdtKey4"};
    for (int i = 0; i < layout_.keyCount; ++i) {
        auto* key = new TMaskedEdit(this);
        place(key, keyNames[i], layout_.keyTop);
        // The keys start with the 64-bit digit count; ApplyKeyLength changes it when the length
        // changes.
        key->setMaxLength(WEPKeyDigits(CodeOf(SecurityCode::WEP64)));
        keys_.push_back(key);
    }
    EdtKey1 = keys_.front();

    // activated is emitted only when the user chooses an item, not when code changes the
    // selection, so EnterPage calls ApplyKeyLength itself.
    connect(CmbWEP, &QComboBox::activated, this, &TFrameWEPEntry::ApplyKeyLength);
    connect(EdtPassphrase, &QLineEdit::textChanged, this, &TFrameWEPEntry::PassphraseChanged);
    for (TMaskedEdit* key : keys_)
        connect(key, &QLineEdit::textChanged, this, &TFrameWEPEntry::KeyChanged);
}

QComboBox* TFrameWEPEntry::MakeList(const char* name, int top) {
    auto* list = new QComboBox(this);
    list->setObjectName(QString::fromLatin1(name));
    list->setGeometry(QRect({layout_.left, top}, layout_.controlSize));
    return list;
}

void TFrameWEPEntry::InitPage() {
    SetBackground(layout_.background);
    // The length list is refilled on each InitPage.
    FillWEPLengths(CmbWEP);
    const QString section = ClassName();
    SetAccessibleText(CmbWEP, section, tr("Key length"));
    SetAccessibleText(EdtPassphrase, section, tr("Passphrase"));
    for (size_t i = 0; i < keys_.size(); ++i)
        SetAccessibleText(keys_[i], section, keys_.size() == 1 ? tr("WEP key") : tr("WEP key %1").arg(i + 1));
    TFrameBase::InitPage();
}

std::optional<int> TFrameWEPEntry::SelectedLength() const {
    return SelectedData(CmbWEP);
}

void TFrameWEPEntry::ApplyKeyLength() {
    // While Loading is true, the key and passphrase changes below return early in both handlers.
    // The rollback restores the previous value, so a call from EnterPage, where Loading is already
    // true, leaves it true.
    const QScopedValueRollback loading(Loading, true);
    const int wep128 = CodeOf(SecurityCode::WEP128);
    // Any selection other than 128-bit, including no selection, uses the 64-bit digit count.
    const int digits = WEPKeyDigits(SelectedLength() == wep128 ? wep128 : CodeOf(SecurityCode::WEP64));
    for (TMaskedEdit* key : keys_) {
        key->setMaxLength(digits);
        key->SetField({});
    }
    EdtPassphrase->SetField({});
}

void TFrameWEPEntry::PassphraseChanged() {
    // Nothing is generated while loading or when no length is chosen.
    if (Loading || !SelectedLength())
        return;
    // Generating makes KeyChanged ignore the key edits filled below; otherwise it would clear the
    // passphrase just typed.
    const QScopedValueRollback generating(Generating, true);
    WEPFields fields;
    fields.CmbWEP = SelectedLength();
    fields.EdtPassphrase = EdtPassphrase->Field();
    // WEPPassphraseTyped fills fields.EdtKey from the length and the passphrase, and the loop then
    // copies those keys into the edits.
    WEPPassphraseTyped(fields);
    for (size_t i = 0; i < keys_.size(); ++i)
        keys_[i]->SetField(fields.EdtKey[i]);
}

void TFrameWEPEntry::KeyChanged() {
    if (Loading || Generating)
        return;
    const QScopedValueRollback loading(Loading, true);
    // Loading is raised so that clearing the passphrase does not make PassphraseChanged generate
    // keys again.
    EdtPassphrase->SetField({});
}

// ---- TFrameWEP ---------------------------------------------------------------------------------

TFrameWEP::TFrameWEP(PageHost& host, QWidget* parent, const char* background)
    : TFrameWEPEntry(host, parent, clientLayout(background)) {
    // The client layout builds four key edits, so indices 1 to 3 exist.
    EdtKey2 = Keys()[1];
    EdtKey3 = Keys()[2];
    EdtKey4 = Keys()[3];
    // The key-index and authentication lists sit at tops 400 and 431.
    CmbKeyIndex = MakeList("CmbKeyIndex", 400);
    CmbAuthen = MakeList("CmbAuthen", 431);
    connect(CmbKeyIndex, &QComboBox::activated, this, &TFrameWEP::ApplyKeyIndex);
}

void TFrameWEP::InitPage() {
    CmbKeyIndex->clear();
    // Key numbers are shown as 1 to 4 but carry data 0 to 3, which SelectedKey uses as the index.
    for (int index = 0; index < 4; ++index)
        CmbKeyIndex->addItem(QString::number(index + 1), index);
    CmbAuthen->clear();
    // Authentication is stored as 0, 1 or 2 in list order.
    CmbAuthen->addItem(AppSettings.Text(DisplayString::AuthenOpen), 0);
    CmbAuthen->addItem(AppSettings.Text(DisplayString::AuthenShared), 1);
    CmbAuthen->addItem(AppSettings.Text(DisplayString::Auto), 2);
    const QString section = ClassName();
    SetAccessibleText(CmbKeyIndex, section, tr("Key number"));
    SetAccessibleText(CmbAuthen, section, tr("Authentication"));
    TFrameWEPEntry::InitPage();
}

bool TFrameWEP::EnterPage(TFrameBase* from, PageDirection direction) {
    {
        // The scope ends before the base EnterPage, so Loading is restored first. The length is
        // selected and applied before the passphrase and keys are set, because ApplyKeyLength
        // clears them.
        const QScopedValueRollback loading(Loading, true);
        const WEPFields fields = LoadWEPFields(WirelessProfile);
        SelectDataOrFirst(CmbWEP, fields.CmbWEP);
        ApplyKeyLength();
        SelectDataOrFirst(CmbAuthen, fields.CmbAuthen);
        SelectDataOrFirst(CmbKeyIndex, fields.CmbKeyIndex);
        // The key index is selected before ApplyKeyIndex so the matching key edit is the visible
        // one.
        ApplyKeyIndex();
        EdtPassphrase->SetField(fields.EdtPassphrase);
        for (size_t i = 0; i < Keys().size(); ++i)
            Keys()[i]->SetField(fields.EdtKey[i]);
    }
    return TFrameWEPEntry::EnterPage(from, direction);
}

bool TFrameWEP::LeavePage(TFrameBase* to, PageDirection direction) {
    if (direction == PageDirection::Forward) {
        // The selected, visible key edit is the control handed to PassesRule.
        if (!PassesRule(Host().Dialogs(), StoreWEPFields(CurrentFields(), WirelessProfile), SelectedKey()))
            return false;
    }
    return TFrameWEPEntry::LeavePage(to, direction);
}

TMaskedEdit* TFrameWEP::SelectedKey() const {
    // No selection counts as key 0. An index outside 0 to 3 gives nullptr, and ApplyKeyIndex then
    // hides every key.
    const int index = SelectedData(CmbKeyIndex).value_or(0);
    return index >= 0 && index < 4 ? Keys()[size_t(index)] : nullptr;
}

WEPFields TFrameWEP::CurrentFields() const {
    WEPFields fields;
    fields.CmbWEP = SelectedLength();
    fields.EdtPassphrase = EdtPassphrase->Field();
    for (size_t i = 0; i < Keys().size(); ++i)
        fields.EdtKey[i] = Keys()[i]->Field();
    fields.CmbKeyIndex = SelectedData(CmbKeyIndex);
    fields.CmbAuthen = SelectedData(CmbAuthen);
    return fields;
}

void TFrameWEP::ApplyKeyIndex() {
    const TMaskedEdit* selected = SelectedKey();
    // Hidden keys keep their values, and CurrentFields still stores all four.
    for (TMaskedEdit* key : Keys())
        key->setVisible(key == selected);
}
