#pragma once
#include <optional>
#include <QString>

namespace platform {

// The OS credential store (Secret Service on Linux), used synchronously. Each call waits for the
// store's answer inside a local event loop, bounded by a time limit, so a missing store turns into
// a failure rather than a hang.
class CredentialStore {
public:
    CredentialStore(QString service, int timeoutMs = 5000);

    // The secret, or nothing when it is absent or the store cannot be reached.
    std::optional<QString> read(const QString& key) const;
    // Error text on failure, empty on success.
    QString write(const QString& key, const QString& secret) const;
    QString remove(const QString& key) const;

private:
    QString service_;
    int timeoutMs_;
};

} // namespace platform
