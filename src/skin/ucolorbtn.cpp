/*
 * Paints a push button from three colours, an optional glyph and its caption, and gives screen
 * readers a name for it. paintEvent reads the state once and passes it to the face, glyph and text
 * steps in that order, each drawing over the one before; subclasses may replace any step. The
 * setters repaint only when the value changes. An accessibility factory, installed by the first
 * button made, wraps every TColorBtn so that its Name comes from AccessibleCaption and its press
 * action clicks it.
 */
#include "skin/ucolorbtn.h"

#include <cmath>
#include <mutex>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QPainter>
#include <QRegularExpression>

namespace {

// Keeps the glyph's alpha and turns every visible pixel into `color`: SourceIn fills only where
// the image is already opaque.
QImage silhouette(const QImage& glyph, const QColor& color) {
    QImage shape = glyph.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&shape);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(shape.rect(), color);
    return shape;
}

// "BtnSaveAs2" loses "Btn" and the trailing "2", and a space goes before each capital that follows
// a lower-case letter, giving "Save As".
QString roleOfName(QString name) {
    if (name.startsWith(QLatin1String("Btn")))
        name.remove(0, 3);
    static const QRegularExpression trailingDigits(QStringLiteral("\\d+$"));
    static const QRegularExpression wordStart(QStringLiteral("(?<=[a-z])(?=[A-Z])"));
    name.remove(trailingDigits);
    name.replace(wordStart, QStringLiteral(" "));
    return name;
}

class ColorBtnAccessible : public QAccessibleWidget {
public:
    explicit ColorBtnAccessible(TColorBtn* button) : QAccessibleWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text which) const override {
        if (which == QAccessible::Name)
            return button()->AccessibleCaption();
        return QAccessibleWidget::text(which);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = button()->isDown();
        state.defaultButton = button()->isDefault();
        return state;
    }
    QStringList actionNames() const override {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction())
            button()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    TColorBtn* button() const { return static_cast<TColorBtn*>(widget()); }
};

// Returning null for any other object leaves it to the other factories or to Qt's default
// interface.
QAccessibleInterface* accessibleFactory(const QString&, QObject* object) {
    if (auto* button = qobject_cast<TColorBtn*>(object))
        return new ColorBtnAccessible(button);
    return nullptr;
}

} // namespace

TColorBtn::TColorBtn(QWidget* parent) : QPushButton(parent) {
    static std::once_flag factoryInstalled;
    // The factory goes in once, however many buttons are made, and before the first of them can be
    // queried.
    std::call_once(factoryInstalled, [] { QAccessible::installFactory(accessibleFactory); });
    // The frame colours come from the palette at construction; a palette set later does not change
    // them, only the setters do.
    colorLo_ = palette().color(QPalette::Dark);
    colorHi_ = palette().color(QPalette::Light);
    color_ = palette().color(QPalette::Button);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TColorBtn::SetColorLo(const QColor& color) {
    if (color == colorLo_)
        return;
    colorLo_ = color;
    update();
}

void TColorBtn::SetColorHi(const QColor& color) {
    if (color == colorHi_)
        return;
    colorHi_ = color;
    update();
}

void TColorBtn::SetColor(const QColor& color) {
    if (color == color_)
        return;
    color_ = color;
    update();
}

void TColorBtn::SetGlyphs(const QList<QImage>& glyphs) {
    if (glyphs == glyphs_)
        return;
    glyphs_ = glyphs;
    update();
}

void TColorBtn::SetGlyphIndex(int index) {
    if (index == glyphIndex_)
        return;
    glyphIndex_ = index;
    update();
}

QString TColorBtn::AccessibleCaption() const {
    if (!accessibleName().isEmpty())
        return accessibleName();
    QString caption = text();
    // Drops each mnemonic '&' that is not followed by another '&': "&Next" reads "Next" and "&&"
    // becomes a single "&".
    caption.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    if (!caption.isEmpty())
        return caption;
    return roleOfName(objectName());
}

unsigned TColorBtn::DrawState() const {
    unsigned state = 0;
    if (isDown())
        state |= DrawPressed;
    if (!isEnabled())
        state |= DrawDisabled;
    if (hasFocus())
        state |= DrawFocused;
    return state;
}

bool TColorBtn::HasGlyph() const {
    // False for a negative index, an index past the list or a null image, so the glyph step then
    // draws nothing.
    return glyphIndex_ >= 0 && glyphIndex_ < glyphs_.size() && !glyphs_[glyphIndex_].isNull();
}

const QImage& TColorBtn::Glyph() const {
    static const QImage none;
    return HasGlyph() ? glyphs_[glyphIndex_] : none;
}

QPoint TColorBtn::GlyphOrigin() const {
    const QSize glyph = Glyph().size();
    const int textWidth = text().isEmpty() ? 0 : fontMetrics().horizontalAdvance(text());
    // Glyph and caption are centred together with 2 pixels between them: a 16-wide glyph and
    // 40-wide text on an 80-wide button give x = round(22 / 2) = 11. The +2 puts the glyph one
    // pixel below plain centring.
    return {int(std::lround((width() - textWidth - glyph.width() - 2) / 2.0)),
            int(std::lround((height() - glyph.height() + 2) / 2.0))};
}

QColor TColorBtn::WindowFrameColor() const {
    return palette().color(QPalette::WindowText);
}

void TColorBtn::DrawFocusRect(QPainter& canvas, const QRect& rect) const {
    canvas.save();
    canvas.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    canvas.setBrush(Qt::NoBrush);
    canvas.drawRect(rect.adjusted(0, 0, -1, -1));
    canvas.restore();
}

void TColorBtn::paintEvent(QPaintEvent*) {
    QPainter canvas(this);
    const unsigned state = DrawState();
    DoDrawButtonFace(canvas, state);
    DoDrawButtonGlyph(canvas, state);
    DoDrawButtonText(canvas, state);
}

void TColorBtn::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::EnabledChange)
        update();
    QPushButton::changeEvent(event);
}

