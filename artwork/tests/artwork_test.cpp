// The built-in pictures as the program sees them: present, in their format, at the sizes the layout
// needs, and drawn so that the controls that use them work (shaped faces, bars, meters, animation).

#include "skin/holders.h"
#include "skinartwork.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QList>
#include <QString>
#include <QtMath>

namespace {

QString nameOf(const SkinHolder& holder) {
    return QString::fromLatin1(holder.name.data(), qsizetype(holder.name.size()));
}

QString pathOf(const SkinHolder& holder, int scale = 1) {
    const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
    return ":/skin/" + nameOf(holder) + suffix + (holder.format == SkinFormat::Jpeg ? ".jpg" : ".bmp");
}

// In device pixels: a 2x picture is twice as wide.
QImage load(const QString& name, int scale = 1) {
    for (const SkinHolder& holder : kSkinHolders) {
        if (nameOf(holder) == name)
            return QImage(pathOf(holder, scale)).convertToFormat(QImage::Format_RGB32);
    }
    return {};
}

// Faces whose size the families table does not give take the size of the button that shows them.
const std::map<QString, QSize> kFaceSizes{
    {"ImgBtnExit2", {76, 27}},      {"ImgBtnUG", {150, 27}},      {"ImgBtnExit1", {82, 27}},
    {"ImgBtnStart", {232, 59}},     {"ImgBtnReview", {180, 49}},  {"ImgBtnNext", {106, 27}},
    {"ImgBtnBack", {90, 27}},       {"ImgBtnCancel", {90, 27}},   {"ImgBtnEnter", {66, 23}},
    {"ImgBtnFinish", {123, 27}},    {"ImgBtnRefresh", {125, 40}}, {"ImgBtnConnect", {125, 40}},
    {"ImgAdvSetup", {146, 27}},     {"ImgBtnCancel1", {90, 27}},  {"ImgBtnContinue", {90, 27}},
    {"ImgBtnConnect2", {86, 27}},   {"ImgBtnOk", {83, 27}},       {"ImgBtnSave", {85, 27}},
    {"ImgBtnRefresh2", {152, 25}},  {"ImgBtnNo", {82, 27}},       {"ImgBtnYes", {82, 27}},
    {"ImgBtnBack2", {83, 27}},      {"ImgBtnUseWPS", {210, 38}},  {"ImgBtnSkip", {131, 38}},
    {"ImgBtnOnlineReg", {175, 27}}, {"ImgBtnSkip2", {90, 27}}};

const QStringList kSmallPages{"ImgFrBgOperateMode",   "ImgFrBgGamingSetType", "ImgFrBgAPInst",
                              "ImgFrBgHeadSetOption", "ImgFrBgAdHoc",         "ImgFrBgAPDevList",
                              "ImgFrBgAPProf",        "ImgFrBgHProf"};

bool isFace(const QString& name) {
    return (name.startsWith("ImgBtn") || name.startsWith("ImgAdvSetup")) &&
           (name.endsWith('N') || name.endsWith('H') || name.endsWith('D'));
}

QSize expectedSize(const QString& name) {
    static const std::map<QString, QSize> dialogs{{"ImgBgPassword", {262, 265}},
                                                  {"ImgBgWarningSecrity", {262, 265}},
                                                  {"ImgBgWarningNoAdapter", {262, 265}},
                                                  {"ImgBgWarningPW", {262, 265}},
                                                  {"ImgBgChangePW", {295, 298}},
                                                  {"ImgBgSetOther", {232, 234}},
                                                  {"ImgBgProgress", {262, 76}},
                                                  {"ImgBgWarningNoAdapter2", {205, 205}},
                                                  {"ImgBgMain1", {750, 564}}};
    if (dialogs.count(name))
        return dialogs.at(name);
    if (name.startsWith("ImgFrBg")) {
        for (const QString& prefix : kSmallPages) {
            if (name.startsWith(prefix))
                return {580, 436};
        }
        return {750, 564};
    }
    if (isFace(name)) {
        if (name == "ImgBtnRefreshD" || name == "ImgBtnConnectD")
            return {106, 27};
        return kFaceSizes.at(name.chopped(1));
    }
    if (name.startsWith("ImgProgAPTitle"))
        return {195, 40};
    if (name.startsWith("ImgProgTitle"))
        return {182, 36};
    if (name.startsWith("ImgStep"))
        return {54, 55};
    if (name == "ImgMeter")
        return {131, 18};
    if (name.startsWith("ImgS"))
        return {87, 15};
    if (name.startsWith("ImgWPSMeter"))
        return {238, 23};
    return {};
}

constexpr QRgb kCut = 0xffff00ff;

bool isCut(QRgb pixel) {
    return (pixel | 0xff000000) == kCut;
}

class SkinArtwork : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InitSkinArtwork(); }
};

