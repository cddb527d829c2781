#pragma once
#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// Asks whether a WEP passphrase is for 64-bit or 128-bit keys. An ordinary bordered dialog,
// centred on its owner; OK gives 1.
class TFormWEPLevel : public QDialog {
    Q_OBJECT
public:
    explicit TFormWEPLevel(QWidget* owner = nullptr);

    // Centred on the owner, modal; the dialog's result.
    int ShowLevel();

    QGroupBox* GBox;
    QLabel* LbSelLevel;
    QRadioButton* RBtn64;
    QRadioButton* RBtn128;
    QPushButton* BtnOk;
};
