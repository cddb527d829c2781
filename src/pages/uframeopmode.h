#pragma once
#include "pages/pagecontrols.h"
#include "settings/uglobalvar.h"
#include "wizard/uframebase.h"

#include <vector>

class QRadioButton;

// One option of a choice page: its radio button, the label over its words in the artwork, the
// English default of its accessible name, and whether the page keeps it hidden.
struct ChoiceOption {
    const char* radioName;
    QPoint radioAt;
    const char* labelName;
    QPoint labelAt;
    const char* accessibleName;
    bool hidden = false;
};

// A page that asks one question and keeps the answer in one profile field. Options are counted
// in page order; -1 is "none checked".
struct ChoicePageDesign {
    const char* background;
    std::vector<ChoiceOption> options;
    int32_t TWirelessProfile::*field;
    int (*checkedOnEnter)(int fieldValue);
    int (*storedOnLeave)(int checkedOption);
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
    int CheckedOption() const;

    const ChoicePageDesign& design_;
    std::vector<RadioOption> options_;
};

// Access point or gaming adapter.
class TFrameOperateMode : public TFrameRadioChoice {
    Q_OBJECT
public:
    TFrameOperateMode(PageHost& host, QWidget* parent);

    QRadioButton* RBtnAP;
    QRadioButton* RBtnGaming;
    TRadioLabel* LbAP;
    TRadioLabel* LbGaming;
};

// Head-to-head or console to the internet.
class TFrameGamingSetType : public TFrameRadioChoice {
    Q_OBJECT
public:
    TFrameGamingSetType(PageHost& host, QWidget* parent);

    QRadioButton* RBtnHtoH;
    QRadioButton* RBtnCtoI;
    TRadioLabel* LbHtoH;
    TRadioLabel* LbCtoI;
};

// How a head-to-head link gets its settings: from this adapter or by hand. The second-adapter
// option is kept hidden and never stored.
class TFrameHeadSetOption : public TFrameRadioChoice {
    Q_OBJECT
public:
    TFrameHeadSetOption(PageHost& host, QWidget* parent);

    QRadioButton* RBtnAdapter1;
    QRadioButton* RBtnAdapter2;
    QRadioButton* RBtnManual;
    TRadioLabel* LbAdapter1;
    TRadioLabel* LbAdapter2;
    TRadioLabel* LbManual;
};

// The band of a head-to-head link; the either-band option is kept hidden.
class TFrameHProfWlMode : public TFrameRadioChoice {
    Q_OBJECT
public:
    TFrameHProfWlMode(PageHost& host, QWidget* parent);

    QRadioButton* RBtnMix;
    QRadioButton* RBtn5GHz;
    QRadioButton* RBtn2GHz;
    TRadioLabel* LbMix;
    TRadioLabel* Lb5GHz;
    TRadioLabel* Lb2GHz;
};
