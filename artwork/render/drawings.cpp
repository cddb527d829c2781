/*
 * Draws the reusable shapes of the pictures with a caller's QPainter and the palette colours.
 * Small helpers (withAlpha, roundPen, arrowHead and the file-local arcArrow) feed the glyphs and
 * badges, and the larger drawings build on those: logo and router call glyph, laptop calls
 * browser, card calls softShadow. Most drawing functions wrap their work in save/restore, so the
 * caller's pen, brush and transform come back unchanged; arrowHead and arcArrow do not, and leave
 * the pen and brush they set. glyph returns false and draws nothing for a name it does not know,
 * and badgeByName turns a text name into a Badge.
 */
#include "drawings.h"

#include "canvas.h"
#include "palette.h"

#include <functional>
#include <map>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

using namespace palette;

namespace draw {

// The colour arrives as a copy, so the caller's colour keeps its alpha; alpha is on Qt's 0–255
// scale.
QColor withAlpha(QColor c, int alpha) {
    c.setAlpha(alpha);
    return c;
}

// Round caps and joins give every stroke of the glyphs and badges soft ends and corners.
QPen roundPen(const QColor& color, qreal width) {
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Fills a triangle whose tip is `tip` and whose base lies `size` behind it, 0.6·size to each side.
// For example, angle 0, tip (10,10) and size 5 give base corners (5,13) and (5,7). It does not
// save the painter, so the caller is left with no pen and `color` as the brush.
void arrowHead(QPainter& p, QPointF tip, qreal angleDeg, qreal size, const QColor& color) {
    // angle: direction the arrow points to, degrees counter-clockwise from 3 o'clock (screen y down)
    const qreal a = qDegreesToRadians(angleDeg);
    // The sine is negated because screen y grows downward, so 90° points up, as it does for Qt's
    // arc angles.
    const QPointF dir(std::cos(a), -std::sin(a));
    // This is the direction turned a quarter turn; it spreads the two base corners across the
    // shaft.
    const QPointF normal(-dir.y(), dir.x());
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip - dir * size + normal * size * 0.6);
    head.lineTo(tip - dir * size - normal * size * 0.6);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(head);
}

namespace {

// An arc with an arrow head at its end; angles in degrees, Qt's convention.
void arcArrow(QPainter& p, const QRectF& r, qreal startDeg, qreal spanDeg, const QColor& color, qreal width) {
    // drawArc counts in sixteenths of a degree, and the int cast drops any finer fraction. A
    // positive span runs counter-clockwise.
    p.setPen(roundPen(color, width));
    p.setBrush(Qt::NoBrush);
    p.drawArc(r, int(startDeg * 16), int(spanDeg * 16));
    const qreal endDeg = startDeg + spanDeg;
    const qreal e = qDegreesToRadians(endDeg);
    const QPointF c = r.center();
    // The tip is the point of the ellipse at the end angle, with y subtracted for the same
    // screen-down reason as in arrowHead.
    const QPointF tip(c.x() + r.width() / 2 * std::cos(e), c.y() - r.height() / 2 * std::sin(e));
    // Moving counter-clockwise (positive span), the way ahead at angle e is e+90°; moving
    // clockwise it is e−90°. For example, start 110 with span −300 ends at −190, so the tangent is
    // −280, which points the same way as 80°.
    const qreal tangent = endDeg + (spanDeg > 0 ? 90 : -90);
    // The tip is pushed one pen width further along the tangent, so the head sits beyond the arc's
    // round cap. The head is 2.2 pen widths long.
    arrowHead(
        p, tip + QPointF(std::cos(qDegreesToRadians(tangent)), -std::sin(qDegreesToRadians(tangent))) * width,
        tangent, width * 2.2, color);
}

} // namespace

// Draws `depth` layers of the same faint navy (alpha 5), largest first, so the centre, where all
// layers overlap, comes out darkest. Each layer grows 0.9·i downward but only 0.25·i upward, so
// the shadow falls below. With depth 6, the outermost layer reaches 3 px to each side, 1.5 px up
// and 5.4 px down, and its corner radius is 3 px larger.
void softShadow(QPainter& p, const QRectF& r, qreal radius, int depth) {
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = depth; i > 0; --i) {
        p.setBrush(QColor(11, 31, 58, 5));
        p.drawRoundedRect(r.adjusted(-i * 0.5, -i * 0.25, i * 0.5, i * 0.9), radius + i * 0.5,
                          radius + i * 0.5);
    }
    p.restore();
}

// The shadow is drawn first so the card's fill covers its inner part. Insetting by half a pixel
// keeps the 1 px outline inside r.
void card(QPainter& p, const QRectF& r, const QColor& fill, qreal radius) {
    softShadow(p, r, radius);
    p.save();
    p.setPen(QPen(kLine, 1));
    p.setBrush(fill);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    p.restore();
}

