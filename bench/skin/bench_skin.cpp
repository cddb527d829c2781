// Costs of the skin store and of shaping buttons. With the artwork library linked the store reads
// the built-in pictures; without it, stand-in pictures of the same sizes are written to a
// temporary folder first.
#include "skin/uformres.h"
#include "skin/utrifacebtn.h"
#include "testpictures.h"

#ifdef SKIN_HAVE_ARTWORK
#include "skinartwork.h"
#endif

#include <benchmark/benchmark.h>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>

namespace {

#ifndef SKIN_HAVE_ARTWORK
QSize standInSize(const QString& name, SkinFormat format) {
    if (format == SkinFormat::Jpeg)
        return {750, 564};
    if (name.startsWith(u"ImgBtnUseWPS"))
        return {210, 38};
    return name.startsWith(u"ImgBtn") || name.startsWith(u"ImgAdvSetup") ? QSize(82, 27) : QSize(54, 55);
}

// A picture with text, gradients and edges, so that JPEG has real work to do.
QImage standInPicture(const QString& name, QSize size, bool face) {
    QImage picture(size, QImage::Format_RGB32);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor(20, 60, 110));
    gradient.setColorAt(1, QColor(120, 180, 220));
    picture.fill(face ? QColor(0xFF, 0x00, 0xFF) : Qt::white);
    QPainter painter(&picture);
    painter.setBrush(gradient);
    painter.setPen(Qt::white);
    if (face)
        painter.drawRoundedRect(picture.rect().adjusted(0, 0, -1, -1), 9, 9);
    else
        painter.fillRect(picture.rect(), gradient);
    for (int line = 0; line * 18 < size.height(); ++line)
        painter.drawText(8, 16 + line * 18,
                         name + QStringLiteral(" - the quick brown fox jumps over the lazy dog"));
    return picture;
}

#endif

class Pictures {
public:
    Pictures() {
#ifndef SKIN_HAVE_ARTWORK
        for (const SkinHolder& holder : kSkinHolders) {
            const QString name = QString::fromLatin1(holder.name.data(), qsizetype(holder.name.size()));
            const bool jpeg = holder.format == SkinFormat::Jpeg;
            const QImage picture = standInPicture(name, standInSize(name, holder.format), !jpeg);
            WriteFile(folder_.filePath(name + (jpeg ? ".jpg" : ".bmp")),
                      jpeg ? JpegBytes(picture, 92) : EncodeBmp(picture));
        }
#endif
    }
    // Built-in pictures only (no settings loaded), the set for a screen of `ratio`.
    std::unique_ptr<TFormRes> store(qreal ratio = 1) const {
#ifdef SKIN_HAVE_ARTWORK
        TFormRes::Options options{TFormRes::PrefixLoader(":/skin/"), nullptr, QString()};
        options.builtInScaled = TFormRes::ScaledPrefixLoader(":/skin/");
        options.scales = SkinArtworkScales();
        options.devicePixelRatio = ratio;
        InitSkinArtwork();
        return std::make_unique<TFormRes>(options);
#else
        Q_UNUSED(ratio);
        return std::make_unique<TFormRes>(
            TFormRes::Options{TFormRes::PrefixLoader(folder_.path() + u'/'), nullptr, QString()});
#endif
    }

private:
    QTemporaryDir folder_;
};

const Pictures& pictures() {
    static const Pictures instance;
    return instance;
}

void StoreCreationLazy(benchmark::State& state) {
    pictures();
    for (auto _ : state)
        benchmark::DoNotOptimize(pictures().store());
}
BENCHMARK(StoreCreationLazy)->Unit(benchmark::kMicrosecond);

void StoreCreationEveryPictureReady(benchmark::State& state) {
    for (auto _ : state) {
        auto store = pictures().store();
        store->LoadAll();
        benchmark::DoNotOptimize(store);
    }
}
BENCHMARK(StoreCreationEveryPictureReady)->Unit(benchmark::kMillisecond);

// What showing the main window with its Welcome page decodes: two backgrounds and the faces of
// the window's buttons; the argument is the screen's scale in per cent (the 2x set from 125 on).
void FirstWindowPictures(benchmark::State& state) {
    const qreal ratio = state.range(0) / 100.0;
    static constexpr std::array kShown{
        SkinIndex("ImgBgMain1"),     SkinIndex("ImgFrBgWelcome"), SkinIndex("ImgBtnExit1N"),
        SkinIndex("ImgBtnExit1H"),   SkinIndex("ImgBtnExit2N"),   SkinIndex("ImgBtnExit2H"),
        SkinIndex("ImgBtnUGN"),      SkinIndex("ImgBtnUGH"),      SkinIndex("ImgBtnNextN"),
        SkinIndex("ImgBtnNextH"),    SkinIndex("ImgBtnBackN"),    SkinIndex("ImgBtnBackH"),
        SkinIndex("ImgBtnCancel1N"), SkinIndex("ImgBtnCancel1H"), SkinIndex("ImgBtnStartN"),
        SkinIndex("ImgBtnStartH")};
    qint64 bytes = 0;
    for (auto _ : state) {
        auto store = pictures().store(ratio);
        bytes = 0;
        for (int index : kShown)
            bytes += store->Picture(index).sizeInBytes();
    }
    state.counters["MiB"] = double(bytes) / (1 << 20);
}
BENCHMARK(FirstWindowPictures)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

// One full repaint of a page background on a window of the scale in per cent: the set of that
// scale drawn as it is, or at 1.25 and 1.5 the 2x set scaled down smoothly.
void PaintBackground(benchmark::State& state) {
    const qreal ratio = state.range(0) / 100.0;
    const auto store = pictures().store(ratio);
    const QImage& picture = store->Picture(SkinIndex("ImgFrBgWelcome"));
    QImage window((QSizeF(750, 564) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    window.setDevicePixelRatio(ratio);
    for (auto _ : state) {
        QPainter painter(&window);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(0, 0, picture);
    }
}
BENCHMARK(PaintBackground)->Arg(100)->Arg(125)->Arg(150)->Arg(200)->Unit(benchmark::kMillisecond);

void regionOf(benchmark::State& state, const QImage& picture) {
    const QImage dib = picture.convertToFormat(QImage::Format_BGR888);
    size_t rects = 0;
    for (auto _ : state) {
        const QRegion region = RegionFromBitmap(dib, kMagenta, 0);
        rects = size_t(region.rectCount());
        benchmark::DoNotOptimize(region);
    }
    state.counters["rects"] = double(rects);
}

void RegionLargestFace(benchmark::State& state) {
    const auto store = pictures().store();
    regionOf(state, store->Picture(SkinIndex("ImgBtnUseWPSN")));
}
BENCHMARK(RegionLargestFace)->Unit(benchmark::kMicrosecond);

void RegionFullBackground(benchmark::State& state) {
    const auto store = pictures().store();
    regionOf(state, store->Picture(SkinIndex("ImgBgMain1")));
}
BENCHMARK(RegionFullBackground)->Unit(benchmark::kMicrosecond);

// The worst case for a full-size picture: every other pixel transparent, 375 runs in each row.
void RegionFullCheckerboard(benchmark::State& state) {
    QImage picture(750, 564, QImage::Format_RGB32);
    picture.fill(Qt::red);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = y % 2; x < picture.width(); x += 2)
            picture.setPixel(x, y, kMagenta);
    regionOf(state, picture);
}
BENCHMARK(RegionFullCheckerboard)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen"); // fonts for the stand-in pictures, no display
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
