/*
 * Provides MD5 hashing and small text helpers for hex, IPv4 addresses, WPS PINs, MAC addresses and
 * integer lists. MD5Init, MD5Update and MD5Final must run in that order on one context, with any
 * number of updates between. MD5Final wipes the context, so it needs MD5Init again before reuse;
 * MD5Digest runs all three in one call. The parsers report bad input through a false return, an
 * empty optional or a skipped item.
 */
#include "settings/uutility.h"

#include <cstring>
#include <optional>
#include <QList>
#include <QStringList>

// ---- MD5 ------------------------------------------------------------------------------------

namespace {

// kSine[i] and kShift[i] are the additive constant and the left-rotation count for step i of
// transform.
constexpr uint32_t kSine[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

constexpr int kShift[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                            5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                            4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                            6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};

// The count must be 1 to 31, since 0 would shift by 32; every kShift entry lies between 4 and 23.
uint32_t rotateLeft(uint32_t value, int count) {
    return (value << count) | (value >> (32 - count));
}

void transform(uint32_t state[4], const uint8_t block[64]) {
    uint32_t words[16];
    // Block bytes are read as little-endian words: bytes 01 02 03 04 give 0x04030201.
    for (int i = 0; i < 16; ++i)
        words[i] = uint32_t(block[i * 4]) | uint32_t(block[i * 4 + 1]) << 8 |
                   uint32_t(block[i * 4 + 2]) << 16 | uint32_t(block[i * 4 + 3]) << 24;
    uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    // Four rounds of 16 steps, each round with its own mixing function and its own order g for
    // picking words.
    for (int i = 0; i < 64; ++i) {
        uint32_t f;
        int g;
        if (i < 16) {
            f = (b & c) | (~b & d);
            g = i;
        } else if (i < 32) {
            f = (d & b) | (~d & c);
            g = (5 * i + 1) % 16;
        } else if (i < 48) {
            f = b ^ c ^ d;
            g = (3 * i + 5) % 16;
        } else {
            f = c ^ (b | ~d);
            g = (7 * i) % 16;
        }
        const uint32_t rotated = rotateLeft(a + f + kSine[i] + words[g], kShift[i]);
        a = d;
        d = c;
        c = b;
        b += rotated;
    }
    // Adding the block's result into the running state chains each block onto the ones before it.
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

} // namespace

void MD5Init(MD5Context& context) {
    context.State[0] = 0x67452301;
    context.State[1] = 0xefcdab89;
    context.State[2] = 0x98badcfe;
    context.State[3] = 0x10325476;
    context.BitCount = 0;
    std::memset(context.Buffer, 0, sizeof context.Buffer);
}

void MD5Update(MD5Context& context, const uint8_t* data, size_t length) {
    // The count of already buffered bytes comes from BitCount before this update. Each full
    // 64-byte block is hashed as it fills, and the rest stay in Buffer.
    size_t used = size_t(context.BitCount / 8 % 64);
    context.BitCount += uint64_t(length) * 8;
    while (length > 0) {
        const size_t take = std::min(length, 64 - used);
        std::memcpy(context.Buffer + used, data, take);
        used += take;
        data += take;
        length -= take;
        if (used == 64) {
            transform(context.State, context.Buffer);
            used = 0;
        }
    }
}

void MD5Final(uint8_t digest[16], MD5Context& context) {
    // The length is captured before padding, because the padding goes through MD5Update and raises
    // BitCount.
    const uint64_t bits = context.BitCount;
    static constexpr uint8_t kPadding[64] = {0x80};
    const size_t used = size_t(bits / 8 % 64);
    // Pads with 0x80 and then zeros up to 56 bytes mod 64. With 10 bytes buffered the padding is
    // 46 bytes; with 60 it is 60 and spills into a second block. Either way 8 bytes remain for the
    // length.
    MD5Update(context, kPadding, used < 56 ? 56 - used : 120 - used);
    uint8_t length[8];
    for (int i = 0; i < 8; ++i)
        length[i] = uint8_t(bits >> (8 * i));
    MD5Update(context, length, 8);
    // The digest is the state words in little-endian order.
    for (int i = 0; i < 16; ++i)
        digest[i] = uint8_t(context.State[i / 4] >> (8 * (i % 4)));
    std::memset(&context, 0, sizeof context);
}

std::array<uint8_t, 16> MD5Digest(const uint8_t* data, size_t length) {
    MD5Context context;
    MD5Init(context);
    MD5Update(context, data, length);
    std::array<uint8_t, 16> digest;
    MD5Final(digest.data(), context);
    return digest;
}

// ---- Text and address helpers ---------------------------------------------------------------

bool IsHexString(const QString& text) {
    // Empty text counts as hex.
    for (const QChar c : text)
        if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9')) &&
            !(c >= QLatin1Char('a') && c <= QLatin1Char('f')) &&
            !(c >= QLatin1Char('A') && c <= QLatin1Char('F')))
            return false;
    return true;
}

QByteArray HexToBytes(const QString& text) {
    // An odd count gains a leading zero: "abc" becomes "0abc", giving 0x0A 0xBC. A pair that is
    // not hex gives 0.
    const QString digits = text.size() % 2 ? QLatin1Char('0') + text : text;
    QByteArray bytes(digits.size() / 2, '\0');
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char(digits.mid(i * 2, 2).toUInt(nullptr, 16));
    return bytes;
}

QString BytesToHex(const uint8_t* bytes, size_t count) {
    // Upper-case digits, two per byte, high nibble first.
    static constexpr char kDigits[] = "0123456789ABCDEF";
    QString text;
    text.reserve(qsizetype(count * 2));
    for (size_t i = 0; i < count; ++i) {
        text += QLatin1Char(kDigits[bytes[i] >> 4]);
        text += QLatin1Char(kDigits[bytes[i] & 0x0F]);
    }
    return text;
}

namespace {

// One octet: blanks around it allowed, one to three decimal digits, at most 255.
std::optional<uint8_t> octetFromText(QStringView text) {
    const QStringView digits = text.trimmed();
    // Leading zeros count toward the three digits: "007" is 7, but "0007" fails.
    if (digits.isEmpty() || digits.size() > 3)
        return std::nullopt;
    int value = 0;
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
    }
    if (value > 255)
        return std::nullopt;
    return uint8_t(value);
}

} // namespace

