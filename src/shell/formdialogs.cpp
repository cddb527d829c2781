/*
 * Implements the wizard's dialog interface with windows parented to the main window. Information
 * and Question build a modal message box per call, and Warning builds a fresh warning form per
 * call. The password prompt and the two WPS message forms are made on first use and kept in
 * guarded pointers; the destructor deletes whichever still exist. Rule breaches the password
 * prompt reports come back through Information.
 */
#include "shell/formdialogs.h"

#include "settings/appsettings.h"
#include "settings/runvalues.h"
#include "wizard/skinning.h"
#include "wizard/uformmsgwps.h"
#include "wizard/uformpassword.h"
#include "wizard/uformwarning.h"

#include <QLineEdit>
#include <QMessageBox>

FormDialogs::FormDialogs(QWidget* mainWindow, TRunValues& run) : mainWindow_(mainWindow), run_(run) {}

// QPointer::data() is null once the main window has already destroyed a child, so deleting it then
// does nothing.
FormDialogs::~FormDialogs() {
    delete formPassword_.data();
    delete formMsgAdapterWPS_.data();
    delete formMsgRouterWPS_.data();
}

// Made on first use: its edit field is what would otherwise load the font database before the
// first page is painted.
TFormPassword* FormDialogs::FormPassword() {
    if (!formPassword_) {
        formPassword_ = new TFormPassword(mainWindow_);
        // The prompt is the connection's context object, so the connection ends when the dialog is
        // destroyed.
        QObject::connect(formPassword_, &TFormPassword::RuleBroken, formPassword_,
                         [this](const QString& text) { Information(text); });
    }
    return formPassword_;
}

void FormDialogs::Information(const QString& text) {
    QMessageBox box(QMessageBox::Information, AppSettings.MsgTitle, text, QMessageBox::Ok, mainWindow_);
    box.exec();
}

WizardDialogs::Answer FormDialogs::Question(const QString& text) {
    QMessageBox box(QMessageBox::Question, AppSettings.MsgTitle, text, QMessageBox::Yes | QMessageBox::No,
                    mainWindow_);
    // Both questions (leave the wizard, install a reader) do something on Yes: Enter keeps out of it.
    box.setDefaultButton(QMessageBox::No);
    // Any result other than Yes or No, such as closing the box, maps to Closed.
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
    TFormPassword* prompt = FormPassword();
    // The prompt is filled with the current value; a cancel returns nullopt so the caller keeps
    // its value.
    prompt->EdtPassword->setText(current);
    CentreOver(prompt, mainWindow_);
    if (prompt->exec() != QDialog::Accepted)
        return std::nullopt;
    return prompt->EdtPassword->text();
}

bool FormDialogs::PasswordPromptShowing() const {
    return formPassword_ && formPassword_->isVisible();
}

WarningAnswer FormDialogs::Warning(WarningKind kind) {
    TFormWarning warning(mainWindow_);
    const WarningAnswer result = warning.ShowWarning(kind);
    // Only continuing past the open-network warning copies the form's keep-warning choice into the
    // run values.
    if (kind == WarningKind::OpenNetwork && result == WarningAnswer::Continue)
        run_.ShowOpenNetworkWarning = warning.OpenNetworkWarningStaysOn();
    return result;
}

void FormDialogs::AdapterWPSMessage() {
    if (!formMsgAdapterWPS_)
        formMsgAdapterWPS_ = new TFormMsgAdapterWPS(mainWindow_);
    formMsgAdapterWPS_->ShowMessage();
}

bool FormDialogs::AdapterWPSMessageShowing() const {
    return formMsgAdapterWPS_ && formMsgAdapterWPS_->isVisible();
}

void FormDialogs::CloseAdapterWPSMessage() {
    // Closes the message with an accepted result; does nothing if the message was never made.
    if (formMsgAdapterWPS_)
        formMsgAdapterWPS_->done(QDialog::Accepted);
}

void FormDialogs::RouterWPSMessage() {
    if (!formMsgRouterWPS_)
        formMsgRouterWPS_ = new TFormMsgRouterWPS(mainWindow_);
    formMsgRouterWPS_->ShowMessage();
}
