#include "wizard/uformpassword.h"

#include "skin/utrifacebtn.h"

#include <QLineEdit>

TFormPassword::TFormPassword(QWidget* owner) : TSkinDialog(QStringLiteral("FormPassword"), owner) {
    SetBackground("ImgBgPassword", QSize(262, 265));
    EdtPassword = AddMaskedEdit(QStringLiteral("EdtPassword"), QPoint(92, 104), 127, kMaxPassword);
    BtnEnter = AddEnterButton(QPoint(182, 236));
    connect(BtnEnter, &QAbstractButton::clicked, this, &QDialog::accept);
    setWindowTitle(tr("Adapter password"));
    ApplySettings();
}

void TFormPassword::showEvent(QShowEvent* event) {
    TSkinDialog::showEvent(event);
    EdtPassword->setFocus(Qt::OtherFocusReason);
}
