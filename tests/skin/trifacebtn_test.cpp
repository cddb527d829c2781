/*
 * Tests TTrifaceBtn, a button that draws one of several faces by state, and the OpaqueRuns and
 * RegionFromBitmap functions that cut a face into opaque pixels. Small helpers build faces from
 * character rows or solid colours, and take screenshots through QWidget::render at scale 1 or at a
 * chosen device pixel ratio. Tests then go from pure functions to setters, drawing, scaled faces,
 * a live window with mouse, keyboard and focus ring, the built-in artwork and accessibility. The
 * window tests need the window to be active before they send input.
 */
#include "skin/utrifacebtn.h"

#include "skin/uformres.h"
#include "testpictures.h"

#ifdef SKIN_HAVE_ARTWORK
#include "skinartwork.h"
#endif

#include <gtest/gtest.h>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QtMath>
#include <QWindow>

#include <cmath>
#include <cstdio>

namespace {

// pixel() on an RGB32 image returns these colours with an opaque alpha byte, so the tests mask
// with Qt's RGB_MASK before comparing.
constexpr QRgb kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kGrey = 0x808080;

// A face from rows of characters: 'M' magenta, 'p' near-magenta (240, 0, 240), 'w' white,
// anything else red.
QImage faceFromRows(const std::vector<std::string>& rows) {
    // The width comes from the first row, so every row must be at least that long.
    QImage face(int(rows.front().size()), int(rows.size()), QImage::Format_RGB32);
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x) {
            const char c = rows[size_t(y)][size_t(x)];
            face.setPixel(x, y,
                          c == 'M'   ? kMagenta
                          : c == 'p' ? qRgb(240, 0, 240)
                          : c == 'w' ? 0xFFFFFF
                                     : kRed);
        }
    return face;
}

QImage solidFace(QSize size, QRgb color) {
    QImage face(size, QImage::Format_RGB32);
    face.fill(color);
    return face;
}

// Left half magenta, right half red.
QImage halfFace() {
    // A 40 x 20 face whose columns 0 to 19 are magenta, so a shaped button keeps only x 20 to 39.
    QImage face = solidFace({40, 20}, kRed);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            face.setPixel(x, y, kMagenta);
    return face;
}

QImage render(QWidget& widget) {
    QImage shot(widget.size(), QImage::Format_RGB32);
    // Anything render does not paint stays black.
    shot.fill(Qt::black);
    // render() puts the top-left of what it paints, the widget cut to its mask, at the offset
    const QRegion painted = widget.mask().isEmpty() ? QRegion(widget.rect()) : widget.mask() & widget.rect();
    widget.render(&shot, painted.boundingRect().topLeft());
    return shot;
}

// runs lists one rectangle per horizontal run of opaque pixels, each one pixel high, left to right
// and then row by row.
struct RegionCase {
    const char* label;
    std::vector<std::string> rows;
    QRgb transColor;
    int tolerance;
    std::vector<QRect> runs;
};

class RegionFromBitmapTest : public ::testing::TestWithParam<RegionCase> {};

