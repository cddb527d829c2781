/*
 * Supplies the parts the wizard's pages are built from: radio buttons with transparent
 * click-through labels over the artwork, a label that elides its text, list helpers, and a rule
 * check for Next. It also holds TFrameRadioChoice, which lays out a ChoicePageDesign's options and
 * moves the checked option to and from one WirelessProfile field. The design is held by reference,
 * so it must outlive the page, and options_ is indexed in the same order as design_.options.
 */
#include "pages/pagecontrols.h"

#include "settings/keyrules.h"
#include "settings/profilecodes.h"
#include "settings/uglobalvar.h"
#include "settings/uutility.h"
#include "wizard/skinning.h"
#include "wizard/wizarddialogs.h"

#include <QComboBox>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>

namespace {
// Room for the option's words as the artwork draws them.
constexpr QSize kOptionLabelSize(360, 18);
constexpr QSize kRadioSize(20, 18);
} // namespace

TRadioLabel::TRadioLabel(QWidget* parent, QRadioButton* radio) : QLabel(parent), radio_(radio) {
    // Translucent, so the artwork's words beneath it stay visible.
    setAttribute(Qt::WA_TranslucentBackground);
    setCursor(Qt::PointingHandCursor);
}

void TRadioLabel::mouseReleaseEvent(QMouseEvent* event) {
    // Acts only on a release inside the label, as a button does, so dragging off cancels the
    // click; a disabled radio button is left unchanged.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        radio_->isEnabled()) {
        radio_->setFocus(Qt::MouseFocusReason);
        // click() rather than setChecked(), so the button's clicked and toggled signals fire as
        // they would for a click on the button itself.
        radio_->click();
    }
    QLabel::mouseReleaseEvent(event);
}

RadioOption MakeRadioOption(QWidget* page, const QString& radioName, QPoint radioAt, const QString& labelName,
                            QPoint labelAt) {
    auto* radio = new QRadioButton(page);
    radio->setObjectName(radioName);
    radio->setGeometry(QRect(radioAt, kRadioSize));
    auto* label = new TRadioLabel(page, radio);
    label->setObjectName(labelName);
    label->setGeometry(QRect(labelAt, kOptionLabelSize));
    return {radio, label};
}

void TEllipsisLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area = contentsRect();
    painter.setPen(palette().color(foregroundRole()));
    // Elides to the contents width on each paint, so the full value kept in text() is never
    // altered.
    painter.drawText(area, int(alignment()), fontMetrics().elidedText(text(), Qt::ElideRight, area.width()));
}

bool PassesRule(WizardDialogs& dialogs, const std::optional<RuleMessage>& message, QWidget* focus) {
    if (!message)
        return true;
    if (focus)
        FocusIfPossible(focus);
    dialogs.Information(message->text);
    return false;
}

namespace {
QString stringText(const char* key, const char* defaultText) {
    // Without an INI file, the English default is returned.
    if (!AppSettings.Ini)
        return QString::fromLatin1(defaultText);
    return AppSettings.Ini->ReadString(QStringLiteral("String"), QString::fromLatin1(key), defaultText);
}
} // namespace

std::optional<int> SelectedData(const QComboBox* combo) {
    return combo->currentIndex() < 0 ? std::nullopt : std::optional(combo->currentData().toInt());
}

void SelectDataOrFirst(QComboBox* combo, std::optional<int> value) {
    // Falls back to the first item both when no value is given and when no item carries it; an
    // empty list gets -1, which leaves nothing selected.
    if (!value || !SelectComboByData(combo, *value))
        combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
}

void FillWEPLengths(QComboBox* combo) {
    combo->clear();
    combo->addItem(stringText("WEP64", "64-bit"), CodeOf(SecurityCode::WEP64));
    combo->addItem(stringText("WEP128", "128-bit"), CodeOf(SecurityCode::WEP128));
}

TFrameRadioChoice::TFrameRadioChoice(PageHost& host, QWidget* parent, const ChoicePageDesign& design)
    : TFrameBase(host, parent), design_(design) {
    for (const ChoiceOption& option : design_.options) {
        const RadioOption made = MakeRadioOption(this, QString::fromLatin1(option.radioName), option.radioAt,
                                                 QString::fromLatin1(option.labelName), option.labelAt);
        made.radio->setVisible(!option.hidden);
        made.label->setVisible(!option.hidden);
        options_.push_back(made);
    }
    // -1 leaves every option unchecked.
    if (design_.checkedAtStart >= 0)
        options_[size_t(design_.checkedAtStart)].radio->setChecked(true);
}

void TFrameRadioChoice::InitPage() {
    SetBackground(design_.background);
    for (size_t i = 0; i < options_.size(); ++i)
        SetAccessibleText(options_[i].radio, ClassName(), OptionName(design_.options[i]));
    TFrameBase::InitPage();
}

bool TFrameRadioChoice::EnterPage(TFrameBase* from, PageDirection direction) {
    if (design_.field) {
        // checkedOnEnter maps the stored field value to an option index, and that index is used
        // without a bounds check, so it must lie within options_.
        const int checked = design_.checkedOnEnter(WirelessProfile.*design_.field);
        options_[size_t(checked)].radio->setChecked(true);
    }
    return TFrameBase::EnterPage(from, direction);
}

bool TFrameRadioChoice::LeavePage(TFrameBase* to, PageDirection direction) {
    // Only a forward leave stores the answer, so Back leaves the profile as it was; if nothing is
    // checked, storedOnLeave receives -1.
    if (direction == PageDirection::Forward && design_.field)
        WirelessProfile.*design_.field = design_.storedOnLeave(CheckedOption());
    return TFrameBase::LeavePage(to, direction);
}

QString TFrameRadioChoice::OptionName(const ChoiceOption& option) const {
    // A display string, when set, takes precedence over the translated English default.
    return option.displayName ? AppSettings.Text(*option.displayName) : tr(option.accessibleName);
}

int TFrameRadioChoice::CheckedOption() const {
    for (size_t i = 0; i < options_.size(); ++i)
        if (options_[i].radio->isChecked())
            return int(i);
    return -1;
}
