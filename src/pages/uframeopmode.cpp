#include "pages/uframeopmode.h"

#include "wizard/skinning.h"

#include <QRadioButton>

namespace {

// The artwork draws the options' words at these rows; a hidden option sits between them.
constexpr QPoint kFirstRadio(48, 184);
constexpr QPoint kFirstLabel(84, 181);
constexpr QPoint kHiddenRadio(48, 224);
constexpr QPoint kHiddenLabel(84, 221);
constexpr QPoint kLastRadio(48, 264);
constexpr QPoint kLastLabel(84, 261);

// Two options whose field is 0 for the first and anything else for the second.
int secondIfNonZero(int value) {
    return value != 0 ? 1 : 0;
}
int zeroForFirst(int checked) {
    return checked == 0 ? 0 : 1;
}

const ChoicePageDesign kOperateMode{
    "ImgFrBgOperateMode",
    {{"RBtnAP", kFirstRadio, "LbAP", kFirstLabel, "Access point"},
     {"RBtnGaming", kLastRadio, "LbGaming", kLastLabel, "Gaming adapter"}},
    &TWirelessProfile::OpMode,
    secondIfNonZero,
    zeroForFirst,
};

const ChoicePageDesign kGamingSetType{
    "ImgFrBgGamingSetType",
    {{"RBtnHtoH", kFirstRadio, "LbHtoH", kFirstLabel, "Head-to-head"},
     {"RBtnCtoI", kLastRadio, "LbCtoI", kLastLabel, "Console to internet"}},
    &TWirelessProfile::GamingSetType,
    secondIfNonZero,
    zeroForFirst,
};

enum HeadSetOptions { kAdapter1, kAdapter2, kManual };
const ChoicePageDesign kHeadSetOption{
    "ImgFrBgHeadSetOption",
    {{"RBtnAdapter1", kFirstRadio, "LbAdapter1", kFirstLabel, "Create the settings for both adapters"},
     {"RBtnAdapter2", kHiddenRadio, "LbAdapter2", kHiddenLabel, "Take the settings from the other adapter",
      true},
     {"RBtnManual", kLastRadio, "LbManual", kLastLabel, "Enter the settings by hand"}},
    &TWirelessProfile::HeadSetOption,
    [](int value) { return value == 2 ? int(kManual) : int(kAdapter1); },
    [](int checked) { return checked == kManual ? 2 : 0; },
};

enum BandOptions { kMix, k5GHz, k2GHz };
const ChoicePageDesign kHProfWlMode{
    "ImgFrBgHProfWlMode",
    {{"RBtnMix", kHiddenRadio, "LbMix", kHiddenLabel, "2.4 GHz or 5 GHz", true},
     {"RBtn5GHz", kFirstRadio, "Lb5GHz", kFirstLabel, "5 GHz"},
     {"RBtn2GHz", kLastRadio, "Lb2GHz", kLastLabel, "2.4 GHz"}},
    &TWirelessProfile::WlBand,
    [](int value) { return value == 1 ? int(k5GHz) : int(k2GHz); },
    [](int checked) { return checked == k5GHz   ? 1
                             : checked == k2GHz ? 0
                                                : 2; },
};

} // namespace

TFrameRadioChoice::TFrameRadioChoice(PageHost& host, QWidget* parent, const ChoicePageDesign& design)
    : TFrameBase(host, parent), design_(design) {
    for (const ChoiceOption& option : design_.options) {
        const RadioOption made = MakeRadioOption(this, QString::fromLatin1(option.radioName), option.radioAt,
                                                 QString::fromLatin1(option.labelName), option.labelAt);
        made.radio->setVisible(!option.hidden);
        made.label->setVisible(!option.hidden);
        options_.push_back(made);
    }
}

void TFrameRadioChoice::InitPage() {
    SetBackground(design_.background);
    for (size_t i = 0; i < options_.size(); ++i)
        SetAccessibleText(options_[i].radio, ClassName(), tr(design_.options[i].accessibleName));
    TFrameBase::InitPage();
}

bool TFrameRadioChoice::EnterPage(TFrameBase* from, PageDirection direction) {
    const int checked = design_.checkedOnEnter(WirelessProfile.*design_.field);
    options_[size_t(checked)].radio->setChecked(true);
    return TFrameBase::EnterPage(from, direction);
}

bool TFrameRadioChoice::LeavePage(TFrameBase* to, PageDirection direction) {
    if (direction == PageDirection::Forward)
        WirelessProfile.*design_.field = design_.storedOnLeave(CheckedOption());
    return TFrameBase::LeavePage(to, direction);
}

int TFrameRadioChoice::CheckedOption() const {
    for (size_t i = 0; i < options_.size(); ++i)
        if (options_[i].radio->isChecked())
            return int(i);
    return -1;
}

TFrameOperateMode::TFrameOperateMode(PageHost& host, QWidget* parent)
    : TFrameRadioChoice(host, parent, kOperateMode) {
    RBtnAP = Options()[0].radio;
    LbAP = Options()[0].label;
    RBtnGaming = Options()[1].radio;
    LbGaming = Options()[1].label;
}

TFrameGamingSetType::TFrameGamingSetType(PageHost& host, QWidget* parent)
    : TFrameRadioChoice(host, parent, kGamingSetType) {
    RBtnHtoH = Options()[0].radio;
    LbHtoH = Options()[0].label;
    RBtnCtoI = Options()[1].radio;
    LbCtoI = Options()[1].label;
}

TFrameHeadSetOption::TFrameHeadSetOption(PageHost& host, QWidget* parent)
    : TFrameRadioChoice(host, parent, kHeadSetOption) {
    RBtnAdapter1 = Options()[kAdapter1].radio;
    LbAdapter1 = Options()[kAdapter1].label;
    RBtnAdapter2 = Options()[kAdapter2].radio;
    LbAdapter2 = Options()[kAdapter2].label;
    RBtnManual = Options()[kManual].radio;
    LbManual = Options()[kManual].label;
}

TFrameHProfWlMode::TFrameHProfWlMode(PageHost& host, QWidget* parent)
    : TFrameRadioChoice(host, parent, kHProfWlMode) {
    RBtnMix = Options()[kMix].radio;
    LbMix = Options()[kMix].label;
    RBtn5GHz = Options()[k5GHz].radio;
    Lb5GHz = Options()[k5GHz].label;
    RBtn2GHz = Options()[k2GHz].radio;
    Lb2GHz = Options()[k2GHz].label;
}
