// Runs skin-review on the built-in artwork and checks what it wrote.
#include "skin/uformres.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// The sizes fixed for the families of pictures; nothing for the ones sized by their page.
std::optional<QSize> familySize(const QString& name) {
    // Each name is tried against the patterns in order, and the first match gives its size. Every
    // pattern but the last is anchored at both ends. The ImgFrBg pattern is anchored only at the
    // start, so any suffix after those page names still matches.
    static const std::vector<std::pair<QRegularExpression, QSize>> families{
        {QRegularExpression("^ImgBgMain1$"), {750, 564}},
        {QRegularExpression("^ImgBg(Password|WarningSecrity|WarningNoAdapter|WarningPW)$"), {262, 265}},
        {QRegularExpression("^ImgBgChangePW$"), {295, 298}},
        {QRegularExpression("^ImgBgSetOther$"), {232, 234}},
        {QRegularExpression("^ImgBgWarningNoAdapter2$"), {205, 205}},
        {QRegularExpression("^ImgBgProgress$"), {262, 76}},
        {QRegularExpression("^ImgBtnEnter[NH]$"), {66, 23}},
        {QRegularExpression("^ImgBtnUseWPS[NH]$"), {210, 38}},
        {QRegularExpression("^ImgBtnNext[NHD]$"), {106, 27}},
        {QRegularExpression("^ImgBtn(Back|Cancel|Continue|Skip2)[NHD]$"), {90, 27}},
        {QRegularExpression("^ImgBtn(Refresh|Connect)D$"), {106, 27}},
        {QRegularExpression("^ImgBtn(Refresh|Connect)[NH]$"), {125, 40}},
        {QRegularExpression("^ImgProgTitle[12]$"), {182, 36}},
        {QRegularExpression("^ImgProgAPTitle[12]$"), {195, 40}},
        {QRegularExpression("^ImgStep[1-8]$"), {54, 55}},
        {QRegularExpression("^ImgMeter$"), {131, 18}},
        {QRegularExpression("^ImgS([0-9]|10)$"), {87, 15}},
        {QRegularExpression("^ImgWPSMeter(base)?$"), {238, 23}},
        {QRegularExpression("^ImgFrBg(OperateMode|GamingSetType|HeadSetOption|AdHoc|AP|HProf)"), {580, 436}},
    };
    for (const auto& [pattern, size] : families)
        if (pattern.match(name).hasMatch())
            return size;
    // Names that no pattern matches fall to the looser checks in the test below.
    return std::nullopt;
}

// The tool runs as a separate process, so the test sees only the PNG files it leaves in the
// temporary directory.
TEST(SkinReview, WritesEveryPictureAtItsSizeAndTheButtonStrip) {
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    QProcess review;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the tool draw without a display.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    review.setProcessEnvironment(environment);
    review.start(SKIN_REVIEW_EXECUTABLE, {out.path()});
    // The tool gets up to 120 seconds. Timing out, crashing or a nonzero exit code each stop the
    // test, and on a nonzero exit its standard error is printed.
    ASSERT_TRUE(review.waitForFinished(120000));
    ASSERT_EQ(review.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(review.exitCode(), 0) << review.readAllStandardError().toStdString();

    const QDir dir(out.path());
    // Count + 1 is one PNG per picture of the store plus buttons.png.
    EXPECT_EQ(dir.entryList({"*.png"}, QDir::Files).size(), TFormRes::Count + 1);
    TFormRes store;
    for (int i = 0; i < TFormRes::Count; ++i) {
        const QString name = TFormRes::Name(i);
        // QImageReader reports the size read from the file, so a missing or unreadable file gives
        // an invalid size and fails the comparison below.
        const QSize written = QImageReader(dir.filePath(name + ".png")).size();
        EXPECT_EQ(written, store.Picture(i).size()) << name.toStdString();
        // A fixed family size is checked first. The remaining ImgFrBg pictures may have either of
        // two sizes, and any other picture only has to be non-empty.
        if (const auto expected = familySize(name))
            EXPECT_EQ(written, *expected) << name.toStdString();
        else if (name.startsWith("ImgFrBg"))
            EXPECT_TRUE(written == QSize(750, 564) || written == QSize(580, 436)) << name.toStdString();
        else
            EXPECT_TRUE(written.isValid() && !written.isEmpty()) << name.toStdString();
    }
    // The button strip has no fixed size, only lower bounds on its width and height.
    const QSize strip = QImageReader(dir.filePath("buttons.png")).size();
    EXPECT_GT(strip.width(), 4 * 82);
    EXPECT_GT(strip.height(), 27);
}

} // namespace
