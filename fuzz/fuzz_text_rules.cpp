// The text helpers and the key and address rules on arbitrary text. ParseIPv4 runs against
// inet_pton; the other helpers against what their results must satisfy.
//
// Input: [selector] then the text as Latin-1 (one character per byte, so inet_pton sees the
// same characters).
#include "fuzzsupport.h"

#include "settings/addressrules.h"
#include "settings/keyrules.h"
#include "settings/uutility.h"

#include <arpa/inet.h>

#include <array>
#include <cstring>

namespace {

void CheckParseIPv4(const QByteArray& bytes) {
    const QString text = QString::fromLatin1(bytes);
    // Pre-filled with 0xAA so that a refused parse which wrote some octets anyway shows up.
    std::array<uint8_t, 4> ours{0xAA, 0xAA, 0xAA, 0xAA};
    const bool accepted = ParseIPv4(text, ours.data());
    if (!accepted)
        fuzz::Require(ours == (std::array<uint8_t, 4>{0xAA, 0xAA, 0xAA, 0xAA}),
                      "a refused address wrote its output");
    // inet_pton reads up to the first NUL, so an embedded NUL would let it read only a prefix of
    // the text. Such inputs skip the comparison.
    if (bytes.contains('\0'))
        return;
    in_addr theirs{};
    // Only texts inet_pton accepts are compared. Anything ParseIPv4 accepts beyond those is not
    // checked here.
    if (inet_pton(AF_INET, bytes.constData(), &theirs) != 1)
        return;
    fuzz::Require(accepted, "ParseIPv4 refuses an address inet_pton reads");
    fuzz::Require(std::memcmp(ours.data(), &theirs, 4) == 0, "ParseIPv4 and inet_pton read different octets");
    // The address rules read dotted text the same way.
    const std::optional<uint32_t> number = AddressFromText(text);
    fuzz::Require(number.has_value(), "AddressFromText refuses an address ParseIPv4 reads");
    fuzz::Require(*number == ntohl(theirs.s_addr), "AddressFromText gives another number");
    fuzz::Require(AddressFromText(DottedAddress(*number)) == number, "DottedAddress does not read back");
}

void CheckParseIntList(const QByteArray& bytes) {
    constexpr int kMax = 8;
    constexpr int kGuard = 0x5A5A5A5A;
    // Four slots beyond the largest max, so a write just past any max lands on a guard.
    std::array<int, kMax + 4> out;
    out.fill(kGuard);
    // The first byte picks max in 0..8: 0x04 gives 4, and 9 wraps to 0. An empty input gives 0 as
    // well.
    const int max = bytes.isEmpty() ? 0 : uint8_t(bytes[0]) % (kMax + 1);
    const int count = ParseIntList(QString::fromLatin1(bytes.mid(1)), out.data(), max);
    fuzz::Require(count >= 0, "ParseIntList counted below zero");
    // Every slot from index max to the end must still hold the guard. With max 0 that is all
    // twelve slots.
    for (size_t i = size_t(max); i < out.size(); ++i)
        fuzz::Require(out[i] == kGuard, "ParseIntList wrote beyond max");
}

void CheckHexToBytes(const QByteArray& bytes) {
    const QString text = QString::fromLatin1(bytes);
    const QByteArray decoded = HexToBytes(text);
    // Text that is not hex still goes through HexToBytes, but nothing is checked for it.
    if (!IsHexString(text))
        return;
    // Odd-length text rounds up: "0aFf3" has five digits and must give three bytes.
    fuzz::Require(decoded.size() == (text.size() + 1) / 2, "HexToBytes gave the wrong number of bytes");
    // Odd text reads as if it had a leading zero, and BytesToHex writes upper case. "0aFf3" must
    // come back as "00AFF3".
    const QString padded = (text.size() % 2 ? QStringLiteral("0") : QString()) + text.toUpper();
    fuzz::Require(BytesToHex(reinterpret_cast<const uint8_t*>(decoded.constData()), size_t(decoded.size())) ==
                      padded,
                  "HexToBytes does not read back through BytesToHex");
}

void CheckKeyRules(const QByteArray& bytes) {
    const QString text = QString::fromLatin1(bytes);
    // For each of kinds 0..3, IsWEPKey must hold exactly when CheckWEPKey reports no problem. An
    // accepted key must have that kind's digit count.
    for (int kind = 0; kind <= 3; ++kind) {
        const bool isKey = IsWEPKey(text, kind);
        fuzz::Require(isKey == !CheckWEPKey(text, kind).has_value(), "IsWEPKey and CheckWEPKey disagree");
        if (isKey)
            fuzz::Require(text.size() == WEPKeyDigits(kind), "a WEP key of the wrong length");
    }
    const WEPKeyEntry entry = ReadWEPKeyEntry(text);
    // An accepted entry must name kind 1 or 2 and carry a key that passes IsWEPKey for that kind.
    if (!entry.error) {
        fuzz::Require(entry.kind == 1 || entry.kind == 2, "an accepted WEP entry without a kind");
        fuzz::Require(IsWEPKey(entry.hexKey, entry.kind), "an accepted WEP entry is not a key of its kind");
    }
    // Its answer is not checked, so only a crash or abort inside it counts.
    CheckPassphrase(text);
}

void CheckAddressRules(const QByteArray& bytes) {
    // Up to three newline-separated fields. value() gives an empty field where a line is missing.
    const QList<QByteArray> fields = bytes.split('\n');
    CheckStaticAddress(QString::fromLatin1(fields.value(0)), QString::fromLatin1(fields.value(1)),
                       QString::fromLatin1(fields.value(2)));
    // The word checks below need eight raw bytes.
    if (bytes.size() < 8)
        return;
    // Reads the raw bytes as a big-endian number, not as text. "192." gives 0x3139322E.
    const auto word = [&](int at) {
        return uint32_t(uint8_t(bytes[at])) << 24 | uint32_t(uint8_t(bytes[at + 1])) << 16 |
               uint32_t(uint8_t(bytes[at + 2])) << 8 | uint8_t(bytes[at + 3]);
    };
    const uint32_t address = word(0), mask = word(4);
    // Being a valid host in a subnet must imply being a usable host address.
    if (IsValidHostInSubnet(address, mask))
        fuzz::Require(IsUsableHostAddress(address), "a host in a subnet is not a usable host");
    // Every 32-bit number must survive a round trip through dotted text.
    fuzz::Require(AddressFromText(DottedAddress(address)) == address, "DottedAddress does not read back");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::MakeApplication<QCoreApplication>(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::InputReader input(data, size);
    const uint8_t selector = input.byte();
    const QByteArray text = input.rest();
    // The selector wraps modulo 5, so selector 5 means ParseIPv4 again and anything at 4 or beyond
    // 4 modulo 5 reaches the address rules.
    switch (selector % 5) {
    case 0:
        CheckParseIPv4(text);
        break;
    case 1:
        CheckParseIntList(text);
        break;
    case 2:
        CheckHexToBytes(text);
        break;
    case 3:
        CheckKeyRules(text);
        break;
    default:
        CheckAddressRules(text);
        break;
    }
    return 0;
}
