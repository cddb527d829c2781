#include "skin/focusring.h"

#include "skin/uframeipedit.h"
#include "skin/utrifacebtn.h"

#include <QApplication>
#include <QEvent>
#include <QLineF>
#include <QPainter>
#include <QPainterPathStroker>

namespace {
constexpr int kInk = 2;
constexpr int kHalo = 1;
constexpr int kWidth = kInk + kHalo;

// Steps of a curve cut on pixels are short; a side as long as this is meant straight.
constexpr qreal kStraight = 4;
// Where a straight side bends into a curve.
constexpr qreal kBend = 1.5;
// How far the ring keeps off the smooth outline: as far as that strays outside the pixels.
constexpr qreal kRingInset = 0.5;

// The corners of a closed outline, without the repeated first point and the points inside a side.
QPolygonF Corners(const QPolygonF& outline) {
    QPolygonF points = outline;
    if (points.size() > 1 && points.first() == points.last())
        points.removeLast();
    QPolygonF corners;
    for (qsizetype i = 0; i < points.size(); ++i) {
        const QPointF before = points[(i + points.size() - 1) % points.size()];
        const QPointF after = points[(i + 1) % points.size()];
        const QPointF at = points[i];
        const bool straightThrough =
            (before.x() == at.x() && at.x() == after.x()) || (before.y() == at.y() && at.y() == after.y());
        if (!straightThrough)
            corners << at;
    }
    return corners;
}

QPolygonF Smoothed(const QPolygonF& corners) {
    const qsizetype n = corners.size();
    const auto side = [&](qsizetype i) { return QLineF(corners[i % n], corners[(i + 1) % n]); };
    QPolygonF smooth;
    for (qsizetype i = 0; i < n; ++i) {
        const QLineF line = side(i);
        const bool straight = line.length() >= kStraight;
        if (!straight) {
            smooth << line.center();
            continue;
        }
        if (side(i + n - 1).length() >= kStraight)
            smooth << line.p1();
        smooth << line.pointAt(kBend / line.length()) << line.pointAt(1 - kBend / line.length());
    }
    if (!smooth.isEmpty())
        smooth << smooth.first();
    return smooth;
}

QPainterPath Stroke(const QPainterPath& path, qreal width) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(path);
}

// The part of `outline` between `from` and `to` pixels inside it.
QPainterPath BandInside(const QPainterPath& outline, qreal from, qreal to) {
    return outline.intersected(Stroke(outline, 2 * to)).subtracted(Stroke(outline, 2 * from));
}

// An address field's four parts are one control to the eye.
QWidget* MarkedControl(QWidget* focused) {
    for (QWidget* widget = focused; widget; widget = widget->parentWidget())
        if (qobject_cast<TFrameIPEdit*>(widget))
            return widget;
    return focused;
}
} // namespace

QPainterPath SmoothOutline(const QRegion& shape) {
    QPainterPath pixels;
    pixels.addRegion(shape);
    QPainterPath smooth;
    smooth.setFillRule(Qt::OddEvenFill);
    for (const QPolygonF& outline : pixels.simplified().toSubpathPolygons()) {
        const QPolygonF corners = Corners(outline);
        if (corners.size() >= 3)
            smooth.addPolygon(Smoothed(corners));
    }
    return smooth;
}

SmoothRing SmoothRingInside(const QRegion& shape) {
    const QPainterPath outline = SmoothOutline(shape);
    return {BandInside(outline, kRingInset, kRingInset + kInk),
            BandInside(outline, kRingInset + kInk / 2.0, kRingInset + kInk + kHalo)};
}

TFocusRing::TFocusRing(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("FocusRing"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { Follow(now); });
}

void TFocusRing::Follow(QWidget* focused) {
    if (target_)
        target_->removeEventFilter(this);
    const bool marks = focused && parentWidget()->isAncestorOf(focused) &&
                       !qobject_cast<TTrifaceBtn*>(focused) && focused->window()->isActiveWindow();
    target_ = marks ? MarkedControl(focused) : nullptr;
    if (!target_) {
        hide();
        return;
    }
    target_->installEventFilter(this);
    Place();
}

// Around the control, kept within the window; only the ring itself is part of the widget, so it
// neither covers the control for the mouse nor hides it from a look at what lies on top.
void TFocusRing::Place() {
    if (!target_ || !target_->isVisible()) {
        hide();
        return;
    }
    const QRect control(target_->mapTo(parentWidget(), QPoint(0, 0)), target_->size());
    const QRect ring = control.adjusted(-kWidth, -kWidth, kWidth, kWidth) & parentWidget()->rect();
    setGeometry(ring);
    const QRect inner(control.topLeft() - ring.topLeft(), control.size());
    setMask(QRegion(rect()) - QRegion(inner));
    raise();
    show();
    update();
}

bool TFocusRing::eventFilter(QObject* watched, QEvent* event) {
    if (watched == target_) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            Place();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TFocusRing::paintEvent(QPaintEvent*) {
    if (!target_)
        return;
    QPainter painter(this);
    const QRect control(target_->mapTo(parentWidget(), QPoint(0, 0)) - pos(), target_->size());
    const QRect ink = control.adjusted(-kInk, -kInk, kInk, kInk);
    painter.fillRect(ink.adjusted(-kHalo, -kHalo, kHalo, kHalo), QColor::fromRgb(kFocusRingHalo));
    painter.fillRect(ink, QColor::fromRgb(kFocusRingInk));
}