double colourDistance(QRgb a, QRgb b) {
    const int dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
    return std::sqrt(double(dr * dr + dg * dg + db * db));
}

// Every button face of every set, in device pixels.
template <typename Check> void forEachFace(Check check) {
    for (const int scale : SkinArtworkScales()) {
        for (const SkinHolder& holder : kSkinHolders) {
            const QString name = nameOf(holder);
            if (!isFace(name))
                continue;
            SCOPED_TRACE(pathOf(holder, scale).toStdString());
            check(load(name, scale), scale);
        }
    }
}

TEST_F(SkinArtwork, EveryHolderIsBuiltInWithItsFormatAndSizeAtEveryScale) {
    ASSERT_EQ(SkinArtworkScales().value(0), 1);
    for (const int scale : SkinArtworkScales()) {
        for (const SkinHolder& holder : kSkinHolders) {
            const QString name = nameOf(holder);
            SCOPED_TRACE(pathOf(holder, scale).toStdString());
            QFile file(pathOf(holder, scale));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            ASSERT_GT(bytes.size(), 54);
            if (holder.format == SkinFormat::Jpeg) {
                EXPECT_TRUE(bytes.startsWith("\xff\xd8\xff"));
            } else {
                EXPECT_TRUE(bytes.startsWith("BM"));
                EXPECT_EQ(uchar(bytes[28]) | uchar(bytes[29]) << 8, 24) << "bits per pixel";
            }
            const QImage image = QImage::fromData(bytes);
            ASSERT_FALSE(image.isNull());
            EXPECT_EQ(image.size(), expectedSize(name) * scale);
        }
    }
}

TEST_F(SkinArtwork, ShapedFacesAreCutCleanlyAtTheirRoundedCorners) {
    forEachFace([](const QImage& face, int) {
        const int w = face.width();
        const int h = face.height();
        for (const QPoint corner : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)})
            EXPECT_TRUE(isCut(face.pixel(corner)));
        for (int y = 0; y < h; ++y) {
            // one run of face pixels per row: the region has no holes and no stray islands
            int runs = 0;
            for (int x = 0; x < w; ++x) {
                const QRgb pixel = face.pixel(x, y);
                if (!isCut(pixel) && (x == 0 || isCut(face.pixel(x - 1, y))))
                    ++runs;
                // a pinkish pixel is kept by an exact-colour cut and shows as a fringe
                const double distance = colourDistance(pixel, kCut);
                EXPECT_FALSE(distance > 0 && distance < 90) << "near-magenta pixel at " << x << "," << y;
            }
            EXPECT_EQ(runs, 1) << "row " << y;
        }
    });
}

// A button is cut in logical pixels, whichever set it shows: a device pixel of a larger set is cut
// exactly when the 1x pixel under it is, so no magenta shows inside the outline and nothing of the
// face is lost outside it.
TEST_F(SkinArtwork, EveryScaleCutsFacesOnThePixelsOfTheFirst) {
    for (const int scale : SkinArtworkScales()) {
        if (scale == 1)
            continue;
        for (const SkinHolder& holder : kSkinHolders) {
            const QString name = nameOf(holder);
            if (holder.format != SkinFormat::Bitmap)
                continue;
            SCOPED_TRACE(pathOf(holder, scale).toStdString());
            const QImage base = load(name);
            const QImage scaled = load(name, scale);
            ASSERT_EQ(scaled.size(), base.size() * scale);
            for (int y = 0; y < scaled.height(); ++y)
                for (int x = 0; x < scaled.width(); ++x)
                    ASSERT_EQ(isCut(scaled.pixel(x, y)), isCut(base.pixel(x / scale, y / scale)))
                        << x << "," << y;
        }
    }
}