// The map is built once, on the first call. The match is exact and case-sensitive; for an unknown
// name the function returns false and leaves *kind untouched.
bool badgeByName(const QString& name, Badge* kind) {
    static const std::map<QString, Badge> names{{"success", Badge::Success},   {"failure", Badge::Failure},
                                                {"warning", Badge::Warning},   {"info", Badge::Info},
                                                {"question", Badge::Question}, {"lock", Badge::Lock}};
    const auto it = names.find(name);
    if (it == names.end())
        return false;
    *kind = it->second;
    return true;
}

// The white marks are stroked at 17% of the radius. Each case fills its shape (a disc, or for
// Warning a triangle) and then draws the white mark over it.
void badge(QPainter& p, QPointF c, qreal r, Badge kind) {
    p.save();
    p.setPen(Qt::NoPen);
    const qreal w = r * 0.17;
    switch (kind) {
    case Badge::Success: {
        p.setBrush(kSuccess);
        p.drawEllipse(c, r, r);
        QPainterPath tick;
        tick.moveTo(c + QPointF(-0.42 * r, 0.02 * r));
        tick.lineTo(c + QPointF(-0.12 * r, 0.32 * r));
        tick.lineTo(c + QPointF(0.45 * r, -0.3 * r));
        p.setPen(roundPen(Qt::white, w));
        p.setBrush(Qt::NoBrush);
        p.drawPath(tick);
        break;
    }
    case Badge::Failure:
        p.setBrush(kDanger);
        p.drawEllipse(c, r, r);
        p.setPen(roundPen(Qt::white, w));
        p.drawLine(c + QPointF(-0.32 * r, -0.32 * r), c + QPointF(0.32 * r, 0.32 * r));
        p.drawLine(c + QPointF(0.32 * r, -0.32 * r), c + QPointF(-0.32 * r, 0.32 * r));
        break;
    // The triangle is also stroked, with a thick round-joined pen in its own colour, which rounds
    // its corners. It therefore reaches about 0.11·r past the outline given by the points.
    case Badge::Warning: {
        QPainterPath tri;
        tri.moveTo(c + QPointF(0, -0.95 * r));
        tri.lineTo(c + QPointF(1.0 * r, 0.8 * r));
        tri.lineTo(c + QPointF(-1.0 * r, 0.8 * r));
        tri.closeSubpath();
        p.setPen(QPen(kWarning, r * 0.22, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(kWarning);
        p.drawPath(tri);
        p.setPen(roundPen(Qt::white, w));
        p.drawLine(c + QPointF(0, -0.38 * r), c + QPointF(0, 0.22 * r));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(c + QPointF(0, 0.52 * r), w * 0.6, w * 0.6);
        break;
    }
    case Badge::Info:
        p.setBrush(kAccent);
        p.drawEllipse(c, r, r);
        p.setPen(roundPen(Qt::white, w));
        p.drawLine(c + QPointF(0, -0.05 * r), c + QPointF(0, 0.45 * r));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(c + QPointF(0, -0.4 * r), w * 0.65, w * 0.65);
        break;
    case Badge::Question: {
        p.setBrush(kAccent);
        p.drawEllipse(c, r, r);
        QPainterPath hook;
        hook.moveTo(c + QPointF(-0.3 * r, -0.2 * r));
        hook.cubicTo(c + QPointF(-0.3 * r, -0.6 * r), c + QPointF(0.35 * r, -0.62 * r),
                     c + QPointF(0.33 * r, -0.22 * r));
        hook.cubicTo(c + QPointF(0.3 * r, 0.02 * r), c + QPointF(0, 0.02 * r), c + QPointF(0, 0.25 * r));
        p.setPen(roundPen(Qt::white, w));
        p.setBrush(Qt::NoBrush);
        p.drawPath(hook);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(c + QPointF(0, 0.5 * r), w * 0.6, w * 0.6);
        break;
    }
    // The arc over the upper half (0° to 180°) is the shackle. Its two legs run down to −0.05·r,
    // overlapping the body that starts at −0.08·r, so no gap shows.
    case Badge::Lock:
        p.setBrush(kNavy);
        p.drawEllipse(c, r, r);
        p.setPen(roundPen(Qt::white, w * 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(c.x() - 0.25 * r, c.y() - 0.5 * r, 0.5 * r, 0.6 * r), 0, 180 * 16);
        p.drawLine(c + QPointF(-0.25 * r, -0.2 * r), c + QPointF(-0.25 * r, -0.05 * r));
        p.drawLine(c + QPointF(0.25 * r, -0.2 * r), c + QPointF(0.25 * r, -0.05 * r));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(c.x() - 0.4 * r, c.y() - 0.08 * r, 0.8 * r, 0.55 * r), 0.08 * r, 0.08 * r);
        break;
    }
    p.restore();
}

// s is the shorter side of r, so the glyph stays square and centred in any rectangle. The stroke
// is s/8 but never under 1.6. For example, a 24×16 rect gives s = 16 and w = max(1.6, 2) = 2.
bool glyph(QPainter& p, const QString& name, const QRectF& r, const QColor& color) {
    const qreal s = std::min(r.width(), r.height());
    const QPointF c = r.center();
    const qreal w = std::max(1.6, s / 8.0);
    const QRectF sq(c.x() - s / 2, c.y() - s / 2, s, s);
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(color, w));
    if (name == "chevron-right" || name == "chevron-left") {
        // d mirrors every x offset, so one set of points draws both directions.
        const qreal d = name == "chevron-right" ? 1 : -1;
        QPainterPath v;
        v.moveTo(c + QPointF(-0.18 * s * d, -0.32 * s));
        v.lineTo(c + QPointF(0.16 * s * d, 0));
        v.lineTo(c + QPointF(-0.18 * s * d, 0.32 * s));
        p.drawPath(v);
    } else if (name == "arrow-right") {
        p.drawLine(c + QPointF(-0.38 * s, 0), c + QPointF(0.3 * s, 0));
        QPainterPath v;
        v.moveTo(c + QPointF(0.02 * s, -0.3 * s));
        v.lineTo(c + QPointF(0.36 * s, 0));
        v.lineTo(c + QPointF(0.02 * s, 0.3 * s));
        p.drawPath(v);
    } else if (name == "refresh") {
        // A −300° span runs clockwise from 110° and leaves a 60° gap where the arrow head sits.
        arcArrow(p, sq.adjusted(s * 0.15, s * 0.15, -s * 0.15, -s * 0.15), 110, -300, color, w);
    } else if (name == "review") {
        arcArrow(p, sq.adjusted(s * 0.15, s * 0.15, -s * 0.15, -s * 0.15), 60, 290, color, w);
    } else if (name == "wps") {
        const QRectF ring = sq.adjusted(s * 0.14, s * 0.14, -s * 0.14, -s * 0.14);
        // Two arcs 180° apart, each 140° clockwise, give two arrows chasing each other round one
        // ring.
        arcArrow(p, ring, 200, -140, color, w);
        arcArrow(p, ring, 20, -140, color, w);
    } else if (name == "wifi") {
        const QPointF base = c + QPointF(0, 0.3 * s);
        // Three arcs with radii 0.22s, 0.44s and 0.66s, all centred on `base` below the middle,
        // each spanning 45° to 135°, so they open upward from the dot.
        for (int i = 1; i <= 3; ++i) {
            const qreal rr = 0.22 * s * i;
            p.drawArc(QRectF(base.x() - rr, base.y() - rr, 2 * rr, 2 * rr), 45 * 16, 90 * 16);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawEllipse(base, w * 0.8, w * 0.8);
    } else if (name == "globe") {
        const QRectF g = sq.adjusted(s * 0.1, s * 0.1, -s * 0.1, -s * 0.1);
        p.setPen(roundPen(color, w * 0.8));
        p.drawEllipse(g);
        p.drawEllipse(g.adjusted(g.width() * 0.28, 0, -g.width() * 0.28, 0));
        p.drawLine(QPointF(g.left(), c.y()), QPointF(g.right(), c.y()));
    } else if (name == "guide") {
        QPainterPath book;
        book.moveTo(c + QPointF(0, -0.22 * s));
        book.cubicTo(c + QPointF(-0.15 * s, -0.34 * s), c + QPointF(-0.3 * s, -0.32 * s),
                     c + QPointF(-0.42 * s, -0.28 * s));
        book.lineTo(c + QPointF(-0.42 * s, 0.3 * s));
        book.cubicTo(c + QPointF(-0.3 * s, 0.25 * s), c + QPointF(-0.15 * s, 0.26 * s),
                     c + QPointF(0, 0.36 * s));
        book.cubicTo(c + QPointF(0.15 * s, 0.26 * s), c + QPointF(0.3 * s, 0.25 * s),
                     c + QPointF(0.42 * s, 0.3 * s));
        book.lineTo(c + QPointF(0.42 * s, -0.28 * s));
        book.cubicTo(c + QPointF(0.3 * s, -0.32 * s), c + QPointF(0.15 * s, -0.34 * s),
                     c + QPointF(0, -0.22 * s));
        book.lineTo(c + QPointF(0, 0.36 * s));
        p.setPen(roundPen(color, w * 0.8));
        p.drawPath(book);
    } else if (name == "list") {
        // Each dot is drawn with no pen and the colour as brush. The line pen and empty brush are
        // then put back, so the next row's line is stroked again.
        for (int i = -1; i <= 1; ++i) {
            const qreal y = c.y() + i * 0.28 * s;
            p.drawLine(QPointF(c.x() - 0.12 * s, y), QPointF(c.x() + 0.4 * s, y));
            p.setPen(Qt::NoPen);
            p.setBrush(color);
            p.drawEllipse(QPointF(c.x() - 0.34 * s, y), w * 0.7, w * 0.7);
            p.setBrush(Qt::NoBrush);
            p.setPen(roundPen(color, w));
        }
    } else if (name == "check") {
        QPainterPath tick;
        tick.moveTo(c + QPointF(-0.36 * s, 0));
        tick.lineTo(c + QPointF(-0.1 * s, 0.26 * s));
        tick.lineTo(c + QPointF(0.38 * s, -0.26 * s));
        p.drawPath(tick);
    } else if (name == "close") {
        p.drawLine(c + QPointF(-0.28 * s, -0.28 * s), c + QPointF(0.28 * s, 0.28 * s));
        p.drawLine(c + QPointF(0.28 * s, -0.28 * s), c + QPointF(-0.28 * s, 0.28 * s));
    } else if (name == "power") {
        // The arc starts at 125° and runs 250° clockwise, leaving a 110° gap at the top where the
        // vertical stroke goes.
        p.drawArc(sq.adjusted(s * 0.14, s * 0.16, -s * 0.14, -s * 0.12), 125 * 16, -250 * 16);
        p.drawLine(c + QPointF(0, -0.4 * s), c + QPointF(0, -0.02 * s));
    } else if (name == "save") {
        p.drawLine(c + QPointF(0, -0.38 * s), c + QPointF(0, 0.14 * s));
        QPainterPath v;
        v.moveTo(c + QPointF(-0.22 * s, -0.06 * s));
        v.lineTo(c + QPointF(0, 0.16 * s));
        v.lineTo(c + QPointF(0.22 * s, -0.06 * s));
        p.drawPath(v);
        p.drawLine(c + QPointF(-0.36 * s, 0.38 * s), c + QPointF(0.36 * s, 0.38 * s));
    } else {
        // The painter is restored before the early return, so the save above stays balanced even
        // when the name is unknown.
        p.restore();
        return false;
    }
    p.restore();
    return true;
}

// Draws `count` arcs with radii evenly spaced from radius/count to radius. Each ring is 80° wide
// and centred on angleDeg, and each outer ring loses another 18% of the first ring's opacity. For
// example, with count 3 and full alpha, the rings get 1, 0.82 and 0.64. A count of 0 draws
// nothing.
void waves(QPainter& p, QPointF centre, qreal radius, int count, qreal angleDeg, const QColor& color,
           qreal width) {
    p.save();
    p.setBrush(Qt::NoBrush);
    for (int i = 1; i <= count; ++i) {
        const qreal r = radius * i / count;
        QColor c = color;
        c.setAlphaF(color.alphaF() * (1.0 - 0.18 * (i - 1)));
        p.setPen(roundPen(c, width));
        p.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), int((angleDeg - 40) * 16), 80 * 16);
    }
    p.restore();
}

