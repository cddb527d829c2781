// Runs page-review and checks that every page of the main window and every dialog has a picture
// of the window's or the dialog's size.
#include <gtest/gtest.h>
#include <QDir>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>

namespace {

QSize pictureSize(const QDir& dir, const QString& name) {
    return QImageReader(dir.filePath(name + QStringLiteral(".png"))).size();
}

TEST(PageReview, EveryPageAndDialogHasAPicture) {
    QTemporaryDir out;
    QProcess review;
    review.start(QStringLiteral(PAGE_REVIEW_EXECUTABLE), {out.path()});
    ASSERT_TRUE(review.waitForFinished(60000));
    ASSERT_EQ(review.exitCode(), 0) << review.readAllStandardError().toStdString();
    const QDir dir(out.path());
    for (const char* page :
         {"TFrameWelcome",    "TFrameLicense",       "TFrameInstruction", "TFrameInstruction_5",
          "TFrameNewPw",      "TFrameConnectMethod", "TFrameWNList",      "TFrameCreateProf",
          "TFrameWPSProc",    "TFrameLinkStatus",    "TFrameInstLast",    "TFrameInstLast_2",
          "TFrameFinish",     "TFrameSecurityProf",  "TFrameOperateMode", "TFrameGamingSetType",
          "TFrameAPInst",     "TFrameHeadSetOption", "TFrameAPDevList",   "TFrameCreateAPProf",
          "TFrameCreateHead", "TFrameSPInternet",    "TFrameSPSelectWPS", "TFrameSPWPS",
          "TFrameSPSecurity", "TFrameSPWEP",         "TFrameSPWPAPSK",    "TFrameConfirm_securityProf",
          "TFrameSPWPSFail"})
        EXPECT_EQ(pictureSize(dir, QString::fromLatin1(page)), QSize(750, 564)) << page;
    for (const char* dialog : {"TFormPassword", "TFormChangePW", "TFormWarning_1", "TFormWarning_2",
                               "TFormWarning_3", "TFormWarning_4", "TFormSetOther", "TFormProgress",
                               "TFormUDPConsole", "TFormMsgAdapterWPS", "TFormMsgRouterWPS"})
        EXPECT_TRUE(pictureSize(dir, QString::fromLatin1(dialog)).isValid()) << dialog;
}

} // namespace
