/*
 * Applies the entry rules for WEP keys, WPA passphrases and the adapter's password. Each check
 * returns nothing for a valid entry, or else a RuleMessage whose text comes from ReadMessage with
 * an English default. The WEP rules share kWEPKeyDefault as the default of the general ErWEPKey
 * text.
 */
#include "settings/keyrules.h"

#include "settings/appsettings.h"
#include "settings/profilecodes.h"
#include "settings/uutility.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

const char* const kWEPKeyDefault = "You have entered an incorrect WEP key. Please try again.";

// The key name is used both as the lookup name and as the message's key field.
RuleMessage message(const char* key, const QString& defaultText) {
    const QString name = QString::fromLatin1(key);
    return {name, ReadMessage(name, defaultText)};
}

// Printable ASCII from space (0x20) to '~' (0x7E): 95 characters.
bool isDevicePasswordCharacter(QChar c) {
    return c.unicode() >= 0x20 && c.unicode() <= 0x7E;
}

QString generalWEPKeyText() {
    return ReadMessage(QStringLiteral("ErWEPKey"), QString::fromLatin1(kWEPKeyDefault));
}

} // namespace

int WEPKeyDigits(int kind) {
    return kind == kWEP64 ? 10 : kind == kWEP128 ? 26 : 0;
}

bool IsWEPKey(const QString& key, int kind) {
    // An unknown kind has 0 digits and so never matches, not even an empty key.
    return WEPKeyDigits(kind) != 0 && key.size() == WEPKeyDigits(kind) && IsHexString(key);
}

std::optional<RuleMessage> CheckWEPKey(const QString& key, int kind) {
    if (IsWEPKey(key, kind))
        return std::nullopt;
    // The general text is read first: it is the default of the specific one.
    const QString general = generalWEPKeyText();
    // A key of full length with a bad digit picks the Hex message. With kind 1, "12345678ZZ" gives
    // ErWEP64Hex, while "1234" gives ErWEP64.
    const bool fullLength = key.size() == WEPKeyDigits(kind);
    if (kind == kWEP128)
        return message(fullLength ? "ErWEP128Hex" : "ErWEP128", general);
    return message(fullLength ? "ErWEP64Hex" : "ErWEP64", general);
}

WEPKeyEntry ReadWEPKeyEntry(const QString& typed) {
    WEPKeyEntry entry;
    const qsizetype n = typed.size();
    // Five or thirteen characters are taken as text, whatever they are. Each character's Latin-1
    // byte becomes two hex digits, so "ABCDE" gives a 10-digit 64-bit key.
    if (n == 5 || n == 13) {
        const QByteArray bytes = typed.toLatin1();
        entry.kind = n == 5 ? kWEP64 : kWEP128;
        entry.hexKey = BytesToHex(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
    } else if ((n == 10 || n == 26) && IsHexString(typed)) {
        entry.kind = n == 10 ? kWEP64 : kWEP128;
        entry.hexKey = typed;
    } else {
        entry.error = message("ErWEPKey", QString::fromLatin1(kWEPKeyDefault));
    }
    return entry;
}

std::optional<RuleMessage> CheckPassphrase(const QString& passphrase) {
    const qsizetype n = passphrase.size();
    // Exactly 64 characters must all be hex. From 8 to 63 any characters pass. Any other length,
    // empty included, gets ErPassphrase.
    if (n == 64) {
        if (IsHexString(passphrase))
            return std::nullopt;
        return message("ErPassphraseHex", QStringLiteral("Passphrase should be 64 hex digits."));
    }
    if (n >= 8 && n <= 63)
        return std::nullopt;
    return message("ErPassphrase",
                   QStringLiteral("Passphrase should be between 8 to 63 charachers in ASCII format."));
}

std::optional<RuleMessage> DevicePasswordProblem(const QString& password) {
    // An empty password passes this check, because all_of over no characters is true. Length is
    // left to NewDevicePasswordProblem.
    if (std::all_of(password.cbegin(), password.cend(), isDevicePasswordCharacter))
        return std::nullopt;
    return message("ErDevicePassword",
                   QCoreApplication::translate(
                       "KeyRules", "The adapter's password may use only the letters A–Z and a–z, digits, "
                                   "spaces and the symbols of an English keyboard (no accented letters, "
                                   "no € and no characters of other scripts)."));
}

std::optional<RuleMessage> NewDevicePasswordProblem(const QString& password) {
    if (auto problem = DevicePasswordProblem(password))
        return problem;
    // Character faults win over length, so a 20-character password containing é reports
    // ErDevicePassword.
    if (!password.isEmpty() && password.size() <= kMaxDevicePassword)
        return std::nullopt;
    return message(
        "ErDevicePasswordLength",
        QCoreApplication::translate("KeyRules", "The adapter's password must have 1 to %1 characters.")
            .arg(kMaxDevicePassword));
}