TEST_P(RegionFromBitmapTest, CutsTransparentPixelsIntoRowRuns) {
    const RegionCase& c = GetParam();
    const QImage face = faceFromRows(c.rows);
    const std::vector<QRect> runs = OpaqueRuns(face, c.transColor, c.tolerance);
    // The run list must match exactly. The region is compared by xor, so any set of rectangles
    // covering the same pixels passes, and the BGR888 copy checks a second pixel format.
    EXPECT_EQ(runs, c.runs);
    QRegion expected;
    for (const QRect& run : c.runs)
        expected += run;
    EXPECT_TRUE(RegionFromBitmap(face.convertToFormat(QImage::Format_BGR888), c.transColor, c.tolerance)
                    .xored(expected)
                    .isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Faces, RegionFromBitmapTest,
    ::testing::Values(RegionCase{"all_magenta", {"MMMM", "MMMM"}, kMagenta, 0, {}},
                      RegionCase{"no_magenta",
                                 {"....", "....", "...."},
                                 kMagenta,
                                 0,
                                 {QRect(0, 0, 4, 1), QRect(0, 1, 4, 1), QRect(0, 2, 4, 1)}},
                      RegionCase{"runs_per_row",
                                 {".MM..M.", "M.M.MMM"},
                                 kMagenta,
                                 0,
                                 {QRect(0, 0, 1, 1), QRect(3, 0, 2, 1), QRect(6, 0, 1, 1), QRect(1, 1, 1, 1),
                                  QRect(3, 1, 1, 1)}},
                      RegionCase{"near_magenta_tolerance_0", {"Mp."}, kMagenta, 0, {QRect(1, 0, 2, 1)}},
                      RegionCase{"near_magenta_tolerance_20", {"Mp."}, kMagenta, 20, {QRect(1, 0, 2, 1)}},
                      RegionCase{"near_magenta_tolerance_30", {"Mp."}, kMagenta, 30, {QRect(2, 0, 1, 1)}},
                      RegionCase{"negative_tolerance_keeps_all", {"Mp."}, kMagenta, -1, {QRect(0, 0, 3, 1)}},
                      RegionCase{"other_transparent_colour", {"w.Mw"}, 0xFFFFFF, 0, {QRect(1, 0, 2, 1)}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(RegionFromBitmap, UnitesMoreRunsThanOneBatch) {
    // A checkerboard of 101 x 30. Even rows have 51 magenta and 50 single-pixel runs, and odd rows
    // have 51 runs, so 15 x 50 + 15 x 51 = 1515 runs, well over the 1000 asserted.
    QImage face = solidFace({101, 30}, kRed);
    for (int y = 0; y < face.height(); ++y)
        for (int x = (y % 2); x < face.width(); x += 2)
            face.setPixel(x, y, kMagenta);
    ASSERT_GT(OpaqueRuns(face, kMagenta, 0).size(), 1000u);
    const QRegion region = RegionFromBitmap(face, kMagenta, 0);
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x)
            ASSERT_EQ(region.contains(QPoint(x, y)), face.pixel(x, y) != (kMagenta | 0xFF000000u))
                << x << "," << y;
}

// Counts the redraws a button asks for.
class CountingBtn : public TTrifaceBtn {
public:
    using TTrifaceBtn::TTrifaceBtn;
    int redraws = 0;

protected:
    // Counts each redraw, then still draws through the base class.
    void DoRedrawButton() override {
        ++redraws;
        TTrifaceBtn::DoRedrawButton();
    }
};

TEST(TrifaceBtnSetters, FocusRectAndAutoShapeExcludeEachOther) {
    TTrifaceBtn button;
    // Auto shape needs a face, so it is refused while there is none, and the focus rectangle stays
    // on.
    button.SetAutoShape(true);
    EXPECT_FALSE(button.AutoShape()) << "no face, no shape";
    EXPECT_TRUE(button.FocusRect());

    button.SetFace(halfFace());
    // Turning auto shape on sizes the button to its 40 x 20 face and sets a mask. Turning on the
    // focus rectangle then clears both the auto shape and the mask.
    button.SetAutoShape(true);
    EXPECT_TRUE(button.AutoShape());
    EXPECT_FALSE(button.FocusRect());
    EXPECT_EQ(button.size(), QSize(40, 20));
    EXPECT_FALSE(button.mask().isEmpty());

    button.SetFocusRect(true);
    EXPECT_TRUE(button.FocusRect());
    EXPECT_FALSE(button.AutoShape());
    EXPECT_TRUE(button.mask().isEmpty());
    EXPECT_TRUE(button.Shape().isEmpty());

    button.SetAutoShape(true);
    // Clearing the face also turns auto shape off and removes the mask.
    button.SetFace(QImage());
    EXPECT_FALSE(button.AutoShape());
    EXPECT_TRUE(button.mask().isEmpty());
}

TEST(TrifaceBtnSetters, ShapeFollowsFaceColourAndTolerance) {
    TTrifaceBtn button;
    // At tolerance 0 only column 0 is cut, so the shape is x 1 to 3. Tolerance 30 also cuts the
    // 'p' column. With red as the transparent colour only columns 0 and 1 stay.
    button.SetFace(faceFromRows({"Mp..", "Mp.."}));
    button.SetAutoShape(true);
    EXPECT_TRUE(button.Shape().xored(QRegion(1, 0, 3, 2)).isEmpty());
    button.SetTransTolerance(30);
    EXPECT_TRUE(button.Shape().xored(QRegion(2, 0, 2, 2)).isEmpty());
    button.SetTransColor(kRed);
    EXPECT_TRUE(button.Shape().xored(QRegion(0, 0, 2, 2)).isEmpty());
    // An all-transparent face gives an empty shape but keeps auto shape on, unlike an empty face.
    button.SetFace(faceFromRows({"....", "...."}));
    EXPECT_TRUE(button.Shape().isEmpty());
    EXPECT_TRUE(button.AutoShape());
}

TEST(TrifaceBtnSetters, SetBoundsTakesTheFaceSizeWhenShaped) {
    QWidget page;
    TTrifaceBtn& button = *new TTrifaceBtn(&page);
    page.show();
    button.SetFace(halfFace());
    // Without auto shape the given width and height are used. Once shaped, both SetBounds and
    // setGeometry keep only the position and take the face's 40 x 20.
    button.SetBounds(5, 6, 100, 50);
    EXPECT_EQ(button.geometry(), QRect(5, 6, 100, 50));
    button.SetAutoShape(true);
    button.SetBounds(7, 8, 100, 50);
    EXPECT_EQ(button.geometry(), QRect(7, 8, 40, 20));
    button.setGeometry(9, 9, 70, 30); // as the layout overrides do
    EXPECT_EQ(button.geometry(), QRect(9, 9, 40, 20));
}

TEST(TrifaceBtnSetters, UnchangedValuesDoNotRedraw) {
    CountingBtn button;
    button.SetFace(halfFace());
    button.SetFaceOver(solidFace({40, 20}, kGreen));
    button.SetTransTolerance(3);
    // The counter is reset after setup, so only the repeated calls are counted. Setting an equal
    // face built afresh, the same tolerance, magenta and no shift must not redraw, while a new
    // down face redraws once.
    button.redraws = 0;
    button.SetFace(halfFace());
    button.SetFaceOver(solidFace({40, 20}, kGreen));
    button.SetTransTolerance(3);
    button.SetTransColor(kMagenta);
    button.SetShiftOnOver(false);
    EXPECT_EQ(button.redraws, 0);
    button.SetFaceDown(solidFace({40, 20}, kBlue));
    EXPECT_EQ(button.redraws, 1);
}

// ---- Drawing ---------------------------------------------------------------------------

struct FaceCase {
    const char* label;
    // The with flags say which optional faces are set, and the next three say the state to put the
    // button in. expected is the colour at the centre.
    bool withOver, withDown, withDisable;
    bool inside, pressed, disabled;
    QRgb expected;
};

class TrifaceBtnFaceChoice : public ::testing::TestWithParam<FaceCase> {};

TEST_P(TrifaceBtnFaceChoice, DrawsTheFaceOfItsState) {
    const FaceCase& c = GetParam();
    TTrifaceBtn button;
    button.resize(30, 12);
    button.SetFace(solidFace({30, 12}, kRed));
    if (c.withOver)
        button.SetFaceOver(solidFace({30, 12}, kGreen));
    if (c.withDown)
        button.SetFaceDown(solidFace({30, 12}, kBlue));
    if (c.withDisable)
        button.SetFaceDisable(solidFace({30, 12}, kGrey));
    if (c.inside) {
        // A synthetic mouse move marks the pointer as inside without a real cursor, and setDown
        // presses the button without a click.
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(&button, &move);
        ASSERT_TRUE(button.PointerInside());
    }
    button.setDown(c.pressed);
    button.setEnabled(!c.disabled);
    EXPECT_EQ(render(button).pixel(15, 6) & RGB_MASK, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    States, TrifaceBtnFaceChoice,
    ::testing::Values(FaceCase{"normal", true, true, true, false, false, false, kRed},
                      FaceCase{"over", true, true, true, true, false, false, kGreen},
                      FaceCase{"over_without_over_face", false, true, true, true, false, false, kRed},
                      FaceCase{"pressed", true, true, true, true, true, false, kBlue},
                      FaceCase{"pressed_without_down_face", true, false, true, false, true, false, kRed},
                      FaceCase{"disabled", true, true, true, false, false, true, kGrey},
                      FaceCase{"disabled_and_pressed", true, true, true, true, true, true, kGrey},
                      FaceCase{"disabled_without_disable_face", true, true, false, false, false, true, kRed}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(TrifaceBtnDrawing, WithoutFaceDrawsPlainColours) {
    TTrifaceBtn button;
    button.resize(30, 12);
    // With no face the button is filled with its colour.
    button.SetColor(QColor(kGreen));
    EXPECT_EQ(render(button).pixel(15, 6) & RGB_MASK, kGreen);
}

TEST(TrifaceBtnDrawing, ShiftOnOverMovesTheFaceUpAndLeftInsideTheShape) {
    // A gradient face with a magenta block in its bottom-right corner.
    QImage face(12, 8, QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 12; ++x)
            face.setPixel(x, y, x >= 9 && y >= 5 ? kMagenta : qRgb(x * 20, y * 30, 0));
    TTrifaceBtn button;
    button.SetFace(face);
    button.SetShiftOnOver(true);
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), QPointF(3, 3), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);

    // On hover the face is drawn one pixel up and to the left, so shot pixel (0, 0) shows face (1,
    // 1) and (4, 3) shows (5, 4).
    button.resize(12, 8);
    QCoreApplication::sendEvent(&button, &move);
    QImage shot = render(button);
    EXPECT_EQ(shot.pixel(0, 0), face.pixel(1, 1));
    EXPECT_EQ(shot.pixel(4, 3), face.pixel(5, 4));

    // Once shaped, the magenta block at x 9 to 11 and y 5 to 7 is cut out. Pixel (8, 4) would take
    // its shifted source (9, 5) from that block, so it keeps face (8, 4) instead.
    button.SetAutoShape(true);
    shot = render(button);
    EXPECT_EQ(shot.pixel(0, 0), face.pixel(1, 1));
    EXPECT_EQ(shot.pixel(8, 4), face.pixel(8, 4))
        << "its shifted source is cut out, so it keeps its own pixel";
}

// A face drawn at 2x: each pixel of `face` as a 2 x 2 block, with a lighter pixel inside every opaque
// block (the finer drawing a 2x picture has), and devicePixelRatio 2.
QImage twiceFace(const QImage& face) {
    // Fast scaling copies each pixel into a 2 x 2 block. Only the opaque blocks get the lighter
    // pixel, so the magenta blocks and thus the shape match the 1x face.
    QImage twice = face.scaled(face.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    for (int y = 0; y < twice.height(); y += 2)
        for (int x = 0; x < twice.width(); x += 2)
            if ((twice.pixel(x, y) & RGB_MASK) != kMagenta)
                twice.setPixel(x + 1, y + 1, qRgb(255, 200, 0));
    twice.setDevicePixelRatio(2);
    return twice;
}

// The button rendered onto a surface of `scale` (black unless told), as a window on a scaled screen
// paints it.
QImage renderAt(QWidget& widget, qreal scale, QRgb ground = 0x000000) {
    // The surface has scale times the logical size in device pixels, and its device pixel ratio
    // lets render work in logical coordinates.
    QImage shot((QSizeF(widget.size()) * scale).toSize(), QImage::Format_RGB32);
    shot.setDevicePixelRatio(scale);
    shot.fill(ground);
    // no window background: what is not the face stays the ground
    widget.render(&shot, widget.mask().boundingRect().topLeft(), QRegion(), QWidget::DrawChildren);
    return shot.convertToFormat(QImage::Format_RGB32);
}

TEST(TrifaceBtnScale, A2xFaceKeepsTheLogicalSizeAndShapeAndIsPaintedPixelForPixel) {
    // Every 'r' is drawn red, because faceFromRows makes any unknown character red. The 8 x 5 face
    // has magenta corners.
    const QImage face = faceFromRows({"MMrrrrMM", "MrrrrrrM", "rrrrrrrr", "rrrrrrrr", "MrrrrrrM"});
    TTrifaceBtn plain;
    plain.SetFace(face);
    plain.SetAutoShape(true);

    TTrifaceBtn sharp;
    const QImage twice = twiceFace(face);
    sharp.SetFace(twice);
    sharp.SetAutoShape(true);
    // The 16 x 10 picture at ratio 2 still gives an 8 x 5 button, and the 50 x 50 asked for is
    // ignored because it is shaped.
    sharp.SetBounds(3, 4, 50, 50);
    EXPECT_EQ(sharp.size(), face.size());
    EXPECT_EQ(sharp.Shape(), plain.Shape());
    EXPECT_EQ(sharp.FocusRingInk(), plain.FocusRingInk());

    const QImage shot = renderAt(sharp, 2);
    // The shot starts at the mask's top-left, so device coordinates are shifted back by twice that
    // corner. For the top logical row of each rect, both device rows are compared with the 2x
    // picture pixel for pixel.
    const QPoint offset = sharp.Shape().boundingRect().topLeft() * 2;
    for (const QRect& run : sharp.Shape())
        for (int x = run.left() * 2; x <= run.right() * 2 + 1; ++x)
            for (int y = run.top() * 2; y <= run.top() * 2 + 1; ++y)
                ASSERT_EQ(shot.pixel(QPoint(x, y) - offset), twice.pixel(x, y)) << x << "," << y;

    // Scaled down to 1.25 and 1.5 its edges blend red into the black around it, never into the
    // magenta cut away (the only colour here with blue in it).
    for (const qreal scale : {1.25, 1.5}) {
        const QImage smaller = renderAt(sharp, scale);
        for (int y = 0; y < smaller.height(); ++y)
            for (int x = 0; x < smaller.width(); ++x)
                ASSERT_LT(qBlue(smaller.pixel(x, y)), 60) << scale << ": " << x << "," << y;
    }
}

// The built-in faces at 1x and 2x cut a button to the very same outline.
TEST(TrifaceBtnScale, BuiltInFacesShapeTheSameAtEveryScale) {
#ifndef SKIN_HAVE_ARTWORK
    GTEST_SKIP() << "built without the artwork";
#else
    // Builds a store at scale 1 and one at each other scale the artwork has, from the same
    // prefixes, and compares buttons made from their pictures.
    InitSkinArtwork();
    TFormRes::Options base{TFormRes::PrefixLoader(":/skin/"), nullptr, QString()};
    base.builtInScaled = TFormRes::ScaledPrefixLoader(":/skin/");
    base.scales = SkinArtworkScales();
    for (const int scale : SkinArtworkScales()) {
        if (scale == 1)
            continue;
        TFormRes::Options options = base;
        options.devicePixelRatio = scale;
        const TFormRes plainStore(base), scaledStore(options);
        ASSERT_EQ(scaledStore.Scale(), scale);
        for (int i = 0; i < TFormRes::Count; ++i) {
            // Only bitmap holders are compared, and each scaled picture must carry its scale as
            // its device pixel ratio.
            if (kSkinHolders[i].format != SkinFormat::Bitmap)
                continue;
            SCOPED_TRACE(TFormRes::Name(i).toStdString());
            ASSERT_EQ(scaledStore.Picture(i).devicePixelRatio(), scale);
            TTrifaceBtn plain, scaled;
            plain.SetFace(plainStore.Picture(i));
            scaled.SetFace(scaledStore.Picture(i));
            plain.SetAutoShape(true);
            scaled.SetAutoShape(true);
            EXPECT_EQ(scaled.size(), plain.size());
            EXPECT_EQ(scaled.Shape(), plain.Shape());
        }
    }
#endif
}

// ---- In a window: pointer, mask and keyboard ----------------------------------------------

class TrifaceBtnWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // The line edit is made before the button, so Tab moves from it to the button. The button
        // sits at (10, 10), and its zero size is replaced by the face's 40 x 20 because it is
        // shaped.
        window.resize(120, 60);
        edit = new QLineEdit(&window);
        edit->setGeometry(0, 40, 60, 20);
        button = new CountingBtn(&window);
        button->setObjectName("BtnNext");
        button->SetFace(halfFace());
        button->SetAutoShape(true);
        button->SetBounds(10, 10, 0, 0);
        window.show();
        window.activateWindow();
        // Input sent before the window is active may not reach it. The spy is made only after
        // setup, so setup does not count as a click.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        clicks = std::make_unique<QSignalSpy>(button, &QAbstractButton::clicked);
    }

    void clickAt(QPoint inButton) {
        // The click goes through the window handle in window coordinates, so Qt picks the target
        // by the mask, as a real click would.
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, button->mapTo(&window, inButton));
    }
    void moveTo(QPoint inWindow) { QTest::mouseMove(window.windowHandle(), inWindow); }

    QWidget window;
    QLineEdit* edit = nullptr;
    CountingBtn* button = nullptr;
    std::unique_ptr<QSignalSpy> clicks;
};

TEST_F(TrifaceBtnWindow, ClicksReachOnlyTheShape) {
    // (5, 10) lies in the magenta half, outside the mask.
    clickAt({5, 10});
    EXPECT_EQ(clicks->count(), 0) << "left half is magenta";
    clickAt({30, 10});
    EXPECT_EQ(clicks->count(), 1);

    // An all-magenta face leaves an empty shape, so neither click counts.
    button->SetFace(solidFace({40, 20}, kMagenta));
    EXPECT_TRUE(button->Shape().isEmpty());
    clickAt({30, 10});
    clickAt({5, 10});
    EXPECT_EQ(clicks->count(), 1) << "an all-magenta button cannot be clicked";

    // Turning the focus rectangle on removes the shape, so the magenta half takes clicks too.
    button->SetFocusRect(true);
    clickAt({5, 10});
    EXPECT_EQ(clicks->count(), 2) << "unshaped again";
}

TEST_F(TrifaceBtnWindow, DoubleClickCountsAsTwoClicks) {
    // Both clicks of the double click must emit clicked.
    QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, button->mapTo(&window, QPoint(30, 10)));
    EXPECT_EQ(clicks->count(), 2);
}

TEST_F(TrifaceBtnWindow, RedrawsOnlyWhenThePointerEntersOrLeaves) {
    // The test starts from outside the button and resets the counter. Window (40, 15) is button
    // (30, 5), inside the red half. Moves inside cost nothing, and only the enter and the leave
    // each redraw once.
    moveTo({100, 5});
    button->redraws = 0;
    moveTo({40, 15});
    EXPECT_TRUE(button->PointerInside());
    moveTo({42, 16});
    moveTo({45, 20});
    EXPECT_EQ(button->redraws, 1);
    moveTo({100, 5});
    EXPECT_FALSE(button->PointerInside());
    EXPECT_EQ(button->redraws, 2);
}

TEST_F(TrifaceBtnWindow, TabAndSpaceActivate) {
    // Tab from the edit must land on the button, and Space then clicks it once.
    edit->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), button);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(clicks->count(), 1);
}

