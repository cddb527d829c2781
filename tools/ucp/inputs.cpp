#include "inputs.h"

#include "settings/addressrules.h"
#include "settings/profilefields.h"
#include "settings/wirenames.h"

#include <QFile>

#include <cstdio>

namespace {

constexpr int kMaxWEPPassphrase = 16; // the WEP pages' passphrase field

// Prefixes the rule's text with the context, as in "WEP key 2: " plus the text, and keeps the
// rule's key so UsageError can add "message_key" in JSON mode.
InputError fromRule(const RuleMessage& message, const QString& context = {}) {
    return {context.isEmpty() ? message.text : context + QStringLiteral(": ") + message.text, message.key};
}

// Errors from no shared rule carry an empty key, so UsageError adds no "message_key" for them.
InputError plain(const QString& text) {
    return {text, {}};
}

// Drops one trailing line break ("\n" or "\r\n").
QByteArray withoutTrailingBreak(QByteArray bytes) {
    // '\n' is dropped before '\r', so "abc\r\n" gives "abc" and a lone trailing "\r" goes too;
    // only one break is dropped, so "abc\n\n" keeps "abc\n" and later counts as two lines.
    if (bytes.endsWith('\n'))
        bytes.chop(1);
    if (bytes.endsWith('\r'))
        bytes.chop(1);
    return bytes;
}

// Returns nothing when the source cannot read the path; a file over kMaxInputFileSize is reset, so
// callers check only the optional. `error` is written only on failure. With SystemFiles a longer
// file arrives as 4097 bytes, which is caught here.
std::optional<QByteArray> readFile(const FileSource& files, const QString& path, const QString& what,
                                   InputError& error) {
    std::optional<QByteArray> bytes = files(path);
    if (!bytes) {
        error = plain(QStringLiteral("cannot read %1 from %2").arg(what, path));
    } else if (bytes->size() > kMaxInputFileSize) {
        error = plain(QStringLiteral("cannot read %1 from %2: the file is longer than %3 bytes")
                          .arg(what, path)
                          .arg(kMaxInputFileSize));
        bytes.reset();
    }
    return bytes;
}

// The profile's code is the word's position in the list: "none" 0, "wep64" 1, "wep128" 2, "wpa" 4,
// "wpa2" 5, "wpa-auto" 6.
int securityCode(const QString& security) {
    static const QStringList codes = {
        QStringLiteral("none"), QStringLiteral("wep64"), QStringLiteral("wep128"),  QString(),
        QStringLiteral("wpa"),  QStringLiteral("wpa2"),  QStringLiteral("wpa-auto")};
    // Plain "wep" starts at the 64-bit code; takeWEP then lets the key decide the length, or moves
    // to 128-bit for a passphrase.
    if (security == QLatin1String("wep"))
        return 1; // until the key decides
    return int(codes.indexOf(security));
}

// Up to four keys, a line each, into the WEP page's key fields. Stricter than the page: every line
// that is not empty must be a valid key too, not only the one of the chosen index.
std::optional<InputError> fillKeyFields(const QByteArray& bytes, WEPFields& fields) {
    // After one trailing break is dropped, "k1\nk2\n" splits into two lines; a fifth line is
    // refused before any field is set.
    QList<QByteArray> lines = withoutTrailingBreak(bytes).split('\n');
    if (lines.size() > 4)
        return plain(QStringLiteral("the WEP key file holds more than four lines"));
    // Missing lines become empty fields, so all four key fields are overwritten; the line at
    // CmbKeyIndex is checked even when empty, each against CmbWEP's key length.
    for (int i = 0; i < 4; ++i) {
        QByteArray line = i < lines.size() ? lines[i] : QByteArray();
        // Lines of a CRLF file keep their '\r' after the split; the last one already lost it.
        if (line.endsWith('\r'))
            line.chop(1);
        const QString key = QString::fromLatin1(line);
        if (i == fields.CmbKeyIndex || !key.isEmpty()) {
            if (const auto message = CheckWEPKey(key, *fields.CmbWEP))
                return fromRule(*message, QStringLiteral("WEP key %1").arg(i + 1));
        }
        // Error numbers are 1-based: index 0 is reported as "WEP key 1".
        fields.EdtKey[size_t(i)].Text = key;
    }
    return std::nullopt;
}

// One key of unknown length, as the security dialog takes it.
std::optional<InputError> takeSingleKey(const QByteArray& bytes, TWirelessProfile& profile) {
    // An inner line break is refused, since the key's length alone decides 64 or 128 bits.
    const QByteArray line = withoutTrailingBreak(bytes);
    if (line.contains('\n'))
        return plain(QStringLiteral("--security wep takes one key"));
    // Fills the security dialog's fields with WEP selected and lets StoreSelSecurityFields judge
    // the key and set the profile from it.
    SelSecurityFields fields;
    fields.PlWEP = true;
    fields.EdtWEPKey1 = QString::fromLatin1(line);
    if (const auto message = StoreSelSecurityFields(fields, profile))
        return fromRule(*message);
    return std::nullopt;
}

std::optional<InputError> takeWEP(const ConfigureArguments& a, const FileSource& files, TWirelessProfile& p,
                                  bool& fallback) {
    const bool lengthFromKey = a.security == QLatin1String("wep");
    WEPFields fields;
    fields.CmbWEP = p.Security;
    fields.CmbKeyIndex = a.wepIndex.value_or(0);
    // With plain "wep" and no --wep-auth the authentication code is 2; with wep64 or wep128 the
    // reset profile's value stays.
    fields.CmbAuthen = a.wepAuth.value_or(lengthFromKey ? 2 : p.WEPAuthen);
    InputError error;
    // A key file takes precedence: when it is named, no passphrase file is read.
    if (!a.wepKeyFile.isEmpty()) {
        const auto bytes = readFile(files, a.wepKeyFile, QStringLiteral("the WEP keys"), error);
        if (!bytes)
            return error;
        if (lengthFromKey) {
            if (const auto failure = takeSingleKey(*bytes, p))
                return failure;
            // The authentication chosen above is written to the profile only after the key was
            // stored; --wep-index plays no part on this path.
            p.WEPAuthen = *fields.CmbAuthen;
            return std::nullopt;
        }
        // All non-empty lines must pass before StoreWEPFields stores the set with the chosen
        // index; its error names that key.
        if (const auto failure = fillKeyFields(*bytes, fields))
            return failure;
        if (const auto message = StoreWEPFields(fields, p))
            return fromRule(*message, QStringLiteral("WEP key %1").arg(*fields.CmbKeyIndex + 1));
        return std::nullopt;
    }
    // Without a key file the passphrase file is required; a read failure ends the build here.
    const SecretRead read = ReadSecretFile(files, a.wepPassphraseFile, QStringLiteral("the WEP passphrase"));
    if (!read.secret)
        return read.error;
    const QString& passphrase = read.secret->reveal();
    // Each byte became one character, so this counts bytes: a 17-byte passphrase is refused.
    if (passphrase.size() > kMaxWEPPassphrase)
        return plain(
            QStringLiteral("the WEP passphrase is longer than %1 characters").arg(kMaxWEPPassphrase));
    // Plain "wep" with a passphrase: an empty one gets the message ReadWEPKeyEntry gives an empty
    // entry; otherwise 128-bit keys are made and wepFallback lets the client retry with 64-bit.
    if (lengthFromKey) {
        if (passphrase.isEmpty())
            return fromRule(*ReadWEPKeyEntry(QString()).error);
        fields.CmbWEP = 2;
        fallback = true;
    }
    fields.EdtPassphrase.Text = passphrase;
    // Derives the keys from the passphrase as the page does while it is typed, so StoreWEPFields
    // sees filled key fields.
    WEPPassphraseTyped(fields);
    if (const auto message = StoreWEPFields(fields, p))
        return fromRule(*message, QStringLiteral("WEP passphrase"));
    return std::nullopt;
}

std::optional<InputError> takeWPA(const ConfigureArguments& a, const FileSource& files, TWirelessProfile& p) {
    const SecretRead read = ReadSecretFile(files, a.pskFile, QStringLiteral("the WPA passphrase"));
    if (!read.secret)
        return read.error;
    if (const auto message = StorePSKFields({{read.secret->reveal(), false}}, p))
        return fromRule(*message);
    // The encryption is changed only when given; otherwise the reset profile's value is sent.
    if (a.wpaEncryption)
        p.WPAEncry = *a.wpaEncryption;
    return std::nullopt;
}

// Without --dhcp or a static address the reset profile's addressing is kept.
std::optional<InputError> takeLan(const ConfigureArguments& a, TWirelessProfile& p) {
    if (!a.dhcp && !a.staticAddress)
        return std::nullopt;
    InternetFields fields;
    fields.RBtnDHCP = a.dhcp;
    if (!a.dhcp) {
        const std::optional<uint32_t> address = AddressFromText(*a.staticAddress);
        fields.IPEditIP = *a.staticAddress;
        fields.IPEditSubnet = a.mask.value_or(address ? ProposedSubnetMask(int(*address >> 24)) : QString());
        fields.IPEditGateway = a.gateway.value_or(QString());
    }
    if (const auto message = StoreInternetFields(fields, p))
        return fromRule(*message);
    return std::nullopt;
}

// A login password the user named, refused when the adapter could not take it.
PasswordChoice givenLoginPassword(std::optional<Secret> password, const InputError& error,
                                  const QString& source) {
    // A readable password that fails DevicePasswordProblem yields no password and an error
    // prefixed with its source; a read failure passes through with the read's error. Both stay
    // marked as given.
    if (password)
        if (const auto problem = DevicePasswordProblem(password->reveal()))
            return {std::nullopt, fromRule(*problem, source), true};
    return {std::move(password), error, true};
}

} // namespace

