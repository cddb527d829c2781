/*
 * Helpers that make pictures and files in memory for the skin tests and compare colours. JpegBytes
 * and EncodeBmp turn a QImage into encoded bytes, WriteFile puts such bytes on disk, and NearColor
 * and ContrastRatio judge the colours read back. ContrastRatio rests on RelativeLuminance, which
 * rests on the file-local linear.
 */
#include "testpictures.h"

#include "skin/jpegencoder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <QBuffer>
#include <QFile>
#include <stdexcept>
#include <vector>

// Throwing on empty output makes a failed encode stop the test at once, instead of handing later
// checks an empty picture.
QByteArray JpegBytes(const QImage& source, int quality) {
    const QByteArray bytes = EncodeJpeg(source, JpegEncoding{quality, false, false});
    if (bytes.isEmpty())
        throw std::runtime_error("cannot encode the test picture");
    return bytes;
}

// The picture is converted to 24-bit RGB before saving, so any alpha is dropped. The result of
// save is not checked, so a failed save gives back an empty array.
QByteArray EncodeBmp(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP");
    return bytes;
}

QImage SolidImage(QSize size, QColor color) {
    // RGB32 has no transparency, so the fill colour's alpha has no effect on the pixels.
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A short write counts as a failure, just like a failed open, so a file is never left holding
    // only part of the bytes without an exception.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

bool NearColor(QRgb a, QRgb b, int slack) {
    // Alpha is never compared, and each channel must be within slack on its own. With slack 6,
    // (100, 100, 100) and (106, 94, 100) match, but (107, 100, 100) does not.
    return std::abs(qRed(a) - qRed(b)) <= slack && std::abs(qGreen(a) - qGreen(b)) <= slack &&
           std::abs(qBlue(a) - qBlue(b)) <= slack;
}

namespace {
// Undoes the sRGB gamma curve. Below 0.04045 the curve is a straight line. For channel 255, c is 1
// and the result is 1; for 0 it is 0.
double linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
} // namespace

double RelativeLuminance(QRgb colour) {
    // Green weighs most and blue least, so pure green (0.7152) is far lighter than pure blue
    // (0.0722).
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) + 0.0722 * linear(qBlue(colour));
}

double ContrastRatio(QRgb a, QRgb b) {
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    // Putting the lighter colour on top makes the ratio the same in either argument order. White
    // against black gives (1 + 0.05) / (0 + 0.05) = 21, and any colour against itself gives 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
