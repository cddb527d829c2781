#include "inputs.h"

#include "settings/addressrules.h"

#include <QFile>

#include <cstdio>

namespace {

constexpr int kMaxSSID = 32;
constexpr int kMaxWEPPassphrase = 16;  // the WEP pages' passphrase field
constexpr int kMaxDevicePassword = 15; // the password fields of the dialogs

InputError fromRule(const RuleMessage& message, const QString& context = {}) {
    return {context.isEmpty() ? message.text : context + QStringLiteral(": ") + message.text, message.key};
}

InputError plain(const QString& text) {
    return {text, {}};
}

// Drops one trailing line break ("\n" or "\r\n").
QByteArray withoutTrailingBreak(QByteArray bytes) {
    if (bytes.endsWith('\n'))
        bytes.chop(1);
    if (bytes.endsWith('\r'))
        bytes.chop(1);
    return bytes;
}

std::optional<QByteArray> readFile(const FileSource& files, const QString& path, const QString& what,
                                   InputError& error) {
    std::optional<QByteArray> bytes = files(path);
    if (!bytes)
        error = plain(QStringLiteral("cannot read %1 from %2").arg(what, path));
    return bytes;
}

int securityCode(const QString& security) {
    static const QStringList codes = {
        QStringLiteral("none"), QStringLiteral("wep64"), QStringLiteral("wep128"),  QString(),
        QStringLiteral("wpa"),  QStringLiteral("wpa2"),  QStringLiteral("wpa-auto")};
    if (security == QLatin1String("wep"))
        return 1; // until the key decides
    return int(codes.indexOf(security));
}

QString* keySlot(TWirelessProfile& profile, int index) {
    QString* const keys[4] = {&profile.WEPKey1, &profile.WEPKey2, &profile.WEPKey3, &profile.WEPKey4};
    return keys[index];
}

// Up to four keys, a line each; the key of the chosen index must be valid, and so must every
// other line that is not empty. Stored in upper case, as the WEP page stores them.
std::optional<InputError> takeKeyFile(const QByteArray& bytes, int kind, TWirelessProfile& profile) {
    QList<QByteArray> lines = withoutTrailingBreak(bytes).split('\n');
    if (lines.size() > 4)
        return plain(QStringLiteral("the WEP key file holds more than four lines"));
    for (int i = 0; i < 4; ++i) {
        QByteArray line = i < lines.size() ? lines[i] : QByteArray();
        if (line.endsWith('\r'))
            line.chop(1);
        const QString key = QString::fromLatin1(line);
        if (i == profile.WEPKeyIndex || !key.isEmpty()) {
            if (const auto message = CheckWEPKey(key, kind))
                return fromRule(*message, QStringLiteral("WEP key %1").arg(i + 1));
        }
        *keySlot(profile, i) = key.toUpper();
    }
    return std::nullopt;
}

// One key of unknown length, as the security dialog takes it.
std::optional<InputError> takeSingleKey(const QByteArray& bytes, TWirelessProfile& profile) {
    const QByteArray line = withoutTrailingBreak(bytes);
    if (line.contains('\n'))
        return plain(QStringLiteral("--security wep takes one key"));
    const WEPKeyEntry entry = ReadWEPKeyEntry(QString::fromLatin1(line));
    if (entry.error)
        return fromRule(*entry.error);
    profile.Security = entry.kind;
    profile.WEPKey1 = entry.hexKey;
    return std::nullopt;
}

std::optional<InputError> takeWEP(const ConfigureArguments& a, const FileSource& files, TWirelessProfile& p,
                                  bool& fallback) {
    const bool lengthFromKey = a.security == QLatin1String("wep");
    p.WEPKeyIndex = a.wepIndex.value_or(0);
    if (a.wepAuth)
        p.WEPAuthen = *a.wepAuth;
    else if (lengthFromKey)
        p.WEPAuthen = 2;
    ClearWEPKeys(p);
    InputError error;
    if (!a.wepKeyFile.isEmpty()) {
        const auto bytes = readFile(files, a.wepKeyFile, QStringLiteral("the WEP keys"), error);
        if (!bytes)
            return error;
        return lengthFromKey ? takeSingleKey(*bytes, p) : takeKeyFile(*bytes, p.Security, p);
    }
    const SecretRead read = ReadSecretFile(files, a.wepPassphraseFile, QStringLiteral("the WEP passphrase"));
    if (!read.secret)
        return read.error;
    const QString& passphrase = read.secret->reveal();
    if (passphrase.size() > kMaxWEPPassphrase)
        return plain(
            QStringLiteral("the WEP passphrase is longer than %1 characters").arg(kMaxWEPPassphrase));
    if (lengthFromKey) {
        if (passphrase.isEmpty())
            return fromRule(*ReadWEPKeyEntry(QString()).error);
        p.Security = 2;
        fallback = true;
    }
    const auto [ok, generated] = GenerateWEPKeys(passphrase.toLatin1(), p.Security);
    if (!ok)
        return plain(QStringLiteral("cannot generate WEP keys"));
    for (int i = 0; i < 4; ++i)
        *keySlot(p, i) = generated.Keys[size_t(i)];
    if (const auto message = CheckWEPKey(*keySlot(p, p.WEPKeyIndex), p.Security))
        return fromRule(*message, QStringLiteral("WEP passphrase"));
    p.WEPPassphrase = passphrase;
    return std::nullopt;
}

std::optional<InputError> takeWPA(const ConfigureArguments& a, const FileSource& files, TWirelessProfile& p) {
    const SecretRead read = ReadSecretFile(files, a.pskFile, QStringLiteral("the WPA passphrase"));
    if (!read.secret)
        return read.error;
    if (const auto message = CheckPassphrase(read.secret->reveal()))
        return fromRule(*message);
    p.WPAEncry = a.wpaEncryption.value_or(3);
    p.PSKKey = read.secret->reveal();
    return std::nullopt;
}

QString dotted(uint32_t address) {
    return QStringLiteral("%1.%2.%3.%4")
        .arg(address >> 24)
        .arg(address >> 16 & 0xFF)
        .arg(address >> 8 & 0xFF)
        .arg(address & 0xFF);
}

std::optional<InputError> takeLan(const ConfigureArguments& a, TWirelessProfile& p) {
    if (!a.dhcp && !a.staticAddress)
        return std::nullopt;
    p.LanSettingsChanged = true;
    p.LanIP.clear();
    p.LanSubnet.clear();
    p.LanGateway.clear();
    p.LanDNS1.clear();
    p.LanDNS2.clear();
    if (a.dhcp) {
        p.LanType = 1;
        return std::nullopt;
    }
    const std::optional<uint32_t> address = AddressFromText(*a.staticAddress);
    const QString mask = a.mask.value_or(address ? ProposedSubnetMask(int(*address >> 24)) : QString());
    if (const auto message = CheckStaticAddress(*a.staticAddress, mask, a.gateway.value_or(QString())))
        return fromRule(*message);
    p.LanType = 0;
    p.LanIP = dotted(*address);
    p.LanSubnet = dotted(*AddressFromText(mask));
    p.LanGateway = dotted(*AddressFromText(*a.gateway));
    return std::nullopt;
}

} // namespace

