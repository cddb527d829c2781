#include "wizard/skinning.h"

#include "platform/windowshape.h"
#include "settings/appsettings.h"
#include "settings/uutility.h"
#include "skin/skinpalette.h"
#include "skin/uformres.h"
#include "skin/utrifacebtn.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QHash>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {
constexpr char kSkinStoreProperty[] = "skinStore";
} // namespace

void UseSkinStore(QWidget* window, TFormRes* store) {
    window->setProperty(kSkinStoreProperty, QVariant::fromValue(static_cast<QObject*>(store)));
}

TFormRes* SkinStoreOf(const QWidget* widget) {
    for (; widget; widget = widget->parentWidget()) {
        const QVariant store = widget->property(kSkinStoreProperty);
        if (store.isValid())
            return qobject_cast<TFormRes*>(store.value<QObject*>());
    }
    return nullptr;
}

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
        resize(LogicalSize(image_));
    update();
}

// Pages set their backgrounds while the window is built; decoding waits until one is shown.
const QImage& TSkinImage::Image() const {
    if (!decoded_) {
        decoded_ = true;
        TFormRes* store = SkinStoreOf(this);
        if (store && !pictureName_.isEmpty())
            image_ = store->Picture(pictureName_);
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

namespace {
void ClearOutsideOutline(QWidget* widget, QPainter& painter, const QRegion& painted);

// The scale the painter draws at: the screen's, or that of the picture a widget is rendered to.
qreal paintScale(const QPainter& painter) {
    return painter.deviceTransform().m11();
}

// Where `widget` draws a picture of `size` at its top left: a picture that reaches the window's
// right or bottom edge is stretched to the window's last device pixel, which at 1.25 lies half a
// logical pixel beyond (750 x 1.25 = 937.5, shown as 938).
QRectF pictureTarget(const QWidget* widget, QSizeF size, qreal scale) {
    const QWidget* top = widget->window();
    const QPointF at = widget->mapTo(top, QPoint(0, 0));
    const QSizeF window = QSizeF(DevicePixelSize(top->size(), scale)) / scale;
    if (at.x() + size.width() == top->width())
        size.setWidth(window.width() - at.x());
    if (at.y() + size.height() == top->height())
        size.setHeight(window.height() - at.y());
    return {QPointF(0, 0), size};
}
} // namespace

QSize DevicePixelSize(QSize size, qreal scale) {
    return (QSizeF(size) * scale).toSize(); // as Qt rounds a window's native size
}

void TSkinImage::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (Image().isNull()) {
        painter.fillRect(rect(), palette().window());
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform); // a 2x picture on a 1.25 screen
        painter.drawImage(pictureTarget(this, image_.deviceIndependentSize(), paintScale(painter)), image_);
    }
    ClearOutsideOutline(this, painter, event->region());
}

// A hidden page gives its background (a window-sized picture) back to the store, which decodes
// it again when the page shows: kept for every page visited, they came to some 20 MiB.
void TSkinImage::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (event->spontaneous() || pictureName_.isEmpty() || !decoded_)
        return;
    image_ = QImage();
    decoded_ = false;
    if (TFormRes* store = SkinStoreOf(this))
        store->Release(TFormRes::IndexOf(pictureName_));
}

void TSkinImage::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    QWidget::mousePressEvent(event);
}

