#pragma once
#include "wizard/skindialog.h"

#include <QPoint>

class QCheckBox;
class TTrifaceBtn;

// One of four picture warnings; the picture carries the text. Created for one showing and
// destroyed after it. Results: 1 Continue, 2 Cancel or OK (also Esc and any other close).
class TFormWarning : public TSkinDialog {
    Q_OBJECT
public:
    static constexpr int kContinue = 1;
    static constexpr int kCancel = 2;

    explicit TFormWarning(QWidget* owner = nullptr);

    // Prepares `kind` (1 open network, 2 no adapter, 3 password refused, 4 no adapter, compact),
    // centres over the owner when it is showing, else on the screen, and runs modally.
    int ShowWarning(int kind);
    // The picture, buttons and check box of `kind`, without showing anything.
    void PrepareKind(int kind);

    void BtnContinueClick();
    void reject() override;
    // False once kind 1 was left with Continue and its check box ticked.
    bool OpenNetworkWarningStaysOn() const { return openNetworkWarningStaysOn_; }

    int Kind = 0;
    TTrifaceBtn* BtnCancel;
    TTrifaceBtn* BtnOk;
    TTrifaceBtn* BtnContinue;
    QCheckBox* ChkShow;

private:
    void DescribePicture(int kind);

    QPoint continueDesignPosition_;
    bool openNetworkWarningStaysOn_ = true;
};
