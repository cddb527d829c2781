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

// The OS credential store, keyed by CompanyName and ShortName.
std::unique_ptr<PasswordVault> MakeCredentialStoreVault();

// The remembered and the staged password in a vault. Store failures are logged without the
// secret and otherwise read as nothing.
class PasswordStore {
public:
    explicit PasswordStore(PasswordVault& vault) : vault_(vault) {}

    // The remembered password, or the factory password when none is remembered or the store fails.
    QString ReadRemembered() const;
    void WriteRemembered(const QString& password) const;
    void ForgetRemembered() const;

    std::optional<StagedPassword> ReadStaged() const;
    void WriteStaged(const StagedPassword& staged) const;
    void ForgetStaged() const;

private:
    PasswordVault& vault_;
};
