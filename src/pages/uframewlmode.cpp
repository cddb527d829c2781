#include "pages/uframewlmode.h"

#include <QRadioButton>

namespace {

enum BandOption { kMix, k5GHz, k2GHz };

// The codes stored for each option; none checked (or the hidden either-band option) is either band.
int bandOfOption(int checked) {
    return checked == k5GHz ? 1 : checked == k2GHz ? 0 : 2;
}

// The options at their places in one use's picture.
std::vector<ChoiceOption> bandOptions(QPoint mixRadio, QPoint fiveRadio, QPoint twoRadio, QPoint labelOffset,
                                      bool mixHidden) {
    return {
        {"RBtnMix", mixRadio, "LbMix", mixRadio + labelOffset, nullptr, mixHidden, DisplayString::BandMix},
        {"RBtn5GHz", fiveRadio, "Lb5GHz", fiveRadio + labelOffset, nullptr, false, DisplayString::Band5GHz},
        {"RBtn2GHz", twoRadio, "Lb2GHz", twoRadio + labelOffset, nullptr, false, DisplayString::Band2GHz},
    };
}

const ChoicePageDesign kClient{
    "ImgFrBgWlMode",
    bandOptions({166, 212}, {166, 287}, {166, 361}, {24, 0}, false),
    &TWirelessProfile::WlBand,
    [](int band) { return band == 1   ? int(k5GHz)
                          : band == 0 ? int(k2GHz)
                                      : int(kMix); },
    bandOfOption,
};

const ChoicePageDesign kAccessPoint{
    "ImgFrBgAPProfWlMode",
    bandOptions({48, 184}, {48, 240}, {48, 296}, {36, -3}, false),
    nullptr,
    nullptr,
    nullptr,
    kMix,
};

// The either-band option is not offered for a head-to-head link: its place lies between the two.
const ChoicePageDesign kHeadToHead{
    "ImgFrBgHProfWlMode",
    bandOptions({48, 224}, {48, 184}, {48, 264}, {36, -3}, true),
    &TWirelessProfile::WlBand,
    [](int band) { return band == 1 ? int(k5GHz) : int(k2GHz); },
    bandOfOption,
};

const ChoicePageDesign& designFor(BandPageUse use) {
    switch (use) {
    case BandPageUse::AccessPoint:
        return kAccessPoint;
    case BandPageUse::HeadToHead:
        return kHeadToHead;
    case BandPageUse::Client:
        break;
    }
    return kClient;
}

} // namespace

TFrameBandChoice::TFrameBandChoice(PageHost& host, QWidget* parent, BandPageUse use)
    : TFrameRadioChoice(host, parent, designFor(use)) {
    RBtnMix = Options()[kMix].radio;
    LbMix = Options()[kMix].label;
    RBtn5GHz = Options()[k5GHz].radio;
    Lb5GHz = Options()[k5GHz].label;
    RBtn2GHz = Options()[k2GHz].radio;
    Lb2GHz = Options()[k2GHz].label;
}
