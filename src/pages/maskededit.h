#pragma once
#include <QLineEdit>

struct MaskedText;

// An edit for a secret the profile already holds. While masked it shows one "*" per character
// and holds nothing else: the secret stays outside the widget, so copying, dragging, the
// accessibility interface and screenshots only ever see the stars. The first key press empties
// and unmasks it, so a stored secret can be replaced but never read or extended.
class TMaskedEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TMaskedEdit(QWidget* parent = nullptr);

    // Masked only when the value says so; an unmasked value is shown as it is.
    void SetField(const MaskedText& value);
    // The stored secret while masked, else what was typed.
    MaskedText Field() const;
    bool IsMasked() const { return masked_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Unmask();

    QString secret_;
    bool masked_ = false;
};
