#pragma once
#include "wizard/skindialog.h"

class QLineEdit;
class TTrifaceBtn;

// A new password typed twice; closes with OK (1) only when both entries are exactly equal.
class TFormChangePW : public TSkinDialog {
    Q_OBJECT
public:
    static constexpr int kMaxPassword = 15;

    explicit TFormChangePW(QWidget* owner = nullptr);

    QLineEdit* EdtPassword;
    QLineEdit* EdtConfirmPW;
    TTrifaceBtn* BtnEnter;

    void BtnEnterClick();

protected:
    void showEvent(QShowEvent* event) override;
};
