#pragma once
#include "wizard/skindialog.h"

class QLabel;
class TTrifaceBtn;

// "Configure another device?": Yes gives OK, No (and Esc) Cancel. Made with the main window and
// kept for a page graph that offers it.
class TFormSetOther : public TSkinDialog {
    Q_OBJECT
public:
    static constexpr int kOk = 1;
    static constexpr int kCancel = 2;

    explicit TFormSetOther(QWidget* owner = nullptr);

    // The buttons along the bottom edge, right to left with a 2-pixel gap.
    void LayOutButtons();
    void reject() override;

    QLabel* LbMsg1;
    QLabel* LbMsg2;
    TTrifaceBtn* BtnYes;
    TTrifaceBtn* BtnNo;

protected:
    void showEvent(QShowEvent* event) override;
};
