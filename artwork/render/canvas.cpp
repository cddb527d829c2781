/*
 * Turns text styles into fonts, lays out and draws word-wrapped text in picture pixels, and
 * records every text, reserved control, card and illustration so check() can report collisions
 * after drawing. A Canvas holds its image by reference and owns its painter, which begins on
 * construction and ends on destruction. Two file-level settings, the fallback family and whether
 * text is drawn, affect every later font and draw call.
 */
#include "canvas.h"

#include "palette.h"

#include <cmath>
#include <QFontMetrics>
#include <QTextLayout>

namespace {

const QString kFamily = QStringLiteral("DejaVu Sans");
QString fallbackFamily;  // set once before drawing starts
bool drawingText = true; // likewise

} // namespace

void setFallbackFamily(const QString& family) {
    fallbackFamily = family;
}

void setDrawText(bool draw) {
    drawingText = draw;
}

// Only Link underlines and only Heading is upper-cased; the last two fields default to off.
StyleMetrics styleMetrics(TextStyle style) {
    using namespace palette;
    switch (style) {
    case TextStyle::Title:
        return {24, true, kInk, 30};
    case TextStyle::SmallTitle:
        return {19, true, kInk, 24};
    case TextStyle::Intro:
        return {14, false, kInkSoft, 21};
    case TextStyle::Body:
        return {13, false, kInk, 19};
    case TextStyle::Strong:
        return {13, true, kInk, 19};
    case TextStyle::Option:
        return {14, true, kInk, 18};
    case TextStyle::Field:
        return {13, false, kInk, 18};
    case TextStyle::Hint:
        return {12, false, kInkMuted, 16};
    case TextStyle::Heading:
        return {11, true, kInkSoft, 16, false, true};
    case TextStyle::Column:
        return {13, true, kNavy, 16};
    case TextStyle::Link:
        return {12, true, kAccent, 16, true};
    case TextStyle::Status:
        return {16, true, kInk, 22};
    case TextStyle::OnNavy:
        return {14, true, Qt::white, 18};
    case TextStyle::OnNavySmall:
        return {11, false, kNavySoft, 14};
    case TextStyle::Tiny:
        return {11, true, kInkSoft, 14};
    }
    return {13, false, kInk, 19};
}

QFont fontFor(int px, bool bold) {
    QFont font(kFamily);
    font.setPixelSize(px);
    font.setBold(bold);
    // Glyphs DejaVu lacks (Japanese) come from the one font loaded for them, never from the system's
    if (fallbackFamily.isEmpty()) {
        font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoFontMerging));
    } else {
        font.setFamilies({kFamily, fallbackFamily});
        font.setStyleStrategy(QFont::PreferAntialias);
    }
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setKerning(true);
    return font;
}

QFont fontFor(TextStyle style) {
    const StyleMetrics metrics = styleMetrics(style);
    QFont font = fontFor(metrics.px, metrics.bold);
    font.setUnderline(metrics.underline);
    // Upper-case styles get 0.8 px between letters; the text itself is upper-cased by text() and
    // measure(), not by the font.
    if (metrics.upper)
        font.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
    return font;
}

