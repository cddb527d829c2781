/*
 * Base for the skinned password dialogs: a frameless dialog whose background picture fixes its
 * size, with a TFocusRing and a TEnterGoesOn attached at construction. Subclasses call
 * SetBackground, add their masked edits and Enter button through the builders, and call
 * ApplySettings last, so the INI captions and layout reach controls that already exist.
 */
#include "wizard/skindialog.h"

#include "settings/appsettings.h"
#include "skin/enterkey.h"
#include "skin/focusring.h"
#include "skin/uformres.h"
#include "skin/utrifacebtn.h"
#include "wizard/skinning.h"

#include <QLineEdit>

namespace {

constexpr int kEditHeight = 22;

} // namespace

TSkinDialog::TSkinDialog(const QString& formName, QWidget* owner)
    : QDialog(owner, Qt::FramelessWindowHint | Qt::Dialog) {
    setObjectName(formName);
    setWindowTitle(AppSettings.AppTitle);
    ImgBG = new TSkinImage(this);
    ImgBG->setObjectName(QStringLiteral("ImgBG"));
    new TFocusRing(this);
    new TEnterGoesOn(this);
}

void TSkinDialog::SetBackground(const char* holderName, QSize designSize) {
    ImgBG->SetPicture(QString::fromLatin1(holderName));
    // Measured, not decoded: a dialog's panel that is never shown costs nothing.
    const TFormRes* store = SkinStoreOf(this);
    const QSize measured = store ? store->PictureSize(holderName) : QSize();
    // An empty measured size (no store, or no such picture) falls back to the design size, e.g.
    // 262 x 265 for the password form.
    const QSize size = measured.isEmpty() ? designSize : measured;
    ImgBG->setGeometry(QRect(QPoint(0, 0), size));
    // Lowered so that controls added later paint over the background.
    ImgBG->lower();
    setFixedSize(size);
}

void TSkinDialog::ApplySettings() {
    LocalizeFromSettings(this, objectName());
    ApplyLayoutFromSettings(this, objectName());
}

QLineEdit* TSkinDialog::AddMaskedEdit(const QString& name, QPoint at, int width, int maxLength) {
    // Every masked edit has the same 22-pixel height; only the position, width and length limit
    // vary.
    return MakeStarPasswordEdit(this, name, QRect(at.x(), at.y(), width, kEditHeight), maxLength);
}

TTrifaceBtn* TSkinDialog::AddEnterButton(QPoint at, const QString& accessibleName) {
    auto* button =
        MakeSkinButton(this, QStringLiteral("BtnEnter"), at, "ImgBtnEnterN", "ImgBtnEnterH", "ImgBtnEnterH");
    button->setDefault(true);
    SetAccessibleText(button, objectName(), accessibleName);
    return button;
}