TEST_F(TrifaceBtnWindow, FocusCornersOnAFocusedRectangularButton) {
    button->SetFocusRect(true);
    button->SetFace(solidFace({40, 20}, kRed));
    button->setFocus();
    ASSERT_TRUE(button->hasFocus());
    const QImage shot = render(*button);
    // The corners use the palette's window text colour, which must differ from the face for the
    // test to mean anything.
    const QRgb frame = button->palette().color(QPalette::WindowText).rgb() & RGB_MASK;
    ASSERT_NE(frame, kRed);
    // Each listed point lies on a corner mark, and the rest of every edge and the centre keep the
    // red face.
    for (QPoint corner : {QPoint(0, 0), QPoint(0, 6), QPoint(5, 0), QPoint(33, 0), QPoint(39, 5),
                          QPoint(0, 13), QPoint(5, 19), QPoint(39, 19), QPoint(39, 14)})
        EXPECT_EQ(shot.pixel(corner) & RGB_MASK, frame) << corner.x() << "," << corner.y();
    for (QPoint face : {QPoint(6, 0), QPoint(0, 7), QPoint(39, 6), QPoint(39, 13), QPoint(20, 10)})
        EXPECT_EQ(shot.pixel(face) & RGB_MASK, kRed) << face.x() << "," << face.y();
}

