/*
 * Tests TFormRes, the store of skin pictures, through a fixture that builds a throwaway program
 * folder holding Setup.ini and skin files. The fixture gives the store fake built-in loaders that
 * draw solid pictures coloured from the holder's index, so one pixel check shows which holder and
 * which set a picture came from. The loaders count their calls, so tests can prove that pictures
 * are decoded lazily and that cached ones are not decoded again. A debug-log observer collects
 * each logged line, so tests can assert how many failures were reported. Parameterised suites
 * cover replacement files, bad files, and scaled screens choosing between the 1x and 2x sets.
 */
#include "settings/udebug.h"
#include "settings/uthreadini.h"
#include "skin/jpegdecoder.h"
#include "skin/uformres.h"
#include "testpictures.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>

namespace {

// Red follows the index and green mirrors it, so neighbouring holders differ; index 10 gives (10,
// 245, 40).
QColor builtInColor(int index) {
    return QColor(index, 255 - index, 40);
}

// The 2x set's pictures are told apart by their blue.
QColor builtInScaledColor(int index) {
    return QColor(index, 255 - index, 200);
}

// JPEG holders get 24x16 pictures and the rest 7x5, so an expected size depends on the format; the
// scaled loader multiplies it, giving 48x32 for a JPEG holder at scale 2.
QSize builtInSize(const SkinHolder& holder) {
    return holder.format == SkinFormat::Jpeg ? QSize(24, 16) : QSize(7, 5);
}

// An INI store that counts the keys read.
class CountingIni : public ThreadIni {
public:
    using ThreadIni::ThreadIni;
    // Records "section/key" for each read before delegating, so a test can assert the exact list
    // of keys the store asked for.
    QString ReadString(const QString& section, const QString& key, const QString& defaultValue) override {
        reads << section + u'/' + key;
        return ThreadIni::ReadString(section, key, defaultValue);
    }
    QStringList reads;
};

class FormResTest : public ::testing::Test {
protected:
    // Each test gets a fresh folder used as the program path, with a trailing slash so file names
    // can be appended directly; the ASSERT stops SetUp if the folder could not be made.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        appPath = dir.path() + u'/';
        ini = std::make_unique<CountingIni>(appPath + "Setup.ini");
        // The observer captures this, so TearDown must clear it before the fixture is destroyed.
        DebugLog::SetObserver([this](std::string_view line) {
            logLines << QString::fromUtf8(line.data(), qsizetype(line.size()));
        });
    }
    void TearDown() override { DebugLog::SetObserver(nullptr); }

    void writeIni(const QByteArray& text) { WriteFile(appPath + "Setup.ini", text); }
    // mkpath first creates any subfolder named in the relative file name, such as pages/ for
    // pages/welcome.bmp.
    void writeSkinFile(const QString& name, const QByteArray& bytes) {
        QDir(appPath).mkpath(QFileInfo(appPath + "skins/" + name).path());
        WriteFile(appPath + "skins/" + name, bytes);
    }

    // Both lambdas read brokenBuiltIn and missingScaled when they are called, not when they are
    // built, so a test sets those fields before the store first touches a picture.
    std::unique_ptr<TFormRes> makeStore(qreal devicePixelRatio = 1) {
        auto scaledLoader = [this](const SkinHolder& holder, int scale) {
            ++scaledLoads;
            const int index = TFormRes::IndexOf(holder.name);
            // Empty bytes are how the scaled loader reports a holder the 2x set lacks; the
            // scaled-screen test expects the store to fall back to the 1x loader for it.
            if (index == missingScaled)
                return QByteArray();
            const QImage picture = SolidImage(builtInSize(holder) * scale, builtInScaledColor(index));
            return holder.format == SkinFormat::Jpeg ? JpegBytes(picture) : EncodeBmp(picture);
        };
        auto loader = [this](const SkinHolder& holder) {
            ++builtInLoads;
            const int index = TFormRes::IndexOf(holder.name);
            // Bytes that neither encoder produced, used to drive the failed-decode path.
            if (index == brokenBuiltIn)
                return QByteArray("not a picture");
            const QImage picture = SolidImage(builtInSize(holder), builtInColor(index));
            return holder.format == SkinFormat::Jpeg ? JpegBytes(picture) : EncodeBmp(picture);
        };
        TFormRes::Options options{loader, ini.get(), appPath};
        options.builtInScaled = scaledLoader;
        options.scales = {1, 2};
        options.devicePixelRatio = devicePixelRatio;
        return std::make_unique<TFormRes>(options);
    }

