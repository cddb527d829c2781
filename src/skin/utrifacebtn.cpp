#include "skin/utrifacebtn.h"

#include "skin/picturescale.h"

#include <algorithm>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr size_t kRectsPerBatch = 1000;

// Whether a pixel of a 24-bit picture (blue, green, red) counts as transparent.
class Transparency {
public:
    Transparency(QRgb color, int tolerance)
        : red_(qRed(color)), green_(qGreen(color)), blue_(qBlue(color)), exact_(tolerance == 0),
          never_(tolerance < 0), limit_(qint64(tolerance) * tolerance) {}

    bool operator()(const uchar* pixel) const {
        if (exact_)
            return pixel[0] == blue_ && pixel[1] == green_ && pixel[2] == red_;
        if (never_)
            return false;
        const int blue = pixel[0] - blue_, green = pixel[1] - green_, red = pixel[2] - red_;
        return qint64(red * red + green * green + blue * blue) <= limit_;
    }

private:
    int red_, green_, blue_;
    bool exact_, never_;
    qint64 limit_;
};

template <typename Visit> void forEachRun(const QImage& dib, const Transparency& transparent, Visit visit) {
    const int width = dib.width();
    for (int y = 0; y < dib.height(); ++y) {
        const uchar* pixel = dib.constScanLine(y);
        int start = -1;
        for (int x = 0; x < width; ++x, pixel += 3) {
            if (!transparent(pixel)) {
                if (start < 0)
                    start = x;
            } else if (start >= 0) {
                visit(start, x, y);
                start = -1;
            }
        }
        if (start >= 0)
            visit(start, width, y);
    }
}

// The pixels of `region` whose four (with `diagonals`, eight) neighbours are in it too.
QRegion shrunk(const QRegion& region, bool diagonals) {
    QRegion inner = region;
    for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
        inner &= region.translated(step);
    if (diagonals)
        for (const QPoint step : {QPoint(1, 1), QPoint(-1, -1), QPoint(1, -1), QPoint(-1, 1)})
            inner &= region.translated(step);
    return inner;
}

// One pixel per logical pixel, the top-left of the device pixels it covers: a face drawn at 2x is
// cut where its 1x face is, so any of the four would do.
QImage atLogicalPixels(const QImage& face) {
    const qreal ratio = face.devicePixelRatio();
    if (ratio == 1)
        return face;
    const QImage device = face.convertToFormat(QImage::Format_RGB32);
    QImage logical(LogicalSize(face), QImage::Format_RGB32);
    for (int y = 0; y < logical.height(); ++y) {
        const QRgb* from = reinterpret_cast<const QRgb*>(
            device.constScanLine(std::min(device.height() - 1, int(y * ratio))));
        QRgb* to = reinterpret_cast<QRgb*>(logical.scanLine(y));
        for (int x = 0; x < logical.width(); ++x)
            to[x] = from[std::min(device.width() - 1, int(x * ratio))];
    }
    return logical;
}

// The face with its transparent colour see-through: drawn at another scale than its own, its
// pixels are blended with their neighbours, and the cut-away colour would tint the edge.
QImage withClearCut(const QImage& face, const Transparency& transparent) {
    QImage clear = face.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < clear.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(clear.scanLine(y));
        for (int x = 0; x < clear.width(); ++x) {
            const uchar pixel[3] = {uchar(qBlue(line[x])), uchar(qGreen(line[x])), uchar(qRed(line[x]))};
            if (transparent(pixel))
                line[x] = 0;
        }
    }
    return clear;
}

} // namespace

std::vector<QRect> OpaqueRuns(const QImage& picture, QRgb transColor, int tolerance) {
    const QImage dib =
        picture.format() == QImage::Format_BGR888 ? picture : picture.convertToFormat(QImage::Format_BGR888);
    const Transparency transparent(transColor, tolerance);
    size_t count = 0;
    forEachRun(dib, transparent, [&](int, int, int) { ++count; });
    std::vector<QRect> runs;
    runs.reserve(count);
    forEachRun(dib, transparent,
               [&](int left, int right, int y) { runs.emplace_back(left, y, right - left, 1); });
    return runs;
}

QRegion RegionFromBitmap(const QImage& dib, QRgb transColor, int tolerance) {
    const std::vector<QRect> runs = OpaqueRuns(dib, transColor, tolerance);
    QRegion result;
    for (size_t first = 0; first < runs.size(); first += kRectsPerBatch) {
        QRegion batch;
        batch.setRects(runs.data() + first, int(std::min(kRectsPerBatch, runs.size() - first)));
        result = result.united(batch);
    }
    return result;
}

TTrifaceBtn::TTrifaceBtn(QWidget* parent) : TColorBtn(parent) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

