#include "settings/terminaltext.h"

#include <algorithm>

namespace {

void appendEscaped(std::string& out, uint8_t byte) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    out += "\\x";
    out += kDigits[byte >> 4];
    out += kDigits[byte & 0x0F];
}

// Length of the well-formed UTF-8 sequence at `at`, and its code point; 0 when there is none.
int utf8Sequence(std::string_view bytes, size_t at, char32_t& codePoint) {
    const auto lead = uint8_t(bytes[at]);
    const int length = lead >= 0xF0 && lead <= 0xF4  ? 4
                       : lead >= 0xE0                ? 3
                       : lead >= 0xC2 && lead < 0xE0 ? 2
                                                     : 0;
    if (length == 0 || at + size_t(length) > bytes.size())
        return 0;
    codePoint = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const auto next = uint8_t(bytes[at + size_t(i)]);
        if ((next & 0xC0) != 0x80)
            return 0;
        codePoint = codePoint << 6 | (next & 0x3F);
    }
    const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < smallest[length] || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return length;
}

bool isControl(char32_t codePoint) {
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0);
}

// Characters that show nothing of themselves: bidi marks, embeddings, overrides and isolates
// reorder what follows them on screen (a name can make a log line or a list entry read backwards),
// zero-width ones make two different names look alike, and the two separators break a line where
// no line break shows. The zero width (non-)joiners stay: emoji and several scripts need them.
bool isInvisibleFormat(char32_t codePoint) {
    return codePoint == 0x061C || codePoint == 0x200B || codePoint == 0x200E || codePoint == 0x200F ||
           (codePoint >= 0x2028 && codePoint <= 0x202E) || (codePoint >= 0x2060 && codePoint <= 0x206F) ||
           codePoint == 0xFEFF;
}

std::string codePointEscape(char32_t codePoint) {
    return "\\u" +
           QString::number(uint(codePoint), 16).toUpper().rightJustified(4, QLatin1Char('0')).toStdString();
}

} // namespace

std::string TerminalSafeBytes(std::string_view bytes) {
    std::string safe;
    safe.reserve(bytes.size());
    for (size_t at = 0; at < bytes.size();) {
        const auto byte = uint8_t(bytes[at]);
        char32_t codePoint = byte;
        const int length = byte < 0x80 ? 1 : utf8Sequence(bytes, at, codePoint);
        const size_t taken = size_t(std::max(length, 1));
        if (length == 0 || isControl(codePoint)) {
            for (size_t i = 0; i < taken; ++i)
                appendEscaped(safe, uint8_t(bytes[at + i]));
        } else if (isInvisibleFormat(codePoint)) {
            safe += codePointEscape(codePoint);
        } else {
            safe.append(bytes.substr(at, taken));
        }
        at += taken;
    }
    return safe;
}

QString TerminalSafe(const QString& text) {
    QString safe;
    safe.reserve(text.size());
    for (const QChar c : text) {
        if (isControl(c.unicode())) {
            std::string escaped;
            appendEscaped(escaped, uint8_t(c.unicode()));
            safe += QString::fromStdString(escaped);
        } else if (isInvisibleFormat(c.unicode())) {
            safe += QString::fromStdString(codePointEscape(c.unicode()));
        } else {
            safe += c;
        }
    }
    return safe;
}

// JSON's own syntax is printable ASCII, so DEL or any sequence that decodes to a control or
// invisible character can only be inside a string, where \uXXXX stands for the same value.
QByteArray TerminalSafeJson(const QByteArray& document) {
    const std::string_view bytes(document.constData(), size_t(document.size()));
    QByteArray safe;
    safe.reserve(document.size());
    for (size_t at = 0; at < bytes.size();) {
        char32_t codePoint = uint8_t(bytes[at]);
        const int length = codePoint < 0x80 ? 1 : utf8Sequence(bytes, at, codePoint);
        if (codePoint == 0x7F || (length > 1 && (isControl(codePoint) || isInvisibleFormat(codePoint)))) {
            safe += QByteArray::fromStdString(codePointEscape(codePoint)).toLower();
            at += size_t(length);
        } else {
            safe += bytes[at];
            ++at;
        }
    }
    return safe;
}

void WriteTerminalLine(std::FILE* stream, std::string_view line) {
    std::string safe = TerminalSafeBytes(line);
    safe += '\n';
    std::fwrite(safe.data(), 1, safe.size(), stream);
    std::fflush(stream);
}
