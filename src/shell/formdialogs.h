#pragma once
#include "wizard/wizarddialogs.h"

#include <QPointer>

class QWidget;
class TFormPassword;
class TFormMsgAdapterWPS;
class TFormMsgRouterWPS;
struct TRunValues;

// The wizard's message boxes and prompts as real windows over the main window.
class FormDialogs final : public WizardDialogs {
public:
    FormDialogs(QWidget* mainWindow, TRunValues& run);
    ~FormDialogs() override;
    FormDialogs(const FormDialogs&) = delete;
    FormDialogs& operator=(const FormDialogs&) = delete;

    void Information(const QString& text) override;
    Answer Question(const QString& text) override;
    std::optional<QString> PromptPassword(const QString& current) override;
    bool PasswordPromptShowing() const override;
    WarningAnswer Warning(WarningKind kind) override;
    void AdapterWPSMessage() override;
    bool AdapterWPSMessageShowing() const override;
    void CloseAdapterWPSMessage() override;
    void RouterWPSMessage() override;

    // The one password dialog, a child of the main window; created on first use and kept, so it
    // keeps what was typed last.
    TFormPassword* FormPassword();

private:
    QPointer<QWidget> mainWindow_;
    TRunValues& run_;
    // A child of the main window when there is one; guarded, since the window may go first.
    QPointer<TFormPassword> formPassword_;
    // Made on first use, like the password dialog; their words never change while the wizard runs.
    QPointer<TFormMsgAdapterWPS> formMsgAdapterWPS_;
    QPointer<TFormMsgRouterWPS> formMsgRouterWPS_;
};
