#include "pictures.h"

#include "canvas.h"
#include "drawings.h"
#include "palette.h"

#include <map>
#include <QFontMetrics>
#include <QJsonArray>
#include <QLinearGradient>
#include <QPainterPath>
#include <QtMath>

using namespace palette;

namespace {

const QSize kPageSize(750, 564);
const QSize kSmallPageSize(580, 436);
constexpr int kHeaderHeight = 64;
constexpr int kFooterTop = 466;
constexpr int kBottomBarTop = 524;
constexpr int kSmallHeaderHeight = 44;

// ---------------------------------------------------------------- reading the table

struct Reader {
    QString picture;
    QStringList* problems;
    int* flow = nullptr; // bottom of the text drawn last: a text or list box with y 0 starts below it

    QRect flowing(QRect box, const QJsonObject& item) const {
        if (flow && box.top() == 0)
            box.moveTop(*flow + item.value("space").toInt(10));
        return box;
    }
    void flowed(const QRect& drawn) const {
        if (flow)
            *flow = drawn.bottom() + 1;
    }

    void fail(const QString& what) const { *problems << picture + ": " + what; }

    QRect rect(const QJsonValue& v, const char* key) const {
        const QJsonArray a = v.toArray();
        if (a.size() < 3 || a.size() > 4) {
            fail(QStringLiteral("\"%1\" needs [x, y, w] or [x, y, w, h]").arg(key));
            return {};
        }
        return QRect(a[0].toInt(), a[1].toInt(), a[2].toInt(), a.size() == 4 ? a[3].toInt() : 0);
    }
    QPoint point(const QJsonValue& v, const char* key) const {
        const QJsonArray a = v.toArray();
        if (a.size() != 2) {
            fail(QStringLiteral("\"%1\" needs [x, y]").arg(key));
            return {};
        }
        return QPoint(a[0].toInt(), a[1].toInt());
    }
    QSize size(const QJsonValue& v) const {
        const QJsonArray a = v.toArray();
        if (a.size() != 2 || a[0].toInt() <= 0 || a[1].toInt() <= 0) {
            fail(QStringLiteral("\"size\" needs [w, h]"));
            return QSize(1, 1);
        }
        return QSize(a[0].toInt(), a[1].toInt());
    }
    TextStyle style(const QString& name, TextStyle fallback) const {
        static const std::map<QString, TextStyle> styles{
            {"title", TextStyle::Title},     {"smalltitle", TextStyle::SmallTitle},
            {"intro", TextStyle::Intro},     {"body", TextStyle::Body},
            {"strong", TextStyle::Strong},   {"option", TextStyle::Option},
            {"field", TextStyle::Field},     {"hint", TextStyle::Hint},
            {"heading", TextStyle::Heading}, {"column", TextStyle::Column},
            {"link", TextStyle::Link},       {"status", TextStyle::Status},
            {"tiny", TextStyle::Tiny}};
        if (name.isEmpty())
            return fallback;
        const auto it = styles.find(name);
        if (it == styles.end()) {
            fail(QStringLiteral("unknown text style \"%1\"").arg(name));
            return fallback;
        }
        return it->second;
    }
    int align(const QString& name) const {
        if (name.isEmpty() || name == "left")
            return Qt::AlignLeft;
        if (name == "right")
            return Qt::AlignRight;
        if (name == "center")
            return Qt::AlignHCenter;
        fail(QStringLiteral("unknown alignment \"%1\"").arg(name));
        return Qt::AlignLeft;
    }
    QColor color(const QString& name, const QColor& fallback) const {
        static const std::map<QString, QColor> colours{
            {"accent", kAccent},   {"ink", kInk},         {"inkSoft", kInkSoft}, {"muted", kInkMuted},
            {"success", kSuccess}, {"warning", kWarning}, {"danger", kDanger},   {"white", kCard},
            {"navy", kNavy},       {"cyan", kCyan},       {"tint", kAccentTint}, {"body", kBody},
            {"footer", kFooter}};
        if (name.isEmpty())
            return fallback;
        const auto it = colours.find(name);
        if (it == colours.end()) {
            fail(QStringLiteral("unknown colour \"%1\"").arg(name));
            return fallback;
        }
        return it->second;
    }
};

QString joinedText(const QJsonValue& v) {
    if (v.isArray()) {
        QStringList lines;
        for (const QJsonValue& line : v.toArray())
            lines << line.toString();
        return lines.join(QLatin1Char('\n'));
    }
    return v.toString();
}

// ---------------------------------------------------------------- shared indicator drawings

void drawBars(QPainter& p, QPoint origin, int level) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 10; ++i) {
        const int height = 5 + i;
        const QRect bar(origin.x() + 4 + i * 8, origin.y() + 15 - height, 6, height);
        p.setBrush(i < level ? kSuccess : kLine);
        p.drawRect(bar);
    }
    p.restore();
}

