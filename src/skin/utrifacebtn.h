#pragma once
#include "skin/focusring.h"
#include "skin/ucolorbtn.h"

#include <optional>
#include <QRegion>
#include <stdexcept>
#include <vector>

// A failure while shaping a button; raised to the caller of the setter that asked for the shape.
class EInvalidGraphicOperation : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr QRgb kMagenta = 0xFF00FF;
// The focus ring of a shaped button: two pixels of near-black ink along the inside of the outline
// and a white line inside that. The ink holds 3:1 against the blue faces, the white and grey ones
// and the light backgrounds; the white line parts it from a blue face.
inline constexpr QRgb kFocusRingInk = 0x020812;
inline constexpr QRgb kFocusRingHalo = 0xFFFFFF;

// The opaque row runs of a 24-bit picture (blue, green, red; rows padded to 4 bytes), top row
// first: one rectangle of height 1 per maximal run of pixels whose colour lies further than
// `tolerance` (Euclidean, in RGB) from `transColor`. Counted first, then filled.
std::vector<QRect> OpaqueRuns(const QImage& dib, QRgb transColor, int tolerance);
// Those runs as one region, united from batches of at most 1000 rectangles.
QRegion RegionFromBitmap(const QImage& dib, QRgb transColor, int tolerance);

// The wizard's button: drawn from bitmaps (normal, pointer-over, pressed, disabled faces) and,
// with AutoShape, sized to its face and cut to the face's outline: pixels of the transparent
// colour are not part of the button, neither on screen nor for the pointer. Without a face it
// draws as a plain TColorBtn.
class TTrifaceBtn : public TColorBtn {
    Q_OBJECT
public:
    explicit TTrifaceBtn(QWidget* parent = nullptr);

    const QImage& Face() const { return face_; }
    const QImage& FaceOver() const { return faceOver_; }
    const QImage& FaceDown() const { return faceDown_; }
    const QImage& FaceDisable() const { return faceDisable_; }
    bool FocusRect() const { return focusRect_; }
    bool AutoShape() const { return autoShape_; }
    QRgb TransColor() const { return transColor_; }
    qint16 TransTolerance() const { return transTolerance_; }
    bool ShiftOnOver() const { return shiftOnOver_; }
    bool PointerInside() const { return inside_; }
    // The outline the button is cut to; empty when it is not shaped or nothing of it is opaque.
    const QRegion& Shape() const { return shape_; }
    // What a focused shaped button paints in kFocusRingInk and kFocusRingHalo on a screen of its
    // own pixels; finer screens get the ring along the smooth outline (SmoothRingInside).
    const QRegion& FocusRingInk() const { return focusRingInk_; }
    const QRegion& FocusRingHalo() const { return focusRingHalo_; }

    // The shaping setters raise EInvalidGraphicOperation when the shape cannot be made.
    void SetFace(const QImage& face);
    void SetFaceOver(const QImage& face);
    void SetFaceDown(const QImage& face);
    void SetFaceDisable(const QImage& face);
    void SetAutoShape(bool value);
    void SetFocusRect(bool value);
    void SetTransColor(QRgb color);
    void SetTransTolerance(qint16 tolerance);
    void SetShiftOnOver(bool value);

    // With AutoShape the size is the face's (also when resized another way).
    void SetBounds(int left, int top, int width, int height);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

    void DoDrawButtonFace(QPainter& canvas, unsigned state) override;
    void DoDrawButtonText(QPainter& canvas, unsigned state) override;
    // Repaints the parent behind the button before the button itself.
    virtual void DoRedrawButton();
    virtual void DoShapeButton();
    // The face as a 24-bit picture of one pixel per logical pixel, what the shape is cut from.
    virtual QImage DoCreateDIBSection() const;
    // The face moved up and left by one pixel, only where both places are inside the shape.
    QImage DrawShiftFace(const QImage& source) const;

private:
    void drawFocusCorners(QPainter& canvas) const;
    void drawFocusRing(QPainter& canvas);
    void applyShape(const QRegion& region);

    QImage face_;
    QImage faceOver_;
    QImage faceDown_;
    QImage faceDisable_;
    bool focusRect_ = true;
    bool autoShape_ = false;
    QRgb transColor_ = kMagenta;
    qint16 transTolerance_ = 0;
    bool shiftOnOver_ = false;
    bool inside_ = false;
    bool tracking_ = false;
    QRegion shape_;
    QRegion focusRingInk_;
    QRegion focusRingHalo_;
    std::optional<SmoothRing> smoothRing_; // made when first shown
};