FileSource SystemFiles() {
    return [](const QString& path) -> std::optional<QByteArray> {
        QFile file;
        const bool opened = path == QLatin1String("-")
                                ? file.open(stdin, QIODevice::ReadOnly)
                                : (file.setFileName(path), file.open(QIODevice::ReadOnly));
        if (!opened)
            return std::nullopt;
        return file.readAll();
    };
}

SecretRead ReadSecretFile(const FileSource& files, const QString& path, const QString& what) {
    InputError error;
    const auto bytes = readFile(files, path, what, error);
    if (!bytes)
        return {std::nullopt, error};
    const QByteArray line = withoutTrailingBreak(*bytes);
    if (line.contains('\n') || line.contains('\0'))
        return {std::nullopt, plain(QStringLiteral("%1 in %2 is more than one line").arg(what, path))};
    return {Secret(QString::fromLatin1(line)), {}};
}

PasswordChoice ChooseLoginPassword(const UcpArguments& arguments, const FileSource& files,
                                   const std::function<std::optional<QByteArray>()>& environment,
                                   const std::function<QString()>& remembered) {
    if (!arguments.passwordFile.isEmpty()) {
        SecretRead read = ReadSecretFile(files, arguments.passwordFile, QStringLiteral("the password"));
        return {std::move(read.secret), read.error};
    }
    if (const auto fromEnvironment = environment())
        return {Secret(QString::fromLatin1(*fromEnvironment)), {}};
    return {Secret(remembered()), {}};
}

NewPasswordRead ReadNewPassword(const UcpArguments& arguments, const FileSource& files) {
    if (arguments.newPasswordFile.isEmpty())
        return {};
    SecretRead read = ReadSecretFile(files, arguments.newPasswordFile, QStringLiteral("the new password"));
    if (!read.secret)
        return {std::nullopt, read.error};
    if (read.secret->size() > kMaxDevicePassword)
        return {
            std::nullopt,
            plain(QStringLiteral("the new password is longer than %1 characters").arg(kMaxDevicePassword))};
    return {std::move(read.secret), {}};
}

ConfigureBuild BuildConfigureRequest(const ConfigureArguments& a, const FileSource& files) {
    ConfigureRequest request;
    TWirelessProfile& p = request.profile;
    ResetProfile(p);
    const QString ssid = a.ssid.value_or(QString());
    if (ssid.isEmpty())
        return {std::nullopt,
                fromRule({QStringLiteral("MsgNoSSID"),
                          ReadMessage(QStringLiteral("MsgNoSSID"), QStringLiteral("No SSID"))})};
    if (ssid.size() > kMaxSSID)
        return {std::nullopt, plain(QStringLiteral("the SSID is longer than %1 characters").arg(kMaxSSID))};
    p.SSID = ssid;
    p.WlType = a.adhoc ? 1 : 0;
    if (a.adhoc)
        p.Channel = uint8_t(a.channel.value_or(0));
    if (a.band)
        p.WlBand = *a.band;

    p.Security = securityCode(a.security);
    std::optional<InputError> error;
    if (p.Security == 1 || p.Security == 2)
        error = takeWEP(a, files, p, request.wepFallback);
    else if (p.Security >= 4)
        error = takeWPA(a, files, p);
    if (!error)
        error = takeLan(a, p);
    if (error)
        return {std::nullopt, *error};
    return {request, {}};
}