bool ParseIPv4(const QString& text, uint8_t out[4]) {
    if (text.trimmed().isEmpty()) {
        std::memset(out, 0, 4);
        return true;
    }
    const QList<QStringView> parts = QStringView(text).split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    uint8_t octets[4];
    for (int i = 0; i < 4; ++i) {
        const std::optional<uint8_t> octet = octetFromText(parts[i]);
        if (!octet)
            return false;
        octets[i] = *octet;
    }
    // out is written only after all four octets parse, so a failure leaves it unchanged;
    // "192.168.1" fails with three parts.
    std::memcpy(out, octets, 4);
    return true;
}

std::optional<QString> FormatWPSPin(quint32 pin) {
    constexpr quint32 kLargestPin = 99999999;
    if (pin > kLargestPin)
        return std::nullopt;
    // Zero-padded to eight digits: 1234 gives "00001234".
    return QString::asprintf("%08u", unsigned(pin));
}

QString FormatMAC(const uint8_t bytes[6], MacOrder order) {
    // With MacOrder::Reversed the first group printed is bytes[5].
    const auto at = [&](int i) { return bytes[order == MacOrder::Reversed ? 5 - i : i]; };
    return QString::asprintf("%02X:%02X:%02X:%02X:%02X:%02X", at(0), at(1), at(2), at(3), at(4), at(5));
}

int ParseIntList(const QString& text, int* out, int max) {
    // Items are separated by commas and blanks; double quotes group a blank into an item.
    QStringList items;
    QString current;
    bool quoted = false, inItem = false;
    // The text 1, 2 "3 4" x 5 yields the items 1, 2, 3 4, x and 5. A pair of quotes with nothing
    // between them makes an empty item.
    for (const QChar c : text) {
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
            inItem = true;
        } else if (!quoted && (c == QLatin1Char(',') || c.isSpace())) {
            if (inItem)
                items << current;
            current.clear();
            inItem = false;
        } else {
            current += c;
            inItem = true;
        }
    }
    if (inItem)
        items << current;

    // Items that are not decimal ints are skipped without being counted. The count goes on past
    // max, so a result above max means values were dropped. In the example, 1, 2 and 5 are stored
    // and 3 is returned.
    int count = 0;
    for (const QString& item : items) {
        bool ok = false;
        const int value = item.toInt(&ok, 10);
        if (!ok)
            continue;
        if (count < max)
            out[count] = value;
        ++count;
    }
    return count;
}
