#pragma once
#include <QLabel>
#include <QPoint>

#include <optional>

class QComboBox;
class QRadioButton;
class WizardDialogs;
struct RuleMessage;

// The transparent label laid over an option's words in the page's artwork: clicking it checks
// its radio button, as clicking the words of a standard radio button would.
class TRadioLabel : public QLabel {
    Q_OBJECT
public:
    TRadioLabel(QWidget* parent, QRadioButton* radio);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRadioButton* radio_;
};

// A radio button at its design position and its label over the artwork's words. The words are
// part of the picture, so the page gives the radio button its accessible name.
struct RadioOption {
    QRadioButton* radio;
    TRadioLabel* label;
};
RadioOption MakeRadioOption(QWidget* page, const QString& radioName, QPoint radioAt, const QString& labelName,
                            QPoint labelAt);

// A value label cut with an ellipsis when its text is too long; text() keeps the whole value.
class TEllipsisLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A page's Next with a broken rule: the offending control gets the focus, the rule's message is
// shown, and the page stays. True when there was nothing to show.
bool PassesRule(WizardDialogs& dialogs, const std::optional<RuleMessage>& message, QWidget* focus);

// The WEP key lengths of a key-length list: "WEP64" (value 1) and "WEP128" (value 2) of section
// "String", with their English defaults.
void FillWEPLengths(QComboBox* combo);
