#include "wizard/skinning.h"
#include "wizard_fixture.h"

#include <QDialog>
#include <QPainter>
#include <QTest>
#include <QWindow>

#include <cmath>

namespace {

using OutlineTest = WizardFixture;

constexpr QSize kWindowSize(750, 564);

QRegion mirroredLeftRight(const QRegion& region, int width) {
    QRegion mirrored;
    for (const QRect& rect : region)
        mirrored += QRect(width - 1 - rect.right(), rect.top(), rect.width(), rect.height());
    return mirrored;
}

QRegion mirroredTopBottom(const QRegion& region, int height) {
    QRegion mirrored;
    for (const QRect& rect : region)
        mirrored += QRect(rect.left(), height - 1 - rect.bottom(), rect.width(), rect.height());
    return mirrored;
}

int area(const QRegion& region) {
    int pixels = 0;
    for (const QRect& rect : region)
        pixels += rect.width() * rect.height();
    return pixels;
}

struct Scale {
    qreal factor;
    QSize pixels;
    int mirrorLevels; // how far the rasterizer's samples of mirrored edges may differ
};
// The window at the scales a desktop offers; at 1.5 Qt's own scaling of a mask rounds the corners
// apart, so the shape is made in these pixels. At 1.25 the window is 937.5 pixels wide, shown as
// 938, and the 2x picture scaled by 0.625 rounds its own bottom corners a little apart.
const Scale kScales[] = {
    {1, {750, 564}, 24}, {1.25, {938, 705}, 40}, {1.5, {1125, 846}, 24}, {2, {1500, 1128}, 24}};

// Four equal corners: the shape is its own mirror image both ways, fills exactly the window (it
// used to reach one pixel beyond, which made the corners 10, 9, 6 and 3 pixels) and cuts each
// corner by the area a quarter circle of the radius leaves.
TEST_F(OutlineTest, ShapeHasFourEqualCornersAtEveryScale) {
    for (const Scale& scale : kScales) {
        for (const bool anyCoverage : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "scale " << scale.factor << (anyCoverage ? " any coverage" : ""));
            const qreal radius = kOutlineRadius * scale.factor;
            const QSize size = scale.pixels;
            const QRegion shape = RoundedOutlineRegion(size, radius, anyCoverage);
            EXPECT_EQ(shape.boundingRect(), QRect(QPoint(0, 0), size));
            EXPECT_EQ(mirroredLeftRight(shape, size.width()), shape);
            EXPECT_EQ(mirroredTopBottom(shape, size.height()), shape);

            const QRect corner(0, 0, int(std::ceil(radius)), int(std::ceil(radius)));
            const int cut = corner.width() * corner.height() - area(shape.intersected(corner));
            const qreal quarterCircleLeaves = (1 - M_PI / 4) * radius * radius;
            if (anyCoverage) {
                // Only pixels the circle does not touch at all go: fewer than by their centres.
                EXPECT_GT(cut, 0);
                EXPECT_LT(cut, quarterCircleLeaves);
            } else {
                EXPECT_NEAR(cut, quarterCircleLeaves, 0.1 * radius * radius);
            }
            EXPECT_FALSE(shape.contains(QPoint(0, 0)));
            EXPECT_TRUE(shape.contains(QPoint(corner.width(), 0)))
                << "the straight edge starts at the radius";
            EXPECT_TRUE(shape.contains(QPoint(0, corner.height())));
        }
    }
}

// A window-sized picture on a translucent window: its corners transparent with soft edges, the
// four alike, the edges between them opaque, at every scale.
TEST_F(OutlineTest, TranslucentWindowPaintsSoftTransparentCorners) {
    QWidget window;
    window.resize(kWindowSize);
    auto* background = new TSkinImage(skinned(&window));
    background->SetPicture(QStringLiteral("ImgBgMain1"));
    background->resize(kWindowSize);
    SetRoundedOutline(&window, true);
    EXPECT_TRUE(window.testAttribute(Qt::WA_TranslucentBackground));

    for (const Scale& scale : kScales) {
        SCOPED_TRACE(testing::Message() << "scale " << scale.factor);
        QImage painted(scale.pixels, QImage::Format_ARGB32_Premultiplied);
        painted.setDevicePixelRatio(scale.factor);
        painted.fill(Qt::transparent);
        window.render(&painted);

        const int right = scale.pixels.width() - 1;
        const int bottom = scale.pixels.height() - 1;
        const int radius = int(std::ceil(kOutlineRadius * scale.factor));
        bool soft = false;
        for (int y = 0; y < radius; ++y) {
            for (int x = 0; x < radius; ++x) {
                const int alpha = qAlpha(painted.pixel(x, y));
                const int levels = scale.mirrorLevels;
                ASSERT_NEAR(alpha, qAlpha(painted.pixel(right - x, y)), levels) << x << "," << y;
                ASSERT_NEAR(alpha, qAlpha(painted.pixel(x, bottom - y)), levels) << x << "," << y;
                ASSERT_NEAR(alpha, qAlpha(painted.pixel(right - x, bottom - y)), levels) << x << "," << y;
                soft = soft || (alpha > 0 && alpha < 255);
            }
        }
        // The outline ends at the window's last pixel: no half-covered column or row there.
        for (const QPoint corner : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)})
            EXPECT_EQ(qAlpha(painted.pixel(corner)), 0) << corner.x() << "," << corner.y();
        EXPECT_TRUE(soft) << "no pixel of the corner is partly covered";
        for (const QPoint edge : {QPoint(right / 2, 0), QPoint(right / 2, bottom), QPoint(0, bottom / 2),
                                  QPoint(right, bottom / 2), QPoint(radius, 0), QPoint(0, radius)})
            EXPECT_EQ(qAlpha(painted.pixel(edge)), 255) << edge.x() << "," << edge.y();
    }
}

// Without a compositor the window keeps its picture opaque and takes the shape as its mask.
TEST_F(OutlineTest, OpaqueWindowIsMaskedToTheShape) {
    QWidget window;
    window.resize(kWindowSize);
    SetRoundedOutline(&window, false);
    EXPECT_FALSE(window.testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_EQ(window.mask(), RoundedOutlineRegion(kWindowSize, kOutlineRadius));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.resize(400, 300);
    EXPECT_EQ(window.mask(), RoundedOutlineRegion(QSize(400, 300), kOutlineRadius)) << "follows the size";
}

// A dialog made without a parent widget still gets the window it is centred over as its transient
// parent, so that a compositor placing it itself puts it there too.
TEST_F(OutlineTest, CentredDialogIsTransientForItsOwner) {
    QWidget owner;
    owner.setGeometry(100, 80, 750, 564);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    QDialog dialog;
    dialog.resize(262, 265);
    CentreOver(&dialog, &owner);
    ASSERT_NE(dialog.windowHandle(), nullptr);
    EXPECT_EQ(dialog.windowHandle()->transientParent(), owner.windowHandle());
    EXPECT_EQ(dialog.geometry().center(), owner.geometry().center());

    QDialog alone;
    owner.hide();
    CentreOver(&alone, &owner);
    EXPECT_TRUE(alone.windowHandle() == nullptr || alone.windowHandle()->transientParent() == nullptr)
        << "a hidden owner is no parent";
}

} // namespace
