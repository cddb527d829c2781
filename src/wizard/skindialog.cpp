#include "wizard/skindialog.h"

#include "settings/uglobalvar.h"
#include "skin/uformres.h"
#include "skin/utrifacebtn.h"
#include "wizard/skinning.h"

#include <QLineEdit>
#include <QProxyStyle>

namespace {

constexpr int kEditHeight = 22;

// Qt's password echo shows the platform's bullet; the wizard's fields show "*".
class StarMaskStyle final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

TSkinDialog::TSkinDialog(const QString& formName, QWidget* owner)
    : QDialog(owner, Qt::FramelessWindowHint | Qt::Dialog) {
    setObjectName(formName);
    setWindowTitle(AppSettings.AppTitle);
    ImgBG = new TSkinImage(this);
    ImgBG->setObjectName(QStringLiteral("ImgBG"));
}

void TSkinDialog::SetBackground(const char* holderName, QSize designSize) {
    ImgBG->SetPicture(QString::fromLatin1(holderName));
    // Measured, not decoded: a dialog's panel that is never shown costs nothing.
    const QSize measured = FormRes ? FormRes->PictureSize(holderName) : QSize();
    const QSize size = measured.isEmpty() ? designSize : measured;
    ImgBG->setGeometry(QRect(QPoint(0, 0), size));
    ImgBG->lower();
    setFixedSize(size);
}

void TSkinDialog::ApplySettings() {
    LocalizeFromSettings(this, objectName());
    ApplyLayoutFromSettings(this, objectName());
}

QLineEdit* TSkinDialog::AddMaskedEdit(const QString& name, QPoint at, int width, int maxLength) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    edit->setGeometry(at.x(), at.y(), width, kEditHeight);
    edit->setMaxLength(maxLength);
    edit->setEchoMode(QLineEdit::Password);
    auto* style = new StarMaskStyle;
    style->setParent(edit);
    edit->setStyle(style);
    return edit;
}

TTrifaceBtn* TSkinDialog::AddEnterButton(QPoint at) {
    auto* button =
        MakeSkinButton(this, QStringLiteral("BtnEnter"), at, "ImgBtnEnterN", "ImgBtnEnterH", "ImgBtnEnterH");
    button->setDefault(true);
    SetAccessibleText(button, objectName(), QStringLiteral("Enter"));
    return button;
}
