#pragma once
#include "arguments.h"
#include "secret.h"
#include "settings/keyrules.h"
#include "settings/profile.h"

#include <functional>
#include <optional>

// Where `ucp` reads its files: a path, or "-" for standard input. Nothing when unreadable.
using FileSource = std::function<std::optional<QByteArray>(const QString& path)>;
// Every file `ucp` reads is small (passwords, keys); anything longer is refused.
inline constexpr qsizetype kMaxInputFileSize = 4096;
// Reads at most kMaxInputFileSize + 1 bytes of a file, so that a longer one (or an endless one such
// as /dev/zero) shows as too long without being read whole.
FileSource SystemFiles();

// An input that cannot be used: the text to show, and the message key when a shared rule
// produced it.
struct InputError {
    QString text;
    QString messageKey;
};

struct SecretRead {
    std::optional<Secret> secret;
    InputError error;
};
// A one-line secret: the file's bytes, one character each, less one trailing line break.
SecretRead ReadSecretFile(const FileSource& files, const QString& path, const QString& what);

struct PasswordChoice {
    std::optional<Secret> password;
    InputError error;
    bool given = false; // from the file or the environment, not from the store
};
// The login password: --password-file, else UCP_PASSWORD, else the remembered password (which
// is the factory password when nothing is remembered). A named one must pass
// DevicePasswordProblem ("ErDevicePassword").
PasswordChoice ChooseLoginPassword(const UcpArguments& arguments, const FileSource& files,
                                   const std::function<std::optional<QByteArray>()>& environment,
                                   const std::function<QString()>& remembered);

struct NewPasswordRead {
    std::optional<Secret> password; // empty optional: no new password asked for
    InputError error;
    bool failed() const { return !error.text.isEmpty(); }
};
// --new-password-file, held to NewDevicePasswordProblem.
NewPasswordRead ReadNewPassword(const UcpArguments& arguments, const FileSource& files);

// What `ucp configure` sends: the profile as the wizard's pages would leave it.
struct ConfigureRequest {
    TWirelessProfile profile;
    // Keys came from a passphrase of unknown length: 128-bit first, 64-bit when the link stays down.
    bool wepFallback = false;
};
struct ConfigureBuild {
    std::optional<ConfigureRequest> request;
    InputError error;
};
// ResetProfile, then the fields from the arguments; every key and address rule is applied here,
// before anything goes to the adapter.
ConfigureBuild BuildConfigureRequest(const ConfigureArguments& arguments, const FileSource& files);