void TSkinImage::mouseMoveEvent(QMouseEvent* event) {
    if (pressed_ && (event->buttons() & Qt::LeftButton)) {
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
    if (TFormRes* store = SkinStoreOf(button)) {
        button->SetFace(store->Picture(normal));
        button->SetFaceOver(store->Picture(over));
        button->SetFaceDown(store->Picture(down));
        // A disabled face of another size (the survey page's small ones) would be stretched.
        const QString disabled = DisabledFaceName(QString::fromLatin1(normal));
        if (!disabled.isEmpty() && store->PictureSize(disabled) == LogicalSize(button->Face()))
            button->SetFaceDisable(store->Picture(disabled));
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

namespace {

// The colour most of a face's pixels have: its body.
QRgb BodyColour(const QImage& face, QRgb transColor) {
    QHash<QRgb, int> counts;
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x)
            if (const QRgb colour = face.pixel(x, y) & RGB_MASK; colour != (transColor & RGB_MASK))
                ++counts[colour];
    QRgb body = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            body = it.key();
            most = it.value();
        }
    return body | 0xFF000000;
}

// Whether a pixel of `face` lies within `reach` pixels of its outline.
bool NearOutline(const QImage& face, int x, int y, int reach, QRgb transColor) {
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (!face.valid(x + dx, y + dy) ||
                (face.pixel(x + dx, y + dy) & RGB_MASK) == (transColor & RGB_MASK))
                return true;
    return false;
}

QImage DisabledFaceOnOutline(const QImage& disabled, const QImage& normal, QRgb transColor) {
    const QRgb body = BodyColour(disabled, transColor);
    const QRgb rim = disabled.pixel(disabled.width() / 2, 0) | 0xFF000000;
    const int rimWidth = std::max(1, qRound(normal.devicePixelRatio()));
    QImage face = normal.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x)
            if ((normal.pixel(x, y) & RGB_MASK) != (transColor & RGB_MASK))
                face.setPixel(x, y, NearOutline(normal, x, y, rimWidth, transColor) ? rim : body);
    // The label without the small face's own rim and corners, in whole pixels so it stays sharp.
    const QSize small = LogicalSize(disabled);
    const int side = small.height() / 4;
    const QRect label(side, 2, small.width() - 2 * side, small.height() - 4);
    const QPoint at = label.topLeft() + QPoint((LogicalSize(normal).width() - small.width()) / 2,
                                               (LogicalSize(normal).height() - small.height()) / 2);
    const qreal ratio = disabled.devicePixelRatio();
    QPainter painter(&face);
    painter.drawImage(
        QPointF(at), disabled,
        QRectF(label.x() * ratio, label.y() * ratio, label.width() * ratio, label.height() * ratio));
    return face;
}

} // namespace

