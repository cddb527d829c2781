#pragma once
#include <QByteArrayView>
#include <QImage>
#include <QString>

// A decoded picture, or why there is none.
struct DecodedPicture {
    QImage image;
    QString error; // empty when `image` holds the picture
};

// Decodes a baseline or progressive JPEG with libjpeg into a 32-bit RGB image. Truncated or
// corrupt data, colour spaces that have no RGB form and pictures over `maxBytes` of pixels fail
// with a reason instead of a partly grey picture.
DecodedPicture DecodeJpeg(QByteArrayView data, qint64 maxBytes = 256LL * 1024 * 1024);
