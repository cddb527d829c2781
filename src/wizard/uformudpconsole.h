#pragma once
#include "protocol/dispatch/uformudp.h"

#include <QPointer>
#include <QWidget>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The dispatcher's debug console: the protocol trace and a small cipher bench. A normal window,
// shown only with the `Debug` setting on.
class TFormUDPConsole : public QWidget {
    Q_OBJECT
public:
    explicit TFormUDPConsole(TFormUDP* dispatcher = nullptr, QWidget* parent = nullptr);

    // The dispatcher is made after its console (its console hook writes here).
    void SetDispatcher(TFormUDP* dispatcher) { dispatcher_ = dispatcher; }
    // One trace line; the console never fails the protocol that writes to it.
    void AppendLine(const QString& line);

    void BtnEncryClick();
    void BtnDecryClick();

    QPlainTextEdit* RichEdit1;
    QWidget* Panel1;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QPushButton* BtnEncry;
    QPushButton* BtnDecry;

private:
    QPointer<TFormUDP> dispatcher_;
};
