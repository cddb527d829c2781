/*
 * The network-name page pairs a name edit, limited by LimitToNameBytes, with infrastructure and
 * ad-hoc radios that are built but hidden. EnterPage loads the name and checks one radio from the
 * profile. On Next it stores both, swaps a missing-name message for one with this page's advice,
 * and lets PassesRule refuse the move, naming the edit.
 */
#include "pages/uframessid.h"

#include "pages/nameedit.h"
#include "pages/pagecontrols.h"
#include "settings/profilefields.h"
#include "settings/runvalues.h"
#include "settings/uutility.h"
#include "wizard/skinning.h"

#include <QLineEdit>
#include <QRadioButton>

namespace {

// The shared rule only says the name is missing; here the person learns where to get it.
std::optional<RuleMessage> withThisPagesAdvice(std::optional<RuleMessage> problem) {
    // Only the MsgNoSSID message is replaced. No message, or any other message, passes through
    // unchanged. ReadMessage receives the key and the text to use for it.
    if (problem && problem->key == QLatin1String("MsgNoSSID"))
        problem = RuleMessage{QStringLiteral("MsgTypeSSID"),
                              ReadMessage(QStringLiteral("MsgTypeSSID"),
                                          QStringLiteral("Type the name of your wireless network (its SSID), "
                                                         "or go back and choose it from the list."))};
    return problem;
}

} // namespace

TFrameSSID::TFrameSSID(PageHost& host, TRunValues& run, QWidget* parent) : TFrameBase(host, run, parent) {
    EdtSSID = new QLineEdit(this);
    EdtSSID->setObjectName(QStringLiteral("EdtSSID"));
    EdtSSID->setGeometry(265, 326, 134, 22);
    // This caps the typed name by LimitToNameBytes' rule, not by a character count set here.
    LimitToNameBytes(EdtSSID);
    // The radios sit at x=265 with labels 25 pixels to the right, on rows 24 pixels apart.
    const RadioOption infrastructure = MakeRadioOption(this, QStringLiteral("RBtnInfrastructure"), {265, 360},
                                                       QStringLiteral("LbInfrastructure"), {290, 360});
    const RadioOption adHoc =
        MakeRadioOption(this, QStringLiteral("RBtnAdHoc"), {265, 384}, QStringLiteral("LbAdHoc"), {290, 384});
    RBtnInfrastructure = infrastructure.radio;
    LbInfrastructure = infrastructure.label;
    RBtnAdHoc = adHoc.radio;
    LbAdHoc = adHoc.label;
    // Hidden radios still keep a checked state: EnterPage sets it and LeavePage reads it, so the
    // stored infrastructure flag survives the page unchanged.
    for (QWidget* hidden : {static_cast<QWidget*>(RBtnInfrastructure), static_cast<QWidget*>(RBtnAdHoc),
                            static_cast<QWidget*>(LbInfrastructure), static_cast<QWidget*>(LbAdHoc)})
        hidden->hide();
}

void TFrameSSID::InitPage() {
    SetBackground("ImgFrBgSSID");
    SetAccessibleText(EdtSSID, ClassName(), tr("Network name (SSID)"));
    TFrameBase::InitPage();
}

bool TFrameSSID::EnterPage(TFrameBase* from, PageDirection direction) {
    const SSIDFields fields = LoadSSIDFields(Run().WirelessProfile);
    (fields.RBtnInfrastructure ? RBtnInfrastructure : RBtnAdHoc)->setChecked(true);
    EdtSSID->setText(fields.EdtSSID);
    return TFrameBase::EnterPage(from, direction);
}

void TFrameSSID::PageShown(TFrameBase* from, PageDirection direction) {
    FocusIfPossible(EdtSSID);
    TFrameBase::PageShown(from, direction);
}

bool TFrameSSID::LeavePage(TFrameBase* to, PageDirection direction) {
    if (direction == PageDirection::Forward) {
        // The text comes first and the infrastructure flag second, in SSIDFields' order.
        const SSIDFields fields{EdtSSID->text(), RBtnInfrastructure->isChecked()};
        // The store's message goes through withThisPagesAdvice before PassesRule sees it.
        if (!PassesRule(Host().Dialogs(), withThisPagesAdvice(StoreSSIDFields(fields, Run().WirelessProfile)),
                        EdtSSID))
            return false;
    }
    return TFrameBase::LeavePage(to, direction);
}