QImage newPicture(QSize size, int scale) {
    // Pixels are left unfilled and RGB32 has no alpha, so callers fill first; a 200x100 picture at
    // scale 2 is a 400x200 image.
    QImage image(size * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    return image;
}

QSize pictureSize(const QImage& image) {
    return image.deviceIndependentSize().toSize();
}

int fittingPixelSize(const QString& text, int px, bool bold, int width) {
    const int minPx = px - kShrinkFloor;
    // With kShrinkFloor 1 only px itself is measured: for px 13 the result is 13 if the text fits,
    // else 12 unchecked, so callers measure again.
    for (int size = px; size > minPx; --size) {
        if (QFontMetrics(fontFor(size, bold)).horizontalAdvance(text) <= width)
            return size;
    }
    return minPx;
}

Canvas::Canvas(QImage& image, QString pictureName)
    : m_image(image), m_painter(&image), m_name(std::move(pictureName)),
      m_textArea(QPoint(0, 0), pictureSize(image)) {
    m_painter.setRenderHint(QPainter::Antialiasing, true);
    m_painter.setRenderHint(QPainter::TextAntialiasing, true);
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

Canvas::~Canvas() {
    // Ends painting, so the image should be read only once the Canvas is gone.
    m_painter.end();
}

int Canvas::measure(int width, const QString& text, TextStyle style) {
    const StyleMetrics metrics = styleMetrics(style);
    // Uses the same upper-casing and newline handling as drawing, so the line count matches; three
    // Body lines give 57 px.
    QString laidOut = metrics.upper ? text.toUpper() : text;
    laidOut.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(laidOut, fontFor(style));
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        ++lines;
    }
    layout.endLayout();
    return lines * metrics.lineHeight;
}

QRect Canvas::text(const QRect& box, const QString& text, TextStyle style, int align) {
    const StyleMetrics metrics = styleMetrics(style);
    // Keeps the text before upper-casing for the record; it is cleared afterwards so direct
    // textWith() calls record their own text.
    m_source = text;
    const QRect drawn = textWith(box, metrics.upper ? text.toUpper() : text, fontFor(style), metrics.color,
                                 metrics.lineHeight, align, metrics.underline);
    m_source.clear();
    return drawn;
}

QRect Canvas::textWith(const QRect& box, const QString& text, const QFont& font, const QColor& color,
                       int lineHeight, int align, bool underline, int designPx) {
    QFont used = font;
    used.setUnderline(underline || font.underline());
    QString laidOut = text;
    // QTextLayout breaks lines only at line separators, so newlines are converted to keep them.
    laidOut.replace(QLatin1Char('\n'), QChar::LineSeparator);

    QTextLayout layout(laidOut, used);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    // Vertical alignment is done below by moving the whole block.
    option.setAlignment(Qt::Alignment(align & Qt::AlignHorizontal_Mask));
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    qreal widest = 0;
    qreal left = box.width();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(box.width());
        // Each line is centred in its lineHeight slot and rounded to a pixel: a 15.4 px line in a
        // 19 px slot starts 2 px down.
        const qreal glyphTop = std::round((lineHeight - line.height()) / 2.0);
        line.setPosition(QPointF(0, lines * lineHeight + glyphTop));
        widest = std::max(widest, line.naturalTextWidth());
        // left starts at the box width so the first line sets it; widest and left may come from
        // different lines.
        left = std::min(left, line.naturalTextRect().left());
        // Word wrap cannot split a word, so a line wider than the box by more than half a pixel of
        // rounding holds a word that does not fit.
        if (line.naturalTextWidth() > box.width() + 0.5)
            problem(QStringLiteral("a word of \"%1\" is wider than its box").arg(text.left(40)));
        ++lines;
    }
    layout.endLayout();

    const int height = lines * lineHeight;
    int top = box.top();
    // A box of height 0 grows with the text: nothing is reported and the text starts at the box
    // top.
    if (box.height() > 0) {
        if (height > box.height())
            problem(QStringLiteral("\"%1\" needs %2 px, its box has %3")
                        .arg(text.left(40))
                        .arg(height)
                        .arg(box.height()));
        if (align & Qt::AlignVCenter)
            top += (box.height() - height) / 2;
        else if (align & Qt::AlignBottom)
            top += box.height() - height;
    }
    if (drawingText) {
        m_painter.save();
        m_painter.setPen(color);
        layout.draw(&m_painter, QPointF(box.left(), top));
        m_painter.restore();
    }

    const QRect drawn(box.left() + int(std::floor(left)), top, int(std::ceil(widest)), height);
    const int px = used.pixelSize();
    m_texts.append({drawn, text.left(40), m_owner, m_textArea, box, m_source.isEmpty() ? text : m_source,
                    m_place, px, designPx > 0 ? designPx : px});
    return drawn;
}

void Canvas::reserve(const QRect& rect, const QString& what) {
    m_reserved.append({rect, what, -1, {}});
}

void Canvas::addCard(const QRect& rect, QMargins padding) {
    m_cards.append({rect, padding});
}

