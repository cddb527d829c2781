/*
 * Stores the skin's pictures, reading them from Qt resources or files and decoding each built-in
 * one on its first use. Loaders built from prefix lists supply the encoded bytes: the program's
 * store reads the registered language set first, then the English one, at the scale chosen for the
 * primary screen. The language set is a process-wide resource registration remembered in
 * registeredSetPath, and Language derives its code from that file's name. Each store keeps one
 * slot per holder, caching its picture and whether it was decoded or replaced by a file named in
 * the INI file.
 */
#include "skin/uformres.h"

#include "settings/appsettings.h"
#include "settings/udebug.h"
#include "settings/uthreadini.h"
#include "skin/jpegdecoder.h"

#include <algorithm>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QResource>
#include <QScreen>

#ifdef SKIN_HAVE_ARTWORK
#include "skinartwork.h"
#endif

namespace {

const QString kSkinPrefix = QStringLiteral(":/skin/");
// The language set's file while it is registered. Qt's resource registry is the process's, so the
// set, and with it the pictures' language, is too.
QString registeredSetPath;

// Registered sets stay until the application object goes, which then gives their memory back.
void UnregisterLanguageSet() {
    if (registeredSetPath.isEmpty())
        return;
    QResource::unregisterResource(registeredSetPath);
    registeredSetPath.clear();
}

QString languageFileName(const QString& code) {
    return QStringLiteral("skin_%1.rcc").arg(code);
}

QString skinLanguage() {
    if (registeredSetPath.isEmpty())
        return QStringLiteral("en");
    const QString file = QFileInfo(registeredSetPath).fileName(); // skin_<code>.rcc
    // Cuts "skin_" (5 characters) and ".rcc" (4): "skin_de.rcc" is 11 long, and mid(5, 2) gives
    // "de".
    return file.mid(5, file.size() - 9);
}

// A language's set first, then the English one.
QStringList skinPrefixes() {
    const QString language = skinLanguage();
    if (language == QLatin1String("en"))
        return {kSkinPrefix};
    // The language's subfolder comes first, so a picture the set leaves out falls through to the
    // English one under the bare prefix.
    return {kSkinPrefix + language + QLatin1Char('/'), kSkinPrefix};
}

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
    // JPEG goes through DecodeJpeg with its own error text; every other format is read as BMP.
    if (format == SkinFormat::Jpeg)
        return DecodeJpeg(bytes);
    if (bytes.isEmpty())
        return {QImage(), QStringLiteral("empty file")};
    QImage image = QImage::fromData(bytes, "BMP");
    if (image.isNull())
        return {QImage(), QStringLiteral("not a readable bitmap")};
    return {image, QString()};
}

// The size from the file's header, without decoding its pixels.
std::optional<QSize> encodedSize(const QByteArray& bytes, SkinFormat format) {
    if (format == SkinFormat::Jpeg)
        return JpegSize(bytes);
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "BMP");
    const QSize size = reader.size();
    return size.isValid() ? std::optional<QSize>(size) : std::nullopt;
}

QString suffixOf(SkinFormat format) {
    return format == SkinFormat::Jpeg ? QStringLiteral(".jpg") : QStringLiteral(".bmp");
}

// dir/name.ext -> dir/name@2x.ext
QString scaledFileName(const QString& path, int scale) {
    const QFileInfo info(path);
    const QString scaled = info.completeBaseName() + QStringLiteral("@%1x").arg(scale);
    const QString suffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    return info.dir().filePath(scaled + suffix);
}

qreal screenRatio() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1;
}

std::optional<SkinFormat> formatOfFile(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"bmp" || suffix == u"dib")
        return SkinFormat::Bitmap;
    if (suffix == u"jpg" || suffix == u"jpeg" || suffix == u"jpe" || suffix == u"jfif")
        return SkinFormat::Jpeg;
    return std::nullopt;
}

void initArtwork() {
#ifdef SKIN_HAVE_ARTWORK
    // Opened once per process; a failure is logged a single time, and the stores then find no
    // bytes for the built-in pictures.
    static const bool registered = [] {
        const bool opened = InitSkinArtwork();
        if (!opened)
            LogPrint("FormRes: %s can't be opened; the built-in pictures are missing", SkinArtworkFile());
        return opened;
    }();
    Q_UNUSED(registered);
#endif
}

QList<int> artworkScales() {
#ifdef SKIN_HAVE_ARTWORK
    return SkinArtworkScales();
#else
    return {1};
#endif
}

TFormRes::Options artworkOptions() {
    initArtwork();
    // The prefixes are taken when the store is made, so a store made before UseLanguage keeps the
    // English set.
    TFormRes::Options options{TFormRes::PrefixLoader(skinPrefixes()), AppSettings.Ini.get(),
                              AppSettings.AppPath};
    options.builtInScaled = TFormRes::ScaledPrefixLoader(skinPrefixes());
    options.scales = artworkScales();
    options.devicePixelRatio = screenRatio();
    return options;
}