// "-" reads standard input. Each read asks for what is left of kMaxInputFileSize + 1 bytes, so a
// 10000-byte file stops at 4097 bytes, which readFile then refuses; an empty chunk at end of file
// ends the loop early.
FileSource SystemFiles() {
    return [](const QString& path) -> std::optional<QByteArray> {
        QFile file;
        const bool opened = path == QLatin1String("-")
                                ? file.open(stdin, QIODevice::ReadOnly)
                                : (file.setFileName(path), file.open(QIODevice::ReadOnly));
        if (!opened)
            return std::nullopt;
        QByteArray bytes;
        while (bytes.size() <= kMaxInputFileSize) {
            const QByteArray chunk = file.read(kMaxInputFileSize + 1 - bytes.size());
            if (chunk.isEmpty())
                break;
            bytes += chunk;
        }
        return bytes;
    };
}

SecretRead ReadSecretFile(const FileSource& files, const QString& path, const QString& what) {
    InputError error;
    const auto bytes = readFile(files, path, what, error);
    if (!bytes)
        return {std::nullopt, error};
    const QByteArray line = withoutTrailingBreak(*bytes);
    // A NUL byte is refused like an inner line break, with the same "more than one line" text.
    if (line.contains('\n') || line.contains('\0'))
        return {std::nullopt, plain(QStringLiteral("%1 in %2 is more than one line").arg(what, path))};
    return {Secret(QString::fromLatin1(line)), {}};
}

