/*
 * Builds a plain top-level window, not skinned. A row holds key, text and result edits with
 * Encrypt and Decrypt buttons, and a read-only trace pane sits below it. The buttons pass the
 * edits' text to the dispatcher and put its answer in the result edit. AppendLine adds trace lines
 * to the pane. The dispatcher may be given after construction, and while there is none the buttons
 * do nothing.
 */
#include "wizard/uformudpconsole.h"

#include "protocol/dispatch/uformudp.h"
#include "wizard/skinning.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The key edit accepts at most this many characters.
constexpr int kMaxKey = 128;

// The hint serves as both the placeholder and the accessible name; stretch 1 shares the row with
// the other edits.
QLineEdit* AddEdit(QWidget* parent, QBoxLayout* row, const char* name, const QString& hint) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setPlaceholderText(hint);
    edit->setAccessibleName(hint);
    row->addWidget(edit, 1);
    return edit;
}

QPushButton* AddButton(QWidget* parent, QBoxLayout* row, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    row->addWidget(button);
    return button;
}

} // namespace

TFormUDPConsole::TFormUDPConsole(TFormUDP* dispatcher, QWidget* parent)
    : QWidget(parent, Qt::Window), dispatcher_(dispatcher) {
    // LocalizeFromSettings at the end reads the settings under this name, so the name is set
    // first.
    setObjectName(QStringLiteral("FormUDP"));
    setWindowTitle(tr("Protocol console"));
    resize(640, 420);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* row = new QHBoxLayout(Panel1);
    row->setContentsMargins(4, 4, 4, 4);
    Edit1 = AddEdit(Panel1, row, "Edit1", QStringLiteral("Key"));
    Edit1->setMaxLength(kMaxKey);
    Edit2 = AddEdit(Panel1, row, "Edit2", QStringLiteral("Text"));
    BtnEncry = AddButton(Panel1, row, "BtnEncry", QStringLiteral("Encrypt"));
    BtnDecry = AddButton(Panel1, row, "BtnDecry", QStringLiteral("Decrypt"));
    Edit3 = AddEdit(Panel1, row, "Edit3", QStringLiteral("Result"));
    Edit3->setReadOnly(true);
    // The result edit gets twice the share of the key and text edits.
    row->setStretchFactor(Edit3, 2);

    RichEdit1 = new QPlainTextEdit(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setReadOnly(true);
    // No wrapping, with both scroll bars always shown and a fixed-pitch font, so each trace line
    // stays on one row with its columns aligned.
    RichEdit1->setLineWrapMode(QPlainTextEdit::NoWrap);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    RichEdit1->setAccessibleName(tr("Protocol trace"));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(Panel1);
    column->addWidget(RichEdit1, 1);

    connect(BtnEncry, &QPushButton::clicked, this, &TFormUDPConsole::BtnEncryClick);
    connect(BtnDecry, &QPushButton::clicked, this, &TFormUDPConsole::BtnDecryClick);
    LocalizeFromSettings(this, objectName());
}

void TFormUDPConsole::AppendLine(const QString& line) {
    RichEdit1->appendPlainText(line);
}

void TFormUDPConsole::BtnEncryClick() {
    // dispatcher_ is a QPointer, so it reads null once the dispatcher is gone.
    if (dispatcher_)
        Edit3->setText(dispatcher_->BtnEncryClick(Edit1->text(), Edit2->text()));
}

void TFormUDPConsole::BtnDecryClick() {
    if (dispatcher_)
        Edit3->setText(dispatcher_->BtnDecryClick(Edit1->text()));
}
