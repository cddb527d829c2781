// Text in the 2x pictures is drawn at 2x, not enlarged: its edges are as narrow as those of text Qt
// draws itself on a screen of scale 2, and about half as wide as those of the 1x picture enlarged
// pixel by pixel.

#include "skinartwork.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>

namespace {

// The title box of a 750 x 564 page, in logical pixels.
const QRect kTitleBox(40, 84, 670, 30);

// Mean width in pixels of the edges met along the rows of `area`: every monotone stretch of a row
// that rises or falls by at least half the area's contrast counts its pixels strictly between the
// 10% and 90% levels, plus one. A clean step is 1; a picture enlarged pixel by pixel doubles it.
double meanEdgeWidth(const QImage& image, const QRect& area) {
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    int darkest = 255, lightest = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            darkest = std::min<int>(darkest, grey.constScanLine(y)[x]);
            lightest = std::max<int>(lightest, grey.constScanLine(y)[x]);
        }
    const int contrast = lightest - darkest;
    constexpr int noise = 3; // JPEG ripple on flat ground is no edge
    double widths = 0;
    int edges = 0;
    auto measure = [&](const uchar* row, int from, int to) {
        const int low = std::min(row[from], row[to]), high = std::max(row[from], row[to]);
        const int rise = high - low;
        if (rise * 2 < contrast)
            return;
        int inside = 0;
        for (int x = from; x <= to; ++x)
            inside += row[x] > low + rise / 10 && row[x] < high - rise / 10;
        widths += inside + 1;
        ++edges;
    };
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const uchar* row = grey.constScanLine(y);
        int start = area.left(), direction = 0;
        for (int x = area.left() + 1; x <= area.right(); ++x) {
            const int step = row[x] - row[x - 1];
            const int sign = step > noise ? 1 : step < -noise ? -1 : 0;
            if (sign != 0 && direction != 0 && sign != direction) {
                measure(row, start, x - 1);
                start = x - 1;
            }
            if (sign != 0)
                direction = sign;
        }
        measure(row, start, area.right());
    }
    return edges ? widths / edges : 0;
}

QRect scaled(const QRect& r, int scale) {
    return QRect(r.topLeft() * scale, r.size() * scale);
}

// The title as Qt draws it on a window of scale 2: same face, size, colours and place.
QImage qtDrawnTitle(const QString& title, QColor ink, QColor ground) {
    QImage image(QSize(750, 564) * 2, QImage::Format_RGB32);
    image.setDevicePixelRatio(2);
    image.fill(ground);
    QPainter painter(&image);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(24);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(kTitleBox, Qt::AlignLeft | Qt::AlignVCenter, title);
    return image;
}

TEST(SkinSharpness, TitlesAt2xHaveTheEdgesOfTextQtDraws) {
    if (!SkinArtworkScales().contains(2))
        GTEST_SKIP() << "built without the 2x set";
    InitSkinArtwork();
    for (const char* file : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"})
        ASSERT_GE(QFontDatabase::addApplicationFont(QDir(SKIN_FONT_DIR).filePath(file)), 0);
    QFile tableFile(SKIN_PICTURE_TABLE);
    ASSERT_TRUE(tableFile.open(QIODevice::ReadOnly));
    const QJsonObject pictures = QJsonDocument::fromJson(tableFile.readAll()).object()["pictures"].toObject();

    double sharp = 0, enlarged = 0, qt = 0;
    int pages = 0;
    for (auto it = pictures.begin(); it != pictures.end(); ++it) {
        const QJsonObject entry = it.value().toObject();
        if (entry["kind"].toString() != "page" || entry["title"].toString().isEmpty())
            continue;
        SCOPED_TRACE(it.key().toStdString());
        const QImage base = QImage(":/skin/" + it.key() + ".jpg");
        const QImage twice = QImage(":/skin/" + it.key() + "@2x.jpg");
        ASSERT_EQ(twice.size(), base.size() * 2);
        const QImage doubled = base.scaled(base.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        const QRgb ground = base.pixel(kTitleBox.left() - 8, kTitleBox.center().y());
        const QRect area = scaled(kTitleBox, 2);
        const double ours = meanEdgeWidth(twice, area);
        const double theirs =
            meanEdgeWidth(qtDrawnTitle(entry["title"].toString(), QColor(0x1b, 0x2a, 0x3d), ground), area);
        const double blocky = meanEdgeWidth(doubled, area);
        EXPECT_LE(ours, theirs * 1.15);
        EXPECT_LE(ours, blocky * 0.8);
        sharp += ours;
        qt += theirs;
        enlarged += blocky;
        ++pages;
    }
    ASSERT_GT(pages, 10);
    std::printf("edge width of page titles at scale 2, device pixels (mean of %d pages): "
                "2x pictures %.2f, text drawn by Qt %.2f, 1x pictures enlarged %.2f\n",
                pages, sharp / pages, qt / pages, enlarged / pages);
}

} // namespace