void TColorBtn::DoDrawButtonFace(QPainter& canvas, unsigned state) {
    QRect area = rect();
    canvas.fillRect(area, color_);
    canvas.setBrush(Qt::NoBrush);
    // The default or focused button gets a one-pixel outer frame, and the bevel moves one pixel
    // inwards.
    if (isDefault() || (state & DrawFocused)) {
        canvas.setPen(WindowFrameColor());
        canvas.drawRect(area.adjusted(0, 0, -1, -1));
        area.adjust(1, 1, -1, -1);
    }
    if (state & DrawPressed) {
        canvas.setPen(colorLo_);
        canvas.drawRect(area.adjusted(0, 0, -1, -1));
        return;
    }
    // Raised bevel: light top and left, frame colour bottom and right, then the low colour one
    // pixel inside along the bottom and right.
    canvas.setPen(colorHi_);
    canvas.drawLine(area.topLeft(), area.topRight());
    canvas.drawLine(area.topLeft(), area.bottomLeft());
    canvas.setPen(WindowFrameColor());
    canvas.drawLine(area.bottomLeft(), area.bottomRight());
    canvas.drawLine(area.topRight(), area.bottomRight());
    const QRect inner = area.adjusted(1, 1, -1, -1);
    canvas.setPen(colorLo_);
    canvas.drawLine(inner.bottomLeft(), inner.bottomRight());
    canvas.drawLine(inner.topRight(), inner.bottomRight());
}

void TColorBtn::DoDrawButtonGlyph(QPainter& canvas, unsigned state) {
    if (!HasGlyph())
        return;
    QPoint origin = GlyphOrigin();
    // Glyph and caption both shift one pixel down and right while pressed, so the content seems to
    // sink.
    if (state & DrawPressed)
        origin += QPoint(1, 1);
    // The light shape one pixel down and right, under the dark one, gives the disabled glyph an
    // etched look.
    if (state & DrawDisabled) {
        canvas.drawImage(origin + QPoint(1, 1), silhouette(Glyph(), colorHi_));
        canvas.drawImage(origin, silhouette(Glyph(), colorLo_));
    } else {
        canvas.drawImage(origin, Glyph());
    }
}

void TColorBtn::DoDrawButtonText(QPainter& canvas, unsigned state) {
    QRect area = rect();
    // With a glyph, the caption starts 2 pixels after it and is left-aligned; without one it is
    // centred on the whole button.
    if (HasGlyph())
        area.setLeft(GlyphOrigin().x() + Glyph().width() + 2);
    if (!text().isEmpty()) {
        if (state & DrawPressed)
            area.translate(1, 1);
        const int flags = (HasGlyph() ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter) |
                          Qt::TextSingleLine | Qt::TextShowMnemonic;
        canvas.setFont(font());
        if (state & DrawDisabled) {
            canvas.setPen(colorHi_);
            canvas.drawText(area.translated(1, 1), flags, text());
            canvas.setPen(colorLo_);
        } else {
            canvas.setPen(palette().color(QPalette::ButtonText));
        }
        canvas.drawText(area, flags, text());
    }
    // The dotted focus rectangle sits 4 pixels inside the edge and does not move when the button
    // is pressed.
    if (state & DrawFocused)
        DrawFocusRect(canvas, rect().adjusted(4, 4, -4, -4));
}
