#pragma once
#include "wizard/skindialog.h"

class QLineEdit;
class TTrifaceBtn;

// The adapter's login password, asked when a login attempt found no adapter. Created once and
// reused: the caller writes EdtPassword before showing it and reads it after an OK (1), which
// only a password the adapter can take gives.
class TFormPassword : public TSkinDialog {
    Q_OBJECT
public:
    explicit TFormPassword(QWidget* owner = nullptr);

    QLineEdit* EdtPassword;
    TTrifaceBtn* BtnEnter;

    void BtnEnterClick();

signals:
    // A password the adapter cannot take was refused; `text` names the rule.
    void RuleBroken(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;
};
