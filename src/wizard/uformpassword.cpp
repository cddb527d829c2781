/*
 * Skinned prompt for the adapter password, which FormDialogs reuses for each login. Enter accepts
 * only a password that DevicePasswordProblem passes. Otherwise the field gets focus, its text is
 * selected, and the rule is reported through RuleBroken.
 */
#include "wizard/uformpassword.h"

#include "settings/keyrules.h"
#include "skin/utrifacebtn.h"

#include <QLineEdit>

TFormPassword::TFormPassword(QWidget* owner) : TSkinDialog(QStringLiteral("FormPassword"), owner) {
    SetBackground("ImgBgPassword", QSize(262, 265));
    EdtPassword = AddMaskedEdit(QStringLiteral("EdtPassword"), QPoint(112, 104), 127, kMaxDevicePassword);
    BtnEnter = AddEnterButton(QPoint(182, 236), tr("Enter", "the button that logs in with the password"));
    connect(BtnEnter, &QAbstractButton::clicked, this, &TFormPassword::BtnEnterClick);
    setWindowTitle(tr("Adapter password"));
    ApplySettings();
}

void TFormPassword::BtnEnterClick() {
    if (const auto problem = DevicePasswordProblem(EdtPassword->text())) {
        EdtPassword->setFocus(Qt::OtherFocusReason);
        EdtPassword->selectAll(); // the stars hide which character it was: typing replaces them all
        emit RuleBroken(problem->text);
        return;
    }
    accept();
}

void TFormPassword::showEvent(QShowEvent* event) {
    TSkinDialog::showEvent(event);
    // Focus returns to the field on every showing, so the reused dialog is ready for typing.
    EdtPassword->setFocus(Qt::OtherFocusReason);
}
