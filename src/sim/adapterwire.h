#pragma once
#include "sim/scenario.h"

#include <optional>
#include <QByteArray>
#include <QString>

// Payload layouts of the adapter's answers and of the configuration block it receives.
namespace sim {

QByteArray loginAnswer(quint16 answerPort, quint32 wpsPin, const QByteArray& channels24,
                       const QByteArray& channels5);
QByteArray siteRecord(const NetworkInRange& network, int signal);
QByteArray deviceRecord(const AdapterScenario& adapter, const QByteArray& ssid, int channel, int security);
QByteArray linkStatusAnswer(int state, int signal, const QByteArray& ssid);

// The Login request's payload once deciphered: the target MAC, when the client phrase is right.
std::optional<Mac> readLoginRequest(const QByteArray& payload);
// The ChangePassword request's new password, when the block is well formed.
std::optional<QByteArray> readPasswordBlock(const QByteArray& payload);

struct ConfigurationUpdate {
    AdapterConfiguration configuration; // `base` with the block applied
    QString description;                // the fields received, secrets masked
};

// Applies a configuration block to `base`. A block that names the security replaces the whole
// wireless part (keys and passphrase not repeated in it are gone). None when the block is not
// well formed, which is also what a block enciphered under another password looks like.
std::optional<ConfigurationUpdate> readConfigurationBlock(const QByteArray& payload,
                                                          const AdapterConfiguration& base);

} // namespace sim