QByteArray readPath(const QString& path) {
    return path.startsWith(QLatin1Char(':')) ? readResource(path) : readFile(path);
}

// The file under the first prefix that has it.
QByteArray readFirst(const QStringList& prefixes, const QString& file) {
    // An empty file counts as absent and falls through to the next prefix.
    for (const QString& prefix : prefixes)
        if (QByteArray bytes = readPath(prefix + file); !bytes.isEmpty())
            return bytes;
    return {};
}

} // namespace

// Picks the smallest drawn scale that covers the ratio, else the largest drawn: ratio 1.5 with {1,
// 2, 3} gives 2, and ratio 2.5 with {1, 2} gives 2. Any ratio up to 1.01, or an empty list, gives
// 1.
int ChooseScale(qreal devicePixelRatio, const QList<int>& scales) {
    // Qt's ratios come from divisions (dpi / 96): 1.0000001 is still an ordinary screen.
    constexpr qreal slack = 0.01;
    if (devicePixelRatio <= 1 + slack)
        return 1;
    int sharpest = 1;
    std::optional<int> enough;
    for (const int scale : scales) {
        sharpest = std::max(sharpest, scale);
        // The slack also lets a ratio of 1.995 take scale 2.
        if (scale >= devicePixelRatio - slack && (!enough || scale < *enough))
            enough = scale;
    }
    return enough.value_or(sharpest);
}

TFormRes::Loader TFormRes::PrefixLoader(const QString& prefix) {
    return PrefixLoader(QStringList{prefix});
}

TFormRes::ScaledLoader TFormRes::ScaledPrefixLoader(const QString& prefix) {
    return ScaledPrefixLoader(QStringList{prefix});
}

TFormRes::Loader TFormRes::PrefixLoader(const QStringList& prefixes) {
    return [prefixes](const SkinHolder& holder) {
        return readFirst(prefixes, holderName(holder) + suffixOf(holder.format));
    };
}

TFormRes::ScaledLoader TFormRes::ScaledPrefixLoader(const QStringList& prefixes) {
    return [prefixes](const SkinHolder& holder, int scale) {
        return readFirst(prefixes,
                         holderName(holder) + QStringLiteral("@%1x").arg(scale) + suffixOf(holder.format));
    };
}

QStringList TFormRes::InstalledLanguages(const QString& folder) {
    QStringList codes;
    // Each skin_<code>.rcc yields <code>, sorted by file name; the files are neither opened nor
    // checked.
    for (const QString& file :
         QDir(folder).entryList({QStringLiteral("skin_*.rcc")}, QDir::Files, QDir::Name))
        codes << file.mid(5, file.size() - 9);
    return codes;
}

bool TFormRes::UseLanguage(const QString& code, const QString& folder) {
    // Asking again for the registered language, or for "en" while none is registered, succeeds
    // without touching any file.
    if (code == skinLanguage())
        return true;
    const QString path = QDir(folder).filePath(languageFileName(code));
    // the set's own prefix (/skin/<code>/) keeps it apart from the English pictures
    if (!QResource::registerResource(path)) {
        LogPrint("FormRes: %s can't be opened; the pictures stay English", path);
        return false;
    }
    // The old set is dropped only after the new one has registered, so a failed switch leaves the
    // previous set registered.
    UnregisterLanguageSet();
    registeredSetPath = path;
    // The comma expression adds the clean-up to the application's post routines on the first
    // successful switch only.
    static const bool cleanupAdded = (qAddPostRoutine(UnregisterLanguageSet), true);
    Q_UNUSED(cleanupAdded);
    return true;
}

QString TFormRes::Language() {
    return skinLanguage();
}

TFormRes::TFormRes(QObject* parent) : TFormRes(artworkOptions(), parent) {}

// scale_ is set in the initializer list, before the body runs, so the replacements read there
// already see the chosen scale.
TFormRes::TFormRes(Options options, QObject* parent)
    : QObject(parent), builtIn_(std::move(options.builtIn)), builtInScaled_(std::move(options.builtInScaled)),
      scale_(ChooseScale(options.devicePixelRatio, options.scales)) {
    setObjectName(QStringLiteral("FormRes"));
    if (options.ini)
        applyReplacements(*options.ini, options.appPath);
}

TFormRes::~TFormRes() = default;

