#pragma once
#include "protocol/dispatch/warningkind.h"

#include <QString>

#include <optional>

// Every message box and prompt of the wizard goes through this, so tests script the answers
// instead of racing modal windows. Captions are `MsgTitle`; texts are already read from the INI.
class WizardDialogs {
public:
    enum class Answer { Yes, No, Closed };

    virtual ~WizardDialogs() = default;
    virtual void Information(const QString& text) = 0;
    virtual Answer Question(const QString& text) = 0;
    // TFormPassword pre-filled with `current`: the typed text on OK, nothing otherwise.
    virtual std::optional<QString> PromptPassword(const QString& current) = 0;
    virtual bool PasswordPromptShowing() const = 0;
    // TFormWarning of `kind` over the main window; OpenNetwork applies its check box to the run's
    // ShowOpenNetworkWarning on Continue.
    virtual WarningAnswer Warning(WarningKind kind) = 0;

    // The two WPS messages, modal over the main window. The adapter message may be closed from
    // outside (with OK) when the adapter enters WPS while it is showing.
    virtual void AdapterWPSMessage() = 0;
    virtual bool AdapterWPSMessageShowing() const = 0;
    virtual void CloseAdapterWPSMessage() = 0;
    virtual void RouterWPSMessage() = 0;
};