// The border must survive the cut all round: within one logical pixel of every pixel on the edge of
// what is kept lies a pixel at least mostly of the border's colour (the middle of the top edge), so
// the fill never meets the cut without it. Near means within 40% of the contrast the border has to
// the fill or to the palest edge pixel (what the backdrop blends to), whichever is larger.
TEST_F(SkinArtwork, EveryFaceKeepsItsBorderAllAlongItsCut) {
    forEachFace([](const QImage& face, int scale) {
        const QRect area = face.rect();
        const auto kept = [&](QPoint at) { return area.contains(at) && !isCut(face.pixel(at)); };
        const QRgb border = face.pixel(face.width() / 2, 0);
        const QRgb fill = face.pixel(4 * scale, face.height() / 2); // left of any label
        double contrast = colourDistance(border, fill);
        QList<QPoint> edge;
        for (int y = 0; y < face.height(); ++y)
            for (int x = 0; x < face.width(); ++x) {
                const QPoint at(x, y);
                if (kept(at) && !(kept(at + QPoint(1, 0)) && kept(at - QPoint(1, 0)) &&
                                  kept(at + QPoint(0, 1)) && kept(at - QPoint(0, 1)))) {
                    edge << at;
                    contrast = std::max(contrast, colourDistance(border, face.pixel(at)));
                }
            }
        ASSERT_GT(edge.size(), 4);
        for (const QPoint at : edge) {
            double nearest = contrast;
            for (int dy = -scale; dy <= scale; ++dy)
                for (int dx = -scale; dx <= scale; ++dx)
                    if (kept(at + QPoint(dx, dy)))
                        nearest = std::min(nearest, colourDistance(border, face.pixel(at + QPoint(dx, dy))));
            ASSERT_LE(nearest, 0.4 * contrast) << "no border near " << at.x() << "," << at.y();
        }
    });
}

double meanDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (isCut(p) || isCut(q))
                continue;
            sum +=
                std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
            ++count;
        }
    }
    return count ? sum / (3 * count) : 0;
}

double meanSaturation(const QImage& image) {
    double sum = 0;
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (isCut(image.pixel(x, y)))
                continue;
            sum += QColor(image.pixel(x, y)).hsvSaturationF();
            ++count;
        }
    }
    return count ? sum / count : 0;
}

TEST_F(SkinArtwork, HighlightedFacesStandOutAndDisabledFacesAreGrey) {
    for (const auto& [family, size] : kFaceSizes) {
        SCOPED_TRACE(family.toStdString());
        const QImage normal = load(family + "N");
        const QImage highlighted = load(family + "H");
        ASSERT_EQ(normal.size(), highlighted.size());
        EXPECT_GT(meanDifference(normal, highlighted), 12.0);
    }
    for (const QString family :
         {"ImgBtnRefresh", "ImgBtnConnect", "ImgBtnNext", "ImgBtnBack", "ImgBtnSkip2", "ImgBtnOk",
          "ImgBtnSave", "ImgBtnFinish", "ImgAdvSetup", "ImgBtnExit1", "ImgBtnExit2", "ImgBtnCancel1",
          "ImgBtnUG", "ImgBtnOnlineReg", "ImgBtnBack2"}) {
        SCOPED_TRACE(family.toStdString());
        const double disabled = meanSaturation(load(family + "D"));
        EXPECT_LT(disabled, 0.12);
        EXPECT_LT(disabled, meanSaturation(load(family + "H")));
    }
}

