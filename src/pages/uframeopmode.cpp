/*
 * Builds three radio-choice pages by giving the shared TFrameRadioChoice base one constant
 * ChoicePageDesign per page class. Each design holds the background picture, the options with
 * their radio and label positions and translatable text, the profile field the page edits, and two
 * functions that convert between the stored value and the checked option's index. Each constructor
 * then copies the radio and label pointers the base built into named members, in the design's
 * option order.
 */
#include "pages/uframeopmode.h"
#include "settings/profile.h"

#include <QRadioButton>

namespace {

// The artwork draws the options' words at these rows; a hidden option sits between them.
constexpr QPoint kFirstRadio(48, 184);
constexpr QPoint kFirstLabel(84, 181);
// The middle row sits 40 pixels below the first (184 to 224) and 40 above the last (224 to 264).
// Each label sits 36 pixels right of its radio and 3 pixels higher, for example 48 to 84 and 184
// to 181.
constexpr QPoint kHiddenRadio(48, 224);
constexpr QPoint kHiddenLabel(84, 221);
constexpr QPoint kLastRadio(48, 264);
constexpr QPoint kLastLabel(84, 261);

// Two options whose field is 0 for the first and anything else for the second.
int secondIfNonZero(int value) {
    // Turns a stored value into an option index: a stored 0 checks option 0, and any other value,
    // for example 5, checks option 1.
    return value != 0 ? 1 : 0;
}
// Turns a checked index into a stored value: index 0 stores 0 and any other index stores 1, so a
// stored 5 comes back as 1.
int zeroForFirst(int checked) {
    return checked == 0 ? 0 : 1;
}

// Option order is the index order: the constructors read Options()[0] and Options()[1] in this
// same order.
const ChoicePageDesign kOperateMode{
    "ImgFrBgOperateMode",
    {{"RBtnAP", kFirstRadio, "LbAP", kFirstLabel, QT_TRANSLATE_NOOP("TFrameRadioChoice", "Access point")},
     {"RBtnGaming", kLastRadio, "LbGaming", kLastLabel,
      QT_TRANSLATE_NOOP("TFrameRadioChoice", "Gaming adapter")}},
    &TWirelessProfile::OpMode,
    secondIfNonZero,
    zeroForFirst,
};

const ChoicePageDesign kGamingSetType{
    "ImgFrBgGamingSetType",
    {{"RBtnHtoH", kFirstRadio, "LbHtoH", kFirstLabel, QT_TRANSLATE_NOOP("TFrameRadioChoice", "Head-to-head")},
     {"RBtnCtoI", kLastRadio, "LbCtoI", kLastLabel,
      QT_TRANSLATE_NOOP("TFrameRadioChoice", "Console to internet")}},
    &TWirelessProfile::GamingSetType,
    secondIfNonZero,
    zeroForFirst,
};

// The values 0, 1 and 2 match the positions of the three options in kHeadSetOption, so the
// constructor uses them as indices into Options().
enum HeadSetOptions { kAdapter1, kAdapter2, kManual };
// Only a stored 2 checks the manual option; any other stored value, 1 included, checks the first
// option. Checking manual stores 2 and anything else stores 0, so the middle option's index is
// never read from or written to the field.
const ChoicePageDesign kHeadSetOption{
    "ImgFrBgHeadSetOption",
    {{"RBtnAdapter1", kFirstRadio, "LbAdapter1", kFirstLabel,
      QT_TRANSLATE_NOOP("TFrameRadioChoice", "Create the settings for both adapters")},
     {"RBtnAdapter2", kHiddenRadio, "LbAdapter2", kHiddenLabel,
      QT_TRANSLATE_NOOP("TFrameRadioChoice", "Take the settings from the other adapter"), true},
     {"RBtnManual", kLastRadio, "LbManual", kLastLabel,
      QT_TRANSLATE_NOOP("TFrameRadioChoice", "Enter the settings by hand")}},
    &TWirelessProfile::HeadSetOption,
    [](int value) { return value == 2 ? int(kManual) : int(kAdapter1); },
    [](int checked) { return checked == kManual ? 2 : 0; },
};

} // namespace

TFrameOperateMode::TFrameOperateMode(PageHost& host, TRunValues& run, QWidget* parent)
    : TFrameRadioChoice(host, run, parent, kOperateMode) {
    RBtnAP = Options()[0].radio;
    LbAP = Options()[0].label;
    RBtnGaming = Options()[1].radio;
    LbGaming = Options()[1].label;
}

TFrameGamingSetType::TFrameGamingSetType(PageHost& host, TRunValues& run, QWidget* parent)
    : TFrameRadioChoice(host, run, parent, kGamingSetType) {
    RBtnHtoH = Options()[0].radio;
    LbHtoH = Options()[0].label;
    RBtnCtoI = Options()[1].radio;
    LbCtoI = Options()[1].label;
}

TFrameHeadSetOption::TFrameHeadSetOption(PageHost& host, TRunValues& run, QWidget* parent)
    : TFrameRadioChoice(host, run, parent, kHeadSetOption) {
    RBtnAdapter1 = Options()[kAdapter1].radio;
    LbAdapter1 = Options()[kAdapter1].label;
    RBtnAdapter2 = Options()[kAdapter2].radio;
    LbAdapter2 = Options()[kAdapter2].label;
    RBtnManual = Options()[kManual].radio;
    LbManual = Options()[kManual].label;
}
