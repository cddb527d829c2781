#pragma once
#include <QByteArrayView>
#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

// A decoded picture, or why there is none.
struct DecodedPicture {
    QImage image;
    QString error; // empty when `image` holds the picture
};

// Decodes a baseline or progressive JPEG with libjpeg into a 32-bit RGB image. Truncated or
// corrupt data, colour spaces that have no RGB form and pictures over `maxBytes` of pixels fail
// with a reason instead of a partly grey picture.
DecodedPicture DecodeJpeg(QByteArrayView data, qint64 maxBytes = 256LL * 1024 * 1024);

// The size a JPEG would decode to, from its header alone; nothing when the header is unreadable.
std::optional<QSize> JpegSize(QByteArrayView data);