void drawWpsBar(QPainter& p, const QRect& r, bool full) {
    p.save();
    const QRectF pill = QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = pill.height() / 2;
    if (!full) {
        p.setPen(QPen(kLine, 1));
        p.setBrush(kTrough);
        p.drawRoundedRect(pill, radius, radius);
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
        clip.addRoundedRect(pill.adjusted(1, 1, -1, -1), radius - 1, radius - 1);
        p.setClipPath(clip);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 38));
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
        p.drawRect(QRectF(pill.left(), pill.top(), pill.width(), pill.height() * 0.4));
        p.restore();
    }
    p.restore();
}

void drawMeterSegments(QPainter& p, QPoint origin, bool filled) {
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 10; ++i) {
        const QRectF seg(origin.x() + i * 13 + 0.5, origin.y() + 3.5, 11, 11);
        if (filled) {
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

// ---------------------------------------------------------------- chrome

void drawStepper(Canvas& c, const Brand& brand, int phase) {
    QPainter& p = c.painter();
    const int count = int(brand.phases.size());
    const int step = 68;
    const int firstX = 735 - 34 - (count - 1) * step;
    const int cy = 22;
    for (int i = 0; i + 1 < count; ++i) {
        const bool done = i + 1 < phase;
        p.setPen(QPen(done ? kCyan : QColor(0x9f, 0xb7, 0xd6, 90), 2));
        p.drawLine(QPointF(firstX + i * step + 14, cy), QPointF(firstX + (i + 1) * step - 14, cy));
    }
    for (int i = 0; i < count; ++i) {
        const QPointF centre(firstX + i * step, cy);
        const int number = i + 1;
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
        if (!done) {
            c.textWith(QRect(int(centre.x()) - 10, cy - 10, 20, 20), QString::number(number),
                       fontFor(11, true), current ? kNavy : kNavySoft, 20,
                       Qt::AlignHCenter | Qt::AlignVCenter);
        }
        const QColor labelColour = current ? QColor(Qt::white) : kNavySoft;
        c.textWith(QRect(int(centre.x()) - step / 2 + 1, 38, step - 2, 16), brand.phases[i],
                   fontFor(11, current), labelColour, 16, Qt::AlignHCenter);
    }
}

void drawNavyBand(QPainter& p, const QRect& r) {
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, kNavy);
    g.setColorAt(1, kNavyLight);
    p.fillRect(r, g);
}

void drawPageChrome(Canvas& c, const Brand& brand, int phase) {
    QPainter& p = c.painter();
    p.fillRect(c.image().rect(), kBody);
    drawNavyBand(p, QRect(0, 0, kPageSize.width(), kHeaderHeight));
    draw::logo(p, QRectF(22, 14, 36, 36));
    c.textWith(QRect(70, 13, 300, 20), brand.product, fontFor(16, true), Qt::white, 20, Qt::AlignLeft);
    c.textWith(QRect(70, 34, 300, 16), brand.tagline, fontFor(11, false), kNavySoft, 16, Qt::AlignLeft);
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
    c.setTextArea(QRect(0, kHeaderHeight + 3, kPageSize.width(), kFooterTop - kHeaderHeight - 3));
}

void drawSmallPageChrome(Canvas& c, const Brand& brand) {
    QPainter& p = c.painter();
    p.fillRect(c.image().rect(), kBody);
    drawNavyBand(p, QRect(0, 0, kSmallPageSize.width(), kSmallHeaderHeight));
    draw::logo(p, QRectF(14, 9, 26, 26));
    c.textWith(QRect(50, 6, 300, 18), brand.product, fontFor(14, true), Qt::white, 18, Qt::AlignLeft);
    c.textWith(QRect(50, 24, 300, 14), brand.tagline, fontFor(10, false), kNavySoft, 14, Qt::AlignLeft);
    QLinearGradient accent(QPointF(0, 0), QPointF(kSmallPageSize.width(), 0));
    accent.setColorAt(0, kCyan);
    accent.setColorAt(1, kAccent);
    p.fillRect(QRect(0, kSmallHeaderHeight, kSmallPageSize.width(), 2), accent);
    c.setTextArea(QRect(0, kSmallHeaderHeight + 2, kSmallPageSize.width(),
                        kSmallPageSize.height() - kSmallHeaderHeight - 2));
}

void drawDialogChrome(Canvas& c, const Reader& in, const QJsonObject& spec) {
    QPainter& p = c.painter();
    const QSize size = c.size();
    p.fillRect(c.image().rect(), kCard);
    constexpr int strip = 34;
    drawNavyBand(p, QRect(0, 0, size.width(), strip));
    int titleLeft = 12;
    const QString icon = spec.value("icon").toString();
    if (!icon.isEmpty()) {
        draw::Badge kind;
        if (draw::badgeByName(icon, &kind))
            draw::badge(p, QPointF(21, strip / 2.0), 9, kind);
        else
            in.fail(QStringLiteral("unknown icon \"%1\"").arg(icon));
        titleLeft = 38;
    }
    c.textWith(QRect(titleLeft, 8, size.width() - titleLeft - 10, 18), spec.value("title").toString(),
               fontFor(13, true), Qt::white, 18, Qt::AlignLeft);
    const int footer = spec.value("footer").toInt(size.height());
    if (footer < size.height()) {
        p.fillRect(QRect(0, footer, size.width(), size.height() - footer), kFooter);
        p.fillRect(QRect(0, footer, size.width(), 1), kLine);
    }
    c.setTextArea(QRect(0, strip, size.width(), footer - strip));
}

void drawDialogBorder(QPainter& p, QSize size) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(kNavy);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(QPoint(0, 0), size - QSize(1, 1)));
    p.restore();
}