void SkinSmallDisabledFace(TTrifaceBtn* button, const char* disabled) {
    const TFormRes* store = SkinStoreOf(button);
    if (!store || TFormRes::IndexOf(disabled) < 0 || button->Face().isNull())
        return;
    const QImage& small = store->Picture(disabled);
    const QSize own = LogicalSize(button->Face());
    if (small.isNull() || LogicalSize(small).width() >= own.width() ||
        LogicalSize(small).height() >= own.height())
        return;
    button->SetFaceDisable(DisabledFaceOnOutline(small, button->Face(), button->TransColor()));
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

namespace {

// Set on a translucent window with a rounded outline: its pictures clear the corners again.
constexpr char kTranslucentOutline[] = "translucentOutline";

// The columns left out at the start of `row` of a corner with this radius.
int CornerInset(int row, qreal radius, bool anyCoverage) {
    // From the circle's centre to the row's centre line, or to its nearest edge.
    const qreal dy = anyCoverage ? std::max<qreal>(0, radius - (row + 1)) : radius - (row + 0.5);
    const qreal halfChord = std::sqrt(std::max<qreal>(0, radius * radius - dy * dy));
    const qreal inset = anyCoverage ? std::floor(radius - halfChord) : std::ceil(radius - halfChord - 0.5);
    return std::max(0, int(inset));
}

// Keeps the outline on the window as it is shown, resized or moved to a screen of another scale.
class RoundedOutline final : public QObject {
public:
    RoundedOutline(QWidget* window, bool translucent)
        : QObject(window), window_(window), translucent_(translucent) {
        window->installEventFilter(this);
        Apply();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_) {
            switch (event->type()) {
            case QEvent::Show:
            case QEvent::Resize:
            case QEvent::WinIdChange:
            case QEvent::ScreenChangeInternal:
                Apply();
                break;
            default:
                break;
            }
        }
        return false;
    }

private:
    // Qt scales a mask rectangle by rectangle, rounding each, so at 1.5 the corners would come out
    // unequal: where it can, the shape goes to the window system in device pixels.
    void Apply() {
        if (!platform::hasNativeShapes()) {
            window_->setMask(RoundedOutlineRegion(window_->size(), kOutlineRadius, translucent_));
            return;
        }
        if (!window_->testAttribute(Qt::WA_WState_Created))
            return; // once the native window exists
        const qreal scale = window_->devicePixelRatioF();
        const QSize pixels = DevicePixelSize(window_->size(), scale);
        platform::setNativeShape(
            window_->windowHandle(), RoundedOutlineRegion(pixels, kOutlineRadius * scale, translucent_),
            translucent_ ? platform::ShapeKind::InputOnly : platform::ShapeKind::Visible);
    }

    QWidget* window_;
    bool translucent_;
};

// A window-sized picture on a translucent window covers the corners: they are cleared again, by
// coverage, so that their edges are soft at any scale.
void ClearOutsideOutline(QWidget* widget, QPainter& painter, const QRegion& painted) {
    const QWidget* top = widget->window();
    if (!top->property(kTranslucentOutline).toBool())
        return;
    // The outline ends where the window's device pixels end, not half a pixel short of them.
    const qreal scale = paintScale(painter);
    const QRectF frame(-QPointF(widget->mapTo(top, QPoint(0, 0))),
                       QSizeF(DevicePixelSize(top->size(), scale)) / scale);
    const QRect whole = frame.toAlignedRect();
    const int corner = int(std::ceil(kOutlineRadius));
    QRegion corners;
    for (const QPoint at : {whole.topLeft(), QPoint(whole.right() - corner + 1, whole.top()),
                            QPoint(whole.left(), whole.bottom() - corner + 1),
                            QPoint(whole.right() - corner + 1, whole.bottom() - corner + 1)})
        corners += QRect(at, QSize(corner, corner));
    if (!painted.intersects(corners))
        return;
    // One corner's cut in device pixels, mirrored about the window's middle for the other three, so
    // that the rasterizer samples the four alike.
    const QSize pixels = DevicePixelSize(top->size(), scale);
    const qreal radius = kOutlineRadius * scale;
    QPainterPath square;
    square.addRect(QRectF(-1, -1, radius + 1, radius + 1));
    QPainterPath circle;
    circle.addEllipse(QRectF(0, 0, 2 * radius, 2 * radius));
    const QPainterPath cut = square.subtracted(circle);
    const QTransform drawing = painter.worldTransform().inverted() * painter.deviceTransform();
    const QPointF origin = painter.deviceTransform().map(frame.topLeft());
    const QTransform windowPixels = QTransform::fromTranslate(origin.x(), origin.y()) * drawing.inverted();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    for (const QTransform& mirror : {QTransform(), QTransform(-1, 0, 0, 1, pixels.width(), 0),
                                     QTransform(1, 0, 0, -1, 0, pixels.height()),
                                     QTransform(-1, 0, 0, -1, pixels.width(), pixels.height())}) {
        painter.setWorldTransform(mirror * windowPixels);
        painter.fillPath(cut, Qt::black);
    }
    painter.restore();
}

} // namespace

QRegion RoundedOutlineRegion(QSize size, qreal radius, bool anyCoverage) {
    const int width = size.width();
    const int height = size.height();
    const int rows = std::min(int(std::ceil(radius)), height / 2);
    QRegion region(0, rows, width, height - 2 * rows);
    for (int row = 0; row < rows; ++row) {
        const int inset = std::min(CornerInset(row, radius, anyCoverage), width / 2);
        region += QRect(inset, row, width - 2 * inset, 1);
        region += QRect(inset, height - 1 - row, width - 2 * inset, 1);
    }
    return region;
}

void SetRoundedOutline(QWidget* window) {
    SetRoundedOutline(window, platform::windowsComposite());
}

void SetRoundedOutline(QWidget* window, bool translucent) {
    // Translucency is chosen when the native window is made, so it has to come first.
    window->setAttribute(Qt::WA_TranslucentBackground, translucent);
    window->setProperty(kTranslucentOutline, translucent);
    new RoundedOutline(window, translucent);
}

void CentreOver(QWidget* dialog, const QWidget* owner) {
    QRect area;
    if (owner && owner->isVisible())
        area = owner->frameGeometry();
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    dialog->move(area.left() + (area.width() - dialog->width()) / 2,
                 area.top() + (area.height() - dialog->height()) / 2);
    // Where the compositor places windows (Wayland), it centres a dialog over its transient parent:
    // also for a dialog made without a parent widget.
    if (owner && owner->isVisible() && owner->window() != dialog) {
        dialog->winId();
        dialog->windowHandle()->setTransientParent(owner->window()->windowHandle());
    }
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