    // Checks the holder is not replaced, has its format's size, and shows its 1x colour at pixel
    // (1,1); the trace names the holder so a failure inside a loop points at it.
    static void expectBuiltIn(const TFormRes& store, int index) {
        SCOPED_TRACE(TFormRes::Name(index).toStdString());
        EXPECT_FALSE(store.IsReplaced(index));
        const QImage& picture = store.Picture(index);
        EXPECT_EQ(picture.size(), builtInSize(kSkinHolders[index]));
        EXPECT_TRUE(NearColor(picture.pixel(1, 1), builtInColor(index).rgb()));
    }

    QTemporaryDir dir;
    QString appPath;
    std::unique_ptr<CountingIni> ini;
    QStringList logLines;
    // Incremented on each call of the matching loader.
    int builtInLoads = 0;
    int scaledLoads = 0;
    // -1 leaves every holder unaffected.
    int brokenBuiltIn = -1;
    int missingScaled = -1;
};

// Name and IndexOf must round-trip for every index; lookup is case-sensitive, and out-of-range
// indices or unknown names give an empty name or a null picture.
TEST_F(FormResTest, NamesAndIndicesFollowTheHolderList) {
    for (int i = 0; i < TFormRes::Count; ++i)
        EXPECT_EQ(TFormRes::IndexOf(TFormRes::Name(i)), i);
    EXPECT_EQ(TFormRes::IndexOf(u"ImgBgMain1"), 0);
    EXPECT_EQ(TFormRes::IndexOf(u"ImgWPSMeter"), 152) << "the named holders keep their places";
    EXPECT_EQ(TFormRes::IndexOf(u"ImgBtnBack2D"), TFormRes::Count - 1);
    EXPECT_EQ(TFormRes::IndexOf(u"imgbgmain1"), -1);
    EXPECT_EQ(TFormRes::IndexOf(u"ImgNothing"), -1);
    EXPECT_EQ(TFormRes::Name(TFormRes::Count), QString());
    // Compiles only if SkinIndex is usable at compile time and ImgS0 to ImgS10 sit ten places
    // apart.
    static_assert(SkinIndex("ImgS10") - SkinIndex("ImgS0") == 10);

    auto store = makeStore();
    EXPECT_TRUE(store->Picture(-1).isNull());
    EXPECT_TRUE(store->Picture(TFormRes::Count).isNull());
    EXPECT_TRUE(store->Picture(u"ImgNothing").isNull());
    expectBuiltIn(*store, SkinIndex("ImgS7"));
}

// Construction decodes nothing, and each picture is decoded once and then served from the cache.
TEST_F(FormResTest, BuiltInPicturesAreDecodedOnFirstUseOnly) {
    auto store = makeStore();
    EXPECT_EQ(builtInLoads, 0);
    const int next = SkinIndex("ImgBtnNextN");
    const int main = SkinIndex("ImgBgMain1");
    expectBuiltIn(*store, next);
    expectBuiltIn(*store, main);
    store->Picture(next);
    // Two loads although next was requested twice.
    EXPECT_EQ(builtInLoads, 2);
    EXPECT_FALSE(store->IsDecoded(SkinIndex("ImgBtnBackN")));

    store->LoadAll();
    // LoadAll brings the count to exactly Count, so the two pictures already decoded were not
    // decoded again.
    EXPECT_EQ(builtInLoads, TFormRes::Count);
    for (int i = 0; i < TFormRes::Count; ++i)
        expectBuiltIn(*store, i);
    EXPECT_TRUE(logLines.isEmpty()) << logLines.join('\n').toStdString();
}