void logo(QPainter& p, const QRectF& r) {
    p.save();
    // The gradient runs diagonally from cyan at the top left to the accent colour at the bottom
    // right. The corners are rounded at 26% of the width.
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, kCyan);
    g.setColorAt(1, kAccent);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    const qreal radius = r.width() * 0.26;
    p.drawRoundedRect(r, radius, radius);
    // The glyph's rect is inset 12% from the top but 20% from the bottom, which moves the wifi
    // mark upward within the tile.
    glyph(p, "wifi", r.adjusted(r.width() * 0.16, r.height() * 0.12, -r.width() * 0.16, -r.height() * 0.2),
          Qt::white);
    p.restore();
}

// The antennas are drawn first and reach 4 px into the body, so the body covers their feet. Their
// height is 90% of the body, capped at 48 px.
void adapter(QPainter& p, const QRectF& body, Leds leds) {
    p.save();
    const qreal antennaHeight = std::min(body.height() * 0.9, 48.0);
    p.setPen(Qt::NoPen);
    p.setBrush(kDevice);
    for (const qreal fx : {0.18, 0.82}) {
        const qreal x = body.left() + body.width() * fx;
        p.drawRoundedRect(QRectF(x - 3.5, body.top() - antennaHeight, 7, antennaHeight + 4), 3.5, 3.5);
    }
    QLinearGradient g(body.topLeft(), body.bottomLeft());
    g.setColorAt(0, kDeviceLight);
    g.setColorAt(1, kDevice);
    p.setBrush(g);
    // The corner radius is a quarter of the height but at most 10 px.
    const qreal radius = std::min(10.0, body.height() / 4);
    p.drawRoundedRect(body, radius, radius);
    p.setPen(QPen(QColor(255, 255, 255, 45), 1.2));
    p.drawLine(QPointF(body.left() + radius, body.top() + 1.5),
               QPointF(body.right() - radius, body.top() + 1.5));
    // vents
    p.setPen(roundPen(QColor(255, 255, 255, 30), 2));
    // Four vent lines, 7 px apart, stepping leftward from 90% of the width. Each spans the middle
    // 40% of the height.
    for (int i = 0; i < 4; ++i) {
        const qreal x = body.right() - body.width() * 0.1 - i * 7;
        p.drawLine(QPointF(x, body.top() + body.height() * 0.3),
                   QPointF(x, body.bottom() - body.height() * 0.3));
    }
    // LEDs are drawn only for On and Off; Leds::None skips them entirely.
    if (leds == Leds::On || leds == Leds::Off) {
        // The LED radius is 7% of the height but at least 2.6 px, and the LEDs are spaced 4.2
        // radii apart. Only On adds a glow of three radii; Off draws the same dots in grey.
        const qreal ledR = std::max(2.6, body.height() * 0.07);
        const QColor on[] = {kSuccess, kSuccess, kCyan};
        for (int i = 0; i < 3; ++i) {
            const QPointF c(body.left() + body.width() * 0.12 + i * ledR * 4.2, body.center().y());
            if (leds == Leds::On) {
                QRadialGradient glow(c, ledR * 3);
                glow.setColorAt(0, withAlpha(on[i], 120));
                glow.setColorAt(1, withAlpha(on[i], 0));
                p.setPen(Qt::NoPen);
                p.setBrush(glow);
                p.drawEllipse(c, ledR * 3, ledR * 3);
            }
            p.setPen(Qt::NoPen);
            p.setBrush(leds == Leds::On ? on[i] : QColor(0x5b, 0x6b, 0x80));
            p.drawEllipse(c, ledR, ledR);
        }
    }
    p.restore();
}

