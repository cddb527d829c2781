#pragma once
#include "protocol/dispatch/warningkind.h"
#include "wizard/skindialog.h"

#include <QPoint>

class QCheckBox;
class TTrifaceBtn;

// One of four picture warnings; the picture carries the text. Created for one showing and
// destroyed after it.
class TFormWarning : public TSkinDialog {
    Q_OBJECT
public:
    explicit TFormWarning(QWidget* owner = nullptr);

    // Prepares `kind`, centres over the owner when it is showing, else on the screen, and runs
    // modally.
    WarningAnswer ShowWarning(WarningKind kind);
    // The picture, buttons and check box of `kind`, without showing anything.
    void PrepareKind(WarningKind kind);

    void BtnContinueClick();
    void reject() override;
    // False once the open-network warning was left with Continue and its check box ticked.
    bool OpenNetworkWarningStaysOn() const { return openNetworkWarningStaysOn_; }

    WarningKind Kind = WarningKind::OpenNetwork;
    TTrifaceBtn* BtnCancel;
    TTrifaceBtn* BtnOk;
    TTrifaceBtn* BtnContinue;
    QCheckBox* ChkShow;

private:
    void DescribePicture(WarningKind kind);

    QPoint continueDesignPosition_;
    bool openNetworkWarningStaysOn_ = true;
};
