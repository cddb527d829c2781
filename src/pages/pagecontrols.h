#pragma once
#include "settings/uglobalvar.h"
#include "wizard/uframebase.h"

#include <QLabel>
#include <QPoint>

#include <optional>
#include <vector>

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

// The value of a list's selected item; none when nothing is selected.
std::optional<int> SelectedData(const QComboBox* combo);
// Selects the item with `value`, else the first item (none in an empty list).
void SelectDataOrFirst(QComboBox* combo, std::optional<int> value);

// The WEP key lengths of a key-length list: "WEP64" (value 1) and "WEP128" (value 2) of section
// "String", with their English defaults.
void FillWEPLengths(QComboBox* combo);

// One option of a choice page: its radio button, the label over its words in the artwork, the
// English default of its accessible name (or the display text that names it), and whether the
// page keeps it hidden.
struct ChoiceOption {
    const char* radioName;
    QPoint radioAt;
    const char* labelName;
    QPoint labelAt;
    const char* accessibleName;
    bool hidden = false;
    std::optional<DisplayString> displayName = std::nullopt;
};

// A page that asks one question and keeps the answer in one profile field. Options are counted
// in page order; -1 is "none checked". Without a field the page reads and stores nothing and
// keeps what the user last checked, starting from `checkedAtStart`.
struct ChoicePageDesign {
    const char* background;
    std::vector<ChoiceOption> options;
    int32_t TWirelessProfile::*field;
    int (*checkedOnEnter)(int fieldValue);
    int (*storedOnLeave)(int checkedOption);
    int checkedAtStart = -1;
};

// The radio-choice pages share this; each stays its own class, whose name names its INI section.
class TFrameRadioChoice : public TFrameBase {
    Q_OBJECT
public:
    void InitPage() override;
    bool EnterPage(TFrameBase* from, PageDirection direction) override;
    bool LeavePage(TFrameBase* to, PageDirection direction) override;

    const std::vector<RadioOption>& Options() const { return options_; }

protected:
    TFrameRadioChoice(PageHost& host, QWidget* parent, const ChoicePageDesign& design);

private:
    QString OptionName(const ChoiceOption& option) const;
    int CheckedOption() const;

    const ChoicePageDesign& design_;
    std::vector<RadioOption> options_;
};