// PictureSize must agree with the decoded size while leaving the picture undecoded, which means it
// is read from the file header.
TEST_F(FormResTest, ABackgroundsSizeIsReadWithoutDecodingIt) {
    auto store = makeStore();
    const int main = SkinIndex("ImgBgMain1");
    const QSize measured = store->PictureSize(main);
    EXPECT_FALSE(store->IsDecoded(main));
    EXPECT_EQ(measured, store->Picture(main).size());
    EXPECT_FALSE(measured.isEmpty());
    EXPECT_EQ(store->PictureSize(SkinIndex("ImgBtnNextN")), store->Picture(SkinIndex("ImgBtnNextN")).size());
    EXPECT_EQ(store->PictureSize(-1), QSize());
}

// The second request must not decode or log again, so the store remembers the failure.
TEST_F(FormResTest, UndecodableBuiltInPictureIsNullAndLoggedOnce) {
    brokenBuiltIn = SkinIndex("ImgMeter");
    auto store = makeStore();
    EXPECT_TRUE(store->Picture(brokenBuiltIn).isNull());
    EXPECT_TRUE(store->Picture(brokenBuiltIn).isNull());
    ASSERT_EQ(logLines.size(), 1);
    EXPECT_TRUE(logLines[0].contains("ImgMeter")) << logLines[0].toStdString();
}

// Release is given a decoded built-in, a replacement, a failed holder, a never-decoded holder and
// two out-of-range indices; only the first is expected to be dropped.
TEST_F(FormResTest, ReleaseDropsOnlyADecodedBuiltInPicture) {
    brokenBuiltIn = SkinIndex("ImgMeter");
    writeSkinFile("next.bmp", EncodeBmp(SolidImage({9, 9}, Qt::blue)));
    writeIni("[Product]\nRes_Path=skins\n[FormRes_TImage]\nImgBtnNextN=next.bmp\n");
    auto store = makeStore();
    const int main = SkinIndex("ImgBgMain1"), next = SkinIndex("ImgBtnNextN");
    const QImage shown = store->Picture(main);
    store->Picture(brokenBuiltIn);
    const int loads = builtInLoads;

    for (const int index : {main, next, brokenBuiltIn, SkinIndex("ImgBtnBackN"), -1, int(TFormRes::Count)})
        store->Release(index);
    EXPECT_FALSE(store->IsDecoded(main));
    // QImage shares its data, so a copy taken before Release keeps its pixels.
    EXPECT_EQ(shown.size(), builtInSize(kSkinHolders[main])) << "a holder's own copy stays";
    expectBuiltIn(*store, main);
    EXPECT_EQ(builtInLoads, loads + 1) << "decoded again on the next use";

    EXPECT_TRUE(store->IsReplaced(next));
    EXPECT_EQ(store->Picture(next).size(), QSize(9, 9));
    EXPECT_TRUE(store->Picture(brokenBuiltIn).isNull());
    // Neither the replacement nor the failed holder may go back to the built-in loader.
    EXPECT_EQ(builtInLoads, loads + 1) << "a replacement and a failed picture are not read again";
    EXPECT_EQ(logLines.size(), 1) << logLines.join('\n').toStdString();
}

// One replacement scenario: the holder, the Res_Path value, the file name relative to it, and
// whether to write JPEG bytes.
struct ReplacementCase {
    const char* holder;
    const char* resPath;
    const char* file;
    bool jpeg;
    friend void PrintTo(const ReplacementCase& c, std::ostream* os) { *os << c.holder << " <- " << c.file; }
};

class FormResReplacement : public FormResTest, public ::testing::WithParamInterface<ReplacementCase> {};

// ImgBtnBackN names a file that does not exist; the test expects its built-in picture to remain
// and nothing to be logged.
TEST_P(FormResReplacement, FileReplacesOneHolderAndNothingElse) {
    const ReplacementCase& c = GetParam();
    const QImage picture = SolidImage({33, 21}, QColor(10, 200, 90));
    writeSkinFile(c.file, c.jpeg ? JpegBytes(picture) : EncodeBmp(picture));
    writeIni(QByteArray("[Product]\nRes_Path=") + c.resPath + "\n[FormRes_TImage]\n" + c.holder + "=" +
             c.file + "\nImgBtnBackN=missing.bmp\n");

    auto store = makeStore();
    const int replaced = TFormRes::IndexOf(c.holder);
    EXPECT_TRUE(store->IsReplaced(replaced));
    EXPECT_EQ(store->Picture(replaced).size(), picture.size());
    // Pixel (16,10) is the centre of the 33x21 picture.
    EXPECT_TRUE(NearColor(store->Picture(replaced).pixel(16, 10), picture.pixel(0, 0)));
    for (int i = 0; i < TFormRes::Count; ++i)
        if (i != replaced)
            expectBuiltIn(*store, i);
    EXPECT_TRUE(logLines.isEmpty()) << logLines.join('\n').toStdString();
}

