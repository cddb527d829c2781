/*
 * Shows the wizard's modal dialogs over the main window: message boxes under the application's
 * message title, one password prompt built at construction and reused by every call, and a warning
 * form made fresh for each call. Each call blocks in exec() and turns the result into the caller's
 * terms.
 */
#include "wizard/formdialogs.h"

#include "settings/uglobalvar.h"
#include "wizard/skinning.h"
#include "wizard/uformpassword.h"
#include "wizard/uformwarning.h"

#include <QLineEdit>
#include <QMessageBox>

FormDialogs::FormDialogs(QWidget* mainWindow)
    : mainWindow_(mainWindow), formPassword_(new TFormPassword(mainWindow)) {}

FormDialogs::~FormDialogs() {
    // The prompt's parent is the main window, so deleting it here ends it with this object instead
    // of with that window.
    delete formPassword_.data();
}

void FormDialogs::Information(const QString& text) {
    QMessageBox box(QMessageBox::Information, AppSettings.MsgTitle, text, QMessageBox::Ok, mainWindow_);
    box.exec();
}

WizardDialogs::Answer FormDialogs::Question(const QString& text) {
    QMessageBox box(QMessageBox::Question, AppSettings.MsgTitle, text, QMessageBox::Yes | QMessageBox::No,
                    mainWindow_);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Closed;
    }
}

std::optional<QString> FormDialogs::PromptPassword(const QString& current) {
    // The dialog is reused, so it is refilled each time; otherwise it would still hold the last
    // entry.
    formPassword_->EdtPassword->setText(current);
    CentreOver(formPassword_, mainWindow_);
    // Cancel or closing gives nullopt, which callers can tell apart from an accepted empty
    // password.
    if (formPassword_->exec() != QDialog::Accepted)
        return std::nullopt;
    return formPassword_->EdtPassword->text();
}

bool FormDialogs::PasswordPromptShowing() const {
    return formPassword_ && formPassword_->isVisible();
}

int FormDialogs::Warning(int kind) {
    TFormWarning warning(mainWindow_);
    return warning.ShowWarning(kind);
}
