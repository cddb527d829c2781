#pragma once
#include <QDialog>
#include <QSize>

class QLineEdit;
class TSkinImage;
class TTrifaceBtn;

// A borderless dialog drawn by its background picture: the client area takes the picture's size
// and dragging the picture moves the dialog. Captions and layout come from the INI section named
// after the form ("FormPassword", ...), applied once the subclass has built its controls.
class TSkinDialog : public QDialog {
    Q_OBJECT
public:
    TSkinDialog(const QString& formName, QWidget* owner);

    TSkinImage* ImgBG;

protected:
    // `designSize` stands in when the skin has no such picture.
    void SetBackground(const char* holderName, QSize designSize);
    void ApplySettings();
    // An edit that shows every character as "*".
    QLineEdit* AddMaskedEdit(const QString& name, QPoint at, int width, int maxLength);
    // BtnEnter, the dialog's default button (Enter presses it).
    TTrifaceBtn* AddEnterButton(QPoint at, const QString& accessibleName);
};