// The cases vary Res_Path with a trailing slash and a "./" prefix, an upper-case .JPEG extension,
// a subfolder in the file name, and a holder far down the list.
INSTANTIATE_TEST_SUITE_P(Files, FormResReplacement,
                         ::testing::Values(ReplacementCase{"ImgBtnNextN", "skins", "next.bmp", false},
                                           ReplacementCase{"ImgBtnNextN", "skins/", "next.jpg", true},
                                           ReplacementCase{"ImgBgMain1", "skins", "Main.JPEG", true},
                                           ReplacementCase{"ImgFrBgWelcome", "skins", "pages/welcome.bmp",
                                                           false},
                                           ReplacementCase{"ImgWPSMeter", "./skins", "meter.bmp", false}));

// label names the generated test; a file ending in '/' asks for a folder of that name instead of a
// file.
struct BadFileCase {
    const char* label;
    const char* file;
    QByteArray bytes;
    friend void PrintTo(const BadFileCase& c, std::ostream* os) { *os << c.label; }
};

class FormResBadFile : public FormResTest, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(FormResBadFile, KeepsTheBuiltInPictureAndLogsOneLine) {
    const BadFileCase& c = GetParam();
    // A trailing slash makes the path a folder, so the store finds something that cannot be read
    // as a file.
    if (QByteArray(c.file).endsWith('/'))
        QDir(appPath).mkpath("skins/" + QString::fromLatin1(c.file));
    else
        writeSkinFile(c.file, c.bytes);
    writeIni(QByteArray("[Product]\nRes_Path=skins\n[FormRes_TImage]\nImgBtnNextN=") + c.file + "\n");

    auto store = makeStore();
    expectBuiltIn(*store, SkinIndex("ImgBtnNextN"));
    ASSERT_EQ(logLines.size(), 1);
    EXPECT_TRUE(logLines[0].contains("ImgBtnNextN")) << logLines[0].toStdString();
}

// Cut inside the scan data, where libjpeg would otherwise fill the rest with grey.
QByteArray truncatedJpeg() {
    // Each pixel differs from its neighbours, which keeps the compressed scan data long, so
    // cutting the bytes in half lands inside it.
    QImage noise(120, 120, QImage::Format_RGB32);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, x * y % 256));
    const QByteArray whole = JpegBytes(noise);
    return whole.left(whole.size() / 2);
}

// A valid picture in a format the store is expected to reject, as the bad-file suite requires.
QByteArray pngBytes() {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    SolidImage({4, 4}, Qt::red).save(&buffer, "PNG");
    return bytes;
}

// The jpeg_named_bmp case expects a failure, so the decoder is chosen by the file's extension, not
// by its contents.
INSTANTIATE_TEST_SUITE_P(Files, FormResBadFile,
                         ::testing::Values(BadFileCase{"garbage", "next.jpg", QByteArray(300, 'x')},
                                           BadFileCase{"truncated", "next.jpg", truncatedJpeg()},
                                           BadFileCase{"empty", "next.bmp", QByteArray()},
                                           BadFileCase{"jpeg_named_bmp", "next.bmp",
                                                       JpegBytes(SolidImage({4, 4}, Qt::red))},
                                           BadFileCase{"unknown_type", "next.png", pngBytes()},
                                           BadFileCase{"folder", "next.jpg/", QByteArray()}),
                         [](const auto& info) { return std::string(info.param.label); });

// For an empty Res_Path, a missing folder, or a path that names a file, the store must read only
// Product/Res_Path and log nothing; next.bmp sits in the program folder itself, so an empty
// Res_Path must not find it there.
TEST_F(FormResTest, NoFolderMeansNoImageKeysRead) {
    const QImage picture = SolidImage({5, 5}, Qt::red);
    WriteFile(appPath + "next.bmp", EncodeBmp(picture));
    for (const char* resPath : {"", "nothere", "Setup.ini"}) {
        SCOPED_TRACE(resPath);
        writeIni(QByteArray("[Product]\nRes_Path=") + resPath + "\n[FormRes_TImage]\nImgBtnNextN=next.bmp\n");
        ini->reads.clear();
        auto store = makeStore();
        EXPECT_EQ(ini->reads, QStringList{"Product/Res_Path"});
        expectBuiltIn(*store, SkinIndex("ImgBtnNextN"));
    }
    EXPECT_TRUE(logLines.isEmpty());
}

