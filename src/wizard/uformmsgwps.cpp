/*
 * A plain, unskinned message dialog with an information icon, a wrapped message and an OK button
 * at fixed places in a 324 x 108 client area. The two subclasses differ only in object name, which
 * is also the INI section that LocalizeFromSettings reads their text from. ShowMessage centres the
 * dialog over its parent widget and runs it modally.
 */
#include "wizard/uformmsgwps.h"

#include "wizard/skinning.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace {
constexpr QSize kClientSize(324, 108);
constexpr int kIconSize = 34;
} // namespace

TFormMsgWPS::TFormMsgWPS(const QString& formName, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(formName);
    setWindowTitle(tr("WPS"));
    setFixedSize(kClientSize);

    ImgIcon = new QLabel(this);
    ImgIcon->setObjectName(QStringLiteral("ImgIcon"));
    ImgIcon->setGeometry(16, 24, kIconSize, kIconSize);
    ImgIcon->setAlignment(Qt::AlignCenter);

    // The built-in text is used when the INI section gives none.
    LbMsg = new QLabel(tr("Press the button on your Gaming Adapter."), this);
    LbMsg->setObjectName(QStringLiteral("LbMsg"));
    LbMsg->setGeometry(72, 24, 233, 33);
    LbMsg->setWordWrap(true);
    LbMsg->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    BtnOk = new QPushButton(tr("OK"), this);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    BtnOk->setGeometry(124, 74, 75, 25);
    BtnOk->setDefault(true);
    connect(BtnOk, &QPushButton::clicked, this, &QDialog::accept);

    LocalizeFromSettings(this, objectName());
    // After the captions: a caption put on the icon's label would clear its picture.
    ImgIcon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    ImgIcon->setAccessibleName(tr("Information"));
}

int TFormMsgWPS::ShowMessage() {
    // The dialog is centred at each showing because the parent may have moved since construction.
    CentreOver(this, parentWidget());
    return exec();
}

TFormMsgAdapterWPS::TFormMsgAdapterWPS(QWidget* owner)
    : TFormMsgWPS(QStringLiteral("FormMsgAdapterWPS"), owner) {}

TFormMsgRouterWPS::TFormMsgRouterWPS(QWidget* owner)
    : TFormMsgWPS(QStringLiteral("FormMsgRouterWPS"), owner) {}
