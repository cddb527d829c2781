/*
 * Draws three indicator graphics with a QPainter: a row of ten bars that grow taller to the right
 * and light up to a level, a rounded pill that is either an empty trough or a striped gradient,
 * and ten rounded segments that are either empty or shaded from accent to cyan. Each function
 * brackets its drawing with save and restore, so the caller's pen, brush and render hints come
 * back unchanged.
 */
#include "indicators.h"

#include "palette.h"

#include <QLinearGradient>
#include <QPainterPath>

using namespace palette;

void drawBars(QPainter& p, QPoint origin, int level) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 10; ++i) {
        // Bar i is 5 + i pixels tall, and all bars share a bottom edge at origin.y() + 15. For
        // example, i = 9 gives height 14 with its top at origin.y() + 1.
        const int height = 5 + i;
        const QRect bar(origin.x() + 4 + i * 8, origin.y() + 15 - height, 6, height);
        // level counts the lit bars from the left: 0 leaves every bar unlit, and 10 or more lights
        // all of them.
        p.setBrush(i < level ? kSuccess : kLine);
        p.drawRect(bar);
    }
    p.restore();
}

void drawWpsBar(QPainter& p, const QRect& r, bool full) {
    p.save();
    // The half-pixel inset puts the 1-pixel outline on pixel centres, so it stays crisp with
    // antialiasing.
    const QRectF pill = QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = pill.height() / 2;
    if (!full) {
        p.setPen(QPen(kLine, 1));
        p.setBrush(kTrough);
        p.drawRoundedRect(pill, radius, radius);
        // A faint 2-pixel line runs 2 pixels below the top edge, between the two rounded ends.
        p.setPen(QPen(QColor(11, 31, 58, 18), 2));
        p.drawLine(QPointF(pill.left() + radius, pill.top() + 2),
                   QPointF(pill.right() - radius, pill.top() + 2));
    } else {
        QLinearGradient g(pill.topLeft(), pill.topRight());
        g.setColorAt(0, kAccent);
        g.setColorAt(1, kCyan);
        p.setPen(QPen(kAccent.darker(110), 1));
        p.setBrush(g);
        p.drawRoundedRect(pill, radius, radius);
        p.save();
        QPainterPath clip;
        // Clipping one pixel inside the outline keeps the stripes and the gloss off the border
        // that was just drawn.
        clip.addRoundedRect(pill.adjusted(1, 1, -1, -1), radius - 1, radius - 1);
        p.setClipPath(clip);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 38));
        // Stripes repeat every 14 px. Each is 7 px wide at the bottom and leans right by the
        // pill's height. Starting one height left of the pill draws the stripe that covers the
        // rounded left end.
        for (qreal x = pill.left() - pill.height(); x < pill.right(); x += 14) {
            QPainterPath stripe;
            stripe.moveTo(x, pill.bottom());
            stripe.lineTo(x + 7, pill.bottom());
            stripe.lineTo(x + 7 + pill.height(), pill.top());
            stripe.lineTo(x + pill.height(), pill.top());
            stripe.closeSubpath();
            p.drawPath(stripe);
        }
        p.setBrush(QColor(255, 255, 255, 60));
        // The gloss covers the top 40% of the pill, on top of the stripes.
        p.drawRect(QRectF(pill.left(), pill.top(), pill.width(), pill.height() * 0.4));
        p.restore();
    }
    p.restore();
}

void drawMeterSegments(QPainter& p, QPoint origin, bool filled) {
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 10; ++i) {
        // Segments are 11 px squares spaced 13 px apart, so ten of them span 128 px after the 0.5
        // offset.
        const QRectF seg(origin.x() + i * 13 + 0.5, origin.y() + 3.5, 11, 11);
        if (filled) {
            // t runs from 0 at segment 0 to 1 at segment 9, and each colour channel is
            // interpolated linearly. Segment 0 is exactly kAccent and segment 9 is exactly kCyan.
            const qreal t = i / 9.0;
            const QColor c = QColor::fromRgbF(kAccent.redF() + (kCyan.redF() - kAccent.redF()) * t,
                                              kAccent.greenF() + (kCyan.greenF() - kAccent.greenF()) * t,
                                              kAccent.blueF() + (kCyan.blueF() - kAccent.blueF()) * t);
            p.setBrush(c);
        } else {
            p.setBrush(kTrough);
        }
        p.drawRoundedRect(seg, 2.5, 2.5);
    }
    p.restore();
}