// ---------------------------------------------------------------- items

void drawItem(Canvas& c, const Reader& in, const QJsonObject& item) {
    QPainter& p = c.painter();
    const QString type = item.value("type").toString();
    const QString text = joinedText(item.value("text"));

    if (type == "text") {
        const QRect box = in.flowing(in.rect(item.value("rect"), "rect"), item);
        int align = in.align(item.value("align").toString());
        const QString valign = item.value("valign").toString();
        if (valign == "center")
            align |= Qt::AlignVCenter;
        else if (valign == "bottom")
            align |= Qt::AlignBottom;
        in.flowed(c.text(box, text, in.style(item.value("style").toString(), TextStyle::Body), align));
    } else if (type == "field") {
        const QRect control = in.rect(item.value("control"), "control");
        c.reserve(control, item.value("name").toString(text));
        const int gap = item.value("gap").toInt(12);
        const int width = std::min(item.value("captionWidth").toInt(220), control.left() - gap - 16);
        if (!text.isEmpty())
            c.text(QRect(control.left() - gap - width, control.top(), width, control.height()), text,
                   in.style(item.value("style").toString(), TextStyle::Field),
                   Qt::AlignRight | Qt::AlignVCenter);
        const QString hint = joinedText(item.value("hint"));
        if (!hint.isEmpty()) {
            if (item.value("hintBelow").toBool()) {
                c.text(QRect(control.left(), control.bottom() + 6, item.value("hintWidth").toInt(360), 0),
                       hint, TextStyle::Hint);
            } else {
                const int left = control.right() + 1 + 12;
                c.text(QRect(left, control.top(), item.value("hintWidth").toInt(c.size().width() - 30 - left),
                             control.height()),
                       hint, TextStyle::Hint, Qt::AlignLeft | Qt::AlignVCenter);
            }
        }
    } else if (type == "option" || type == "check") {
        if (item.contains("control"))
            c.reserve(in.rect(item.value("control"), "control"), item.value("name").toString(text));
        const QPoint at = in.point(item.value("at"), "at");
        const int width = item.value("width").toInt(420);
        const TextStyle style = in.style(item.value("style").toString(), TextStyle::Option);
        const QRect caption = c.text(QRect(at.x(), at.y() - 1, width, 0), text, style);
        const QString hint = joinedText(item.value("hint"));
        if (!hint.isEmpty())
            c.text(QRect(at.x(), caption.bottom() + 2, width, 0), hint, TextStyle::Hint);
    } else if (type == "steps" || type == "bullets") {
        const QRect box = in.flowing(in.rect(item.value("rect"), "rect"), item);
        const int gap = item.value("gap").toInt(10);
        const TextStyle style = in.style(item.value("style").toString(), TextStyle::Body);
        const int lineHeight = styleSpec(style).lineHeight;
        int y = box.top();
        int number = item.value("first").toInt(1);
        for (const QJsonValue& v : item.value("items").toArray()) {
            if (type == "steps") {
                const QPointF centre(box.left() + 11, y + lineHeight / 2.0);
                p.save();
                p.setPen(Qt::NoPen);
                p.setBrush(kAccent);
                p.drawEllipse(centre, 11, 11);
                p.restore();
                c.textWith(QRect(box.left(), int(centre.y()) - 11, 22, 22), QString::number(number++),
                           fontFor(12, true), Qt::white, 22, Qt::AlignHCenter | Qt::AlignVCenter);
                const QRect drawn =
                    c.text(QRect(box.left() + 34, y, box.width() - 34, 0), joinedText(v), style);
                y = std::max(drawn.bottom() + 1, y + 22) + gap;
            } else {
                p.save();
                p.setPen(Qt::NoPen);
                p.setBrush(kAccent);
                p.drawEllipse(QPointF(box.left() + 4, y + lineHeight / 2.0), 3, 3);
                p.restore();
                const QRect drawn =
                    c.text(QRect(box.left() + 16, y, box.width() - 16, 0), joinedText(v), style);
                y = drawn.bottom() + 1 + gap;
            }
        }
        in.flowed(QRect(box.left(), box.top(), box.width(), y - gap - box.top()));
        if (box.height() > 0 && y - gap > box.bottom() + 1)
            in.fail(QStringLiteral("list at %1,%2 needs %3 px, its box has %4")
                        .arg(box.x())
                        .arg(box.y())
                        .arg(y - gap - box.top())
                        .arg(box.height()));
    } else if (type == "tip") {
        // a tinted card that fits its text, with a badge on the left
        const QRect box = in.flowing(in.rect(item.value("rect"), "rect"), item);
        const int textWidth = box.width() - 60;
        const int height = Canvas::measure(textWidth, text, TextStyle::Hint) + 28;
        const QRect cardRect(box.left(), box.top(), box.width(), std::max(height, 48));
        draw::card(p, cardRect, kAccentTint, 10);
        draw::Badge kind = draw::Badge::Info;
        const QString icon = item.value("icon").toString("info");
        if (!draw::badgeByName(icon, &kind))
            in.fail(QStringLiteral("unknown icon \"%1\"").arg(icon));
        draw::badge(p, QPointF(box.left() + 24, box.top() + 24), 11, kind);
        c.text(QRect(box.left() + 44, box.top() + 14, textWidth, 0), text, TextStyle::Hint);
        in.flowed(cardRect);
        if (box.height() > 0 && cardRect.height() > box.height())
            in.fail(QStringLiteral("tip \"%1\" needs %2 px, its box has %3")
                        .arg(text.left(30))
                        .arg(cardRect.height())
                        .arg(box.height()));
    } else if (type == "icon") {
        draw::Badge kind;
        const QString name = item.value("name").toString();
        if (!draw::badgeByName(name, &kind)) {
            in.fail(QStringLiteral("unknown icon \"%1\"").arg(name));
            return;
        }
        const QPoint at = in.point(item.value("at"), "at");
        const int r = item.value("r").toInt(16);
        draw::badge(p, at, r, kind);
        c.addArt(QRect(at.x() - r, at.y() - r, 2 * r, 2 * r), name);
    } else if (type == "glyph") {
        const QRect r = in.rect(item.value("rect"), "rect");
        if (!draw::glyph(p, item.value("name").toString(), r,
                         in.color(item.value("color").toString(), kAccent)))
            in.fail(QStringLiteral("unknown glyph \"%1\"").arg(item.value("name").toString()));
        c.addArt(r, item.value("name").toString());
    } else if (type == "scene") {
        const QRect r = in.rect(item.value("rect"), "rect");
        if (!drawScene(c, item.value("name").toString(), r))
            in.fail(QStringLiteral("unknown scene \"%1\"").arg(item.value("name").toString()));
    } else if (type == "card") {
        const QRect r = in.rect(item.value("rect"), "rect");
        draw::card(p, r, in.color(item.value("fill").toString(), kCard), item.value("radius").toDouble(10));
    } else if (type == "reserve") {
        c.reserve(in.rect(item.value("rect"), "rect"), item.value("name").toString("control"));
    } else if (type == "columns") {
        const QRect bar = in.rect(item.value("bar"), "bar");
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(kAccentTint);
        p.drawRoundedRect(QRectF(bar), 6, 6);
        p.restore();
        const int y = item.value("y").toInt(bar.top());
        const QJsonArray columns = item.value("columns").toArray();
        for (qsizetype i = 0; i < columns.size(); ++i) {
            const QJsonArray col = columns[i].toArray();
            const int x = col[0].toInt();
            const int next = i + 1 < columns.size() ? columns[i + 1].toArray()[0].toInt() : bar.right() + 1;
            c.text(QRect(x, y, next - x - 4, 16), col[1].toString(), TextStyle::Column);
        }
    } else if (type == "meter") {
        const QString kind = item.value("kind").toString();
        const QPoint at = in.point(item.value("at"), "at");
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
    } else if (type == "link") {
        const QRect r = in.rect(item.value("rect"), "rect");
        c.text(r, text, TextStyle::Link, Qt::AlignLeft | Qt::AlignVCenter);
    } else if (type == "pill") {
        const QPoint at = in.point(item.value("at"), "at");
        const QFont font = fontFor(11, true);
        const int width = QFontMetrics(font).horizontalAdvance(text) + 20;
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(kAccentTint);
        p.drawRoundedRect(QRectF(at.x(), at.y(), width, 20), 10, 10);
        p.restore();
        c.textWith(QRect(at.x(), at.y(), width, 20), text, font, kAccent, 20,
                   Qt::AlignHCenter | Qt::AlignVCenter);
    } else if (type == "divider") {
        const QRect r = in.rect(item.value("rect"), "rect");
        p.save();
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(kLine);
        if (text.isEmpty()) {
            p.drawLine(r.left(), r.top(), r.right(), r.top());
        } else {
            const QFont font = fontFor(TextStyle::Heading);
            const int w = QFontMetrics(font).horizontalAdvance(text.toUpper()) + 24;
            const int mid = r.center().x();
            p.drawLine(r.left(), r.top(), mid - w / 2, r.top());
            p.drawLine(mid + w / 2, r.top(), r.right(), r.top());
            c.text(QRect(mid - w / 2, r.top() - 8, w, 16), text, TextStyle::Heading, Qt::AlignHCenter);
        }
        p.restore();
    } else {
        in.fail(QStringLiteral("unknown item type \"%1\"").arg(type));
    }
}

