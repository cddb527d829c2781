// The licence page on the real main window: a translated licence is for information, so the page
// offers the binding English text in the same box, and the way back to the translation.
#include "wizard_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QTextEdit>

namespace {

class LicensePage : public WizardFixture {
protected:
    void writeFile(const QString& name, const QByteArray& text) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // The licence page of a user of `language`, with a German licence beside the English one
    // (`english` false: no English licence installed).
    void openLicencePage(uint16_t language = 0x0407, bool english = true) {
        writeFile(QStringLiteral("License.txt"), "END-USER LICENCE AGREEMENT");
        writeFile(QStringLiteral("License_de.txt"), "ENDBENUTZER-LIZENZVERTRAG");
        WritableAppSettings().EULAPath = english ? folder.filePath(QStringLiteral("License.txt")) : QString();
        WritableAppSettings().LangID = language;
        writeIni(QStringLiteral("Product"), QStringLiteral("EULA_0007"), QStringLiteral("License_de.txt"));
        openWindow();
        QApplication::setActiveWindow(window.get());
        QTest::mouseClick(window->FrameWelcome1->BtnStart, Qt::LeftButton);
        ASSERT_EQ(page(), "TFrameLicense");
    }
    void TearDown() override {
        WritableAppSettings().LangID = 0;
        WritableAppSettings().EULAPath.clear();
        WizardFixture::TearDown();
    }

    TFrameLicense* licence() const { return window->FrameLicense1; }
    QAbstractButton* toggle() const { return licence()->BtnEnglish; }
    QString shown() const { return licence()->REdtLicense->toPlainText(); }
};

TEST_F(LicensePage, ATranslatedLicenceOffersTheEnglishTextAndTheWayBack) {
    openLicencePage();
    EXPECT_EQ(shown(), "ENDBENUTZER-LIZENZVERTRAG");
    ASSERT_TRUE(toggle()->isVisible());
    EXPECT_EQ(toggle()->accessibleName(), "Show the English license");
    EXPECT_EQ(toggle()->text(), "Show the English license");

    QTest::mouseClick(toggle(), Qt::LeftButton);
    EXPECT_EQ(shown(), "END-USER LICENCE AGREEMENT");
    EXPECT_EQ(toggle()->text(), "Show the translation");
    EXPECT_EQ(toggle()->accessibleName(), "Show the translation");
    EXPECT_FALSE(licence()->ChkAccept->isChecked()) << "reading is not accepting";

    QTest::mouseClick(toggle(), Qt::LeftButton);
    EXPECT_EQ(shown(), "ENDBENUTZER-LIZENZVERTRAG");
    EXPECT_EQ(toggle()->text(), "Show the English license");
}

// From the text, Tab reaches the control, then the accept box; Space works it.
TEST_F(LicensePage, TheEnglishTextIsReachedByKeyboardAfterTheText) {
    openLicencePage();
    ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(licence()->REdtLicense));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(toggle()));
    QTest::keyClick(toggle(), Qt::Key_Space);
    EXPECT_EQ(shown(), "END-USER LICENCE AGREEMENT");
    EXPECT_EQ(page(), "TFrameLicense");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(licence()->ChkAccept));
}

// Where the English licence is the one in use, or is not installed, there is nothing to offer.
TEST_F(LicensePage, NoOfferWithoutASecondText) {
    struct Case {
        const char* what;
        uint16_t language;
        bool english;
        const char* shown;
    };
    const Case cases[] = {
        {"English user", 0x0409, true, "END-USER LICENCE AGREEMENT"},
        {"no English licence installed", 0x0407, false, "ENDBENUTZER-LIZENZVERTRAG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openLicencePage(c.language, c.english);
        EXPECT_EQ(shown(), c.shown);
        EXPECT_FALSE(toggle()->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(licence()->ChkAccept));
        window.reset();
    }
}

} // namespace
