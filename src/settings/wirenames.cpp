/*
 * Converts SSIDs and device names between wire bytes and QString. Decoding takes pure ASCII
 * straight, then tries strict UTF-8, and falls back to Latin-1, so any byte sequence yields a
 * name. Encoding is always UTF-8, and the cutting routine measures each character's UTF-8 width to
 * fit a byte budget.
 */
#include "settings/wirenames.h"

#include <QStringDecoder>

#include <algorithm>
#include <cstdint>

QString NameFromBytes(QByteArrayView bytes) {
    if (std::all_of(bytes.begin(), bytes.end(), [](char byte) { return uint8_t(byte) < 0x80; }))
        return QString::fromLatin1(bytes); // ASCII, the common case of a large survey
    // A leading byte-order mark is part of the name, not a hint to drop.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString decoded = utf8(bytes);
    if (!utf8.hasError())
        return decoded;
    return QString::fromLatin1(bytes);
}

QByteArray NameToBytes(const QString& name) {
    return name.toUtf8();
}

QString NameCutToBytes(const QString& name, int maxBytes) {
    int bytes = 0;
    qsizetype end = 0;
    while (end < name.size()) {
        const bool pair =
            name[end].isHighSurrogate() && end + 1 < name.size() && name[end + 1].isLowSurrogate();
        const qsizetype units = pair ? 2 : 1;
        const int width = int(NameToBytes(name.mid(end, units)).size());
        // Stops at the first character that would overflow: "aéb" with 3 bytes gives "aé", since
        // "é" takes 2.
        if (bytes + width > maxBytes)
            break;
        bytes += width;
        end += units;
    }
    return name.left(end);
}