TEST_F(TrifaceBtnWindow, KeyboardFocusRingsTheOutlineOfAShapedButton) {
    // The fixture's face: left half magenta, so the outline runs down the middle at x 20.
    const auto colourAt = [&](QPoint at) { return render(*button).pixel(at) & RGB_MASK; };
    // Counts pixels in exactly the ink colour over a full render.
    const auto inkPixels = [&] {
        const QImage shot = render(*button);
        int count = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                count += (shot.pixel(x, y) & RGB_MASK) == kFocusRingInk;
        return count;
    };
    EXPECT_EQ(inkPixels(), 0) << "no ring without focus";
    button->setFocus();
    ASSERT_TRUE(button->hasFocus());

    struct Expect {
        QPoint at;
        QRgb colour;
    };
    // Ink two pixels wide along each edge of the shape, then a halo pixel inward, then the face.
    // On the left edge x 20 and 21 are ink, 22 is halo and 23 is red.
    const Expect ring[] = {
        {{20, 10}, kFocusRingInk},  {{21, 10}, kFocusRingInk}, {{22, 10}, kFocusRingHalo},
        {{23, 10}, kRed},           {{39, 10}, kFocusRingInk}, {{38, 10}, kFocusRingInk},
        {{37, 10}, kFocusRingHalo}, {{30, 0}, kFocusRingInk},  {{30, 1}, kFocusRingInk},
        {{30, 2}, kFocusRingHalo},  {{30, 19}, kFocusRingInk}, {{30, 17}, kFocusRingHalo},
        {{30, 10}, kRed},
    };
    for (const Expect& expect : ring)
        EXPECT_EQ(colourAt(expect.at), expect.colour) << expect.at.x() << "," << expect.at.y();
    // The shape is x 20 to 39 and y 0 to 19. Top and bottom rows give 20 each, and the side
    // columns 16 each once the rows are taken, so 2 x 72 = 144 ink pixels.
    EXPECT_EQ(inkPixels(), 2 * (20 + 20 + 16 + 16)) << "two pixels wide all round, nothing else";
    EXPECT_TRUE(button->FocusRingInk().subtracted(button->Shape()).isEmpty()) << "inside the shape only";

    // Disabling takes focus away, so the ring goes too.
    button->setEnabled(false);
    EXPECT_EQ(inkPixels(), 0) << "a disabled button has no focus";
}

