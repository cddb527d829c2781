#include "wizard/skinning.h"

#include "settings/uglobalvar.h"
#include "settings/uutility.h"
#include "skin/skinpalette.h"
#include "skin/uformres.h"
#include "skin/utrifacebtn.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QScreen>
#include <QWindow>

TSkinImage::TSkinImage(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (parent)
        ApplySkinPalette(parent);
}

void TSkinImage::SetPicture(const QString& holderName, bool fitToPicture) {
    pictureName_ = holderName;
    image_ = QImage();
    decoded_ = false;
    if (fitToPicture && !Image().isNull())
        resize(image_.size());
    update();
}

void TSkinImage::SetImage(const QImage& image) {
    pictureName_.clear();
    image_ = image;
    decoded_ = true;
    update();
}

// Pages set their backgrounds while the window is built; decoding waits until one is shown.
const QImage& TSkinImage::Image() const {
    if (!decoded_) {
        decoded_ = true;
        if (FormRes && !pictureName_.isEmpty())
            image_ = FormRes->Picture(pictureName_);
    }
    return image_;
}

namespace {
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

QLineEdit* MakeStarPasswordEdit(QWidget* parent, const QString& name, const QRect& geometry, int maxLength) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(geometry);
    edit->setMaxLength(maxLength);
    edit->setEchoMode(QLineEdit::Password);
    auto* style = new StarMaskStyle;
    style->setParent(edit);
    edit->setStyle(style);
    return edit;
}

void TSkinImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (Image().isNull())
        painter.fillRect(rect(), palette().window());
    else
        painter.drawImage(0, 0, image_);
}

// A hidden page gives its background (a window-sized picture) back to the store, which decodes
// it again when the page shows: kept for every page visited, they came to some 20 MiB.
void TSkinImage::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (event->spontaneous() || pictureName_.isEmpty() || !decoded_)
        return;
    image_ = QImage();
    decoded_ = false;
    if (FormRes)
        FormRes->Release(TFormRes::IndexOf(pictureName_));
}

void TSkinImage::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    QWidget::mousePressEvent(event);
}

void TSkinImage::mouseMoveEvent(QMouseEvent* event) {
    if (dragsWindow_ && pressed_ && (event->buttons() & Qt::LeftButton)) {
        pressed_ = false;
        if (QWindow* handle = window()->windowHandle())
            handle->startSystemMove();
        return;
    }
    QWidget::mouseMoveEvent(event);
}

QString DisabledFaceName(const QString& normal) {
    if (!normal.endsWith(u'N'))
        return {};
    const QString disabled = normal.chopped(1) + u'D';
    return TFormRes::IndexOf(disabled) >= 0 ? disabled : QString();
}

void SkinButton(TTrifaceBtn* button, const char* normal, const char* over, const char* down) {
    if (FormRes) {
        button->SetFace(FormRes->Picture(normal));
        button->SetFaceOver(FormRes->Picture(over));
        button->SetFaceDown(FormRes->Picture(down));
        // A disabled face of another size (the survey page's small ones) would be stretched.
        const QString disabled = DisabledFaceName(QString::fromLatin1(normal));
        if (!disabled.isEmpty() && FormRes->PictureSize(disabled) == button->Face().size())
            button->SetFaceDisable(FormRes->Picture(disabled));
    }
    button->SetAutoShape(true);
    button->raise();
}

TTrifaceBtn* MakeSkinButton(QWidget* parent, const QString& name, QPoint designPosition, const char* normal,
                            const char* over, const char* down) {
    auto* button = new TTrifaceBtn(parent);
    button->setObjectName(name);
    button->move(designPosition);
    SkinButton(button, normal, over, down);
    return button;
}

void SetAccessibleText(QWidget* control, const QString& section, const QString& defaultName,
                       const QString& description) {
    QString name = defaultName;
    if (AppSettings.Ini)
        name = AppSettings.Ini->ReadString(section, control->objectName() + QStringLiteral("_Name"),
                                           defaultName);
    control->setAccessibleName(name);
    if (!description.isEmpty())
        control->setAccessibleDescription(description);
}

void SetRoundedOutline(QWidget* window) {
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, window->width() + 1, window->height() + 1), 10, 10);
    window->setMask(QRegion(path.toFillPolygon().toPolygon()));
}

void CentreOver(QWidget* dialog, const QWidget* owner) {
    QRect area;
    if (owner && owner->isVisible())
        area = owner->frameGeometry();
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    dialog->move(area.left() + (area.width() - dialog->width()) / 2,
                 area.top() + (area.height() - dialog->height()) / 2);
}

void LocalizeFromSettings(QWidget* container, const QString& section) {
    if (!AppSettings.Ini)
        return;
    ThreadIni::Locked locked(*AppSettings.Ini);
    LocalizeForm(container, section, locked.file());
}

void ApplyLayoutFromSettings(QWidget* container, const QString& sectionBase) {
    if (!AppSettings.Ini)
        return;
    ThreadIni::Locked locked(*AppSettings.Ini);
    ApplyLayout(container, sectionBase, locked.file());
}
