/*
 * Dialog for a new adapter password typed twice into masked fields. Enter first checks the first
 * entry against the new-password rules and reports a broken rule through RuleBroken. It then
 * accepts only when the confirmation matches exactly.
 */
#include "wizard/uformchangepw.h"

#include "settings/keyrules.h"
#include "skin/utrifacebtn.h"

#include <QLineEdit>

TFormChangePW::TFormChangePW(QWidget* owner) : TSkinDialog(QStringLiteral("FormChangePW"), owner) {
    SetBackground("ImgBgChangePW", QSize(295, 298));
    EdtPassword = AddMaskedEdit(QStringLiteral("EdtPassword"), QPoint(126, 107), 127, kMaxDevicePassword);
    EdtConfirmPW = AddMaskedEdit(QStringLiteral("EdtConfirmPW"), QPoint(126, 146), 127, kMaxDevicePassword);
    BtnEnter = AddEnterButton(QPoint(206, 265), tr("Enter", "the button that saves the new password"));
    connect(BtnEnter, &QAbstractButton::clicked, this, &TFormChangePW::BtnEnterClick);
    setWindowTitle(tr("New adapter password"));
    ApplySettings();
}

void TFormChangePW::BtnEnterClick() {
    if (const auto problem = NewDevicePasswordProblem(EdtPassword->text())) {
        EdtPassword->setFocus(Qt::OtherFocusReason);
        EdtPassword->selectAll();
        // The dialog stays open, and any connected slot has to show the rule's text.
        emit RuleBroken(problem->text);
        return;
    }
    // Passwords are case-sensitive on the adapter; a mismatch just asks for the confirmation again.
    if (EdtPassword->text() != EdtConfirmPW->text()) {
        // Only the confirmation is cleared, so the user retypes just that field.
        EdtConfirmPW->clear();
        EdtConfirmPW->setFocus(Qt::OtherFocusReason);
        return;
    }
    accept();
}

void TFormChangePW::showEvent(QShowEvent* event) {
    TSkinDialog::showEvent(event);
    // Focus goes to the first field every time the dialog is shown, not only the first time.
    EdtPassword->setFocus(Qt::OtherFocusReason);
}