// On a screen of scale 2 a round face (cut on logical pixels) gets its ring along the circle those
// pixels stand for: every pixel of ink lies in a band just inside the circle, the band is inked all
// the way round, and its edges cut through logical pixels instead of following their steps.
TEST_F(TrifaceBtnWindow, OnAFinerScreenTheFocusRingFollowsTheCurveNotThePixelSteps) {
    constexpr int kSize = 40;
    constexpr double kCentre = kSize / 2.0, kRadius = 18;
    // A disc of radius 18 centred in a 40 x 40 face, with every pixel whose centre lies outside it
    // magenta.
    QImage disc = solidFace({kSize, kSize}, kRed);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            if (std::hypot(x + 0.5 - kCentre, y + 0.5 - kCentre) > kRadius)
                disc.setPixel(x, y, kMagenta);
    button->SetFace(disc);
    button->setFocus();
    ASSERT_TRUE(button->hasFocus());
    // on white: the ink is near-black
    const QImage shot = renderAt(*button, 2, 0xFFFFFF);
    ASSERT_EQ(shot.size(), QSize(2 * kSize, 2 * kSize));
    // Counts as ink when the channel differences from the ink colour add up to less than 60.
    const auto inked = [&](QPoint device) {
        const QRgb pixel = shot.pixel(device);
        return std::abs(qRed(pixel) - qRed(kFocusRingInk)) + std::abs(qGreen(pixel) - qGreen(kFocusRingInk)) +
                   std::abs(qBlue(pixel) - qBlue(kFocusRingInk)) <
               60;
    };
    const auto radius = [&](QPointF logical) {
        return std::hypot(logical.x() - kCentre, logical.y() - kCentre);
    };

    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (inked({x, y})) {
                // Device pixel centres are halved back to logical points. Every inked one must lie
                // between 14.8 and 17.8 from the centre.
                const double r = radius(QPointF(x + 0.5, y + 0.5) / 2);
                ASSERT_GT(r, kRadius - 3.2) << x << "," << y;
                ASSERT_LT(r, kRadius - 0.2) << x << "," << y;
            }
    // Every 3 degrees, radii from 14.5 up to 18 in steps of 0.25 are tried until one lands on ink.
    for (int degrees = 0; degrees < 360; degrees += 3) {
        const QPointF step(std::cos(qDegreesToRadians(degrees)), std::sin(qDegreesToRadians(degrees)));
        bool met = false;
        for (double r = kRadius - 3.5; r < kRadius && !met; r += 0.25)
            met = inked(((QPointF(kCentre, kCentre) + r * step) * 2).toPoint());
        EXPECT_TRUE(met) << "no ink at " << degrees << " degrees";
    }
    int split = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            int ink = 0;
            for (const QPoint corner : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
                ink += inked(QPoint(2 * x, 2 * y) + corner);
            // A logical pixel counts as split when one to three of its four device pixels are
            // inked.
            split += ink > 0 && ink < 4;
        }
    EXPECT_GT(split, 40) << "logical pixels partly inked";
}

