/*
 * Builds a fixed-size frame of four narrow line edits, one per IPv4 octet, laid over a painted
 * background with a dot between each pair of fields. Every field's key presses pass through the
 * frame's event filter, which decides whether a key moves focus to a neighbouring field, is
 * swallowed, or reaches the field. Every text change is cleaned to digits capped at 255. When
 * focus leaves the frame, each field is rewritten as its plain number.
 */
#include "skin/uframeipedit.h"

#include "skin/centeredit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

namespace {

constexpr QSize kFrameSize(112, 17);
// Each field is 23 pixels wide, so neighbouring fields are 5 pixels apart; the separator dots are
// centred in these gaps.
constexpr int kFieldLeft[4] = {4, 32, 60, 88};
constexpr int kFieldTop = 2;
// Wide enough for three digits (at 14 pixels they were cut off), inside the frame's border.
constexpr int kFieldWidth = 23;
constexpr int kFieldHeight = 14; // ends above the frame's bottom border
constexpr int kMaxOctetLength = 3;

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

QString digitsOf(const QString& text) {
    QString digits;
    for (QChar c : text)
        if (isAsciiDigit(c))
            digits += c;
    return digits;
}

// Fields are white in both states; the pictures only frame them.
QPixmap framePicture(const QColor& fill, const QColor& border) {
    QPixmap picture(kFrameSize);
    picture.fill(fill);
    QPainter painter(&picture);
    painter.setPen(border);
    painter.drawRect(QRect(QPoint(0, 0), kFrameSize).adjusted(0, 0, -1, -1));
    painter.setPen(Qt::black);
    for (int i = 1; i < 4; ++i) {
        // The dot sits at the middle of the gap; for the first gap (4 + 23 + 32) / 2 = 29, filled
        // at x 28 and 29, rows 11 and 12.
        const int x = (kFieldLeft[i - 1] + kFieldWidth + kFieldLeft[i]) / 2;
        painter.fillRect(x - 1, 11, 2, 2, QColor(0x40, 0x40, 0x40));
    }
    return picture;
}

// A picture drawn as it is, also while the frame is disabled.
class FramePicture : public QWidget {
public:
    // Covers the whole frame from the origin. Created before the fields, so the fields stack above
    // it.
    FramePicture(QWidget* parent, const QString& name, QPixmap picture)
        : QWidget(parent), picture_(std::move(picture)) {
        setObjectName(name);
        setGeometry(QRect(QPoint(0, 0), kFrameSize));
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawPixmap(0, 0, picture_); }

private:
    QPixmap picture_;
};

// The frame's font, made smaller where three digits would not fit a field with it.
QFont octetFont(QFont font) {
    const int room = kFieldWidth - 4; // a frameless line edit keeps 2 pixels each side
    // Shrinks one pixel at a time until "888" fits the 19 pixels of room, but never below 8
    // pixels.
    while (font.pixelSize() > 8 && QFontMetrics(font).horizontalAdvance(QStringLiteral("888")) > room)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

// SetAddress may hand over a longer run of leading zeros than a field holds; the value stays.
QString fitField(QString text) {
    // "0001" becomes "001": only leading zeros are dropped, so the value 1 is kept while the
    // length fits the field's limit of 3.
    while (text.size() > kMaxOctetLength && text.startsWith(u'0'))
        text.remove(0, 1);
    return text;
}

} // namespace

TFrameIPEdit::TFrameIPEdit(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::NoFrame);
    setFixedSize(kFrameSize);
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPixelSize(13);
    setFont(tahoma);

    // Both backgrounds exist from the start; only the enabled one is shown here.
    ImgDisableBG = new FramePicture(this, QStringLiteral("ImgDisableBG"),
                                    framePicture(QColor(0xE4, 0xE4, 0xE4), Qt::gray));
    ImgDisableBG->hide();
    ImgEnableBG = new FramePicture(this, QStringLiteral("ImgEnableBG"), framePicture(Qt::white, Qt::gray));
    ImgEnableBG->show();

    for (int i = 0; i < 4; ++i) {
        auto* field = new TCenterEdit(this);
        field->setObjectName(QStringLiteral("Octet%1").arg(i + 1));
        field->setGeometry(kFieldLeft[i], kFieldTop, kFieldWidth, kFieldHeight);
        field->setFrame(false);
        field->setMaxLength(kMaxOctetLength);
        field->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        field->setFont(octetFont(font()));
        field->installEventFilter(this);
        connect(field, &QLineEdit::textChanged, this, [this, field] { fieldTextChanged(field); });
        fields_ << field;
    }
    // Runs after the loop so the white base colour reaches all four fields.
    SetEnabled(true);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        // Fires only when focus moves from inside the frame to a widget outside it; a null old or
        // new widget, as when the window loses focus, does nothing.
        if (old && now && isAncestorOf(old) && !isAncestorOf(now))
            focusLeft();
    });
}

int TFrameIPEdit::OctetValue(const QString& text) {
    const QString digits = digitsOf(text);
    if (digits.isEmpty())
        return 0;
    bool ok = false;
    // A digit run too long for an int fails the conversion and counts as 0.
    const int number = digits.toInt(&ok);
    if (!ok)
        return 0;
    // "300" gives 255, "" gives 0, "1a2" gives 12.
    return number >= 256 ? 255 : number;
}

