#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QMargins>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QStringList>

// A picture of `size` picture pixels drawn at `scale` device pixels each: painters on it draw in
// picture pixels, so every set comes from the same coordinates.
QImage newPicture(QSize size, int scale);
// The size in picture pixels.
QSize pictureSize(const QImage& image);

// The text styles of the skin. Sizes are pixel sizes of DejaVu Sans.
enum class TextStyle {
    Title,       // page title
    SmallTitle,  // title of the smaller pages and dialogs
    Intro,       // paragraph under a title
    Body,        // running text
    Strong,      // emphasised running text
    Option,      // caption of a radio button or check box
    Field,       // caption beside an edit or list
    Hint,        // small grey help text
    Heading,     // upper-case group heading inside a card
    Column,      // list column heading
    Link,        // clickable text
    Status,      // status line beside the network name
    OnNavy,      // white text on the navy title strips
    OnNavySmall, // secondary text on navy
    Tiny,        // labels inside illustrations
};

struct StyleMetrics {
    int px;
    bool bold;
    QColor color;
    int lineHeight;
    bool underline = false;
    bool upper = false;
};

StyleMetrics styleMetrics(TextStyle style);
QFont fontFor(int px, bool bold);
// A font family for the characters DejaVu Sans lacks (CJK), loaded by the caller; "" for none.
void setFallbackFamily(const QString& family);
QFont fontFor(TextStyle style);

// A picture being drawn, with the bookkeeping that keeps text out of the controls' way: every text
// drawn is recorded with its laid-out rectangle, every control rectangle is reserved, and check()
// reports text that overlaps a control, other text or an illustration, leaves the allowed area, or
// does not fit the box it was given.
class Canvas {
public:
    Canvas(QImage& image, QString pictureName);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    QPainter& painter() { return m_painter; }
    QImage& image() { return m_image; }
    QSize size() const { return pictureSize(m_image); }
    const QString& name() const { return m_name; }

    // Draws word-wrapped text inside box (height 0: as tall as needed) and returns where it went.
    QRect text(const QRect& box, const QString& text, TextStyle style,
               int align = Qt::AlignLeft | Qt::AlignTop);
    // Same, with an explicit font and colour. `designPx` is the size the text was designed at when the
    // font is a fitted, smaller one (0: the font's own size).
    QRect textWith(const QRect& box, const QString& text, const QFont& font, const QColor& color,
                   int lineHeight, int align, bool underline = false, int designPx = 0);
    // Height the text would take in a box of this width.
    static int measure(int width, const QString& text, TextStyle style);
    // Text of an illustration: allowed to sit on the illustration `owner`, nowhere else.
    void setOwner(int owner) { m_owner = owner; }

    // Text that touches a card (or a button face) must stay inside it, `padding` off its edges.
    void addCard(const QRect& rect, QMargins padding = kCardPadding);
    // Inside the innermost card `rect` touches, less its padding; the area for text when it touches none.
    QRect roomAround(const QRect& rect) const;
    // The place of the texts drawn from now on, for translators and disambiguation ("stepper").
    void setPlace(const QString& place) { m_place = place; }

    void reserve(const QRect& rect, const QString& what);
    int addArt(const QRect& rect, const QString& what); // returns the owner id of that illustration
    void setTextArea(const QRect& area) { m_textArea = area; }
    void problem(const QString& what) { m_problems << m_name + ": " + what; }

    QStringList check() const;
    // Every text drawn, where it went and at what size.
    struct DrawnText {
        QString text;    // as given, before upper-casing
        QString place;   // see setPlace
        QRect box;       // the box it was laid out in
        QRect drawn;     // where its glyphs are
        QRect container; // the card, face or area it must stay inside
        int px;
        int designPx;
    };
    QList<DrawnText> drawnTexts() const;
    static constexpr QMargins kCardPadding{6, 6, 6, 6};
    // For review renders: outlines every reserved control rectangle.
    void outlineReserved();

private:
    struct Placed {
        QRect rect;
        QString what;
        int owner;
        QRect area; // where this text was allowed to go when it was drawn
        QRect box = {};
        QString text = {};
        QString place = {};
        int px = 0;
        int designPx = 0;
    };
    struct Card {
        QRect rect;
        QMargins padding;
        QRect inner() const { return rect.marginsRemoved(padding); }
    };
    QRect innermostCard(const QRect& rect, QRect outside) const;
    QImage& m_image;
    QPainter m_painter;
    QString m_name;
    QRect m_textArea;
    QList<Placed> m_texts;
    QList<Placed> m_reserved;
    QList<Placed> m_art;
    QList<Card> m_cards;
    QString m_place;
    QString m_source; // the text before upper-casing, while text() draws it
    QStringList m_problems;
    int m_owner = 0;
    int m_nextOwner = 1;
};

// No text is drawn smaller than its design size minus this many pixels; where a word does not fit at
// that size its box must grow or the word be shorter.
constexpr int kShrinkFloor = 1;
// Pixel size at which text fits into width, starting at px and going down to the floor (px - kShrinkFloor).
int fittingPixelSize(const QString& text, int px, bool bold, int width);
// Review renders without any text: the difference shows where the text went.
void setDrawText(bool draw);
