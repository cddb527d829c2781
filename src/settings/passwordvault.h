#pragma once
#include <memory>
#include <optional>
#include <QString>

// A new password the adapter accepted but applies only at its next restart (a power cut is
// enough), kept until a login shows which password the adapter has; `remember` is the user's
// remember choice for it.
struct StagedPassword {
    QString password;
    bool remember = false;
    bool operator==(const StagedPassword&) const = default;
};

// Where the remembered password lives. The default is the OS credential store, keyed by
// CompanyName and ShortName.
class PasswordVault {
public:
    virtual ~PasswordVault() = default;
    virtual std::optional<QString> Read() = 0;
    virtual QString Write(const QString& password) = 0; // error text, empty on success
    virtual QString Forget() = 0;

    // The staged password, under a key of its own next to the remembered one. A vault without
    // such a place (tests, tools) keeps it in memory.
    virtual std::optional<StagedPassword> ReadStaged() { return staged_; }
    virtual QString WriteStaged(const StagedPassword& staged) {
        staged_ = staged;
        return {};
    }
    virtual QString ForgetStaged() {
        staged_.reset();
        return {};
    }

private:
    std::optional<StagedPassword> staged_;
};

// Replaces the vault (tests); null restores the credential store.
void SetPasswordVault(std::unique_ptr<PasswordVault> vault);

// The remembered password, or the factory password when none is remembered or the store fails.
QString ReadRememberedPassword();
void WriteRememberedPassword(const QString& password);
void ForgetRememberedPassword();

// Store failures read as nothing staged, and are logged without the secret.
std::optional<StagedPassword> ReadStagedPassword();
void WriteStagedPassword(const StagedPassword& staged);
void ForgetStagedPassword();
