/*
 * Turns the "items" array of a picture entry into drawing on a Canvas. drawItems looks up each
 * item's "type" in a static table of handlers and calls the handler with a copy of the Reader
 * whose flow pointer refers to a local cursor. Handlers read rectangles, points, styles and
 * colours from the JSON through the Reader, draw through the Canvas, and register what they drew:
 * reserve for controls, addCard for cards, addArt for badges and glyphs. Text, lists and tips pass
 * their rect through flowing before drawing and report the space they used through flowed, which
 * moves the shared cursor. Unknown names and overflowing boxes are reported through Reader::fail.
 */
#include "items.h"

#include "canvas.h"
#include "drawings.h"
#include "indicators.h"
#include "palette.h"
#include "reader.h"
#include "scenes.h"
#include "skin/surveycolumns.h"

#include <map>
#include <QFontMetrics>

using namespace palette;

namespace {

using ItemFn = void (*)(Canvas&, const Reader&, const QJsonObject&);

QString textOf(const QJsonObject& item) {
    return joinedText(item.value("text"));
}

// The save/restore pair keeps the caller's pen and brush.
void filledCircle(QPainter& p, QPointF centre, qreal radius, const QColor& colour) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

void text(Canvas& c, const Reader& in, const QJsonObject& item) {
    const QRect box = in.flowing(in.rect(item.value("rect"), "rect"), item);
    // Horizontal alignment comes from "align". A "valign" of "center" or "bottom" adds the
    // vertical flag; any other value adds none.
    int align = in.align(item.value("align").toString());
    const QString valign = item.value("valign").toString();
    if (valign == "center")
        align |= Qt::AlignVCenter;
    else if (valign == "bottom")
        align |= Qt::AlignBottom;
    // The rect that Canvas::text returns is what the cursor advances past.
    in.flowed(c.text(box, textOf(item), in.style(item.value("style").toString(), TextStyle::Body), align));
}

// A control with its caption on the left and an optional hint on the right or below.
void field(Canvas& c, const Reader& in, const QJsonObject& item) {
    const QString caption = textOf(item);
    const QRect control = in.rect(item.value("control"), "control");
    // The control is reserved under "name", or under the caption when no name is given.
    c.reserve(control, item.value("name").toString(caption));
    const int gap = item.value("gap").toInt(12);
    // caption and hint keep to the card the control sits on
    const QRect room = c.roomAround(control);
    // The caption width is the smallest of "captionWidth" (default 220), the space from x = 16 up
    // to the gap, and the space left of the gap within the card. For example, with control.left()
    // = 300, a gap of 12 and room.left() = 100, the result is min(220, 272, 188) = 188, so the
    // caption spans 100 to 288.
    const int width = std::min({item.value("captionWidth").toInt(220), control.left() - gap - 16,
                                control.left() - gap - room.left()});
    if (!caption.isEmpty())
        c.text(QRect(control.left() - gap - width, control.top(), width, control.height()), caption,
               in.style(item.value("style").toString(), TextStyle::Field), Qt::AlignRight | Qt::AlignVCenter);
    const QString hint = joinedText(item.value("hint"));
    if (hint.isEmpty())
        return;
    if (item.value("hintBelow").toBool()) {
        // A hint below starts 6 px under the control and aligns with its left edge, 360 px wide
        // unless "hintWidth" says otherwise.
        c.text(QRect(control.left(), control.bottom() + 6, item.value("hintWidth").toInt(360), 0), hint,
               TextStyle::Hint);
    } else {
        // right() + 1 is the first column past the control, and the hint starts 12 px beyond it.
        const int left = control.right() + 1 + 12;
        // The default width reaches the nearer of two limits: 30 px short of the canvas edge, or
        // the right edge of the card. For example, with a canvas 800 wide, room.right() = 699 and
        // left = 512, the width is min(770, 700) - 512 = 188.
        const int width =
            item.value("hintWidth").toInt(std::min(c.size().width() - 30, room.right() + 1) - left);
        // a longer hint takes a second line, centred on the control like one line
        const int height = std::max(control.height(), Canvas::measure(width, hint, TextStyle::Hint));
        // The top is chosen so the box's centre sits on the control's centre line. For a control
        // centred at y = 100 with a hint height of 48, the top is 77.
        c.text(QRect(left, control.center().y() + 1 - height / 2, width, height), hint, TextStyle::Hint,
               Qt::AlignLeft | Qt::AlignVCenter);
    }
}

// The caption of a radio button or check box, with an optional hint under it.
void option(Canvas& c, const Reader& in, const QJsonObject& item) {
    const QString caption = textOf(item);
    // Only an option that names its "control" reserves one; otherwise just the caption is drawn.
    if (item.contains("control"))
        c.reserve(in.rect(item.value("control"), "control"), item.value("name").toString(caption));
    const QPoint at = in.point(item.value("at"), "at");
    const int width = item.value("width").toInt(420);
    const TextStyle style = in.style(item.value("style").toString(), TextStyle::Option);
    // The caption starts one pixel above "at". The hint then goes 2 px below the caption's drawn
    // bottom, so a caption that wraps pushes the hint down.
    const QRect drawn = c.text(QRect(at.x(), at.y() - 1, width, 0), caption, style);
    const QString hint = joinedText(item.value("hint"));
    if (!hint.isEmpty())
        c.text(QRect(at.x(), drawn.bottom() + 2, width, 0), hint, TextStyle::Hint);
}

void list(Canvas& c, const Reader& in, const QJsonObject& item, bool numbered) {
    const QRect box = in.flowing(in.rect(item.value("rect"), "rect"), item);
    const int gap = item.value("gap").toInt(10);
    const TextStyle style = in.style(item.value("style").toString(), TextStyle::Body);
    // The style's line height centres each marker on the first line of its entry.
    const int lineHeight = styleMetrics(style).lineHeight;
    int y = box.top();
    int number = item.value("first").toInt(1);
    for (const QJsonValue& entry : item.value("items").toArray()) {
        if (numbered) {
            // The number sits in a filled circle of radius 11, centred on the first line, and is
            // drawn white in a 22-pixel square over it.
            const QPointF centre(box.left() + 11, y + lineHeight / 2.0);
            filledCircle(c.painter(), centre, 11, kAccent);
            c.textWith(QRect(box.left(), int(centre.y()) - 11, 22, 22), QString::number(number++),
                       fontFor(12, true), Qt::white, 22, Qt::AlignHCenter | Qt::AlignVCenter);
            const QRect drawn =
                c.text(QRect(box.left() + 34, y, box.width() - 34, 0), joinedText(entry), style);
            // The next entry starts below whichever is lower, the text or the 22-pixel circle,
            // plus the gap. For example, one 18-pixel line at y = 0 with gap 10: drawn.bottom() =
            // 17, max(18, 22) = 22, so the next entry starts at 32.
            y = std::max(drawn.bottom() + 1, y + 22) + gap;
        } else {
            filledCircle(c.painter(), QPointF(box.left() + 4, y + lineHeight / 2.0), 3, kAccent);
            const QRect drawn =
                c.text(QRect(box.left() + 16, y, box.width() - 16, 0), joinedText(entry), style);
            // A bullet's 3-pixel dot never reaches below the text, so only the text sets the
            // advance.
            y = drawn.bottom() + 1 + gap;
        }
    }
    // The gap after the last entry is not counted in the height.
    const int height = y - gap - box.top();
    in.flowed(QRect(box.left(), box.top(), box.width(), height));
    // A box height of 0 sets no limit. Only a positive height is checked against what the list
    // needed.
    if (box.height() > 0 && height > box.height())
        in.fail(QStringLiteral("list at %1,%2 needs %3 px, its box has %4")
                    .arg(box.x())
                    .arg(box.y())
                    .arg(height)
                    .arg(box.height()));
}

void steps(Canvas& c, const Reader& in, const QJsonObject& item) {
    list(c, in, item, true);
}
void bullets(Canvas& c, const Reader& in, const QJsonObject& item) {
    list(c, in, item, false);
}

// An unknown name is reported, and false tells the caller to skip the badge.
bool badgeNamed(const Reader& in, const QString& name, draw::Badge* kind) {
    if (draw::badgeByName(name, kind))
        return true;
    in.fail(QStringLiteral("unknown icon \"%1\"").arg(name));
    return false;
}

// A tinted card that fits its text, with a badge on the left.
void tip(Canvas& c, const Reader& in, const QJsonObject& item) {
    const QString words = textOf(item);
    const QRect box = in.flowing(in.rect(item.value("rect"), "rect"), item);
    // The text starts 44 px in, which leaves 16 px to the right of it.
    const int textWidth = box.width() - 60;
    // 28 adds 14 px of padding above and below the text, and 48 is the smallest card height. For
    // example, a one-line hint 17 px tall still gets a 48-pixel card.
    const int height = std::max(Canvas::measure(textWidth, words, TextStyle::Hint) + 28, 48);
    const QRect card(box.left(), box.top(), box.width(), height);
    draw::card(c.painter(), card, kAccentTint, 10);
    c.addCard(card);
    draw::Badge kind = draw::Badge::Info;
    // Without "icon" the badge is "info". With an unknown name the card and its text are drawn
    // without a badge.
    if (badgeNamed(in, item.value("icon").toString("info"), &kind))
        draw::badge(c.painter(), QPointF(box.left() + 24, box.top() + 24), 11, kind);
    c.text(QRect(box.left() + 44, box.top() + 14, textWidth, 0), words, TextStyle::Hint);
    in.flowed(card);
    // Same limit rule as for lists: a box height of 0 lets the card take any height.
    if (box.height() > 0 && height > box.height())
        in.fail(QStringLiteral("tip \"%1\" needs %2 px, its box has %3")
                    .arg(words.left(30))
                    .arg(height)
                    .arg(box.height()));
}

void icon(Canvas& c, const Reader& in, const QJsonObject& item) {
    draw::Badge kind;
    const QString name = item.value("name").toString();
    if (!badgeNamed(in, name, &kind))
        return;
    const QPoint at = in.point(item.value("at"), "at");
    const int r = item.value("r").toInt(16);
    draw::badge(c.painter(), at, r, kind);
    // The art region is the square that bounds the badge's radius.
    c.addArt(QRect(at.x() - r, at.y() - r, 2 * r, 2 * r), name);
}

void glyph(Canvas& c, const Reader& in, const QJsonObject& item) {
    const QRect r = in.rect(item.value("rect"), "rect");
    const QString name = item.value("name").toString();
    // An unknown glyph is reported, but its rect is still recorded as art.
    if (!draw::glyph(c.painter(), name, r, in.color(item.value("color").toString(), kAccent)))
        in.fail(QStringLiteral("unknown glyph \"%1\"").arg(name));
    c.addArt(r, name);
}

void scene(Canvas& c, const Reader& in, const QJsonObject& item) {
    const QString name = item.value("name").toString();
    if (!drawScene(c, name, in.rect(item.value("rect"), "rect")))
        in.fail(QStringLiteral("unknown scene \"%1\"").arg(name));
}

void card(Canvas& c, const Reader& in, const QJsonObject& item) {
    const QRect rect = in.rect(item.value("rect"), "rect");
    draw::card(c.painter(), rect, in.color(item.value("fill").toString(), kCard),
               item.value("radius").toDouble(10));
    c.addCard(rect);
}

void reserve(Canvas& c, const Reader& in, const QJsonObject& item) {
    // The name defaults to "control".
    c.reserve(in.rect(item.value("rect"), "rect"), item.value("name").toString("control"));
}

// The heading bar of the survey list, whose own headers are hidden: each heading over its column of
// the list (skin/surveycolumns.h, which the page lays its list out by), the name left-aligned like
// the list's cells, the others centred.
void columns(Canvas& c, const Reader& in, const QJsonObject& item) {
    const QRect bar = in.rect(item.value("bar"), "bar");
    QPainter& p = c.painter();
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(kAccentTint);
    p.drawRoundedRect(QRectF(bar), 6, 6);
    p.restore();
    // The bar is registered as a card with 4 px of horizontal margins.
    c.addCard(bar, QMargins(4, 0, 4, 0));
    // "y" places the headings, defaulting to the bar's top.
    const int y = item.value("y").toInt(bar.top());
    const QJsonArray headings = item.value("columns").toArray();
    // A count mismatch is reported, and only the columns present on both sides are drawn.
    if (headings.size() != survey::kColumnCount)
        in.fail(QStringLiteral("the list has %1 columns, \"columns\" names %2")
                    .arg(survey::kColumnCount)
                    .arg(headings.size()));
    for (int i = 0; i < std::min(int(headings.size()), survey::kColumnCount); ++i) {
        // The name column is inset by kNameInset to line up with its cells; each heading box is 16
        // px tall.
        const int inset = i == 0 ? survey::kNameInset : 0;
        const QRect box(survey::ColumnLeft(i) + inset, y, survey::ColumnWidth(i) - inset, 16);
        c.text(box, headings[i].toString(), TextStyle::Column, i == 0 ? Qt::AlignLeft : Qt::AlignHCenter);
    }
}

// The empty look of an indicator, where the page lays the indicator's picture over it.
void meter(Canvas& c, const Reader& in, const QJsonObject& item) {
    const QString kind = item.value("kind").toString();
    const QPoint at = in.point(item.value("at"), "at");
    QPainter& p = c.painter();
    // Each kind draws its empty state (level 0, not full, not filled) and reserves the indicator's
    // full size under a fixed name.
    if (kind == "signal") {
        drawBars(p, at, 0);
        c.reserve(QRect(at, QSize(87, 15)), "signal bars");
    } else if (kind == "wps") {
        drawWpsBar(p, QRect(at, QSize(238, 23)), false);
        c.reserve(QRect(at, QSize(238, 23)), "WPS meter");
    } else if (kind == "progress") {
        drawMeterSegments(p, at, false);
        c.reserve(QRect(at, QSize(131, 18)), "progress meter");
    } else {
        in.fail(QStringLiteral("unknown meter \"%1\"").arg(kind));
    }
}

void link(Canvas& c, const Reader& in, const QJsonObject& item) {
    c.text(in.rect(item.value("rect"), "rect"), textOf(item), TextStyle::Link,
           Qt::AlignLeft | Qt::AlignVCenter);
}

void pill(Canvas& c, const Reader& in, const QJsonObject& item) {
    const QString words = textOf(item);
    const QPoint at = in.point(item.value("at"), "at");
    const QFont font = fontFor(11, true);
    // The pill is the bold 11-point text width plus 10 px on each side. With a height of 20 and a
    // radius of 10, the ends are fully round.
    const int width = QFontMetrics(font).horizontalAdvance(words) + 20;
    QPainter& p = c.painter();
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(kAccentTint);
    p.drawRoundedRect(QRectF(at.x(), at.y(), width, 20), 10, 10);
    p.restore();
    c.textWith(QRect(at.x(), at.y(), width, 20), words, font, kAccent, 20,
               Qt::AlignHCenter | Qt::AlignVCenter);
}

void divider(Canvas& c, const Reader& in, const QJsonObject& item) {
    const QString word = textOf(item);
    const QRect r = in.rect(item.value("rect"), "rect");
    QPainter& p = c.painter();
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(kLine);
    if (word.isEmpty()) {
        p.drawLine(r.left(), r.top(), r.right(), r.top());
    } else {
        // The opening in the line is the upper-case heading's width plus 24 px, centred on the
        // rect.
        const int w = QFontMetrics(fontFor(TextStyle::Heading)).horizontalAdvance(word.toUpper()) + 24;
        const int mid = r.center().x();
        p.drawLine(r.left(), r.top(), mid - w / 2, r.top());
        p.drawLine(mid + w / 2, r.top(), r.right(), r.top());
        // The heading box is 16 px tall and centred on the line, starting 8 px above it.
        c.text(QRect(mid - w / 2, r.top() - 8, w, 16), word, TextStyle::Heading, Qt::AlignHCenter);
    }
    p.restore();
}

const std::map<QString, ItemFn>& itemTypes() {
    // "option" and "check" share one handler.
    static const std::map<QString, ItemFn> types{
        {"text", text},       {"field", field},     {"option", option},   {"check", option}, {"steps", steps},
        {"bullets", bullets}, {"tip", tip},         {"icon", icon},       {"glyph", glyph},  {"scene", scene},
        {"card", card},       {"reserve", reserve}, {"columns", columns}, {"meter", meter},  {"link", link},
        {"pill", pill},       {"divider", divider}};
    return types;
}

} // namespace

void drawItems(Canvas& c, const Reader& in, const QJsonObject& entry, int flowStart) {
    int flow = flowStart;
    // Only the copy points at the local cursor, so the caller's Reader is left as it was. Every
    // handler shares the one cursor through the copy.
    Reader flowing = in;
    flowing.flow = &flow;
    for (const QJsonValue& value : entry.value("items").toArray()) {
        const QJsonObject item = value.toObject();
        const QString type = item.value("type").toString();
        // Each item's "context" becomes the canvas's place while the item draws. It is cleared
        // after the loop so later drawing carries no place.
        c.setPlace(item.value("context").toString());
        const auto it = itemTypes().find(type);
        if (it == itemTypes().end())
            in.fail(QStringLiteral("unknown item type \"%1\"").arg(type));
        else
            it->second(c, flowing, item);
    }
    c.setPlace(QString());
}
