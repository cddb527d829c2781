#include "skin/uformres.h"

#include "settings/udebug.h"
#include "settings/uglobalvar.h"
#include "settings/uthreadini.h"
#include "skin/jpegdecoder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QResource>

#ifdef SKIN_HAVE_ARTWORK
#include "skinartwork.h"
#endif

TFormRes* FormRes = nullptr;

namespace {

const QString kSkinPrefix = QStringLiteral(":/skin/");

QString holderName(const SkinHolder& holder) {
    return QString::fromLatin1(holder.name.data(), qsizetype(holder.name.size()));
}

QByteArray readResource(const QString& path) {
    QResource resource(path);
    if (!resource.isValid())
        return {};
    if (resource.compressionAlgorithm() == QResource::NoCompression)
        return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size());
    return resource.uncompressedData();
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

DecodedPicture decode(const QByteArray& bytes, SkinFormat format) {
    if (format == SkinFormat::Jpeg)
        return DecodeJpeg(bytes);
    if (bytes.isEmpty())
        return {QImage(), QStringLiteral("empty file")};
    QImage image = QImage::fromData(bytes, "BMP");
    if (image.isNull())
        return {QImage(), QStringLiteral("not a readable bitmap")};
    return {image, QString()};
}

std::optional<SkinFormat> formatOfFile(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"bmp" || suffix == u"dib")
        return SkinFormat::Bitmap;
    if (suffix == u"jpg" || suffix == u"jpeg" || suffix == u"jpe" || suffix == u"jfif")
        return SkinFormat::Jpeg;
    return std::nullopt;
}

TFormRes::Loader artworkLoader() {
#ifdef SKIN_HAVE_ARTWORK
    static const bool initialised = (InitSkinArtwork(), true);
    Q_UNUSED(initialised);
#endif
    return TFormRes::PrefixLoader(kSkinPrefix);
}

} // namespace

TFormRes::Loader TFormRes::PrefixLoader(const QString& prefix) {
    return [prefix](const SkinHolder& holder) {
        const QString path =
            prefix + holderName(holder) +
            (holder.format == SkinFormat::Jpeg ? QStringLiteral(".jpg") : QStringLiteral(".bmp"));
        return path.startsWith(QLatin1Char(':')) ? readResource(path) : readFile(path);
    };
}

TFormRes::TFormRes(QObject* parent)
    : TFormRes(Options{artworkLoader(), AppSettings.Ini.get(), AppSettings.AppPath}, parent) {}

TFormRes::TFormRes(Options options, QObject* parent) : QObject(parent), builtIn_(std::move(options.builtIn)) {
    setObjectName(QStringLiteral("FormRes"));
    if (!FormRes)
        FormRes = this;
    if (options.ini)
        applyReplacements(*options.ini, options.appPath);
}

TFormRes::~TFormRes() {
    if (FormRes == this)
        FormRes = nullptr;
}

int TFormRes::IndexOf(QAnyStringView name) {
    for (int i = 0; i < Count; ++i)
        if (name == QLatin1StringView(kSkinHolders[i].name.data(), qsizetype(kSkinHolders[i].name.size())))
            return i;
    return -1;
}

QString TFormRes::Name(int index) {
    return index >= 0 && index < Count ? holderName(kSkinHolders[index]) : QString();
}

void TFormRes::Release(int index) {
    if (index < 0 || index >= Count)
        return;
    Slot& slot = slots_[index];
    if (slot.replaced || slot.picture.isNull())
        return;
    slot.picture = QImage();
    slot.decoded = false;
}

const QImage& TFormRes::Picture(int index) const {
    static const QImage none;
    if (index < 0 || index >= Count)
        return none;
    Slot& slot = slots_[index];
    if (!slot.decoded) {
        slot.decoded = true;
        const SkinHolder& holder = kSkinHolders[index];
        DecodedPicture result = decode(builtIn_ ? builtIn_(holder) : QByteArray(), holder.format);
        if (result.image.isNull())
            LogPrint("FormRes: built-in picture %s can't be decoded (%s)", Name(index), result.error);
        slot.picture = std::move(result.image);
    }
    return slot.picture;
}

QSize TFormRes::PictureSize(int index) const {
    if (index < 0 || index >= Count)
        return {};
    const SkinHolder& holder = kSkinHolders[index];
    if (slots_[index].decoded || holder.format != SkinFormat::Jpeg || !builtIn_)
        return Picture(index).size();
    // A built-in background's size without decoding its pixels (a tenth of a millisecond
    // against several); a picture that turns out unreadable is decoded, so it is logged once.
    const std::optional<QSize> size = JpegSize(builtIn_(holder));
    return size ? *size : Picture(index).size();
}

bool TFormRes::IsReplaced(int index) const {
    return index >= 0 && index < Count && slots_[index].replaced;
}

bool TFormRes::IsDecoded(int index) const {
    return index >= 0 && index < Count && slots_[index].decoded;
}

void TFormRes::LoadAll() const {
    for (int i = 0; i < Count; ++i)
        Picture(i);
}

void TFormRes::applyReplacements(ThreadIni& ini, const QString& appPath) {
    QString folder = ini.ReadString(QStringLiteral("Product"), QStringLiteral("Res_Path"), "");
    if (folder.isEmpty())
        return;
    folder.prepend(appPath);
    if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QDir::separator()))
        folder.append(QLatin1Char('/'));
    if (!QFileInfo(folder).isDir())
        return;
    const QString section = QStringLiteral("FormRes_TImage");
    for (int i = 0; i < Count; ++i) {
        const QString file = ini.ReadString(section, Name(i), "");
        if (!file.isEmpty() && QFileInfo::exists(folder + file))
            replace(i, folder + file);
    }
}

bool TFormRes::replace(int index, const QString& filePath) {
    DecodedPicture result;
    if (const auto format = formatOfFile(filePath))
        result = decode(readFile(filePath), *format);
    else
        result.error = QStringLiteral("neither a bitmap nor a JPEG by its extension");
    if (result.image.isNull()) {
        LogPrint("FormRes: %s: %s can't be used (%s), built-in picture kept", Name(index), filePath,
                 result.error);
        return false;
    }
    Slot& slot = slots_[index];
    slot.picture = std::move(result.image);
    slot.decoded = true;
    slot.replaced = true;
    return true;
}