TEST(ChooseScale, TakesTheSmallestSetAsSharpAsTheScreen) {
    struct Case {
        qreal ratio;
        QList<int> scales;
        int expected;
    };
    for (const Case& c :
         {Case{1, {1, 2}, 1}, Case{0.75, {1, 2}, 1}, Case{1.0000001, {1, 2}, 1}, Case{1.25, {1, 2}, 2},
          Case{1.5, {1, 2}, 2}, Case{2, {1, 2}, 2}, Case{2.5, {1, 2}, 2}, Case{2.5, {1, 2, 3}, 3},
          Case{1.5, {1, 2, 3}, 2}, Case{1.5, {1}, 1}}) {
        SCOPED_TRACE(testing::Message() << c.ratio << " among " << c.scales.size() << " sets");
        EXPECT_EQ(ChooseScale(c.ratio, c.scales), c.expected);
    }
}

// On scaled screens the 2x pictures must carry a device pixel ratio of 2 and twice the pixels but
// the same logical size; PictureSize still reports the logical size without decoding.
TEST_F(FormResTest, ScaledScreensGetThe2xSetAtTheSameLogicalSizeAndNothingElseIsRead) {
    const int main = SkinIndex("ImgBgMain1"), next = SkinIndex("ImgBtnNextN");
    missingScaled = SkinIndex("ImgS3");
    for (const qreal ratio : {1.0, 1.25, 1.5, 2.0}) {
        SCOPED_TRACE(ratio);
        builtInLoads = scaledLoads = 0;
        auto store = makeStore(ratio);
        // ChooseScale picks 2 for both 1.25 and 1.5.
        const int scale = ratio == 1 ? 1 : 2;
        EXPECT_EQ(store->Scale(), scale);
        EXPECT_EQ(store->PictureSize(main), builtInSize(kSkinHolders[main]));
        EXPECT_FALSE(store->IsDecoded(main)) << "measured from the header";
        for (const int index : {main, next}) {
            const QImage& picture = store->Picture(index);
            EXPECT_EQ(picture.devicePixelRatio(), scale);
            EXPECT_EQ(picture.size(), builtInSize(kSkinHolders[index]) * scale);
            EXPECT_EQ(LogicalSize(picture), builtInSize(kSkinHolders[index]));
            const QColor expected = scale == 1 ? builtInColor(index) : builtInScaledColor(index);
            EXPECT_TRUE(NearColor(picture.pixel(1, 1), expected.rgb()));
        }
        // a picture the 2x set lacks comes from the 1x set
        EXPECT_EQ(store->Picture(missingScaled).devicePixelRatio(), 1);
        EXPECT_EQ(store->Picture(missingScaled).size(), builtInSize(kSkinHolders[missingScaled]));
        if (scale == 1)
            EXPECT_EQ(scaledLoads, 0);
        else
            EXPECT_EQ(builtInLoads, 1) << "only the one the 2x set lacks";
    }
    EXPECT_TRUE(logLines.isEmpty()) << logLines.join('\n').toStdString();
}

// twiceBroken writes unreadable bytes instead of a picture; expectedLogLines is the count of lines
// the store should log.
struct ScaledReplacementCase {
    const char* label;
    qreal ratio;
    const char* file;
    QSize twiceSize; // of <name>@2x beside it; empty: none
    bool twiceBroken;
    qreal expectedRatio; // of the picture taken
    int expectedLogLines;
    friend void PrintTo(const ScaledReplacementCase& c, std::ostream* os) { *os << c.label; }
};

class FormResScaledReplacement : public FormResTest,
                                 public ::testing::WithParamInterface<ScaledReplacementCase> {};