QString TFrameIPEdit::CleanOctetText(const QString& text) {
    if (text.isEmpty())
        return text;
    const QString digits = digitsOf(text);
    bool ok = false;
    // Leading zeros survive: "007" stays "007". Text with no digits fails toInt and comes back
    // empty.
    const int number = digits.toInt(&ok);
    if (!ok)
        return QString();
    return number >= 256 ? QStringLiteral("255") : digits;
}

void TFrameIPEdit::SetAddress(const QString& address) {
    const QStringList parts = address.split(u'.');
    // A missing part gives an empty string and so an empty field; parts past the fourth are
    // ignored. "10.0.1" leaves field 4 empty.
    for (int i = 0; i < fields_.size(); ++i)
        fields_[i]->setText(fitField(CleanOctetText(parts.value(i))));
}

QString TFrameIPEdit::GetAddress() const {
    if (std::all_of(fields_.begin(), fields_.end(), [](const TCenterEdit* f) { return f->text().isEmpty(); }))
        return QString();
    QStringList octets;
    for (const TCenterEdit* field : fields_)
        octets << QString::number(OctetValue(field->text()));
    return octets.join(u'.');
}

QString TFrameIPEdit::GetOctet(int n) const {
    return n >= 1 && n <= fields_.size() ? fields_[n - 1]->text() : QString();
}

void TFrameIPEdit::SetEnabled(bool enabled) {
    for (TCenterEdit* field : fields_) {
        QPalette palette = field->palette();
        // Set for every colour group so a disabled field still shows white.
        palette.setColor(QPalette::All, QPalette::Base, Qt::white);
        field->setPalette(palette);
    }
    setEnabled(enabled);
}

bool TFrameIPEdit::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        // The filter is installed only on the fields. Any other object gives index -1 and falls
        // through.
        const int index = fields_.indexOf(static_cast<TCenterEdit*>(watched));
        if (index >= 0)
            return handleKey(index, *static_cast<QKeyEvent*>(event));
    }
    return QFrame::eventFilter(watched, event);
}

// True when the key is used up here; false lets the field handle it as usual.
bool TFrameIPEdit::handleKey(int index, const QKeyEvent& key) {
    TCenterEdit* field = fields_[index];
    const bool selected = field->hasSelectedText();
    const int caret = field->cursorPosition();
    const int length = int(field->text().size());
    // Only these three modifiers count, so flags such as the keypad flag do not block arrow
    // navigation.
    const auto modifiers = key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);

    if (modifiers == Qt::NoModifier && !selected) {
        // At either end of the row, moveTo ignores the index, but the key is still consumed.
        if (key.key() == Qt::Key_Left && caret == 0) {
            moveTo(index - 1, Caret::AtEnd);
            return true;
        }
        if (key.key() == Qt::Key_Right && caret == length) {
            moveTo(index + 1, Caret::AtStart);
            return true;
        }
    }
    if (key.key() == Qt::Key_Backspace) {
        // Backspace in a non-empty field deletes as usual; only in an empty field does it step
        // back.
        if (length > 0)
            return false;
        moveTo(index - 1, Caret::AtEnd);
        return true;
    }
    const QString text = key.text();
    // The dot is always swallowed, so it never enters a field. It advances only when there is
    // something before the caret.
    if (text == u".") {
        if (!selected && caret > 0)
            moveTo(index + 1, Caret::SelectAll);
        return true;
    }
    if (text.size() == 1 && isAsciiDigit(text[0])) {
        // With two digits typed and the caret at the end, focus moves on first. Returning false
        // still delivers this key to the field that was filtered, so "19" then "2" gives "192" and
        // focus goes to the next field.
        if (!selected && length >= 2 && caret == length)
            moveTo(index + 1, Caret::SelectAll);
        return false; // the digit still goes into this field
    }
    // Only digits are typed into a field; editing keys and shortcuts pass.
    const bool printable = !text.isEmpty() && text[0].isPrint();
    // Other printable keys are dropped, but with Ctrl or Alt they pass as shortcuts.
    return printable && !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

void TFrameIPEdit::moveTo(int index, Caret caret) {
    if (index < 0 || index >= fields_.size())
        return;
    TCenterEdit* field = fields_[index];
    if (caret == Caret::SelectAll) {
        // Tab focus makes a QLineEdit select all its text when it gains focus.
        field->setFocus(Qt::TabFocusReason);
        return;
    }
    field->setFocus(Qt::OtherFocusReason);
    field->deselect();
    field->setCursorPosition(caret == Caret::AtStart ? 0 : int(field->text().size()));
}

void TFrameIPEdit::fieldTextChanged(TCenterEdit* field) {
    const QString text = field->text();
    const QString cleaned = CleanOctetText(text);
    // setText below emits textChanged again. This check ends that second call, because clean text
    // maps to itself.
    if (cleaned == text)
        return;
    field->setText(cleaned);
    field->deselect();
    field->setCursorPosition(int(cleaned.size()));
}

void TFrameIPEdit::focusLeft() {
    if (GetAddress().isEmpty())
        return;
    for (TCenterEdit* field : fields_) {
        // Turns "" into "0" and "007" into "7". When every field is empty, the check above leaves
        // them untouched.
        const QString value = QString::number(OctetValue(field->text()));
        if (field->text() != value)
            field->setText(value);
    }
}