void router(QPainter& p, const QRectF& body, bool wpsHighlighted) {
    p.save();
    const qreal antennaHeight = std::min(body.height() * 1.1, 56.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x9a, 0xa8, 0xb8));
    const qreal tilt[] = {-12, 0, 12};
    const qreal fx[] = {0.14, 0.42, 0.70};
    // For each antenna, translating first and then rotating makes its base the pivot, so the three
    // fan out from the router's top. The body drawn afterwards hides their feet.
    for (int i = 0; i < 3; ++i) {
        p.save();
        p.translate(body.left() + body.width() * fx[i], body.top() + 4);
        p.rotate(tilt[i]);
        p.drawRoundedRect(QRectF(-3.5, -antennaHeight, 7, antennaHeight), 3.5, 3.5);
        p.restore();
    }
    QLinearGradient g(body.topLeft(), body.bottomLeft());
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, QColor(0xe4, 0xea, 0xf1));
    p.setBrush(g);
    p.setPen(QPen(QColor(0xc3, 0xcd, 0xd9), 1.2));
    const qreal radius = std::min(12.0, body.height() / 3.5);
    p.drawRoundedRect(body, radius, radius);
    const qreal ledR = std::max(2.4, body.height() * 0.06);
    p.setPen(Qt::NoPen);
    // Four LEDs, four radii apart: the first three are lit green, the fourth is grey.
    for (int i = 0; i < 4; ++i) {
        p.setBrush(i < 3 ? kSuccess : QColor(0xb8, 0xc4, 0xd2));
        p.drawEllipse(QPointF(body.left() + body.width() * 0.1 + i * ledR * 4, body.center().y()), ledR,
                      ledR);
    }
    // The button sits half a body height in from the right edge, with a radius of 20% of the
    // height.
    const QPointF button(body.right() - body.height() * 0.5, body.center().y());
    const qreal br = body.height() * 0.2;
    if (wpsHighlighted) {
        // The halo rings go from largest (i = 3, alpha 40) to smallest (alpha 90), each 0.55·br
        // further out than the next. Drawn in this order, the inner, more opaque rings land on
        // top.
        for (int i = 3; i >= 1; --i) {
            p.setBrush(withAlpha(kCyan, 40 + (3 - i) * 25));
            p.drawEllipse(button, br + i * br * 0.55, br + i * br * 0.55);
        }
        p.setBrush(kAccent);
    } else {
        p.setBrush(QColor(0xc9, 0xd3, 0xdf));
    }
    p.drawEllipse(button, br, br);
    glyph(p, "wps", QRectF(button.x() - br, button.y() - br, 2 * br, 2 * br),
          wpsHighlighted ? Qt::white : kInkSoft);
    p.restore();
}