void TTrifaceBtn::SetFace(const QImage& face) {
    if (face == face_)
        return;
    face_ = face;
    if (face_.isNull() && autoShape_) {
        SetAutoShape(false);
        return;
    }
    DoShapeButton();
    DoRedrawButton();
}

void TTrifaceBtn::SetFaceOver(const QImage& face) {
    if (face == faceOver_)
        return;
    faceOver_ = face;
    DoRedrawButton();
}

void TTrifaceBtn::SetFaceDown(const QImage& face) {
    if (face == faceDown_)
        return;
    faceDown_ = face;
    DoRedrawButton();
}

void TTrifaceBtn::SetFaceDisable(const QImage& face) {
    if (face == faceDisable_)
        return;
    faceDisable_ = face;
    DoRedrawButton();
}

void TTrifaceBtn::SetAutoShape(bool value) {
    if (value == autoShape_)
        return;
    autoShape_ = value && !face_.isNull();
    DoShapeButton();
    if (autoShape_ && focusRect_)
        SetFocusRect(false);
    else
        DoRedrawButton();
}

void TTrifaceBtn::SetFocusRect(bool value) {
    if (value == focusRect_)
        return;
    focusRect_ = value;
    if (focusRect_ && autoShape_)
        SetAutoShape(false);
    else
        DoRedrawButton();
}

void TTrifaceBtn::SetTransColor(QRgb color) {
    color &= RGB_MASK;
    if (color == transColor_)
        return;
    transColor_ = color;
    DoShapeButton();
    DoRedrawButton();
}

void TTrifaceBtn::SetTransTolerance(qint16 tolerance) {
    if (tolerance == transTolerance_)
        return;
    transTolerance_ = tolerance;
    DoShapeButton();
    DoRedrawButton();
}

void TTrifaceBtn::SetShiftOnOver(bool value) {
    if (value == shiftOnOver_)
        return;
    shiftOnOver_ = value;
    DoRedrawButton();
}

void TTrifaceBtn::SetBounds(int left, int top, int width, int height) {
    if (autoShape_ && !face_.isNull()) {
        width = LogicalSize(face_).width();
        height = LogicalSize(face_).height();
    }
    setGeometry(left, top, width, height);
}

// Layout code sets geometry directly; a shaped button keeps its face's size all the same.
void TTrifaceBtn::resizeEvent(QResizeEvent* event) {
    TColorBtn::resizeEvent(event);
    if (autoShape_ && !face_.isNull() && size() != LogicalSize(face_))
        resize(LogicalSize(face_));
}

void TTrifaceBtn::mouseMoveEvent(QMouseEvent* event) {
    tracking_ = true; // Qt reports the leave without being asked
    const bool inside = rect().contains(event->position().toPoint());
    if (inside != inside_) {
        inside_ = inside;
        DoRedrawButton();
    }
    TColorBtn::mouseMoveEvent(event);
}

void TTrifaceBtn::leaveEvent(QEvent* event) {
    tracking_ = false;
    if (inside_) {
        inside_ = false;
        DoRedrawButton();
    }
    TColorBtn::leaveEvent(event);
}

// Qt reports the second press of a double click before this; take it as that press when not.
void TTrifaceBtn::mouseDoubleClickEvent(QMouseEvent* event) {
    if (isDown())
        event->accept();
    else
        mousePressEvent(event);
}

void TTrifaceBtn::DoRedrawButton() {
    if (QWidget* parent = parentWidget())
        parent->update(geometry());
    else
        update();
}

void TTrifaceBtn::DoShapeButton() {
    if (!autoShape_ || face_.isNull()) {
        shape_ = focusRingInk_ = focusRingHalo_ = QRegion();
        smoothRing_.reset();
        clearMask();
        return;
    }
    resize(LogicalSize(face_));
    const QImage dib = DoCreateDIBSection();
    QRegion region;
    try {
        region = RegionFromBitmap(dib, transColor_, transTolerance_);
    } catch (const std::bad_alloc&) {
        throw EInvalidGraphicOperation("Failed to create region.");
    }
    applyShape(region);
}

QImage TTrifaceBtn::DoCreateDIBSection() const {
    QImage dib = atLogicalPixels(face_).convertToFormat(QImage::Format_BGR888);
    if (dib.isNull())
        throw EInvalidGraphicOperation("Failed to create DIB section.");
    return dib;
}

// An empty mask would mean "no mask" to Qt; a shape with nothing opaque gets a mask that
// covers no pixel of the button instead, so it is neither drawn nor clickable.
void TTrifaceBtn::applyShape(const QRegion& region) {
    shape_ = region;
    smoothRing_.reset();
    const QRegion inside = shrunk(shrunk(region, true), false);
    focusRingInk_ = region.subtracted(inside);
    focusRingHalo_ = inside.subtracted(shrunk(inside, false));
    setMask(region.isEmpty() ? QRegion(-1, -1, 1, 1) : region);
}

