#pragma once
#include "wizard/skindialog.h"

class QLineEdit;
class TTrifaceBtn;

// The adapter's login password, asked when a login attempt found no adapter. Created once and
// reused: the caller writes EdtPassword before showing it and reads it after an OK (1).
class TFormPassword : public TSkinDialog {
    Q_OBJECT
public:
    static constexpr int kMaxPassword = 15;

    explicit TFormPassword(QWidget* owner = nullptr);

    QLineEdit* EdtPassword;
    TTrifaceBtn* BtnEnter;

protected:
    void showEvent(QShowEvent* event) override;
};