// The lid takes the top 80% of the height and the middle 80% of the width; the base fills the
// rest. The screen enum only chooses the content of the glass: Blank adds nothing, and Browser
// hands an inset rect to browser().
void laptop(QPainter& p, const QRectF& r, Screen screen) {
    p.save();
    const QRectF lid(r.left() + r.width() * 0.1, r.top(), r.width() * 0.8, r.height() * 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(kDevice);
    p.drawRoundedRect(lid, 9, 9);
    const QRectF glass = lid.adjusted(7, 7, -7, -9);
    QLinearGradient g(glass.topLeft(), glass.bottomRight());
    g.setColorAt(0, QColor(0xf7, 0xfa, 0xfe));
    g.setColorAt(1, kAccentTint);
    p.setBrush(g);
    p.drawRoundedRect(glass, 3, 3);
    if (screen == Screen::Wizard) {
        const QRectF win = glass.adjusted(glass.width() * 0.12, glass.height() * 0.12, -glass.width() * 0.12,
                                          -glass.height() * 0.12);
        p.setBrush(Qt::white);
        p.setPen(QPen(kLine, 1));
        p.drawRoundedRect(win, 4, 4);
        p.setPen(Qt::NoPen);
        p.setBrush(kNavy);
        // The title bar is a rounded rect over the top 20% of the window. The plain rect drawn on
        // its lower half squares off its bottom corners.
        p.drawRoundedRect(QRectF(win.left(), win.top(), win.width(), win.height() * 0.2), 4, 4);
        p.drawRect(QRectF(win.left(), win.top() + win.height() * 0.1, win.width(), win.height() * 0.1));
        p.setBrush(kLine);
        for (int i = 0; i < 3; ++i)
            p.drawRoundedRect(QRectF(win.left() + win.width() * 0.08,
                                     win.top() + win.height() * (0.34 + i * 0.14),
                                     win.width() * (i == 2 ? 0.4 : 0.6), win.height() * 0.07),
                              2, 2);
        p.setBrush(kAccent);
        p.drawRoundedRect(QRectF(win.right() - win.width() * 0.3, win.bottom() - win.height() * 0.2,
                                 win.width() * 0.22, win.height() * 0.12),
                          3, 3);
    } else if (screen == Screen::Wired) {
        // The Wired screen shows a plug: a body in the upper half of a box scaled to half the
        // glass height, three white pins and a cord running down.
        const QPointF c = glass.center();
        const qreal s = glass.height() * 0.5;
        p.setPen(roundPen(kAccent, s * 0.08));
        p.setBrush(Qt::NoBrush);
        p.drawLine(c + QPointF(0, -0.1 * s), c + QPointF(0, 0.5 * s));
        p.setPen(Qt::NoPen);
        p.setBrush(kAccent);
        p.drawRoundedRect(QRectF(c.x() - 0.26 * s, c.y() - 0.5 * s, 0.52 * s, 0.42 * s), 4, 4);
        p.setBrush(Qt::white);
        for (int i = 0; i < 3; ++i)
            p.drawRect(QRectF(c.x() - 0.16 * s + i * 0.12 * s, c.y() - 0.44 * s, 0.06 * s, 0.1 * s));
    } else if (screen == Screen::Browser) {
        browser(p, glass.adjusted(8, 8, -8, -8));
    }
    // The base is a trapezoid starting at the lid's bottom edge (80% of the height). It widens
    // from a 6% inset to the full width, and its bottom corners are rounded by the quadTo curves.
    QPainterPath base;
    const qreal top = r.top() + r.height() * 0.8;
    base.moveTo(r.left() + r.width() * 0.06, top);
    base.lineTo(r.right() - r.width() * 0.06, top);
    base.lineTo(r.right(), r.bottom() - 5);
    base.quadTo(r.right(), r.bottom(), r.right() - 6, r.bottom());
    base.lineTo(r.left() + 6, r.bottom());
    base.quadTo(r.left(), r.bottom(), r.left(), r.bottom() - 5);
    base.closeSubpath();
    QLinearGradient bg(QPointF(0, top), QPointF(0, r.bottom()));
    bg.setColorAt(0, QColor(0xd3, 0xdb, 0xe5));
    bg.setColorAt(1, QColor(0xb6, 0xc2, 0xd0));
    p.setPen(Qt::NoPen);
    p.setBrush(bg);
    p.drawPath(base);
    p.setBrush(QColor(0xa3, 0xb0, 0xc0));
    // A small notch, 16% of the width, is centred on the hinge line.
    p.drawRoundedRect(QRectF(r.center().x() - r.width() * 0.08, top, r.width() * 0.16, 4), 2, 2);
    p.restore();
}

void console(QPainter& p, const QRectF& r) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(11, 31, 58, 25));
    // A flat, translucent ellipse under the bottom edge works as the console's ground shadow.
    p.drawEllipse(QRectF(r.left() - r.width() * 0.1, r.bottom() - 6, r.width() * 1.2, 12));
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, QColor(0xdc, 0xe3, 0xec));
    p.setBrush(g);
    p.setPen(QPen(QColor(0xc3, 0xcd, 0xd9), 1.2));
    p.drawRoundedRect(r, r.width() * 0.18, r.width() * 0.18);
    QLinearGradient strip(r.topLeft(), r.bottomLeft());
    strip.setColorAt(0, kCyan);
    strip.setColorAt(1, kAccent);
    p.setPen(Qt::NoPen);
    p.setBrush(strip);
    p.drawRoundedRect(
        QRectF(r.left() + r.width() * 0.2, r.top() + r.height() * 0.1, r.width() * 0.08, r.height() * 0.8), 2,
        2);
    p.setBrush(QColor(0xa9, 0xb6, 0xc6));
    p.drawRoundedRect(QRectF(r.left() + r.width() * 0.45, r.top() + r.height() * 0.12, r.width() * 0.35, 3),
                      1.5, 1.5);
    p.setBrush(kSuccess);
    p.drawEllipse(QPointF(r.left() + r.width() * 0.62, r.bottom() - r.height() * 0.1), 2.6, 2.6);
    p.restore();
}

