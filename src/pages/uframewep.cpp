#include "pages/uframewep.h"

#include "pages/maskededit.h"
#include "pages/pagecontrols.h"
#include "settings/profilefields.h"
#include "settings/uutility.h"
#include "wizard/skinning.h"

#include <QComboBox>

namespace {

constexpr int kControlLeft = 188;
constexpr int kControlWidth = 156;
constexpr int kControlHeight = 22;
constexpr int kMaxPassphraseLength = 16;

template <typename Control> Control* makeControl(QWidget* page, const QString& name, int top) {
    auto* control = new Control(page);
    control->setObjectName(name);
    control->setGeometry(kControlLeft, top, kControlWidth, kControlHeight);
    return control;
}

QString stringText(const char* key, const char* defaultText) {
    if (!AppSettings.Ini)
        return QString::fromLatin1(defaultText);
    return AppSettings.Ini->ReadString(QStringLiteral("String"), QString::fromLatin1(key), defaultText);
}

std::optional<int> selectedValue(const QComboBox* combo) {
    return combo->currentIndex() < 0 ? std::nullopt : std::optional(combo->currentData().toInt());
}

void selectByValueOrFirst(QComboBox* combo, std::optional<int> value) {
    if (!value || !SelectComboByData(combo, *value))
        combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
}

} // namespace

TFrameWEP::TFrameWEP(PageHost& host, QWidget* parent, const char* background)
    : TFrameBase(host, parent), background_(background) {
    CmbWEP = makeControl<QComboBox>(this, QStringLiteral("CmbWEP"), 252);
    EdtPassphrase = makeControl<TMaskedEdit>(this, QStringLiteral("EdtPassphrase"), 293);
    EdtPassphrase->setMaxLength(kMaxPassphraseLength);
    EdtKey1 = makeControl<TMaskedEdit>(this, QStringLiteral("EdtKey1"), 333);
    EdtKey2 = makeControl<TMaskedEdit>(this, QStringLiteral("EdtKey2"), 333);
    EdtKey3 = makeControl<TMaskedEdit>(this, QStringLiteral("EdtKey3"), 333);
    EdtKey4 = makeControl<TMaskedEdit>(this, QStringLiteral("EdtKey4"), 333);
    CmbKeyIndex = makeControl<QComboBox>(this, QStringLiteral("CmbKeyIndex"), 400);
    CmbAuthen = makeControl<QComboBox>(this, QStringLiteral("CmbAuthen"), 431);

    connect(CmbWEP, &QComboBox::activated, this, &TFrameWEP::ApplyKeyLength);
    connect(CmbKeyIndex, &QComboBox::activated, this, &TFrameWEP::ApplyKeyIndex);
    connect(EdtPassphrase, &QLineEdit::textChanged, this, &TFrameWEP::PassphraseChanged);
    for (TMaskedEdit* key : Keys())
        connect(key, &QLineEdit::textChanged, this, &TFrameWEP::KeyChanged);
}

void TFrameWEP::InitPage() {
    SetBackground(background_);
    CmbWEP->clear();
    CmbWEP->addItem(stringText("WEP64", "64-bit"), 1);
    CmbWEP->addItem(stringText("WEP128", "128-bit"), 2);
    CmbKeyIndex->clear();
    for (int index = 0; index < 4; ++index)
        CmbKeyIndex->addItem(QString::number(index + 1), index);
    CmbAuthen->clear();
    CmbAuthen->addItem(AppSettings.Text(DisplayString::AuthenOpen), 0);
    CmbAuthen->addItem(AppSettings.Text(DisplayString::AuthenShared), 1);
    CmbAuthen->addItem(AppSettings.Text(DisplayString::Auto), 2);

    const QString section = ClassName();
    SetAccessibleText(CmbWEP, section, tr("Key length"));
    SetAccessibleText(EdtPassphrase, section, tr("Passphrase"));
    const auto keys = Keys();
    for (size_t i = 0; i < keys.size(); ++i)
        SetAccessibleText(keys[i], section, tr("WEP key %1").arg(i + 1));
    SetAccessibleText(CmbKeyIndex, section, tr("Key number"));
    SetAccessibleText(CmbAuthen, section, tr("Authentication"));
    TFrameBase::InitPage();
}

bool TFrameWEP::EnterPage(TFrameBase* from, PageDirection direction) {
    Loading = true;
    const WEPFields fields = LoadWEPFields(WirelessProfile);
    selectByValueOrFirst(CmbWEP, fields.CmbWEP);
    ApplyKeyLength();
    selectByValueOrFirst(CmbAuthen, fields.CmbAuthen);
    selectByValueOrFirst(CmbKeyIndex, fields.CmbKeyIndex);
    ApplyKeyIndex();
    EdtPassphrase->SetField(fields.EdtPassphrase);
    const auto keys = Keys();
    for (size_t i = 0; i < keys.size(); ++i)
        keys[i]->SetField(fields.EdtKey[i]);
    Loading = false;
    return TFrameBase::EnterPage(from, direction);
}

bool TFrameWEP::LeavePage(TFrameBase* to, PageDirection direction) {
    if (direction == PageDirection::Forward) {
        if (!PassesRule(Host().Dialogs(), StoreWEPFields(CurrentFields(), WirelessProfile), SelectedKey()))
            return false;
    }
    return TFrameBase::LeavePage(to, direction);
}

TMaskedEdit* TFrameWEP::SelectedKey() const {
    const int index = selectedValue(CmbKeyIndex).value_or(0);
    return index >= 0 && index < 4 ? Keys()[size_t(index)] : nullptr;
}

WEPFields TFrameWEP::CurrentFields() const {
    WEPFields fields;
    fields.CmbWEP = selectedValue(CmbWEP);
    fields.EdtPassphrase = EdtPassphrase->Field();
    const auto keys = Keys();
    for (size_t i = 0; i < keys.size(); ++i)
        fields.EdtKey[i] = keys[i]->Field();
    fields.CmbKeyIndex = selectedValue(CmbKeyIndex);
    fields.CmbAuthen = selectedValue(CmbAuthen);
    return fields;
}

void TFrameWEP::ApplyKeyLength() {
    const int digits = WEPKeyDigits(selectedValue(CmbWEP) == 2 ? 2 : 1);
    for (TMaskedEdit* key : Keys()) {
        key->setMaxLength(digits);
        key->SetField({});
    }
    EdtPassphrase->SetField({});
}

void TFrameWEP::ApplyKeyIndex() {
    const TMaskedEdit* selected = SelectedKey();
    for (TMaskedEdit* key : Keys())
        key->setVisible(key == selected);
}

void TFrameWEP::PassphraseChanged() {
    if (Loading || CmbWEP->currentIndex() < 0)
        return;
    Generating = true;
    WEPFields fields = CurrentFields();
    WEPPassphraseTyped(fields);
    const auto keys = Keys();
    for (size_t i = 0; i < keys.size(); ++i)
        keys[i]->SetField(fields.EdtKey[i]);
    Generating = false;
}

void TFrameWEP::KeyChanged() {
    if (Loading || Generating)
        return;
    Loading = true;
    EdtPassphrase->SetField({});
    Loading = false;
}