// Inside the smallest card that rect touches, or `outside` when it touches none.
QRect Canvas::innermostCard(const QRect& rect, QRect outside) const {
    for (const Card& card : m_cards) {
        const QRect inner = card.inner();
        const qint64 area = qint64(inner.width()) * inner.height();
        // Touching is judged by the outer rectangle, size by the inner area; strict less-than
        // keeps the earlier card on ties and never picks one larger than outside.
        if (card.rect.intersects(rect) && area < qint64(outside.width()) * outside.height())
            outside = inner;
    }
    return outside;
}

QRect Canvas::roomAround(const QRect& rect) const {
    return innermostCard(rect, m_textArea);
}

QList<Canvas::DrawnText> Canvas::drawnTexts() const {
    QList<DrawnText> out;
    for (const Placed& text : m_texts)
        out.append({text.text, text.place, text.box, text.rect, innermostCard(text.rect, text.area), text.px,
                    text.designPx});
    return out;
}

int Canvas::addArt(const QRect& rect, const QString& what) {
    // Ids start at 1, so text drawn with the default owner 0 overlaps any illustration.
    const int owner = m_nextOwner++;
    m_art.append({rect, what, owner, {}});
    return owner;
}

QStringList Canvas::check() const {
    QStringList problems = m_problems;
    auto report = [&](const Placed& text, const QString& issue) {
        problems << QStringLiteral("%1: text \"%2\" at %3,%4 %5x%6 %7")
                        .arg(m_name, text.what)
                        .arg(text.rect.x())
                        .arg(text.rect.y())
                        .arg(text.rect.width())
                        .arg(text.rect.height())
                        .arg(issue);
    };
    for (qsizetype i = 0; i < m_texts.size(); ++i) {
        const Placed& text = m_texts[i];
        if (!text.area.contains(text.rect))
            report(text, QStringLiteral("leaves the area for text"));
        for (const Card& card : m_cards) {
            // Every card touched is checked, not only the innermost, so text in a nested card must
            // keep the outer card's padding too.
            if (card.rect.intersects(text.rect) && !card.inner().contains(text.rect))
                report(text, QStringLiteral("leaves its card %1,%2 %3x%4")
                                 .arg(card.rect.x())
                                 .arg(card.rect.y())
                                 .arg(card.rect.width())
                                 .arg(card.rect.height()));
        }
        if (text.px < text.designPx - kShrinkFloor)
            report(text, QStringLiteral("is drawn at %1 px, below its floor of %2 px")
                             .arg(text.px)
                             .arg(text.designPx - kShrinkFloor));
        for (const Placed& control : m_reserved) {
            // Text must keep 2 px away from every control.
            if (text.rect.intersects(control.rect.adjusted(-2, -2, 2, 2)))
                report(text, QStringLiteral("overlaps control %1").arg(control.what));
        }
        for (const Placed& art : m_art) {
            if (art.owner != text.owner && text.rect.intersects(art.rect))
                report(text, QStringLiteral("overlaps illustration %1").arg(art.what));
        }
        // Each pair of texts is compared once and reported on the earlier one.
        for (qsizetype j = i + 1; j < m_texts.size(); ++j) {
            if (text.rect.intersects(m_texts[j].rect))
                report(text, QStringLiteral("overlaps text \"%1\"").arg(m_texts[j].what));
        }
    }
    for (const Placed& control : m_reserved) {
        if (!QRect(QPoint(0, 0), size()).contains(control.rect))
            problems << QStringLiteral("%1: control %2 lies outside the picture").arg(m_name, control.what);
    }
    return problems;
}

void Canvas::outlineReserved() {
    m_painter.save();
    // Without antialiasing and one pixel smaller, the 1 px pen covers exactly the reserved pixels.
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setBrush(QColor(255, 0, 0, 40));
    m_painter.setPen(QColor(255, 0, 0, 180));
    for (const Placed& control : m_reserved)
        m_painter.drawRect(control.rect.adjusted(0, 0, -1, -1));
    m_painter.restore();
}