// The body is a rounded bar joined with two grips.
void gamepad(QPainter& p, const QRectF& r) {
    p.save();
    QPainterPath body;
    body.addRoundedRect(QRectF(r.left() + r.width() * 0.12, r.top(), r.width() * 0.76, r.height() * 0.62),
                        r.height() * 0.3, r.height() * 0.3);
    body.addEllipse(QRectF(r.left(), r.top() + r.height() * 0.15, r.width() * 0.38, r.height() * 0.85));
    body.addEllipse(QRectF(r.right() - r.width() * 0.38, r.top() + r.height() * 0.15, r.width() * 0.38,
                           r.height() * 0.85));
    // Winding fill makes the overlaps of the three shapes count as filled rather than cancelling
    // as they would under Qt's default odd-even rule. simplified() then merges them into a single
    // outline.
    body.setFillRule(Qt::WindingFill);
    p.setPen(Qt::NoPen);
    p.setBrush(kDevice);
    p.drawPath(body.simplified());
    const QPointF pad(r.left() + r.width() * 0.24, r.top() + r.height() * 0.4);
    const qreal a = r.height() * 0.1;
    p.setBrush(kDeviceLight.lighter(140));
    // Two crossing rectangles form the direction pad.
    p.drawRect(QRectF(pad.x() - a * 2.2, pad.y() - a * 0.7, a * 4.4, a * 1.4));
    p.drawRect(QRectF(pad.x() - a * 0.7, pad.y() - a * 2.2, a * 1.4, a * 4.4));
    const QPointF btn(r.right() - r.width() * 0.24, r.top() + r.height() * 0.4);
    const QColor colours[] = {kCyan, kSuccess, kDanger, kWarning};
    // The four buttons sit up, right, down and left of `btn`, 1.6·a from its centre.
    const QPointF offsets[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    for (int i = 0; i < 4; ++i) {
        p.setBrush(colours[i]);
        p.drawEllipse(btn + offsets[i] * a * 1.6, a * 0.75, a * 0.75);
    }
    p.restore();
}

// The plate is white with a pale disc, two slots and a round ground hole, all scaled to r.
void outlet(QPainter& p, const QRectF& r) {
    p.save();
    p.setPen(QPen(QColor(0xc3, 0xcd, 0xd9), 1.2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(r, r.width() * 0.18, r.width() * 0.18);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe9, 0xee, 0xf4));
    p.drawEllipse(r.adjusted(r.width() * 0.16, r.height() * 0.16, -r.width() * 0.16, -r.height() * 0.16));
    p.setBrush(kDevice);
    const QPointF c = r.center();
    p.drawRoundedRect(
        QRectF(c.x() - r.width() * 0.16, c.y() - r.height() * 0.14, r.width() * 0.07, r.height() * 0.2), 1.5,
        1.5);
    p.drawRoundedRect(
        QRectF(c.x() + r.width() * 0.09, c.y() - r.height() * 0.14, r.width() * 0.07, r.height() * 0.2), 1.5,
        1.5);
    p.drawEllipse(QPointF(c.x(), c.y() + r.height() * 0.16), r.width() * 0.045, r.width() * 0.045);
    p.restore();
}

void powerBrick(QPainter& p, const QRectF& r) {
    p.save();
    p.setPen(Qt::NoPen);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, kDeviceLight);
    g.setColorAt(1, kDevice);
    p.setBrush(g);
    // A rounded block with a vertical gradient; a green dot near the top right corner reads as its
    // light.
    p.drawRoundedRect(r, 6, 6);
    p.setBrush(kSuccess);
    p.drawEllipse(QPointF(r.right() - 8, r.top() + 8), 2.4, 2.4);
    p.restore();
}

