/*
 * Takes a new device password twice, plus a remember choice. On Next the password must pass the
 * device password rule and match its confirmation exactly. Only then are both stored in the run
 * values.
 */
#include "pages/uframenewpw.h"

#include "pages/pagecontrols.h"
#include "settings/keyrules.h"
#include "settings/runvalues.h"
#include "settings/uutility.h"
#include "wizard/skinning.h"

#include <QCheckBox>
#include <QLineEdit>

TFrameNewPw::TFrameNewPw(PageHost& host, TRunValues& run, QWidget* parent) : TFrameBase(host, run, parent) {
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPixelSize(13);
    EdtPassword =
        MakeStarPasswordEdit(this, QStringLiteral("EdtPassword"), {240, 296, 189, 24}, kMaxDevicePassword);
    EdtConfirmPW =
        MakeStarPasswordEdit(this, QStringLiteral("EdtConfirmPW"), {240, 332, 189, 24}, kMaxDevicePassword);
    EdtPassword->setFont(tahoma);
    EdtConfirmPW->setFont(tahoma);
    // The background carries the box's words.
    ChkRemeber = new QCheckBox(this);
    ChkRemeber->setObjectName(QStringLiteral("ChkRemeber"));
    ChkRemeber->setGeometry(103, 373, 16, 17);
    // Any change to the password empties the confirmation, so it must be retyped after each edit.
    connect(EdtPassword, &QLineEdit::textChanged, EdtConfirmPW, &QLineEdit::clear);
}

void TFrameNewPw::InitPage() {
    SetBackground("ImgFrBgNewPw");
    const QString section = ClassName();
    SetAccessibleText(EdtPassword, section, tr("New password"));
    SetAccessibleText(EdtConfirmPW, section, tr("Confirm password"));
    SetAccessibleText(ChkRemeber, section, tr("Remember the password on this computer"));
    TFrameBase::InitPage();
}

bool TFrameNewPw::EnterPage(TFrameBase* from, PageDirection direction) {
    // Only a forward entry clears the fields and reloads the remember choice; coming Back keeps
    // what was typed.
    if (direction == PageDirection::Forward) {
        EdtPassword->clear();
        EdtConfirmPW->clear();
        ChkRemeber->setChecked(Run().RememberPassword);
    }
    return TFrameBase::EnterPage(from, direction);
}

void TFrameNewPw::PageShown(TFrameBase* from, PageDirection direction) {
    FocusIfPossible(EdtPassword);
    TFrameBase::PageShown(from, direction);
}

bool TFrameNewPw::LeavePage(TFrameBase* to, PageDirection direction) {
    if (direction == PageDirection::Forward) {
        // The rule is checked before the match, so a refused password is reported even when both
        // fields agree.
        if (!PassesRule(Host().Dialogs(), NewDevicePasswordProblem(EdtPassword->text()), EdtPassword))
            return false;
        // Exact comparison; a mismatch is shown by the emptied, focused confirmation alone.
        if (EdtPassword->text() != EdtConfirmPW->text()) {
            EdtConfirmPW->clear();
            FocusIfPossible(EdtConfirmPW);
            return false;
        }
        // The values are stored only after both checks pass; Back leaves the run values unchanged.
        Run().NewPassword = EdtPassword->text();
        Run().RememberPassword = ChkRemeber->isChecked();
    }
    return TFrameBase::LeavePage(to, direction);
}