void drawItems(Canvas& c, const Reader& in, const QJsonObject& spec, int flowStart) {
    int flow = flowStart;
    Reader flowing = in;
    flowing.flow = &flow;
    for (const QJsonValue& v : spec.value("items").toArray())
        drawItem(c, flowing, v.toObject());
}

// Returns the bottom of what it drew, where flowing items start.
int drawTitleAndIntro(Canvas& c, const QJsonObject& spec, const QRect& titleBox, int introTop, int introWidth,
                      TextStyle titleStyle, TextStyle introStyle) {
    int bottom = titleBox.top();
    const QString title = spec.value("title").toString();
    if (!title.isEmpty())
        bottom = c.text(titleBox, title, titleStyle).bottom() + 1;
    const QString intro = joinedText(spec.value("intro"));
    if (!intro.isEmpty())
        bottom = c.text(QRect(titleBox.left(), introTop, spec.value("introWidth").toInt(introWidth), 0),
                        intro, introStyle)
                     .bottom() +
                 1;
    return bottom;
}

// ---------------------------------------------------------------- kinds

QImage renderPage(const Reader& in, const QJsonObject& spec, const Brand& brand,
                  const RenderOptions& options) {
    QImage image(kPageSize, QImage::Format_RGB32);
    Canvas c(image, in.picture);
    drawPageChrome(c, brand, spec.value("phase").toInt(0));
    drawItems(
        c, in, spec,
        drawTitleAndIntro(c, spec, QRect(40, 84, 670, 30), 122, 670, TextStyle::Title, TextStyle::Intro));
    *in.problems << c.check();
    if (options.outlineControls)
        c.outlineReserved();
    return image;
}

