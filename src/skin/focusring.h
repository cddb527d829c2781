#pragma once
#include <QPainterPath>
#include <QPointer>
#include <QRegion>
#include <QWidget>

// The smooth line a shape cut on whole pixels stands for: the staircase of its outline with each
// step's corners rounded off through the middle of the step, straight sides and true corners kept.
// It strays at most half a pixel either side of the pixels' edge.
QPainterPath SmoothOutline(const QRegion& shape);

// The focus ring along the smooth outline of a shaped button, for screens finer than its pixels:
// `ink` two pixels wide half a pixel inside the outline (so that nothing of it falls on a pixel
// the shape cuts away), `halo` the pixel inside that; `halo` reaches under `ink`, paint it first.
struct SmoothRing {
    QPainterPath ink;
    QPainterPath halo;
};
SmoothRing SmoothRingInside(const QRegion& shape);

// The focus mark of a standard control (edit, list, check box, radio button, address field) on a
// skinned window: the style's own is a faint one-pixel line in the highlight colour. Two pixels of
// the shaped buttons' ink around the control, with a white halo outside for dark surroundings.
// Shaped buttons draw their own ring. Shown only while the window is active, as focus marks are.
class TFocusRing : public QWidget {
    Q_OBJECT
public:
    explicit TFocusRing(QWidget* window);
    QWidget* Target() const { return target_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Follow(QWidget* focused);
    void Place();

    QPointer<QWidget> target_;
};
