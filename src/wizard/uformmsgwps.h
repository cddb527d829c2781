#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

// A small bordered message with the information icon and OK, centred on its owner. Both WPS
// messages share the design; each reads its words from its own INI section.
class TFormMsgWPS : public QDialog {
    Q_OBJECT
public:
    // Centred on the owner, modal; the dialog's result (QDialog::Accepted for OK).
    int ShowMessage();

    QLabel* ImgIcon;
    QLabel* LbMsg;
    QPushButton* BtnOk;

protected:
    // `formName` is the object name and the INI section.
    TFormMsgWPS(const QString& formName, QWidget* owner);
};

// Asks the user to start WPS on the adapter before going on.
class TFormMsgAdapterWPS : public TFormMsgWPS {
    Q_OBJECT
public:
    explicit TFormMsgAdapterWPS(QWidget* owner = nullptr);
};

// Once the adapter is in WPS: asks the user to start WPS on the router.
class TFormMsgRouterWPS : public TFormMsgWPS {
    Q_OBJECT
public:
    explicit TFormMsgRouterWPS(QWidget* owner = nullptr);
};