QImage renderSmallPage(const Reader& in, const QJsonObject& spec, const Brand& brand,
                       const RenderOptions& options) {
    QImage image(kSmallPageSize, QImage::Format_RGB32);
    Canvas c(image, in.picture);
    drawSmallPageChrome(c, brand);
    drawItems(
        c, in, spec,
        drawTitleAndIntro(c, spec, QRect(24, 56, 532, 24), 86, 532, TextStyle::SmallTitle, TextStyle::Body));
    *in.problems << c.check();
    if (options.outlineControls)
        c.outlineReserved();
    return image;
}

QImage renderDialog(const Reader& in, const QJsonObject& spec, const RenderOptions& options) {
    QImage image(in.size(spec.value("size")), QImage::Format_RGB32);
    Canvas c(image, in.picture);
    drawDialogChrome(c, in, spec);
    drawItems(c, in, spec, 34);
    drawDialogBorder(c.painter(), image.size());
    *in.problems << c.check();
    if (options.outlineControls)
        c.outlineReserved();
    return image;
}

QImage renderProgress(const Reader& in, const QJsonObject& spec, const RenderOptions& options) {
    QImage image(in.size(spec.value("size")), QImage::Format_RGB32);
    Canvas c(image, in.picture);
    QPainter& p = c.painter();
    p.fillRect(image.rect(), kCard);
    QLinearGradient accent(QPointF(0, 0), QPointF(image.width(), 0));
    accent.setColorAt(0, kCyan);
    accent.setColorAt(1, kAccent);
    p.fillRect(QRect(0, 0, image.width(), 3), accent);
    drawItems(c, in, spec, 3);
    drawDialogBorder(p, image.size());
    *in.problems << c.check();
    if (options.outlineControls)
        c.outlineReserved();
    return image;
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

QImage renderButton(const Reader& in, const QJsonObject& spec) {
    const QSize size = in.size(spec.value("size"));
    const QString look = spec.value("look").toString("secondary");
    const QString face = spec.value("face").toString("normal");
    const FaceColours colours = faceColours(in, look, face);
    const QColor behind = backdrop(in, spec.value("on").toString());

    const qreal radius = size.height() >= 36 ? 12 : 8;
    QPainterPath outline;
    outline.addRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), radius, radius);

    QImage image(size, QImage::Format_RGB32);
    image.fill(behind);
    {
        Canvas c(image, in.picture);
        QPainter& p = c.painter();
        QLinearGradient g(QPointF(0, 0), QPointF(0, size.height()));
        g.setColorAt(0, colours.top);
        g.setColorAt(1, colours.bottom);
        p.setPen(QPen(colours.border, colours.borderWidth));
        p.setBrush(g);
        p.drawPath(colours.borderWidth > 1.2
                       ? [&] {
                             QPainterPath inset;
                             const qreal d = colours.borderWidth / 2;
                             inset.addRoundedRect(QRectF(d, d, size.width() - 2 * d, size.height() - 2 * d),
                                                  radius - d + 0.5, radius - d + 0.5);
                             return inset;
                         }()
                       : outline);
        if (face == "hover" && look == "primary") {
            p.setPen(QPen(QColor(255, 255, 255, 110), 1));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(QRectF(2, 2, size.width() - 4, size.height() - 4), radius - 2, radius - 2);
        }

        const QString label = spec.value("label").toString();
        const QString glyphName = spec.value("glyph").toString();
        const int defaultPx = size.height() >= 50   ? 18
                              : size.height() >= 36 ? 15
                              : size.height() < 25  ? 12
                                                    : 13;
        const int glyphSize = glyphName.isEmpty() ? 0 : spec.value("glyphSize").toInt(defaultPx + 3);
        const int glyphGap = glyphName.isEmpty() ? 0 : 7;
        const int room = size.width() - 16 - glyphSize - glyphGap;
        const int px = fittingPixelSize(label, spec.value("px").toInt(defaultPx), 9, true, room);
        if (QFontMetrics(fontFor(px, true)).horizontalAdvance(label) > room)
            in.fail(QStringLiteral("label \"%1\" does not fit").arg(label));
        const QFont font = fontFor(px, true);
        const int textWidth = QFontMetrics(font).horizontalAdvance(label);
        const int groupWidth = textWidth + glyphSize + glyphGap;
        const bool glyphRight = spec.value("glyphSide").toString("left") == "right";
        int x = (size.width() - groupWidth) / 2;
        const int centreY = size.height() / 2;
        if (!glyphName.isEmpty()) {
            const int gx = glyphRight ? x + textWidth + glyphGap : x;
            if (!draw::glyph(p, glyphName, QRectF(gx, centreY - glyphSize / 2.0, glyphSize, glyphSize),
                             colours.ink))
                in.fail(QStringLiteral("unknown glyph \"%1\"").arg(glyphName));
            if (!glyphRight)
                x += glyphSize + glyphGap;
        }
        c.textWith(QRect(x, 0, textWidth + 1, size.height()), label, font, colours.ink, size.height(),
                   Qt::AlignLeft | Qt::AlignVCenter);
        *in.problems << c.check();
    }

    // Everything outside the outline becomes the transparent colour; pixels on the outline keep the
    // colour they were blended to over the backdrop, so the cut edge looks smooth on it.
    QImage mask(size, QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        QPainter mp(&mask);
        mp.setRenderHint(QPainter::Antialiasing, true);
        mp.fillPath(outline, Qt::black);
    }
    for (int y = 0; y < size.height(); ++y) {
        const QRgb* m = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        QRgb* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            if (qAlpha(m[x]) < 128)
                out[x] = kMagenta.rgb();
            else if ((out[x] & 0xffffff) == (kMagenta.rgb() & 0xffffff))
                out[x] = qRgb(0xfe, 0x00, 0xfe); // never leave a hole inside the face
        }
    }
    return image;
}