TEST_P(FormResScaledReplacement, TakesTheFileBesideOnlyWhenItFitsTheScreen) {
    const ScaledReplacementCase& c = GetParam();
    const QSize size(33, 21);
    const bool jpeg = QByteArray(c.file).endsWith(".jpg");
    const auto encode = [jpeg](const QImage& image) { return jpeg ? JpegBytes(image) : EncodeBmp(image); };
    writeSkinFile(c.file, encode(SolidImage(size, QColor(10, 200, 90))));
    const QString twiceName = QString::fromLatin1(c.file).replace(".", "@2x.");
    if (!c.twiceSize.isEmpty())
        writeSkinFile(twiceName,
                      c.twiceBroken ? QByteArray("broken") : encode(SolidImage(c.twiceSize, Qt::blue)));
    writeIni(QByteArray("[Product]\nRes_Path=skins\n[FormRes_TImage]\nImgBtnNextN=") + c.file + "\n");

    auto store = makeStore(c.ratio);
    const QImage& picture = store->Picture(SkinIndex("ImgBtnNextN"));
    EXPECT_TRUE(store->IsReplaced(SkinIndex("ImgBtnNextN")));
    EXPECT_EQ(picture.devicePixelRatio(), c.expectedRatio);
    EXPECT_EQ(LogicalSize(picture), size);
    // Blue shows that the 2x file was taken, green that the 1x replacement was.
    EXPECT_TRUE(NearColor(picture.pixel(5, 5), c.expectedRatio == 2 ? qRgb(0, 0, 255) : qRgb(10, 200, 90)));
    EXPECT_EQ(store->PictureSize(SkinIndex("ImgBtnNextN")), size);
    EXPECT_EQ(logLines.size(), c.expectedLogLines) << logLines.join('\n').toStdString();
}

// A file beside the replacement is accepted only at exactly twice its size (66x42 for 33x21); the
// wrong size or broken bytes fall back to 1x with one log line, and at ratio 1 the broken file is
// never read, so nothing is logged.
INSTANTIATE_TEST_SUITE_P(
    Files, FormResScaledReplacement,
    ::testing::Values(ScaledReplacementCase{"bitmap_at_2", 2, "next.bmp", {66, 42}, false, 2, 0},
                      ScaledReplacementCase{"jpeg_at_1_5", 1.5, "pages/next.jpg", {66, 42}, false, 2, 0},
                      ScaledReplacementCase{"no_2x_file", 2, "next.bmp", {}, false, 1, 0},
                      ScaledReplacementCase{"2x_file_of_wrong_size", 2, "next.bmp", {66, 40}, false, 1, 1},
                      ScaledReplacementCase{"2x_file_broken", 2, "next.jpg", {66, 42}, true, 1, 1},
                      ScaledReplacementCase{"2x_file_unread_at_1", 1, "next.bmp", {66, 42}, true, 1, 0}),
    [](const auto& info) { return std::string(info.param.label); });

// The decoder must keep colours within 3 per channel and return opaque pixels.
TEST(JpegDecoder, DecodesColoursAndRefusesWhatItCannotDecode) {
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(QColor(200, 30, 60));
    picture.setPixel(0, 0, qRgb(0, 0, 0));
    const DecodedPicture decoded = DecodeJpeg(JpegBytes(picture, 100));
    ASSERT_TRUE(decoded.error.isEmpty()) << decoded.error.toStdString();
    EXPECT_EQ(decoded.image.size(), QSize(40, 30));
    EXPECT_TRUE(NearColor(decoded.image.pixel(20, 15), qRgb(200, 30, 60), 3));
    EXPECT_EQ(qAlpha(decoded.image.pixel(20, 15)), 255);

    // The limit is one byte below 40*30*4 = 4800, the size of this picture at four bytes a pixel,
    // and decoding is expected to fail.
    EXPECT_FALSE(DecodeJpeg(JpegBytes(picture), 40 * 30 * 4 - 1).error.isEmpty());
    EXPECT_FALSE(DecodeJpeg(truncatedJpeg()).error.isEmpty());
    EXPECT_FALSE(DecodeJpeg(QByteArray()).error.isEmpty());
    // A short header followed by text must give a null image.
    EXPECT_TRUE(DecodeJpeg(QByteArray("\xFF\xD8\xFF\xE0 nonsense")).image.isNull());
}

} // namespace
