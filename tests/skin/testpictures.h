#pragma once
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

// Encoded pictures for tests, made here so that tests do not depend on the artwork.
QByteArray JpegBytes(const QImage& image, int quality = 95);
QByteArray EncodeBmp(const QImage& image);
QImage SolidImage(QSize size, QColor color);
void WriteFile(const QString& path, const QByteArray& bytes);
// Whether two colours differ by at most `slack` per channel (JPEG is lossy).
bool NearColor(QRgb a, QRgb b, int slack = 6);
// The contrast ratio of two colours, 1 to 21, from their relative luminance (sRGB).
double RelativeLuminance(QRgb colour);
double ContrastRatio(QRgb a, QRgb b);
