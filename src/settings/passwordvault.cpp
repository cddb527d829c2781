/*
 * Connects PasswordStore to a PasswordVault. The default vault keeps the remembered password and a
 * staged one under two keys of the OS credential store. PasswordStore turns the vault's error
 * texts into log lines, so its callers see no failures. The remembered password falls back to
 * AppSettings.FactoryPassword when the vault returns none.
 */
#include "settings/passwordvault.h"

#include "platform/credentialstore.h"
#include "settings/appsettings.h"
#include "settings/udebug.h"

namespace {

class CredentialStoreVault final : public PasswordVault {
public:
    // Each call builds a new CredentialStore from the current CompanyName, and the keys are
    // likewise built from the current ShortName.
    std::optional<QString> Read() override { return store().read(key()); }
    QString Write(const QString& password) override { return store().write(key(), password); }
    QString Forget() override { return store().remove(key()); }

    // One entry: the remember choice as '1' or '0', then the password.
    std::optional<StagedPassword> ReadStaged() override {
        const std::optional<QString> entry = store().read(stagedKey());
        if (!entry || entry->isEmpty())
            return std::nullopt;
        // Decodes the flag-prefixed entry. "1secret" gives password "secret" with remember set,
        // and "0" gives an empty password that is not remembered. An empty entry counts as none.
        return StagedPassword{entry->mid(1), entry->front() == QLatin1Char('1')};
    }
    QString WriteStaged(const StagedPassword& staged) override {
        return store().write(stagedKey(),
                             (staged.remember ? QStringLiteral("1") : QStringLiteral("0")) + staged.password);
    }
    QString ForgetStaged() override { return store().remove(stagedKey()); }

private:
    static platform::CredentialStore store() { return platform::CredentialStore(AppSettings.CompanyName); }
    static QString key() { return AppSettings.ShortName + QStringLiteral("/PW"); }
    static QString stagedKey() { return AppSettings.ShortName + QStringLiteral("/PW-staged"); }
};

// Store failures are logged and otherwise ignored; the error text carries no secret.
void LogStoreFailure(const char* operation, const QString& error) {
    // Empty error text means success and logs nothing.
    if (!error.isEmpty())
        LogPrint("%s: %s", operation, error);
}

} // namespace

std::unique_ptr<PasswordVault> MakeCredentialStoreVault() {
    return std::make_unique<CredentialStoreVault>();
}

QString PasswordStore::ReadRemembered() const {
    const std::optional<QString> remembered = vault_.Read();
    // No value from the vault gives the factory password, so callers have a password to try even
    // when none is remembered.
    return remembered ? *remembered : AppSettings.FactoryPassword;
}

void PasswordStore::WriteRemembered(const QString& password) const {
    LogStoreFailure("WriteRememberedPassword", vault_.Write(password));
}

void PasswordStore::ForgetRemembered() const {
    LogStoreFailure("ForgetRememberedPassword", vault_.Forget());
}

std::optional<StagedPassword> PasswordStore::ReadStaged() const {
    return vault_.ReadStaged();
}

void PasswordStore::WriteStaged(const StagedPassword& staged) const {
    LogStoreFailure("WriteStagedPassword", vault_.WriteStaged(staged));
}

void PasswordStore::ForgetStaged() const {
    LogStoreFailure("ForgetStagedPassword", vault_.ForgetStaged());
}
