#include "wizard/skinning.h"
#include "wizard_fixture.h"

#include <QTest>

namespace {

class SkinImageTest : public WizardFixture {};

// A page's background is decoded while the page shows and given back to the store when it hides.
TEST_F(SkinImageTest, HiddenPageGivesItsBackgroundBack) {
    const int index = SkinIndex("ImgFrBgWelcome");
    QWidget page;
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

} // namespace
