#include "testpictures.h"

#include "skin/jpegencoder.h"

#include <cstdio>
#include <QBuffer>
#include <QFile>
#include <stdexcept>
#include <vector>

QByteArray JpegBytes(const QImage& source, int quality) {
    const QByteArray bytes = EncodeJpeg(source, JpegEncoding{quality, false, false});
    if (bytes.isEmpty())
        throw std::runtime_error("cannot encode the test picture");
    return bytes;
}

QByteArray EncodeBmp(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP");
    return bytes;
}

QImage SolidImage(QSize size, QColor color) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

bool NearColor(QRgb a, QRgb b, int slack) {
    return std::abs(qRed(a) - qRed(b)) <= slack && std::abs(qGreen(a) - qGreen(b)) <= slack &&
           std::abs(qBlue(a) - qBlue(b)) <= slack;
}
