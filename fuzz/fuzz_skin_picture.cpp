// The skin store's replacement pictures on arbitrary bytes: a JPEG background or a bitmap button
// face named in the INI file. A picture that cannot be used is refused and the built-in one kept.
//
// Input: [selector] then the file's bytes; selector bit 0 picks the bitmap holder.
#include "fuzzsupport.h"

#include "settings/udebug.h"
#include "settings/uthreadini.h"
#include "skin/jpegencoder.h"
#include "skin/uformres.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace {

// Each holder index matches a key that NamedPictures answers in the FormRes_TImage section, so
// only these two holders can be replaced.
constexpr int kJpegHolder = SkinIndex("ImgBgMain1");
constexpr int kBitmapHolder = SkinIndex("ImgBtnNextN");
// Colour of the 8x8 built-in picture, which IsBuiltIn compares against.
const QColor kBuiltInColor(0x20, 0x60, 0xA0);

// Set once in LLVMFuzzerInitialize and shared by every run.
QString g_folder;
QByteArray g_builtInJpeg;
QByteArray g_builtInBitmap;

// The INI file as the store reads it, served from memory: the file reader has a target of its own.
class NamedPictures : public ThreadIni {
public:
    // Passes an empty path because every read comes from the ReadString override below.
    NamedPictures() : ThreadIni(QString()) {}
    // Pictures are looked up under the "skin" folder. The two holders get fixed file names, and
    // every other key falls back to its default.
    QString ReadString(const QString& section, const QString& key, const QString& defaultValue) override {
        if (section == u"Product" && key == u"Res_Path")
            return QStringLiteral("skin");
        if (section == u"FormRes_TImage" && key == u"ImgBgMain1")
            return QStringLiteral("back.jpg");
        if (section == u"FormRes_TImage" && key == u"ImgBtnNextN")
            return QStringLiteral("next.bmp");
        return defaultValue;
    }
};
std::unique_ptr<NamedPictures> g_ini;

QImage BuiltInImage() {
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(kBuiltInColor);
    return image;
}

// Encodes through Qt's BMP writer into memory to give the built-in bitmap bytes.
QByteArray Bitmap(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // Truncate keeps a short input from leaving bytes of an earlier, longer one in the file.
    fuzz::Require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "cannot write the scratch picture");
    file.write(bytes);
}

// Red and blue may each be off by up to 7, because the built-in JPEG is lossy. For red 0x20 = 32,
// values 25..39 pass. Green is not compared.
bool IsBuiltIn(const QImage& picture) {
    return picture.size() == QSize(8, 8) && qAbs(qRed(picture.pixel(4, 4)) - kBuiltInColor.red()) < 8 &&
           qAbs(qBlue(picture.pixel(4, 4)) - kBuiltInColor.blue()) < 8;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::MakeApplication<QGuiApplication>(argc, argv);
    // Uses the memory-backed /dev/shm where it exists, because every run writes a file. The folder
    // is static so that it lasts the whole process.
    static QTemporaryDir folder(QFileInfo::exists(QStringLiteral("/dev/shm"))
                                    ? QStringLiteral("/dev/shm/fuzz-skin-XXXXXX")
                                    : QDir::tempPath() + "/fuzz-skin-XXXXXX");
    g_folder = folder.path() + QLatin1Char('/');
    QDir(g_folder).mkdir(QStringLiteral("skin"));
    g_ini = std::make_unique<NamedPictures>();
    // Both built-in forms are encoded once, from the same 8x8 image.
    g_builtInJpeg = EncodeJpeg(BuiltInImage());
    g_builtInBitmap = Bitmap(BuiltInImage());
    DebugLog::SetObserver([](std::string_view line) { (void)line.size(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::InputReader input(data, size);
    const bool bitmap = input.byte() & 1;
    const int holder = bitmap ? kBitmapHolder : kJpegHolder;
    // Both files are removed on every run, so only this run's holder has a file and the other
    // holder must keep its built-in picture.
    QFile::remove(g_folder + QStringLiteral("skin/back.jpg"));
    QFile::remove(g_folder + QStringLiteral("skin/next.bmp"));
    WriteBytes(g_folder + (bitmap ? QStringLiteral("skin/next.bmp") : QStringLiteral("skin/back.jpg")),
               input.rest());

    // Hands the store the built-in bytes that match each holder's format.
    const auto builtIn = [](const SkinHolder& h) {
        return h.format == SkinFormat::Jpeg ? g_builtInJpeg : g_builtInBitmap;
    };
    // A new store for each run, so no replacement carries over from an earlier input.
    TFormRes store(TFormRes::Options{builtIn, g_ini.get(), g_folder});
    const QImage& picture = store.Picture(holder);
    // A taken replacement must have a size. A refused one must leave exactly the built-in picture
    // in place.
    if (store.IsReplaced(holder))
        fuzz::Require(!picture.isNull() && picture.width() > 0 && picture.height() > 0,
                      "an empty replacement taken");
    else
        fuzz::Require(IsBuiltIn(picture), "a refused replacement lost the built-in picture");
    const int other = bitmap ? kJpegHolder : kBitmapHolder;
    // The other holder's file was removed above, so it must be neither replaced nor changed.
    fuzz::Require(!store.IsReplaced(other) && IsBuiltIn(store.Picture(other)), "another holder was touched");
    return 0;
}
