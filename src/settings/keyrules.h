#pragma once
#include <optional>
#include <QString>

// What a page (or `ucp`) shows when an entry breaks a rule: the "Message" key and its text as
// read at this moment (INI override or the English default). The rules return nothing when the
// entry is valid, so every caller shows the same words for the same fault.
struct RuleMessage {
    QString key;
    QString text;
    bool operator==(const RuleMessage&) const = default;
};

// Digits of a WEP key of `kind` 1 (64-bit: 10) or 2 (128-bit: 26); 0 for any other kind.
int WEPKeyDigits(int kind);
// Exactly as many digits as the kind takes, all hexadecimal.
bool IsWEPKey(const QString& key, int kind);

// The WEP pages' key rule: general "ErWEPKey" first, its text the default of the specific
// "ErWEP64Hex", "ErWEP64", "ErWEP128Hex" or "ErWEP128" (full length but not hex / wrong length).
std::optional<RuleMessage> CheckWEPKey(const QString& key, int kind);

// One WEP key typed into the security dialog: 5 or 13 characters of text, or 10 or 26 hex
// digits; what was typed decides the length. Text keys become upper-case hex ("%02X" per byte),
// hex keys keep their letter case.
struct WEPKeyEntry {
    std::optional<RuleMessage> error; // "ErWEPKey" when the entry fits none of the forms
    int kind = 0;                     // 1 or 2 when accepted
    QString hexKey;
};
WEPKeyEntry ReadWEPKeyEntry(const QString& typed);

// The WPA pre-shared key: 64 hex digits ("ErPassphraseHex"), or 8 to 63 characters of any kind
// ("ErPassphrase" for other lengths).
std::optional<RuleMessage> CheckPassphrase(const QString& passphrase);

// The adapter's password is the cipher key, one byte a character. Outside printable ASCII
// (space to "~") a character has no such byte (€, 密) or one the adapter does not take as the
// user meant it (é), so the rule allows those 95 only. A new password has 1 to
// kMaxDevicePassword of them, as many as the password fields take.
inline constexpr int kMaxDevicePassword = 15;
// Any password sent to the adapter, the login's included: "ErDevicePassword" for a character
// outside the set.
std::optional<RuleMessage> DevicePasswordProblem(const QString& password);
// A password the adapter is to take: the characters first, then "ErDevicePasswordLength".
std::optional<RuleMessage> NewDevicePasswordProblem(const QString& password);
