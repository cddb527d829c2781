// Runs page-review and checks that every page class in the main window, sub-pages included, and
// every dialog has a picture of the window's or the dialog's size.
#include "wizard_fixture.h"

#include <QDir>
#include <QImageReader>
#include <QProcess>
#include <QSet>

namespace {

QSize pictureSize(const QDir& dir, const QString& name) {
    return QImageReader(dir.filePath(name + QStringLiteral(".png"))).size();
}

class PageReview : public WizardFixture {
protected:
    // Every page class the window holds, found among its widgets rather than listed by hand, so a
    // page added later without a picture fails here.
    QSet<QString> pageClasses() {
        openWindow();
        window->EnsureAllPages();
        QSet<QString> classes;
        for (const TFrameBase* page : window->findChildren<TFrameBase*>())
            classes << page->ClassName();
        return classes;
    }
};

TEST_F(PageReview, EveryPageClassAndDialogHasAPicture) {
    const QSet<QString> classes = pageClasses();
    ASSERT_TRUE(classes.contains(QStringLiteral("TFrameWPSProgress"))) << "sub-pages are found too";

    QTemporaryDir out;
    QProcess review;
    review.start(QStringLiteral(PAGE_REVIEW_EXECUTABLE), {out.path()});
    ASSERT_TRUE(review.waitForFinished(60000));
    ASSERT_EQ(review.exitCode(), 0) << review.readAllStandardError().toStdString();
    const QDir dir(out.path());
    for (const QString& page : classes)
        EXPECT_EQ(pictureSize(dir, page), QSize(750, 564)) << page.toStdString();
    for (const char* dialog :
         {"TFormPassword", "TFormChangePW", "TFormWarning_1", "TFormWarning_2", "TFormWarning_3",
          "TFormWarning_4", "TFormSetOther", "TFormProgress", "TFormUDPConsole", "TFormMsgAdapterWPS",
          "TFormMsgRouterWPS", "TFormSelSecurity_WEP", "TFormSelSecurity_WPA", "TFormWEPLevel"})
        EXPECT_TRUE(pictureSize(dir, QString::fromLatin1(dialog)).isValid()) << dialog;
}

} // namespace