// Precedence is the file, then UCP_PASSWORD, then the store; a set but empty variable still counts
// as given and meets DevicePasswordProblem. The stored one is not checked and is marked not given.
PasswordChoice ChooseLoginPassword(const UcpArguments& arguments, const FileSource& files,
                                   const std::function<std::optional<QByteArray>()>& environment,
                                   const std::function<QString()>& remembered) {
    if (!arguments.passwordFile.isEmpty()) {
        SecretRead read = ReadSecretFile(files, arguments.passwordFile, QStringLiteral("the password"));
        return givenLoginPassword(std::move(read.secret), read.error, QStringLiteral("--password-file"));
    }
    if (const auto fromEnvironment = environment())
        return givenLoginPassword(Secret(QString::fromLatin1(*fromEnvironment)), {},
                                  QStringLiteral("UCP_PASSWORD"));
    return {Secret(remembered()), {}, false};
}

NewPasswordRead ReadNewPassword(const UcpArguments& arguments, const FileSource& files) {
    // No file named: empty password and empty error, so failed() is false and no change is asked
    // for.
    if (arguments.newPasswordFile.isEmpty())
        return {};
    SecretRead read = ReadSecretFile(files, arguments.newPasswordFile, QStringLiteral("the new password"));
    if (!read.secret)
        return {std::nullopt, read.error};
    if (const auto problem = NewDevicePasswordProblem(read.secret->reveal()))
        return {std::nullopt, fromRule(*problem, QStringLiteral("--new-password-file"))};
    return {std::move(read.secret), {}};
}

ConfigureBuild BuildConfigureRequest(const ConfigureArguments& a, const FileSource& files) {
    ConfigureRequest request;
    TWirelessProfile& p = request.profile;
    ResetProfile(p);
    const QByteArray ssid = a.ssid.value_or(QByteArray());
    // The SSID is checked in bytes before the name rules; an absent --ssid gives an empty name.
    if (ssid.size() > kMaxNameBytes)
        return {std::nullopt, plain(QStringLiteral("the SSID is longer than %1 bytes").arg(kMaxNameBytes))};
    if (const auto message = StoreSSIDFields({NameFromBytes(ssid), !a.adhoc}, p))
        return {std::nullopt, fromRule(*message)};
    // Byte for byte: a name in the terminal's UTF-8, or a network's bytes in any other set.
    SetSSIDBytes(ssid, p);
    if (a.adhoc)
        p.Channel = uint8_t(a.channel.value_or(0));
    if (a.band)
        StoreWlModeFields({*a.band == 2, *a.band == 1, *a.band == 0}, p);

    p.Security = securityCode(a.security);
    std::optional<InputError> error;
    // Codes 1 and 2 take the WEP path and 4 and above the WPA path; code 0 reads no key file.
    if (p.Security == 1 || p.Security == 2)
        error = takeWEP(a, files, p, request.wepFallback);
    else if (p.Security >= 4)
        error = takeWPA(a, files, p);
    // The LAN fields are checked only when the security fields passed, so only the first error is
    // reported.
    if (!error)
        error = takeLan(a, p);
    if (error)
        return {std::nullopt, *error};
    return {request, {}};
}