QImage TTrifaceBtn::DrawShiftFace(const QImage& source) const {
    QImage working = source.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&working);
    if (autoShape_)
        painter.setClipRegion(shape_.intersected(shape_.translated(-1, -1)));
    painter.drawImage(-1, -1, source);
    return working;
}

void TTrifaceBtn::DoDrawButtonFace(QPainter& canvas, unsigned state) {
    const QImage* source = &face_;
    bool shifted = false;
    if (!isEnabled() || (state & DrawDisabled)) {
        source = &faceDisable_;
    } else if (state & DrawPressed) {
        source = &faceDown_;
    } else if (inside_) {
        shifted = shiftOnOver_;
        source = shiftOnOver_ && faceOver_.isNull() ? &face_ : &faceOver_;
    }
    if (source->isNull())
        source = &face_;
    if (face_.isNull()) {
        TColorBtn::DoDrawButtonFace(canvas, state);
        return;
    }
    QImage picture = shifted ? DrawShiftFace(*source) : *source;
    const qreal deviceRatio = canvas.device() ? canvas.device()->devicePixelRatio() : 1;
    if (deviceRatio != picture.devicePixelRatio()) {
        // a 2x face on a screen of 1.25 or 1.5, scaled down smoothly
        canvas.setRenderHint(QPainter::SmoothPixmapTransform);
        if (autoShape_)
            picture = withClearCut(picture, Transparency(transColor_, transTolerance_));
    }
    if (LogicalSize(picture) == size())
        canvas.drawImage(0, 0, picture);
    else
        canvas.drawImage(rect(), picture);
    if (focusRect_ && (state & DrawFocused))
        drawFocusCorners(canvas);
    else if (autoShape_ && (state & DrawFocused))
        drawFocusRing(canvas);
}

// A shaped button cannot show corner marks (they lie outside its outline), so keyboard focus
// rings the outline itself, just inside it: on whole pixels where they are the screen's, else
// along the curve the pixels stand for rather than up and down their steps.
void TTrifaceBtn::drawFocusRing(QPainter& canvas) {
    // the painter's scale, not the widget's screen: render() may paint it onto a finer picture
    if (canvas.deviceTransform().m11() == 1) {
        for (const QRect& run : focusRingInk_)
            canvas.fillRect(run, QColor::fromRgb(kFocusRingInk));
        for (const QRect& run : focusRingHalo_)
            canvas.fillRect(run, QColor::fromRgb(kFocusRingHalo));
        return;
    }
    if (!smoothRing_)
        smoothRing_ = SmoothRingInside(shape_);
    canvas.save();
    canvas.setRenderHint(QPainter::Antialiasing);
    canvas.fillPath(smoothRing_->halo, QColor::fromRgb(kFocusRingHalo));
    canvas.fillPath(smoothRing_->ink, QColor::fromRgb(kFocusRingInk));
    canvas.restore();
}

// Four corner marks, each seven pixels along one edge and six along the other.
void TTrifaceBtn::drawFocusCorners(QPainter& canvas) const {
    const QColor color = WindowFrameColor();
    const int right = width(), bottom = height();
    canvas.fillRect(0, 0, 1, 7, color);
    canvas.fillRect(0, 0, 6, 1, color);
    canvas.fillRect(right - 7, 0, 7, 1, color);
    canvas.fillRect(right - 1, 0, 1, 6, color);
    canvas.fillRect(0, bottom - 7, 1, 7, color);
    canvas.fillRect(0, bottom - 1, 6, 1, color);
    canvas.fillRect(right - 7, bottom - 1, 7, 1, color);
    canvas.fillRect(right - 1, bottom - 6, 1, 6, color);
}

void TTrifaceBtn::DoDrawButtonText(QPainter& canvas, unsigned state) {
    if (text().isEmpty())
        return;
    if (!face_.isNull())
        state &= ~DrawFocused;
    if (!(inside_ && shiftOnOver_ && isEnabled() && !(state & DrawPressed))) {
        TColorBtn::DoDrawButtonText(canvas, state);
        return;
    }
    QRect area = rect().translated(-1, -1);
    if (HasGlyph())
        area.setLeft(area.left() + Glyph().width() + 6);
    canvas.setFont(font());
    canvas.setPen(palette().color(QPalette::ButtonText));
    canvas.drawText(area, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic, text());
    if (state & DrawFocused)
        DrawFocusRect(canvas, rect().adjusted(4, 4, -4, -4));
}
