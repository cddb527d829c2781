#pragma once
#include <QFrame>
#include <QList>

class TCenterEdit;

// An IPv4 address typed as four octet fields, moving between them the way an address is
// typed: a full stop or a third digit goes on to the next field, backspace in an empty field
// and the arrows at a field's edge go back and forth. Which addresses are valid is the pages'
// business; this control only keeps each field a number from 0 to 255.
class TFrameIPEdit : public QFrame {
    Q_OBJECT
public:
    explicit TFrameIPEdit(QWidget* parent = nullptr);

    // Part i of the text split at "." goes to field i, missing parts leave fields empty.
    void SetAddress(const QString& address);
    // Empty when every field is; otherwise the four octet values joined with ".".
    QString GetAddress() const;
    // The raw text of field n, 1 to 4; empty for any other n.
    QString GetOctet(int n) const;
    void SetEnabled(bool enabled);

    TCenterEdit* Field(int index) const { return fields_.value(index); }

    // The number a field stands for: its digits, 0 when none, at most 255.
    static int OctetValue(const QString& text);
    // What a field's text becomes after a change: digits only, "255" for 256 and more, empty
    // when no number is left.
    static QString CleanOctetText(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Caret { SelectAll, AtStart, AtEnd };

    bool handleKey(int index, const QKeyEvent& key);
    void moveTo(int index, Caret caret);
    void fieldTextChanged(TCenterEdit* field);
    void focusLeft();

    QWidget* ImgDisableBG = nullptr;
    QWidget* ImgEnableBG = nullptr;
    QList<TCenterEdit*> fields_;
};
