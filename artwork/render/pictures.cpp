/*
 * Turns one entry of the picture table into an image, chosen by its "kind". renderPicture builds a
 * Reader for the picture, swaps every "@key" value inside "items" for the entry's own value, then
 * dispatches. The page, small page and dialog kinds first paint their chrome, which also sets the
 * canvas text area, and then draw the title and intro. drawItems starts at the height that step
 * returns, and in.finish collects the canvas checks and drawn texts once everything is painted.
 * The bars, meter and spinner kinds paint straight onto the image with a QPainter and never call
 * in.finish.
 */
#include "pictures.h"

#include "buttonface.h"
#include "canvas.h"
#include "drawings.h"
#include "indicators.h"
#include "items.h"
#include "palette.h"
#include "reader.h"

#include <map>
#include <QFontMetrics>
#include <QJsonArray>
#include <QLinearGradient>
#include <QPainterPath>
#include <QtMath>

using namespace palette;

namespace {

// The page chrome paints with these sizes rather than c.size(). On a page that gives a header at
// 0..63, the accent line at 64..66, the items area up to 465, the button band at 466..523 and the
// bottom bar at 524..563.
const QSize kPageSize(750, 564);
const QSize kSmallPageSize(580, 436);
constexpr int kHeaderHeight = 64;
constexpr int kFooterTop = 466;
constexpr int kBottomBarTop = 524;
constexpr int kSmallHeaderHeight = 44;

// ---------------------------------------------------------------- chrome

void drawStepper(Canvas& c, const Brand& brand, int phase) {
    QPainter& p = c.painter();
    const int count = int(brand.phases.size());
    const int step = 72;
    // The circles are right-aligned so that the last centre sits at 701 (735 - 34). With four
    // phases, firstX = 701 - 3 * 72 = 485, which puts the centres at 485, 557, 629 and 701.
    const int firstX = 735 - 34 - (count - 1) * step;
    const int cy = 22;
    // There is one connector fewer than circles. A connector turns cyan once the phase after its
    // left circle is reached: at phase 3, connectors 0 and 1 are done and connector 2 is not.
    for (int i = 0; i + 1 < count; ++i) {
        const bool done = i + 1 < phase;
        p.setPen(QPen(done ? kCyan : QColor(0x9f, 0xb7, 0xd6, 90), 2));
        p.drawLine(QPointF(firstX + i * step + 14, cy), QPointF(firstX + (i + 1) * step - 14, cy));
    }
    c.setPlace(QStringLiteral("stepper"));
    for (int i = 0; i < count; ++i) {
        const QPointF centre(firstX + i * step, cy);
        const int number = i + 1;
        // Phases are numbered from 1. Earlier numbers get a filled cyan circle with a check, the
        // current one a white ring, and later ones a faint outline. A phase above the count marks
        // every circle done.
        const bool done = number < phase;
        const bool current = number == phase;
        p.save();
        if (done) {
            p.setPen(Qt::NoPen);
            p.setBrush(kCyan);
            p.drawEllipse(centre, 10, 10);
            draw::glyph(p, "check", QRectF(centre.x() - 7, centre.y() - 7, 14, 14), kNavy);
        } else if (current) {
            p.setPen(QPen(kCyan, 2));
            p.setBrush(Qt::white);
            p.drawEllipse(centre, 10, 10);
        } else {
            p.setPen(QPen(QColor(0x9f, 0xb7, 0xd6, 160), 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(centre, 9.5, 9.5);
        }
        p.restore();
        // A done circle already carries its check, so only current and pending circles get their
        // number.
        if (!done) {
            c.textWith(QRect(int(centre.x()) - 10, cy - 10, 20, 20), QString::number(number),
                       fontFor(11, true), current ? kNavy : kNavySoft, 20,
                       Qt::AlignHCenter | Qt::AlignVCenter);
        }
        const QColor labelColour = current ? QColor(Qt::white) : kNavySoft;
        // a longer word of another language may take a pixel less rather than a second line
        const int px = fittingPixelSize(brand.phases[i], 11, current, step - 4);
        // Each label gets a 70 px slot centred under its circle and a pixel narrower than the gap
        // on each side, so neighbouring labels never touch.
        const QRect slot(int(centre.x()) - step / 2 + 1, 38, step - 2, 16);
        c.addCard(slot, QMargins());
        c.textWith(slot, brand.phases[i], fontFor(px, current), labelColour, 16, Qt::AlignHCenter, false, 11);
    }
    // Clears the place set before the circles, so texts drawn after the stepper are not given it.
    c.setPlace(QString());
}

void drawNavyBand(QPainter& p, const QRect& r) {
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, kNavy);
    g.setColorAt(1, kNavyLight);
    p.fillRect(r, g);
}

void drawPageChrome(Canvas& c, const Brand& brand, int phase) {
    QPainter& p = c.painter();
    p.fillRect(QRect(QPoint(0, 0), c.size()), kBody);
    drawNavyBand(p, QRect(0, 0, kPageSize.width(), kHeaderHeight));
    draw::logo(p, QRectF(22, 14, 36, 36));
    c.textWith(QRect(70, 13, 300, 20), brand.product, fontFor(16, true), Qt::white, 20, Qt::AlignLeft);
    c.textWith(QRect(70, 34, 300, 16), brand.tagline, fontFor(11, false), kNavySoft, 16, Qt::AlignLeft);
    // Phase comes from the entry's "phase" and defaults to 0, so an entry without it gets a header
    // without a stepper.
    if (phase > 0)
        drawStepper(c, brand, phase);
    QLinearGradient accent(QPointF(0, 0), QPointF(kPageSize.width(), 0));
    accent.setColorAt(0, kCyan);
    accent.setColorAt(1, kAccent);
    p.fillRect(QRect(0, kHeaderHeight, kPageSize.width(), 3), accent);

    p.fillRect(QRect(0, kFooterTop, kPageSize.width(), kBottomBarTop - kFooterTop), kFooter);
    p.fillRect(QRect(0, kFooterTop, kPageSize.width(), 1), kLine);
    drawNavyBand(p, QRect(0, kBottomBarTop, kPageSize.width(), kPageSize.height() - kBottomBarTop));
    c.textWith(QRect(40, kBottomBarTop + 12, kPageSize.width() - 80, 16), brand.footer, fontFor(11, false),
               kNavySoft, 16, Qt::AlignHCenter);
    // Text may use only the band between the accent line and the button band: y 67, height 466 -
    // 64 - 3 = 399.
    c.setTextArea(QRect(0, kHeaderHeight + 3, kPageSize.width(), kFooterTop - kHeaderHeight - 3));
}

void drawSmallPageChrome(Canvas& c, const Brand& brand) {
    QPainter& p = c.painter();
    p.fillRect(QRect(QPoint(0, 0), c.size()), kBody);
    drawNavyBand(p, QRect(0, 0, kSmallPageSize.width(), kSmallHeaderHeight));
    draw::logo(p, QRectF(14, 9, 26, 26));
    c.textWith(QRect(50, 6, 300, 18), brand.product, fontFor(14, true), Qt::white, 18, Qt::AlignLeft);
    c.textWith(QRect(50, 24, 300, 14), brand.tagline, fontFor(10, false), kNavySoft, 14, Qt::AlignLeft);
    QLinearGradient accent(QPointF(0, 0), QPointF(kSmallPageSize.width(), 0));
    accent.setColorAt(0, kCyan);
    accent.setColorAt(1, kAccent);
    p.fillRect(QRect(0, kSmallHeaderHeight, kSmallPageSize.width(), 2), accent);
    // Here the band runs from y 46 to the bottom edge: 436 - 44 - 2 = 390 px, since small pages
    // have no footer.
    c.setTextArea(QRect(0, kSmallHeaderHeight + 2, kSmallPageSize.width(),
                        kSmallPageSize.height() - kSmallHeaderHeight - 2));
}

void drawDialogChrome(Canvas& c, const Reader& in, const QJsonObject& pictureEntry) {
    QPainter& p = c.painter();
    const QSize size = c.size();
    p.fillRect(QRect(QPoint(0, 0), c.size()), kCard);
    constexpr int strip = 34;
    drawNavyBand(p, QRect(0, 0, size.width(), strip));
    int titleLeft = 12;
    const QString icon = pictureEntry.value("icon").toString();
    // The icon sits centred in the 34 px strip at x 21 with radius 9. An unknown name is reported
    // and no badge is drawn.
    if (!icon.isEmpty()) {
        draw::Badge kind;
        if (draw::badgeByName(icon, &kind))
            draw::badge(p, QPointF(21, strip / 2.0), 9, kind);
        else
            in.fail(QStringLiteral("unknown icon \"%1\"").arg(icon));
        // The title moves right to 38 whenever an icon is named, even an unknown one, so the
        // layout does not depend on the name being valid.
        titleLeft = 38;
    }
    c.textWith(QRect(titleLeft, 8, size.width() - titleLeft - 10, 18), pictureEntry.value("title").toString(),
               fontFor(13, true), Qt::white, 18, Qt::AlignLeft);
    // Without a "footer" the value equals the height, which skips the band. With a 300 px high
    // dialog and footer 250, the band fills 250..299 and gets a 1 px line at 250.
    const int footer = pictureEntry.value("footer").toInt(size.height());
    if (footer < size.height()) {
        p.fillRect(QRect(0, footer, size.width(), size.height() - footer), kFooter);
        p.fillRect(QRect(0, footer, size.width(), 1), kLine);
    }
    // Text may use only the area between the title strip and the footer top, or the bottom edge
    // when there is no footer.
    c.setTextArea(QRect(0, strip, size.width(), footer - strip));
}

void drawDialogBorder(QPainter& p, QSize size) {
    p.save();
    // Antialiasing is off so the 1 px border lands on whole pixels instead of blurring across two.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(kNavy);
    p.setBrush(Qt::NoBrush);
    // The rectangle is one pixel smaller than the image so that its right and bottom edges fall on
    // the last pixel column and row, not past them.
    p.drawRect(QRect(QPoint(0, 0), size - QSize(1, 1)));
    p.restore();
}

// Returns the bottom of what it drew, where flowing items start.
int drawTitleAndIntro(Canvas& c, const QJsonObject& pictureEntry, const QRect& titleBox, int introTop,
                      int introWidth, TextStyle titleStyle, TextStyle introStyle) {
    // With neither title nor intro, items start at the title box's top.
    int bottom = titleBox.top();
    const QString title = pictureEntry.value("title").toString();
    // A QRect bottom is inclusive, hence the +1 to get the first free row.
    if (!title.isEmpty())
        bottom = c.text(titleBox, title, titleStyle).bottom() + 1;
    const QString intro = joinedText(pictureEntry.value("intro"));
    // The intro is placed at the fixed introTop, not below the drawn title. When present, its
    // bottom alone decides the returned value. "introWidth" in the entry overrides the default
    // width.
    if (!intro.isEmpty())
        bottom =
            c.text(QRect(titleBox.left(), introTop, pictureEntry.value("introWidth").toInt(introWidth), 0),
                   intro, introStyle)
                .bottom() +
            1;
    return bottom;
}

// ---------------------------------------------------------------- kinds

QImage renderPage(const Reader& in, const QJsonObject& pictureEntry, const Brand& brand,
                  const RenderOptions& options) {
    // Chrome first, then title and intro, then items. The chrome sets the text area that the later
    // texts are checked against.
    QImage image = newPicture(kPageSize, in.scale);
    Canvas c(image, in.picture);
    drawPageChrome(c, brand, pictureEntry.value("phase").toInt(0));
    drawItems(c, in, pictureEntry,
              drawTitleAndIntro(c, pictureEntry, QRect(40, 84, 670, 30), 122, 670, TextStyle::Title,
                                TextStyle::Intro));
    // Checks run only after every item is drawn, so all texts are counted. The outlines come after
    // them and stay out of the checks.
    in.finish(c);
    if (options.outlineControls)
        c.outlineReserved();
    return image;
}

QImage renderSmallPage(const Reader& in, const QJsonObject& pictureEntry, const Brand& brand,
                       const RenderOptions& options) {
    QImage image = newPicture(kSmallPageSize, in.scale);
    Canvas c(image, in.picture);
    drawSmallPageChrome(c, brand);
    drawItems(c, in, pictureEntry,
              drawTitleAndIntro(c, pictureEntry, QRect(24, 56, 532, 24), 86, 532, TextStyle::SmallTitle,
                                TextStyle::Body));
    in.finish(c);
    if (options.outlineControls)
        c.outlineReserved();
    return image;
}

QImage renderDialog(const Reader& in, const QJsonObject& pictureEntry, const RenderOptions& options) {
    // A missing or bad "size" is reported and yields a 1 x 1 picture rather than an empty image.
    QImage image = newPicture(in.size(pictureEntry.value("size")), in.scale);
    Canvas c(image, in.picture);
    drawDialogChrome(c, in, pictureEntry);
    // Items flow from 34, the bottom of the title strip.
    drawItems(c, in, pictureEntry, 34);
    // The border is drawn after the items so that no item can cover it.
    drawDialogBorder(c.painter(), c.size());
    in.finish(c);
    if (options.outlineControls)
        c.outlineReserved();
    return image;
}

QImage renderProgress(const Reader& in, const QJsonObject& pictureEntry, const RenderOptions& options) {
    QImage image = newPicture(in.size(pictureEntry.value("size")), in.scale);
    Canvas c(image, in.picture);
    QPainter& p = c.painter();
    const QSize size = c.size();
    p.fillRect(QRect(QPoint(0, 0), size), kCard);
    QLinearGradient accent(QPointF(0, 0), QPointF(size.width(), 0));
    accent.setColorAt(0, kCyan);
    accent.setColorAt(1, kAccent);
    p.fillRect(QRect(0, 0, size.width(), 3), accent);
    // Items start below the 3 px accent line that stands in for the chrome.
    drawItems(c, in, pictureEntry, 3);
    drawDialogBorder(p, size);
    in.finish(c);
    if (options.outlineControls)
        c.outlineReserved();
    return image;
}

QImage renderProgressTitle(const Reader& in, const QJsonObject& pictureEntry) {
    QImage image = newPicture(in.size(pictureEntry.value("size")), in.scale);
    // Filled before the Canvas is made, so the background is in place before any text is drawn on
    // it.
    image.fill(kCard);
    Canvas c(image, in.picture);
    const QSize size = c.size();
    const QString title = pictureEntry.value("title").toString();
    const QString sub = pictureEntry.value("sub").toString();
    // Example: at 40 px high, a title that fits at 14 px gets titleHeight 20. With a sub line the
    // total is 35, so top = (40 - 35) / 2 = 2, the title spans 2..21 and the sub 22..36.
    const int titleDesignPx = size.height() >= 40 ? 14 : 13;
    const int titlePx = fittingPixelSize(title, titleDesignPx, true, size.width() - 4);
    const int titleHeight = titlePx + 6;
    const int total = titleHeight + (sub.isEmpty() ? 0 : 15);
    const int top = (size.height() - total) / 2;
    c.textWith(QRect(2, top, size.width() - 4, titleHeight), title, fontFor(titlePx, true), kInk, titleHeight,
               Qt::AlignLeft | Qt::AlignVCenter, false, titleDesignPx);
    if (!sub.isEmpty())
        c.textWith(QRect(2, top + titleHeight, size.width() - 4, 15), sub, fontFor(11, false), kInkMuted, 15,
                   Qt::AlignLeft | Qt::AlignVCenter);
    in.finish(c);
    return image;
}

QImage renderSpinner(const Reader& in, const QJsonObject& pictureEntry) {
    QImage image = newPicture(in.size(pictureEntry.value("size")), in.scale);
    image.fill(kCard);
    const int frame = pictureEntry.value("frame").toInt(1);
    // An out-of-range frame is reported but still drawn, so that one run lists every mistake.
    if (frame < 1 || frame > 8)
        in.fail(QStringLiteral("spinner frame %1 is outside 1..8").arg(frame));
    QPainter p(&image);
    const QSize size = pictureSize(image);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF centre(size.width() / 2.0, size.height() / 2.0);
    // The ring is 7 px inside the shorter half-side, so that the head dot (radius 5.6) stays
    // inside the picture.
    const qreal ring = std::min(size.width(), size.height()) / 2.0 - 7;
    // Dot 0 is at the top and the rest follow clockwise in 45° steps. The +8 keeps the modulo
    // non-negative. At frame 3 the head is dot 2 (right), the next-brightest dot 1 and then dot 0,
    // so the head advances clockwise as frames rise.
    for (int i = 0; i < 8; ++i) {
        const int behind = ((frame - 1) - i + 8) % 8; // 0: the head of the comet
        const qreal angle = qDegreesToRadians(90.0 - i * 45.0);
        // Screen y grows downward, so the sine is subtracted to keep 90° at the top.
        const QPointF at(centre.x() + ring * std::cos(angle), centre.y() - ring * std::sin(angle));
        QColor colour = kLine;
        qreal radius = 4.2;
        if (behind == 0) {
            colour = kAccent;
            radius = 5.6;
        } else if (behind == 1) {
            colour = QColor(0x4d, 0x9c, 0xe6);
            radius = 5.0;
        } else if (behind == 2) {
            colour = QColor(0x8e, 0xc2, 0xf2);
            radius = 4.6;
        }
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawEllipse(at, radius, radius);
    }
    draw::glyph(p, "wifi", QRectF(centre.x() - 10, centre.y() - 10, 20, 20), kNavy);
    return image;
}

// Item values written "@key" take the entry's own value of key, so that variants of one layout can
// differ in a single word (a scene, a caption) without repeating the whole item list.
QJsonValue substitute(const QJsonValue& value, const QJsonObject& entry, const Reader& in) {
    // A bare "@" names the empty key.
    if (value.isString() && value.toString().startsWith('@')) {
        const QString key = value.toString().mid(1);
        if (!entry.contains(key))
            in.fail(QStringLiteral("\"@%1\" names no key of the entry").arg(key));
        // A missing key yields an undefined value after the report. The substituted value is not
        // scanned again, so an entry value that itself starts with '@' stays as written.
        return entry.value(key);
    }
    if (value.isArray()) {
        QJsonArray out;
        for (const QJsonValue& v : value.toArray())
            out.append(substitute(v, entry, in));
        return out;
    }
    if (value.isObject()) {
        QJsonObject out;
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            out.insert(it.key(), substitute(it.value(), entry, in));
        return out;
    }
    // Numbers, booleans, null and strings without '@' pass through unchanged.
    return value;
}

} // namespace

QJsonObject resolveEntry(const QJsonObject& table, const QString& name, QStringList* problems) {
    // A name absent from the table gives an empty object, which has no "like" and is returned as
    // is.
    QJsonObject entry = table.value(name).toObject();
    int depth = 0;
    // Each round merges one base, and the base's own "like" keeps the loop going through a chain.
    while (entry.contains("like")) {
        const QString base = entry.value("like").toString();
        // The depth cap of 8 also ends cycles such as a like b like a. On failure the partly
        // merged entry is returned with its "like" still in it.
        if (++depth > 8 || !table.contains(base)) {
            *problems << name + QStringLiteral(": \"like\" names no usable entry \"%1\"").arg(base);
            return entry;
        }
        // The base is copied and this entry's keys are written over it. For example, {like: B,
        // title: x} over B {kind: page, title: y} gives {kind: page, title: x}.
        QJsonObject merged = table.value(base).toObject();
        entry.remove("like");
        for (auto it = entry.begin(); it != entry.end(); ++it)
            merged.insert(it.key(), it.value());
        entry = merged;
    }
    return entry;
}

QImage renderPicture(const QString& name, const QJsonObject& entry, const Brand& brand,
                     const RenderOptions& options, QStringList* problems) {
    // No flow pointer is set here; it stays null unless another caller of the Reader gives it one.
    const Reader in{name, problems, nullptr, options.scale, options.texts};
    QJsonObject pictureEntry = entry;
    // Only "items" is substituted. Keys such as "title" or "size" are read exactly as written.
    pictureEntry.insert("items", substitute(entry.value("items"), entry, in));
    const QString kind = pictureEntry.value("kind").toString();
    if (kind == "page")
        return renderPage(in, pictureEntry, brand, options);
    if (kind == "smallpage")
        return renderSmallPage(in, pictureEntry, brand, options);
    if (kind == "dialog")
        return renderDialog(in, pictureEntry, options);
    if (kind == "progress")
        return renderProgress(in, pictureEntry, options);
    if (kind == "button")
        return renderButtonFace(in, pictureEntry);
    if (kind == "progress-title")
        return renderProgressTitle(in, pictureEntry);
    if (kind == "spinner")
        return renderSpinner(in, pictureEntry);
    if (kind == "meter-strip") {
        // The fixed-size kinds draw with a plain QPainter, so they produce no text checks and no
        // drawn-text report.
        QImage image = newPicture(QSize(131, 18), in.scale);
        image.fill(kCard);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, true);
        drawMeterSegments(p, QPoint(0, 0), true);
        return image;
    }
    if (kind == "bars") {
        // The -1 default makes a missing "level" fail the range check.
        const int level = pictureEntry.value("level").toInt(-1);
        if (level < 0 || level > 10)
            in.fail(QStringLiteral("bar level %1 is outside 0..10").arg(level));
        QImage image = newPicture(QSize(87, 15), in.scale);
        image.fill(kBody);
        QPainter p(&image);
        drawBars(p, QPoint(0, 0), level);
        return image;
    }
    if (kind == "wps-meter") {
        QImage image = newPicture(QSize(238, 23), in.scale);
        image.fill(kBody);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, true);
        // "full" defaults to false when absent.
        drawWpsBar(p, QRect(QPoint(0, 0), pictureSize(image)), pictureEntry.value("full").toBool());
        return image;
    }
    // An unknown kind is reported, and a 1 x 1 image keeps the caller supplied with a valid
    // picture.
    in.fail(QStringLiteral("unknown kind \"%1\"").arg(kind));
    return QImage(1, 1, QImage::Format_RGB32);
}