// The cable is a 5 px grey stroke with a thin translucent highlight, drawn along the same path
// moved up and to the left.
void cable(QPainter& p, const QPainterPath& path, bool plugs) {
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(QColor(0x6f, 0x80, 0x95), 5));
    p.drawPath(path);
    p.setPen(roundPen(QColor(255, 255, 255, 60), 1.4));
    p.drawPath(path.translated(-0.8, -1));
    if (plugs) {
        for (const qreal t : {0.0, 1.0}) {
            const QPointF at = path.pointAtPercent(t);
            // angleAtPercent counts counter-clockwise, while rotate() turns clockwise on screen,
            // hence the negation.
            const qreal angle = path.angleAtPercent(t);
            p.save();
            p.translate(at);
            p.rotate(-angle);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x4e, 0x5e, 0x73));
            // At the start the plug extends forward along the path (−2 to 12); at the end it
            // extends back (−12 to 2). Either way it covers the cable's tip.
            p.drawRoundedRect(QRectF(t == 0 ? -2 : -12, -5, 14, 10), 2, 2);
            p.restore();
        }
    }
    p.restore();
}

// The dim globe swaps the accent outline and fill for greys; the drawing is otherwise the same: a
// rim, an inner meridian, the equator and two shorter parallels, inset 7% at each end.
void globe(QPainter& p, const QRectF& r, bool dim) {
    p.save();
    const QColor line = dim ? QColor(0xb0, 0xbc, 0xca) : kAccent;
    p.setPen(QPen(line, 3));
    p.setBrush(dim ? QColor(0xee, 0xf1, 0xf5) : kAccentTint);
    p.drawEllipse(r);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(line, 2));
    p.drawEllipse(r.adjusted(r.width() * 0.28, 0, -r.width() * 0.28, 0));
    p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
    const qreal dy = r.height() * 0.25;
    const qreal inset = r.width() * 0.07;
    p.drawLine(QPointF(r.left() + inset, r.center().y() - dy),
               QPointF(r.right() - inset, r.center().y() - dy));
    p.drawLine(QPointF(r.left() + inset, r.center().y() + dy),
               QPointF(r.right() - inset, r.center().y() + dy));
    p.restore();
}

