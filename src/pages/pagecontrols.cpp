#include "pages/pagecontrols.h"

#include "settings/keyrules.h"
#include "settings/uglobalvar.h"
#include "settings/uutility.h"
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
    setAttribute(Qt::WA_TranslucentBackground);
    setCursor(Qt::PointingHandCursor);
}

void TRadioLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        radio_->isEnabled()) {
        radio_->setFocus(Qt::MouseFocusReason);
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
    if (!AppSettings.Ini)
        return QString::fromLatin1(defaultText);
    return AppSettings.Ini->ReadString(QStringLiteral("String"), QString::fromLatin1(key), defaultText);
}
} // namespace

void FillWEPLengths(QComboBox* combo) {
    combo->clear();
    combo->addItem(stringText("WEP64", "64-bit"), 1);
    combo->addItem(stringText("WEP128", "128-bit"), 2);
}