QImage renderProgressTitle(const Reader& in, const QJsonObject& spec) {
    QImage image(in.size(spec.value("size")), QImage::Format_RGB32);
    image.fill(kCard);
    Canvas c(image, in.picture);
    const QString title = spec.value("title").toString();
    const QString sub = spec.value("sub").toString();
    const int titlePx = fittingPixelSize(title, image.height() >= 40 ? 14 : 13, 10, true, image.width() - 4);
    const int titleHeight = titlePx + 6;
    const int total = titleHeight + (sub.isEmpty() ? 0 : 15);
    const int top = (image.height() - total) / 2;
    c.textWith(QRect(2, top, image.width() - 4, titleHeight), title, fontFor(titlePx, true), kInk,
               titleHeight, Qt::AlignLeft | Qt::AlignVCenter);
    if (!sub.isEmpty())
        c.textWith(QRect(2, top + titleHeight, image.width() - 4, 15), sub, fontFor(11, false), kInkMuted, 15,
                   Qt::AlignLeft | Qt::AlignVCenter);
    *in.problems << c.check();
    return image;
}

QImage renderSpinner(const Reader& in, const QJsonObject& spec) {
    QImage image(in.size(spec.value("size")), QImage::Format_RGB32);
    image.fill(kCard);
    const int frame = spec.value("frame").toInt(1);
    if (frame < 1 || frame > 8)
        in.fail(QStringLiteral("spinner frame %1 is outside 1..8").arg(frame));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF centre(image.width() / 2.0, image.height() / 2.0);
    const qreal ring = std::min(image.width(), image.height()) / 2.0 - 7;
    for (int i = 0; i < 8; ++i) {
        const int behind = ((frame - 1) - i + 8) % 8; // 0: the head of the comet
        const qreal angle = qDegreesToRadians(90.0 - i * 45.0);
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
    if (value.isString() && value.toString().startsWith('@')) {
        const QString key = value.toString().mid(1);
        if (!entry.contains(key))
            in.fail(QStringLiteral("\"@%1\" names no key of the entry").arg(key));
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
    return value;
}

} // namespace

QJsonObject resolveEntry(const QJsonObject& table, const QString& name, QStringList* problems) {
    QJsonObject entry = table.value(name).toObject();
    int depth = 0;
    while (entry.contains("like")) {
        const QString base = entry.value("like").toString();
        if (++depth > 8 || !table.contains(base)) {
            *problems << name + QStringLiteral(": \"like\" names no usable entry \"%1\"").arg(base);
            return entry;
        }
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
    const Reader in{name, problems};
    QJsonObject spec = entry;
    spec.insert("items", substitute(entry.value("items"), entry, in));
    const QString kind = spec.value("kind").toString();
    if (kind == "page")
        return renderPage(in, spec, brand, options);
    if (kind == "smallpage")
        return renderSmallPage(in, spec, brand, options);
    if (kind == "dialog")
        return renderDialog(in, spec, options);
    if (kind == "progress")
        return renderProgress(in, spec, options);
    if (kind == "button")
        return renderButton(in, spec);
    if (kind == "progress-title")
        return renderProgressTitle(in, spec);
    if (kind == "spinner")
        return renderSpinner(in, spec);
    if (kind == "meter-strip") {
        QImage image(131, 18, QImage::Format_RGB32);
        image.fill(kCard);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, true);
        drawMeterSegments(p, QPoint(0, 0), true);
        return image;
    }
    if (kind == "bars") {
        const int level = spec.value("level").toInt(-1);
        if (level < 0 || level > 10)
            in.fail(QStringLiteral("bar level %1 is outside 0..10").arg(level));
        QImage image(87, 15, QImage::Format_RGB32);
        image.fill(kBody);
        QPainter p(&image);
        drawBars(p, QPoint(0, 0), level);
        return image;
    }
    if (kind == "wps-meter") {
        QImage image(238, 23, QImage::Format_RGB32);
        image.fill(kBody);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, true);
        drawWpsBar(p, image.rect(), spec.value("full").toBool());
        return image;
    }
    in.fail(QStringLiteral("unknown kind \"%1\"").arg(kind));
    return QImage(1, 1, QImage::Format_RGB32);
}
