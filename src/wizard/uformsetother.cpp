/*
 * Builds a Yes/No skin dialog with two wrapped labels. Yes ends with kOk; No, Esc and closing end
 * with kCancel. The constructor's order matters: the texts are localized first, then the
 * background is set, then the buttons are placed against the picture's size, and the settings'
 * layout is applied last, after those computed positions. The dialog centres over its parent on
 * each show.
 */
#include "wizard/uformsetother.h"

#include "skin/utrifacebtn.h"
#include "wizard/skinning.h"

#include <QLabel>

namespace {

constexpr int kButtonGap = 2;
// Pixel size rather than point size, so the text fits the picture's fixed label areas.
constexpr int kTextPixelSize = 12;

// The question takes two lines where Arial is replaced by a wider face, so both labels wrap.
QLabel* makeMessage(QWidget* dialog, const char* name, const QRect& geometry, const QString& text,
                    bool bold) {
    auto* label = new QLabel(text, dialog);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(kTextPixelSize);
    font.setBold(bold);
    label->setFont(font);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

TFormSetOther::TFormSetOther(QWidget* owner) : TSkinDialog(QStringLiteral("FormSetOther"), owner) {
    LbMsg1 = makeMessage(this, "LbMsg1", QRect(16, 44, 200, 30),
                         tr("Do you want to configure another device?"), true);
    LbMsg2 = makeMessage(
        this, "LbMsg2", QRect(16, 84, 200, 60),
        tr("If you want to configure another device, please connect the device to your computer."), false);
    BtnYes =
        MakeSkinButton(this, QStringLiteral("BtnYes"), {66, 205}, "ImgBtnYesN", "ImgBtnYesH", "ImgBtnYesH");
    BtnNo = MakeSkinButton(this, QStringLiteral("BtnNo"), {150, 205}, "ImgBtnNoN", "ImgBtnNoH", "ImgBtnNoH");
    BtnYes->setDefault(true);
    SetAccessibleText(BtnYes, objectName(), tr("Yes"));
    SetAccessibleText(BtnNo, objectName(), tr("No"));
    connect(BtnYes, &QAbstractButton::clicked, this, [this] { done(kOk); });
    connect(BtnNo, &QAbstractButton::clicked, this, [this] { done(kCancel); });

    LocalizeFromSettings(this, objectName());
    SetBackground("ImgBgSetOther", QSize(232, 234));
    LayOutButtons();
    ApplyLayoutFromSettings(this, objectName());
}

void TFormSetOther::LayOutButtons() {
    // With the 234-pixel picture and a 27-pixel-high button, top = 234 - 27 - 2 = 205.
    const int top = ImgBG->height() - BtnNo->height() - kButtonGap;
    BtnNo->move(width() - BtnNo->width(), top);
    // Yes sits left of No: its x is No's x less the gap and its own width.
    BtnYes->move(BtnNo->x() - kButtonGap - BtnYes->width(), top);
}

void TFormSetOther::reject() {
    // Esc and closing give the same result as No.
    done(kCancel);
}

void TFormSetOther::showEvent(QShowEvent* event) {
    // Centred again on every show, before the base class handles the event.
    CentreOver(this, parentWidget());
    TSkinDialog::showEvent(event);
}
