#include "pages/uframewlmode.h"

#include "pages/pagecontrols.h"
#include "settings/profilefields.h"
#include "wizard/skinning.h"

#include <QRadioButton>

TFrameWlMode::TFrameWlMode(PageHost& host, QWidget* parent) : TFrameBase(host, parent) {
    const RadioOption mix =
        MakeRadioOption(this, QStringLiteral("RBtnMix"), {166, 212}, QStringLiteral("LbMix"), {190, 212});
    const RadioOption fiveGHz =
        MakeRadioOption(this, QStringLiteral("RBtn5GHz"), {166, 287}, QStringLiteral("Lb5GHz"), {190, 287});
    const RadioOption twoGHz =
        MakeRadioOption(this, QStringLiteral("RBtn2GHz"), {166, 361}, QStringLiteral("Lb2GHz"), {190, 361});
    RBtnMix = mix.radio;
    LbMix = mix.label;
    RBtn5GHz = fiveGHz.radio;
    Lb5GHz = fiveGHz.label;
    RBtn2GHz = twoGHz.radio;
    Lb2GHz = twoGHz.label;
}

void TFrameWlMode::InitPage() {
    SetBackground("ImgFrBgWlMode");
    const QString section = ClassName();
    SetAccessibleText(RBtnMix, section, AppSettings.Text(DisplayString::BandMix));
    SetAccessibleText(RBtn5GHz, section, AppSettings.Text(DisplayString::Band5GHz));
    SetAccessibleText(RBtn2GHz, section, AppSettings.Text(DisplayString::Band2GHz));
    TFrameBase::InitPage();
}

bool TFrameWlMode::EnterPage(TFrameBase* from, PageDirection direction) {
    const WlModeFields fields = LoadWlModeFields(WirelessProfile);
    RBtnMix->setChecked(fields.RBtnMix);
    RBtn5GHz->setChecked(fields.RBtn5GHz);
    RBtn2GHz->setChecked(fields.RBtn2GHz);
    return TFrameBase::EnterPage(from, direction);
}

bool TFrameWlMode::LeavePage(TFrameBase* to, PageDirection direction) {
    if (direction == PageDirection::Forward)
        StoreWlModeFields({RBtnMix->isChecked(), RBtn5GHz->isChecked(), RBtn2GHz->isChecked()},
                          WirelessProfile);
    return TFrameBase::LeavePage(to, direction);
}
