#pragma once
#include <QColor>
#include <QImage>
#include <QList>
#include <QPushButton>

class QPainter;

// A push button that paints itself: plain colours with a 3D frame, an optional glyph from an
// image list and its caption. Subclasses replace the three drawing steps, which run in order
// for every paint with the drawing state flags below.
class TColorBtn : public QPushButton {
    Q_OBJECT
public:
    enum DrawStateFlag : unsigned { DrawPressed = 0x1, DrawDisabled = 0x4, DrawFocused = 0x10 };

    explicit TColorBtn(QWidget* parent = nullptr);

    QColor ColorLo() const { return colorLo_; }
    QColor ColorHi() const { return colorHi_; }
    QColor Color() const { return color_; }
    const QList<QImage>& Glyphs() const { return glyphs_; }
    int GlyphIndex() const { return glyphIndex_; }

    void SetColorLo(const QColor& color);
    void SetColorHi(const QColor& color);
    void SetColor(const QColor& color);
    void SetGlyphs(const QList<QImage>& glyphs);
    void SetGlyphIndex(int index);

    // What a screen reader calls the button: its accessible name, else its caption, else the
    // role in its object name ("BtnNext" reads "Next"), since a face carries no readable text.
    QString AccessibleCaption() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

    virtual void DoDrawButtonFace(QPainter& canvas, unsigned state);
    virtual void DoDrawButtonGlyph(QPainter& canvas, unsigned state);
    virtual void DoDrawButtonText(QPainter& canvas, unsigned state);

    unsigned DrawState() const;
    bool HasGlyph() const;
    const QImage& Glyph() const;
    // The glyph's top-left corner, centred together with the caption.
    QPoint GlyphOrigin() const;
    QColor WindowFrameColor() const;
    void DrawFocusRect(QPainter& canvas, const QRect& rect) const;

private:
    QColor colorLo_;
    QColor colorHi_;
    QColor color_;
    QList<QImage> glyphs_;
    int glyphIndex_ = 0;
};