// The ring on every face of the built-in skin: its ink against every pixel of the face it covers or
// borders (the outermost four pixels), and the white line against the ink.
TEST(TrifaceBtnFocusRing, HoldsThreeToOneOnEveryBuiltInFace) {
    TFormRes store;
    // A store without artwork has a null ImgBtnNextN, so the test is skipped.
    if (store.Picture(u"ImgBtnNextN").isNull())
        GTEST_SKIP() << "built without the artwork";
    double worst = 21;
    QString worstFace;
    for (int i = 0; i < TFormRes::Count; ++i) {
        const QString name = TFormRes::Name(i);
        // Only ImgBtn and ImgAdvSetup faces are checked, and names ending in 'D' are skipped.
        if (!(name.startsWith(u"ImgBtn") || name.startsWith(u"ImgAdvSetup")) || name.endsWith(u'D'))
            continue;
        TTrifaceBtn button;
        button.SetFace(store.Picture(i));
        button.SetAutoShape(true);
        const QImage face = store.Picture(i).convertToFormat(QImage::Format_RGB32);
        const QRegion shape = button.Shape();
        QRegion inner = shape;
        // Each pass keeps only pixels whose four neighbours are in the shape, so four passes strip
        // four pixels. Shape minus inner is then the outer band the ring covers or borders.
        for (int step = 0; step < 4; ++step)
            inner &= inner.translated(1, 0) & inner.translated(-1, 0) & inner.translated(0, 1) &
                     inner.translated(0, -1);
        ASSERT_FALSE(button.FocusRingInk().isEmpty()) << name.toStdString();
        for (const QRect& run : shape.subtracted(inner))
            for (int x = run.left(); x <= run.right(); ++x) {
                // Only the top row of each band rectangle is sampled. The lowest ratio and its
                // face are kept for the report.
                const double ratio = ContrastRatio(kFocusRingInk, face.pixel(x, run.top()));
                if (ratio < worst) {
                    worst = ratio;
                    worstFace = name;
                }
            }
    }
    // The worst contrast is recorded and printed even when it passes.
    RecordProperty("worst_face", worstFace.toStdString());
    RecordProperty("worst_contrast", QString::number(worst, 'f', 2).toStdString());
    std::printf("focus ring: lowest contrast %.2f:1, on %s\n", worst, qPrintable(worstFace));
    EXPECT_GE(worst, 3.0) << worstFace.toStdString();
    EXPECT_GE(ContrastRatio(kFocusRingInk, kFocusRingHalo), 3.0);
}

