#include "pages/maskededit.h"

#include "settings/profilefields.h"

#include <QKeyEvent>

namespace {

// Keys that change the text: a printable character, Backspace, Delete, or a paste.
bool editsText(const QKeyEvent& event) {
    if (event.matches(QKeySequence::Paste))
        return true;
    if (event.key() == Qt::Key_Backspace || event.key() == Qt::Key_Delete)
        return true;
    // Shortcuts (copy, select all, ...) carry a letter in some platforms' events; AltGr arrives
    // as Ctrl+Alt on others and does type a character.
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier), alt = modifiers.testFlag(Qt::AltModifier);
    if (ctrl != alt || modifiers.testFlag(Qt::MetaModifier))
        return false;
    const QString text = event.text();
    return !text.isEmpty() && text.at(0).isPrint();
}

} // namespace

TMaskedEdit::TMaskedEdit(QWidget* parent) : QLineEdit(parent) {}

void TMaskedEdit::SetField(const MaskedText& value) {
    masked_ = value.Masked;
    if (masked_) {
        secret_ = value.Text;
        // Read-only keeps paste, drop and input methods from mixing typed text into the stars.
        setReadOnly(true);
        setText(QString(secret_.size(), QLatin1Char('*')));
    } else {
        secret_.clear();
        setReadOnly(false);
        setText(value.Text);
    }
}

MaskedText TMaskedEdit::Field() const {
    return masked_ ? MaskedText{secret_, true} : MaskedText{text(), false};
}

void TMaskedEdit::Unmask() {
    masked_ = false;
    secret_.clear();
    setReadOnly(false);
    clear();
}

void TMaskedEdit::keyPressEvent(QKeyEvent* event) {
    if (masked_ && editsText(*event))
        Unmask();
    QLineEdit::keyPressEvent(event);
}
