#include "skin/utrifacebtn.h"
#include "wizard/skinning.h"
#include "wizard_fixture.h"

#include <QDialog>
#include <QTest>

namespace {

class SkinImageTest : public WizardFixture {};

// A page's background is decoded while the page shows and given back to the store when it hides.
TEST_F(SkinImageTest, HiddenPageGivesItsBackgroundBack) {
    const int index = SkinIndex("ImgFrBgWelcome");
    QWidget page;
    skinned(&page);
    auto* background = new TSkinImage(&page);
    background->SetPicture(QStringLiteral("ImgFrBgWelcome"));
    background->resize(skin.PictureSize(index));
    page.resize(background->size());
    EXPECT_FALSE(skin.IsDecoded(index)) << "decoded only once shown";

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
        const QImage painted = page.grab().toImage();
        EXPECT_TRUE(skin.IsDecoded(index));
        EXPECT_EQ(painted.pixelColor(40, 40), skin.Picture(index).pixelColor(40, 40));
        page.hide();
        EXPECT_FALSE(skin.IsDecoded(index));
    }
}

// Each window's widgets and dialogs take the store handed to that window, and nothing else does.
TEST_F(SkinImageTest, WidgetsTakeTheStoreOfTheirWindow) {
    TFormRes other;
    QWidget first;
    QWidget second;
    QWidget bare;
    UseSkinStore(&first, &skin);
    UseSkinStore(&second, &other);
    auto* deep = new QWidget(new QWidget(&first));
    QDialog dialog(&second);
    EXPECT_EQ(SkinStoreOf(deep), &skin);
    EXPECT_EQ(SkinStoreOf(&dialog), &other);
    EXPECT_EQ(SkinStoreOf(new QWidget(&bare)), nullptr);

    auto* picture = new TSkinImage(&bare);
    picture->SetPicture(QStringLiteral("ImgBgMain1"), true);
    EXPECT_TRUE(picture->Image().isNull()) << "no store handed in, no picture";
    picture->setParent(deep);
    picture->SetPicture(QStringLiteral("ImgBgMain1"), true);
    EXPECT_EQ(picture->Image(), skin.Picture("ImgBgMain1"));
}

struct DisabledFaceCase {
    const char* normal;
    const char* disabled; // the face a disabled button shows; empty: none of its own
};

// The row's buttons take the D face of their N face; the survey page's smaller D faces would be
// stretched, so its buttons keep none.
TEST_F(SkinImageTest, SkinButtonTakesTheDisabledFaceOfItsSize) {
    const DisabledFaceCase cases[] = {
        {"ImgBtnNextN", "ImgBtnNextD"},
        {"ImgAdvSetupN", "ImgAdvSetupD"},
        {"ImgBtnSkip2N", "ImgBtnSkip2D"},
        {"ImgBtnOkN", "ImgBtnOkD"},
        {"ImgBtnRefreshN", ""},
        {"ImgBtnConnectN", ""},
        {"ImgBtnYesN", ""},
    };
    for (const DisabledFaceCase& c : cases) {
        SCOPED_TRACE(c.normal);
        TTrifaceBtn button(skinOwner);
        SkinButton(&button, c.normal, c.normal, c.normal);
        if (*c.disabled) {
            ASSERT_FALSE(skin.Picture(c.disabled).isNull());
            EXPECT_EQ(button.FaceDisable(), skin.Picture(c.disabled));
        } else {
            EXPECT_TRUE(button.FaceDisable().isNull());
        }
    }
}

// Disabling a row button shows its grey face inside the same outline.
TEST_F(SkinImageTest, DisabledNextShowsItsGreyFaceInTheSameShape) {
    QWidget window;
    auto* next = MakeSkinButton(skinned(&window), QStringLiteral("BtnNext"), {0, 0}, "ImgBtnNextN",
                                "ImgBtnNextN", "ImgBtnNextH");
    window.resize(next->size());
    const QRegion shape = next->Shape();
    const QImage enabled = next->grab().toImage().convertToFormat(QImage::Format_RGB32);
    next->setEnabled(false);
    const QImage disabled = next->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(next->Shape(), shape);
    const QImage grey = skin.Picture("ImgBtnNextD").convertToFormat(QImage::Format_RGB32);
    const QPoint middle(next->width() / 2, next->height() / 2);
    EXPECT_EQ(disabled.pixel(middle), grey.pixel(middle));
    EXPECT_NE(disabled.pixel(middle), enabled.pixel(middle));
}

} // namespace
