#pragma once
#include "wizard/skindialog.h"

class QLineEdit;
class TTrifaceBtn;

// A new password typed twice; closes with OK (1) only when it is one the adapter can take and
// both entries are exactly equal.
class TFormChangePW : public TSkinDialog {
    Q_OBJECT
public:
    explicit TFormChangePW(QWidget* owner = nullptr);

    QLineEdit* EdtPassword;
    QLineEdit* EdtConfirmPW;
    TTrifaceBtn* BtnEnter;

    void BtnEnterClick();

signals:
    // A password the adapter cannot take was refused; `text` names the rule.
    void RuleBroken(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;
};