void browser(QPainter& p, const QRectF& r) {
    p.save();
    p.setPen(QPen(QColor(0xc3, 0xcd, 0xd9), 1.2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(r, 8, 8);
    // The bar is 13% of the height but at least 14 px. It is a rounded rect plus a plain rect over
    // its lower half, merged by winding fill, so only the top corners are round.
    const qreal bar = std::max(14.0, r.height() * 0.13);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe9, 0xee, 0xf4));
    QPainterPath top;
    top.addRoundedRect(QRectF(r.left() + 1, r.top() + 1, r.width() - 2, bar), 7, 7);
    top.addRect(QRectF(r.left() + 1, r.top() + bar / 2, r.width() - 2, bar / 2));
    top.setFillRule(Qt::WindingFill);
    p.drawPath(top.simplified());
    const QColor dots[] = {kDanger, kWarning, kSuccess};
    for (int i = 0; i < 3; ++i) {
        p.setBrush(dots[i]);
        // The three window dots sit 11 px apart, starting 12 px in, which is why the address field
        // begins 50 px in and stops 12 px short of the right edge.
        p.drawEllipse(QPointF(r.left() + 12 + i * 11, r.top() + 1 + bar / 2), 3.4, 3.4);
    }
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(r.left() + 50, r.top() + bar * 0.22 + 1, r.width() - 62, bar * 0.56), bar * 0.28,
                      bar * 0.28);
    const qreal x = r.left() + r.width() * 0.08;
    const qreal w = r.width() * 0.84;
    qreal y = r.top() + bar + r.height() * 0.08;
    p.setBrush(kAccent);
    p.drawRoundedRect(QRectF(x, y, w * 0.38, r.height() * 0.07), 2, 2);
    y += r.height() * 0.14;
    p.setBrush(kLine);
    p.drawRoundedRect(QRectF(x, y, w * 0.9, r.height() * 0.045), 2, 2);
    y += r.height() * 0.08;
    p.drawRoundedRect(QRectF(x, y, w * 0.7, r.height() * 0.045), 2, 2);
    y += r.height() * 0.11;
    const QRectF field(x, y, w * 0.62, r.height() * 0.14);
    p.setPen(QPen(kAccent, 1.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(field, 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    // Eight masked characters, with an extra 4 px gap after the fourth, fill the field. The accent
    // button sits just to its right.
    for (int i = 0; i < 8; ++i)
        p.drawEllipse(
            QPointF(field.left() + field.height() * 0.6 + i * field.width() * 0.105 + (i >= 4 ? 4 : 0),
                    field.center().y()),
            field.height() * 0.12, field.height() * 0.12);
    p.setBrush(kAccent);
    p.drawRoundedRect(QRectF(field.right() + w * 0.06, y, w * 0.3, field.height()), 3, 3);
    p.restore();
}

} // namespace draw
