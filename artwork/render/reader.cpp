/*
 * Reads the values of a picture's table entry as rectangles, points, sizes, text styles,
 * alignments and colours. Each bad value is reported through fail with the picture's name, and a
 * fallback is returned so that drawing goes on. flowing and flowed share the int behind flow:
 * flowed stores the bottom of the last drawn box, and flowing places the next box with y 0 below
 * it.
 */
#include "reader.h"

#include "palette.h"

#include <map>

using namespace palette;

QRect Reader::flowing(QRect box, const QJsonObject& item) const {
    // With flow at 200 and no "space", a box at y 0 moves to 210. A box with any other y, or a
    // Reader without flow, is left as given.
    if (flow && box.top() == 0)
        box.moveTop(*flow + item.value("space").toInt(10));
    return box;
}

void Reader::flowed(const QRect& drawn) const {
    if (flow)
        *flow = drawn.bottom() + 1;
}

QRect Reader::rect(const QJsonValue& v, const char* key) const {
    const QJsonArray a = v.toArray();
    if (a.size() < 3 || a.size() > 4) {
        fail(QStringLiteral("\"%1\" needs [x, y, w] or [x, y, w, h]").arg(key));
        return {};
    }
    // Three numbers give height 0. Elements that are not numbers read as 0.
    return QRect(a[0].toInt(), a[1].toInt(), a[2].toInt(), a.size() == 4 ? a[3].toInt() : 0);
}

QPoint Reader::point(const QJsonValue& v, const char* key) const {
    const QJsonArray a = v.toArray();
    if (a.size() != 2) {
        fail(QStringLiteral("\"%1\" needs [x, y]").arg(key));
        return {};
    }
    return QPoint(a[0].toInt(), a[1].toInt());
}

QSize Reader::size(const QJsonValue& v) const {
    const QJsonArray a = v.toArray();
    // Zero or negative sides are rejected, and the 1 x 1 fallback keeps every picture at a
    // positive size.
    if (a.size() != 2 || a[0].toInt() <= 0 || a[1].toInt() <= 0) {
        fail(QStringLiteral("\"size\" needs [w, h]"));
        return QSize(1, 1);
    }
    return QSize(a[0].toInt(), a[1].toInt());
}

TextStyle Reader::style(const QString& name, TextStyle fallback) const {
    static const std::map<QString, TextStyle> styles{
        {"title", TextStyle::Title},     {"smalltitle", TextStyle::SmallTitle},
        {"intro", TextStyle::Intro},     {"body", TextStyle::Body},
        {"strong", TextStyle::Strong},   {"option", TextStyle::Option},
        {"field", TextStyle::Field},     {"hint", TextStyle::Hint},
        {"heading", TextStyle::Heading}, {"column", TextStyle::Column},
        {"link", TextStyle::Link},       {"status", TextStyle::Status},
        {"tiny", TextStyle::Tiny}};
    // An empty name picks the caller's default without a report; only unknown non-empty names are
    // reported.
    if (name.isEmpty())
        return fallback;
    const auto it = styles.find(name);
    if (it == styles.end()) {
        fail(QStringLiteral("unknown text style \"%1\"").arg(name));
        return fallback;
    }
    return it->second;
}

int Reader::align(const QString& name) const {
    // Only horizontal flags are returned, so callers can add their own vertical alignment.
    if (name.isEmpty() || name == "left")
        return Qt::AlignLeft;
    if (name == "right")
        return Qt::AlignRight;
    if (name == "center")
        return Qt::AlignHCenter;
    fail(QStringLiteral("unknown alignment \"%1\"").arg(name));
    return Qt::AlignLeft;
}

QColor Reader::color(const QString& name, const QColor& fallback) const {
    // "white" maps to kCard, which has the same value.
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

QString joinedText(const QJsonValue& v) {
    if (v.isArray()) {
        QStringList lines;
        // Array elements that are not strings become empty lines.
        for (const QJsonValue& line : v.toArray())
            lines << line.toString();
        return lines.join(QLatin1Char('\n'));
    }
    return v.toString();
}