int TFormRes::IndexOf(QAnyStringView name) {
    // Linear search through the holder table, comparing against each holder's Latin-1 name.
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
    // Replacements stay because nothing could load them again; a picture that failed to decode is
    // null and stays marked decoded, so it is not tried again.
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
    // decoded is set before decoding, so a failure is logged once and the null image is kept.
    if (!slot.decoded) {
        slot.decoded = true;
        const SkinHolder& holder = kSkinHolders[index];
        const Encoded encoded = builtInEncoded(holder);
        DecodedPicture result = decode(encoded.bytes, holder.format);
        if (result.image.isNull())
            LogPrint("FormRes: built-in picture %s can't be decoded (%s)", Name(index), result.error);
        // The ratio gives the logical size: a 2x picture of 400x300 pixels paints as 200x150.
        result.image.setDevicePixelRatio(encoded.scale);
        slot.picture = std::move(result.image);
    }
    return slot.picture;
}

// The chosen set's picture, or the 1x one where that set has none.
TFormRes::Encoded TFormRes::builtInEncoded(const SkinHolder& holder) const {
    // Only a scale above 1 tries the scaled set; when that set has no bytes for this holder, the
    // 1x picture is used at ratio 1.
    if (scale_ > 1 && builtInScaled_) {
        QByteArray bytes = builtInScaled_(holder, scale_);
        if (!bytes.isEmpty())
            return {std::move(bytes), scale_};
    }
    return {builtIn_ ? builtIn_(holder) : QByteArray(), 1};
}

QSize TFormRes::PictureSize(int index) const {
    if (index < 0 || index >= Count)
        return {};
    const SkinHolder& holder = kSkinHolders[index];
    // Decoded pictures, bitmaps and stores without a loader are measured through Picture.
    if (slots_[index].decoded || holder.format != SkinFormat::Jpeg || !builtIn_)
        return LogicalSize(Picture(index));
    // A built-in background's size without decoding its pixels (a tenth of a millisecond
    // against several); a picture that turns out unreadable is decoded, so it is logged once.
    const Encoded encoded = builtInEncoded(holder);
    const std::optional<QSize> size = JpegSize(encoded.bytes);
    // The header's size divided by the scale is the logical size: 800x600 at scale 2 gives
    // 400x300. An unreadable header falls back to decoding.
    return size ? *size / encoded.scale : LogicalSize(Picture(index));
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
    // Res_Path is relative to appPath, which already ends in a separator; an empty value or a
    // missing folder means no replacements at all.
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
        // Each holder's name is the key; a listed file that does not exist is skipped without a
        // log line.
        if (!file.isEmpty() && QFileInfo::exists(folder + file))
            replace(i, folder + file);
    }
}

bool TFormRes::replace(int index, const QString& filePath) {
    DecodedPicture result;
    // The format comes from the extension alone, not from the bytes.
    if (const auto format = formatOfFile(filePath)) {
        const QByteArray bytes = readFile(filePath);
        if (std::optional<QImage> scaled = scaledReplacement(index, filePath, bytes, *format))
            result.image = std::move(*scaled);
        else
            result = decode(bytes, *format);
    } else {
        result.error = QStringLiteral("neither a bitmap nor a JPEG by its extension");
    }
    if (result.image.isNull()) {
        LogPrint("FormRes: %s: %s can't be used (%s), built-in picture kept", Name(index), filePath,
                 result.error);
        return false;
    }
    // Marked both decoded and replaced, so Picture never reads the built-in bytes and Release
    // keeps the picture.
    Slot& slot = slots_[index];
    slot.picture = std::move(result.image);
    slot.decoded = true;
    slot.replaced = true;
    return true;
}

// On a scaled screen, the replacement's <name>@2x.<ext> when there is one of exactly the right size:
// the 1x file only tells the size, from its header.
std::optional<QImage> TFormRes::scaledReplacement(int index, const QString& filePath, const QByteArray& bytes,
                                                  SkinFormat format) const {
    // At scale 1, or when no scaled file exists, the 1x replacement is decoded as usual.
    if (scale_ == 1)
        return std::nullopt;
    const QString scaledPath = scaledFileName(filePath, scale_);
    if (!QFileInfo::exists(scaledPath))
        return std::nullopt;
    const std::optional<QSize> size = encodedSize(bytes, format);
    if (!size)
        return std::nullopt; // the 1x file is unusable; decoding it says why
    DecodedPicture scaled = decode(readFile(scaledPath), format);
    if (scaled.image.isNull()) {
        LogPrint("FormRes: %s: %s can't be used (%s), %s taken", Name(index), scaledPath, scaled.error,
                 filePath);
        return std::nullopt;
    }
    // The scaled file must be exactly scale times the 1x header's size: a 300x200 replacement
    // needs a 600x400 @2x file. Any other size is logged, and the 1x file is used.
    if (scaled.image.size() != *size * scale_) {
        LogPrint("FormRes: %s: %s is %dx%d, not %d times %dx%d; %s taken", Name(index), scaledPath,
                 scaled.image.width(), scaled.image.height(), scale_, size->width(), size->height(),
                 filePath);
        return std::nullopt;
    }
    scaled.image.setDevicePixelRatio(scale_);
    return std::move(scaled.image);
}
