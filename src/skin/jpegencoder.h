#pragma once
#include <QByteArray>
#include <QImage>

struct JpegEncoding {
    int quality = 75;
    // Full-resolution colour (no chroma subsampling) keeps coloured text sharp.
    bool fullChroma = false;
    bool optimizeCoding = false;
};

// Encodes `image` with libjpeg; the same image and settings always give the same bytes.
// Empty when libjpeg refuses (it never ends the process).
QByteArray EncodeJpeg(const QImage& image, const JpegEncoding& encoding = {});
