#include "buttonface.h"

#include "canvas.h"
#include "drawings.h"
#include "palette.h"
#include "reader.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainterPath>

using namespace palette;

namespace {

struct FaceColours {
    QColor top, bottom, border, ink;
    qreal borderWidth;
};

FaceColours faceColours(const Reader& in, const QString& look, const QString& face) {
    if (face == "disabled")
        return {kDisabledFill, kDisabledFill, QColor(0xc9, 0xd1, 0xdb), kDisabledInk, 1};
    const bool hover = face == "hover";
    if (face != "normal" && !hover)
        in.fail(QStringLiteral("unknown face \"%1\"").arg(face));
    if (look == "primary") {
        if (hover)
            return {kAccentHi.lighter(108), kAccentHi, kAccent, Qt::white, 1.5};
        return {kAccent.lighter(112), kAccent, kAccent.darker(118), Qt::white, 1};
    }
    if (look != "secondary")
        in.fail(QStringLiteral("unknown look \"%1\"").arg(look));
    if (hover)
        return {kAccentTint, QColor(0xd2, 0xe5, 0xfb), kAccent, kAccent, 2};
    return {Qt::white, QColor(0xf0, 0xf4, 0xf8), QColor(0xb4, 0xc2, 0xd3), kInk, 1};
}

QColor backdrop(const Reader& in, const QString& on) {
    if (on == "footer" || on.isEmpty())
        return kFooter;
    if (on == "body")
        return kBody;
    if (on == "card")
        return kCard;
    in.fail(QStringLiteral("unknown button backdrop \"%1\"").arg(on));
    return kFooter;
}

// The face's outer edge, or the line `inset` pixels inside it (same centres at the corners).
QPainterPath roundedOutline(QSize size, qreal inset, qreal radius) {
    QPainterPath path;
    path.addRoundedRect(QRectF(inset, inset, size.width() - 2 * inset, size.height() - 2 * inset),
                        radius - inset, radius - inset);
    return path;
}

// The border lies inside the outer edge, so the cut (taken from that edge) keeps all of it.
void drawBody(QPainter& p, QSize size, qreal radius, const FaceColours& colours, bool ring) {
    QLinearGradient g(QPointF(0, 0), QPointF(0, size.height()));
    g.setColorAt(0, colours.top);
    g.setColorAt(1, colours.bottom);
    p.setPen(QPen(colours.border, colours.borderWidth));
    p.setBrush(g);
    p.drawPath(roundedOutline(size, colours.borderWidth / 2, radius));
    if (ring) {
        p.setPen(QPen(QColor(255, 255, 255, 110), 1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(roundedOutline(size, 2, radius));
    }
}

// Label and glyph as one group, centred; the label shrinks to fit when it must.
void drawLabel(Canvas& c, const Reader& in, const QJsonObject& entry, const QColor& ink) {
    const QSize size = c.size();
    const QString label = entry.value("label").toString();
    const QString glyphName = entry.value("glyph").toString();
    const int defaultPx = size.height() >= 50 ? 18 : size.height() >= 36 ? 15 : size.height() < 25 ? 12 : 13;
    const int glyphSize = glyphName.isEmpty() ? 0 : entry.value("glyphSize").toInt(defaultPx + 3);
    const int glyphGap = glyphName.isEmpty() ? 0 : 7;
    const int room = size.width() - 16 - glyphSize - glyphGap;
    const int designPx = entry.value("px").toInt(defaultPx);
    const QFont font = fontFor(fittingPixelSize(label, designPx, true, room), true);
    const int textWidth = QFontMetrics(font).horizontalAdvance(label);
    if (textWidth > room)
        in.fail(QStringLiteral("label \"%1\" does not fit: it needs %2 px at %3 px, the face leaves %4")
                    .arg(label)
                    .arg(textWidth)
                    .arg(font.pixelSize())
                    .arg(room));
    const bool glyphRight = entry.value("glyphSide").toString("left") == "right";
    int x = (size.width() - (textWidth + glyphSize + glyphGap)) / 2;
    if (!glyphName.isEmpty()) {
        const int gx = glyphRight ? x + textWidth + glyphGap : x;
        const QRectF box(gx, size.height() / 2 - glyphSize / 2.0, glyphSize, glyphSize);
        if (!draw::glyph(c.painter(), glyphName, box, ink))
            in.fail(QStringLiteral("unknown glyph \"%1\"").arg(glyphName));
        if (!glyphRight)
            x += glyphSize + glyphGap;
    }
    // the label keeps the face's side margins, less a pixel of slack: the laid-out width of a short
    // accented word can exceed its advance by a pixel (its box is the room the face leaves, for the
    // translators' notes)
    c.addCard(QRect(QPoint(0, 0), size), QMargins(7, 0, 7, 0));
    c.textWith(QRect(x, 0, std::max(room, textWidth + 2), size.height()), label, font, ink, size.height(),
               Qt::AlignLeft | Qt::AlignVCenter, false, designPx);
}

// Pixels the outline does not reach become the transparent colour; pixels it passes through keep the
// colour they were blended to over the backdrop, so the edge, border included, looks smooth on that
// backdrop. A pixel is kept when any of it lies inside (but for slivers too thin to show), so no
// part of a border drawn inside the outline is cut. The cut is decided per picture pixel at every
// scale, so a button's outline is the same whichever set it shows: a device pixel is cut exactly
// when its picture pixel is.
void cutOutside(QImage& image, const QPainterPath& outline) {
    constexpr int kSliver = 3; // of 255: less than a hundredth of the pixel
    const QSize size = pictureSize(image);
    QImage mask(size, QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.fillPath(outline, Qt::black);
    }
    const int scale = image.width() / size.width();
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* inside = reinterpret_cast<const QRgb*>(mask.constScanLine(y / scale));
        QRgb* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(inside[x / scale]) < kSliver)
                out[x] = kMagenta.rgb();
            else if ((out[x] & 0xffffff) == (kMagenta.rgb() & 0xffffff))
                out[x] = qRgb(0xfe, 0x00, 0xfe); // never leave a hole inside the face
        }
    }
}

} // namespace

QImage renderButtonFace(const Reader& in, const QJsonObject& entry) {
    const QSize size = in.size(entry.value("size"));
    const QString look = entry.value("look").toString("secondary");
    const QString face = entry.value("face").toString("normal");
    const FaceColours colours = faceColours(in, look, face);
    const qreal radius = size.height() >= 36 ? 12 : 8;

    QImage image = newPicture(size, in.scale);
    image.fill(backdrop(in, entry.value("on").toString()));
    {
        Canvas c(image, in.picture);
        drawBody(c.painter(), size, radius, colours, face == "hover" && look == "primary");
        drawLabel(c, in, entry, colours.ink);
        in.finish(c);
    }
    cutOutside(image, roundedOutline(size, 0, radius));
    return image;
}
