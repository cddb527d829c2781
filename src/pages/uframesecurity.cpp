/*
 * A page for choosing the kind of security from three radio options. EnterPage sets all three
 * checked states from the profile's loaded fields. On Next, LeavePage stores the three states
 * back. The background picture is a parameter, so the security-profile variant can reuse the page
 * over its own picture.
 */
#include "pages/uframesecurity.h"

#include "pages/pagecontrols.h"
#include "settings/profilefields.h"
#include "settings/runvalues.h"
#include "wizard/skinning.h"

#include <QRadioButton>

TFrameSecurity::TFrameSecurity(PageHost& host, TRunValues& run, QWidget* parent, const char* background)
    : TFrameBase(host, run, parent), background_(background) {
    // The radios stand at x=90 with their labels 24 pixels to the right, on rows 61 pixels apart
    // (255, 316, 377).
    const RadioOption psk =
        MakeRadioOption(this, QStringLiteral("RBtnPSK"), {90, 255}, QStringLiteral("LbPSK"), {114, 255});
    const RadioOption wep =
        MakeRadioOption(this, QStringLiteral("RBtnWEP"), {90, 316}, QStringLiteral("LbWEP"), {114, 316});
    const RadioOption none = MakeRadioOption(this, QStringLiteral("RBtnDisable"), {90, 377},
                                             QStringLiteral("LbDisable"), {114, 377});
    RBtnPSK = psk.radio;
    LbPSK = psk.label;
    RBtnWEP = wep.radio;
    LbWEP = wep.label;
    RBtnDisable = none.radio;
    LbDisable = none.label;
}

void TFrameSecurity::InitPage() {
    SetBackground(background_);
    const QString section = ClassName();
    // The accessible texts are filed under the page's class name, which is the same section for
    // all three options.
    SetAccessibleText(RBtnPSK, section, tr("WPA or WPA2 Personal"));
    SetAccessibleText(RBtnWEP, section, tr("WEP"));
    SetAccessibleText(RBtnDisable, section, tr("No security"));
    TFrameBase::InitPage();
}

bool TFrameSecurity::EnterPage(TFrameBase* from, PageDirection direction) {
    const SecurityFields fields = LoadSecurityFields(Run().WirelessProfile);
    // All three states come from the loaded fields rather than from one chosen option.
    RBtnPSK->setChecked(fields.RBtnPSK);
    RBtnWEP->setChecked(fields.RBtnWEP);
    RBtnDisable->setChecked(fields.RBtnDisable);
    return TFrameBase::EnterPage(from, direction);
}

bool TFrameSecurity::LeavePage(TFrameBase* to, PageDirection direction) {
    // Next stores with no rule check, so leaving forward always reaches the base LeavePage; Back
    // stores nothing.
    if (direction == PageDirection::Forward)
        StoreSecurityFields({RBtnPSK->isChecked(), RBtnWEP->isChecked(), RBtnDisable->isChecked()},
                            Run().WirelessProfile);
    return TFrameBase::LeavePage(to, direction);
}