// A button keeps its window region when it is disabled, so its D face is cut exactly like its N face.
TEST_F(SkinArtwork, DisabledFacesOfTheButtonRowKeepTheOutlineOfTheirNormalFace) {
    int compared = 0;
    for (const SkinHolder& holder : kSkinHolders) {
        const QString name = nameOf(holder);
        if (!isFace(name) || !name.endsWith('D'))
            continue;
        const QImage disabled = load(name);
        const QImage normal = load(name.chopped(1) + 'N');
        if (normal.size() != disabled.size())
            continue; // the survey page's small faces
        SCOPED_TRACE(name.toStdString());
        for (int y = 0; y < normal.height(); ++y)
            for (int x = 0; x < normal.width(); ++x)
                ASSERT_EQ(isCut(normal.pixel(x, y)), isCut(disabled.pixel(x, y))) << x << "," << y;
        ++compared;
    }
    EXPECT_GE(compared, 13);
}

int filledBars(const QImage& bars) {
    // bars stand on the bottom row; a filled one is green, an empty one grey
    int runs = 0;
    bool inRun = false;
    const int y = bars.height() - 1;
    for (int x = 0; x < bars.width(); ++x) {
        const QColor c(bars.pixel(x, y));
        const bool green = c.green() > c.red() + 60 && c.green() > c.blue() + 30;
        if (green && !inRun)
            ++runs;
        inRun = green;
    }
    return runs;
}

TEST_F(SkinArtwork, SignalPicturesShowAsManyBarsAsTheirLevel) {
    for (int level = 0; level <= 10; ++level)
        EXPECT_EQ(filledBars(load(QStringLiteral("ImgS%1").arg(level))), level) << "ImgS" << level;
}

TEST_F(SkinArtwork, ProgressMeterSegmentsEndWhereTheMeterWidthStops) {
    // the dialog shows the strip 13, 26, ... 130 logical pixels wide: each width must end on a gap
    for (const int scale : SkinArtworkScales()) {
        const QImage strip = load("ImgMeter", scale);
        const QRgb background = strip.pixel(strip.width() - 1, 0);
        const int middle = strip.height() / 2;
        for (int k = 1; k <= 10; ++k) {
            SCOPED_TRACE(QStringLiteral("%1x, %2 segments").arg(scale).arg(k).toStdString());
            for (int y = 0; y < strip.height(); ++y)
                EXPECT_EQ(strip.pixel(13 * k * scale - 1, y), background);
            EXPECT_NE(strip.pixel((13 * (k - 1) + 5) * scale, middle), background);
        }
    }
}

// Angle in degrees, clockwise from twelve o'clock, of the strongest accent dot of a spinner frame.
double headAngle(const QImage& frame) {
    const QColor accent(0x16, 0x77, 0xd2);
    double sx = 0, sy = 0;
    int count = 0;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            const QColor c(frame.pixel(x, y));
            if (std::abs(c.red() - accent.red()) + std::abs(c.green() - accent.green()) +
                    std::abs(c.blue() - accent.blue()) <
                12) {
                sx += x;
                sy += y;
                ++count;
            }
        }
    }
    const double dx = sx / count - frame.width() / 2.0;
    const double dy = sy / count - frame.height() / 2.0;
    return std::fmod(qRadiansToDegrees(std::atan2(dx, -dy)) + 360.0, 360.0);
}

TEST_F(SkinArtwork, StepPicturesLoopAsOneTurn) {
    for (int frame = 1; frame <= 8; ++frame) {
        const int next = frame % 8 + 1;
        const double step = std::fmod(headAngle(load(QStringLiteral("ImgStep%1").arg(next))) -
                                          headAngle(load(QStringLiteral("ImgStep%1").arg(frame))) + 360.0,
                                      360.0);
        EXPECT_NEAR(step, 45.0, 6.0) << "from ImgStep" << frame << " to ImgStep" << next;
    }
}

TEST_F(SkinArtwork, WpsMeterBarFillsItsEmptyBase) {
    const QImage base = load("ImgWPSMeterbase");
    const QImage full = load("ImgWPSMeter");
    ASSERT_EQ(base.size(), full.size());
    const int y = base.height() / 2;
    for (int x = 4; x < base.width() - 4; ++x) {
        const QColor empty(base.pixel(x, y));
        const QColor filled(full.pixel(x, y));
        EXPECT_LT(empty.hsvSaturationF(), 0.15) << x;
        EXPECT_GT(filled.hsvSaturationF(), 0.4) << x;
    }
}

} // namespace