struct NameCase {
    const char* objectName;
    const char* caption;
    const char* accessibleName;
    const char* expected;
};

TEST(TrifaceBtnAccessibility, EveryButtonHasAName) {
    for (const NameCase& c :
         {NameCase{"BtnNext", "", "", "Next"}, NameCase{"BtnExit1", "", "", "Exit"},
          NameCase{"BtnAdvSetup", "", "", "Adv Setup"}, NameCase{"BtnNext", "&Weiter", "", "Weiter"},
          NameCase{"BtnNext", "", "Go on", "Go on"}}) {
        TTrifaceBtn button;
        button.setObjectName(c.objectName);
        button.setText(c.caption);
        button.setAccessibleName(c.accessibleName);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&button);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->role(), QAccessible::Button);
        EXPECT_EQ(accessible->text(QAccessible::Name), c.expected) << c.objectName;
    }
}

TEST(TrifaceBtnAccessibility, PressActionClicks) {
    TTrifaceBtn button;
    QSignalSpy clicks(&button, &QAbstractButton::clicked);
    QAccessibleActionInterface* actions = QAccessible::queryAccessibleInterface(&button)->actionInterface();
    ASSERT_NE(actions, nullptr);
    // The press action must emit clicked once, as a mouse click does.
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks.count(), 1);
}

} // namespace
