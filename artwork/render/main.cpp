// skin-render: draws the built-in pictures of the skin from the picture table and writes them into an
// output folder. Runs at build time; see artwork/README.md.

#include "appicon.h"
#include "canvas.h"
#include "catalogue.h"
#include "pictures.h"
#include "scenes.h"
#include "skin/holders.h"
#include "skin/jpegencoder.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <optional>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>
#include <thread>
#include <vector>

namespace {

// One quality setting is used for every JPEG picture.
constexpr int kJpegQuality = 92;

// <name>.jpg at scale 1, <name>@2x.jpg at scale 2, and so on.
QString fileNameOf(const SkinHolder& holder, int scale) {
    // The holder's name is built from its data pointer and length.
    const QString name = QString::fromLatin1(holder.name.data(), qsizetype(holder.name.size()));
    const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
    return name + suffix + (holder.format == SkinFormat::Jpeg ? ".jpg" : ".bmp");
}

// "1,2" or "1;2" (a CMake list): whole factors, 1 first and each once.
std::optional<QList<int>> parseScales(const QString& text) {
    QList<int> scales;
    // Commas and semicolons both separate items, and empty items are skipped. For example, "2;1"
    // gives [1, 2], while "1,1", "5" and "2" are each rejected.
    for (const QString& item : text.split(QRegularExpression(QStringLiteral("[,;]")), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int scale = item.trimmed().toInt(&ok);
        if (!ok || scale < 1 || scale > 4 || scales.contains(scale))
            return std::nullopt;
        scales << scale;
    }
    if (!scales.contains(1))
        return std::nullopt;
    // Sorting ascending puts 1 first, so resource names and the default suffix-free names come
    // first.
    std::sort(scales.begin(), scales.end());
    return scales;
}

// Full-resolution colour keeps coloured text sharp; fixed settings keep the bytes the same.
QByteArray encodeJpeg(const QImage& image) {
    return EncodeJpeg(image, JpegEncoding{kJpegQuality, true, true});
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves any earlier file intact.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(bytes);
    return file.commit();
}

bool writePicture(const QImage& image, const SkinHolder& holder, const QString& path) {
    if (holder.format == SkinFormat::Jpeg)
        return writeFile(path, encodeJpeg(image));
    // Qt writes 24-bit bitmaps for images without an alpha channel
    return image.convertToFormat(QImage::Format_RGB32).save(path, "BMP");
}

// The build writes the resource file from the holder list; it must name exactly our pictures.
QStringList checkResourceFile(const QString& path, const QList<int>& scales) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {path + ": cannot read the resource file"};
    QStringList listed;
    const QRegularExpression entry(QStringLiteral("<file>([^<]+)</file>"));
    for (auto it = entry.globalMatch(QString::fromUtf8(file.readAll())); it.hasNext();)
        listed << it.next().captured(1);
    QStringList expected;
    for (const SkinHolder& holder : kSkinHolders)
        for (const int scale : scales)
            expected << fileNameOf(holder, scale);
    // The comparison is order-sensitive: holders in table order, each with its scales ascending,
    // as fileNameOf names them.
    if (listed != expected)
        return {path + QStringLiteral(": lists %1 files, not the %2 pictures of the holder list")
                           .arg(listed.size())
                           .arg(expected.size())};
    return {};
}

bool loadFonts(const QString& folder, const QString& fallbackFile) {
    // Both DejaVu files are required, and the first that fails to load ends the function.
    for (const char* file : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) {
        if (QFontDatabase::addApplicationFont(QDir(folder).filePath(QString::fromLatin1(file))) < 0) {
            std::fprintf(stderr, "skin-render: cannot load %s from %s\n", file, qPrintable(folder));
            return false;
        }
    }
    if (fallbackFile.isEmpty())
        return true;
    const int id = QFontDatabase::addApplicationFont(fallbackFile);
    // The fallback font must load and name at least one family; its first family becomes the
    // fallback.
    if (id < 0 || QFontDatabase::applicationFontFamilies(id).isEmpty()) {
        std::fprintf(stderr, "skin-render: cannot load %s\n", qPrintable(fallbackFile));
        return false;
    }
    setFallbackFamily(QFontDatabase::applicationFontFamilies(id).first());
    return true;
}

// A language's set holds only the pictures that show words: pages always (header and footer), the
// rest when a text of theirs was translated. The others come from the English set.
bool showsWords(const QJsonObject& entry, const QJsonObject& translated) {
    const QString kind = entry.value("kind").toString();
    // A difference between the entries means the catalogue translated at least one text of the
    // picture.
    return kind == QLatin1String("page") || kind == QLatin1String("smallpage") || entry != translated;
}

bool writeLanguageResourceFile(const QString& path, const QString& prefix, const QStringList& files) {
    QString text =
        QStringLiteral("<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"%1\">\n").arg(prefix);
    for (const QString& file : files)
        text += QStringLiteral("  <file>%1</file>\n").arg(file);
    text += QStringLiteral("</qresource>\n</RCC>\n");
    return writeFile(path, text.toUtf8());
}

Brand brandOf(const QJsonObject& root) {
    const QJsonObject b = root.value("brand").toObject();
    // The fourth field, the phase list, is filled in from "phases" below.
    Brand brand{
        b.value("product").toString(), b.value("tagline").toString(), b.value("footer").toString(), {}};
    for (const QJsonValue& phase : b.value("phases").toArray())
        brand.phases << phase.toString();
    return brand;
}

QStringList checkTableNames(const QJsonObject& pictures) {
    QStringList problems;
    QSet<QString> holders;
    for (const SkinHolder& holder : kSkinHolders) {
        const QString name = QString::fromLatin1(holder.name.data(), qsizetype(holder.name.size()));
        holders.insert(name);
        // Every holder needs an entry in the table.
        if (!pictures.contains(name))
            problems << name + ": no entry in the picture table";
    }
    for (auto it = pictures.begin(); it != pictures.end(); ++it) {
        // Any other key must name a holder unless it starts with an underscore.
        if (!it.key().startsWith('_') && !holders.contains(it.key()))
            problems << it.key() + ": not a picture of the skin (templates start with \"_\")";
    }
    return problems;
}

// Review sheets of every bitmap: as stored (magenta shows where the shape is cut) and as it looks
// once the magenta is cut away over the button band's colour. Several sheets, each small enough to view.
void writeSheets(const std::vector<std::pair<QString, QImage>>& bitmaps, const QString& folder) {
    const int columnWidth = 230;
    const int maxHeight = 720;
    int sheetNumber = 0;
    size_t first = 0;
    // Each bitmap takes its height plus 22 px for its label and spacing. A sheet takes bitmaps
    // until the next would pass 720 px, but always at least one, so a tall bitmap gets a sheet of
    // its own. For example, heights of 300, 300 and 300 give 332, then 654, then 976, which is
    // over the limit, so two fit on the first sheet.
    while (first < bitmaps.size()) {
        int height = 10;
        size_t last = first;
        while (last < bitmaps.size() &&
               (last == first || height + bitmaps[last].second.height() + 22 <= maxHeight))
            height += bitmaps[last++].second.height() + 22;
        // There are two columns of 230 px: the stored bitmap at x = 10 and the cut version at x =
        // 250.
        QImage sheet(columnWidth * 2 + 30, height, QImage::Format_RGB32);
        sheet.fill(QColor(0xe7, 0xec, 0xf3));
        QPainter p(&sheet);
        p.setFont(QFont("DejaVu Sans", 8));
        int y = 10;
        for (size_t i = first; i < last; ++i) {
            const auto& [name, image] = bitmaps[i];
            p.setPen(Qt::black);
            p.drawText(10, y + 9, name);
            p.drawImage(10, y + 12, image);
            // The ARGB copy lets magenta pixels become fully transparent.
            QImage cut = image.convertToFormat(QImage::Format_ARGB32);
            for (int row = 0; row < cut.height(); ++row) {
                QRgb* line = reinterpret_cast<QRgb*>(cut.scanLine(row));
                for (int x = 0; x < cut.width(); ++x) {
                    // Only the RGB bits are compared; alpha is ignored.
                    if ((line[x] & 0xffffff) == 0xff00ff)
                        line[x] = 0;
                }
            }
            p.drawImage(20 + columnWidth, y + 12, cut);
            y += image.height() + 22;
        }
        p.end();
        // Sheets are numbered from 1.
        sheet.save(QDir(folder).filePath(QStringLiteral("_bitmaps%1.png").arg(++sheetNumber)), "PNG");
        first = last;
    }
}

QJsonArray rectJson(const QRect& r) {
    return {r.x(), r.y(), r.width(), r.height()};
}

// Each drawn text becomes one JSON object with its boxes as [x, y, width, height].
QJsonArray reportOf(const QString& picture, int scale, const QList<Canvas::DrawnText>& texts) {
    QJsonArray out;
    for (const Canvas::DrawnText& text : texts)
        out.append(QJsonObject{{"picture", picture},
                               {"scale", scale},
                               {"text", text.text},
                               {"place", text.place},
                               {"box", rectJson(text.box)},
                               {"drawn", rectJson(text.drawn)},
                               {"container", rectJson(text.container)},
                               {"px", text.px},
                               {"designPx", text.designPx}});
    return out;
}

QString roleOf(const QString& kind, const QString& place) {
    // The stepper context is checked first, so it wins over the picture's kind.
    if (place == kStepperContext)
        return QStringLiteral("Stepper phase under the header of");
    if (kind == QLatin1String("button"))
        return QStringLiteral("Button face");
    if (kind == QLatin1String("progress-title"))
        return QStringLiteral("Progress title");
    if (kind == QLatin1String("dialog") || kind == QLatin1String("progress"))
        return QStringLiteral("Dialog");
    return QStringLiteral("Page");
}

// Where each text shows and the narrowest box it gets, from drawing the English pictures once.
PlaceNotes placeNotes(const QJsonObject& pictures, const Brand& brand) {
    struct Places {
        QString role;
        QStringList pictures;
        int width = 0;
    };
    // Notes are keyed by the pair of text and place, so the same words in two places get separate
    // notes.
    QHash<std::pair<QString, QString>, Places> places;
    for (const SkinHolder& holder : kSkinHolders) {
        const QString name = QString::fromLatin1(holder.name.data(), qsizetype(holder.name.size()));
        QStringList ignored;
        // Problems found here are ignored; the pictures are drawn only to collect their texts.
        const QJsonObject entry = resolveEntry(pictures, name, &ignored);
        QList<Canvas::DrawnText> texts;
        RenderOptions options;
        options.texts = &texts;
        renderPicture(name, entry, brand, options, &ignored);
        for (const Canvas::DrawnText& text : texts) {
            Places& at = places[{text.text, text.place}];
            // A text's width is the narrower of its box and its card, and the note keeps the
            // smallest width over every occurrence.
            const int width = std::min(text.box.width(), text.container.width());
            if (at.pictures.isEmpty()) {
                // The role comes from the first picture the text appears in.
                at.role = roleOf(entry.value("kind").toString(), text.place);
                at.width = width;
            }
            if (!at.pictures.contains(name))
                at.pictures << name;
            at.width = std::min(at.width, width);
        }
    }
    PlaceNotes notes;
    for (auto it = places.begin(); it != places.end(); ++it) {
        const Places& at = it.value();
        // For example, a text on three page pictures, the narrowest 180 px, reads "Page <first
        // picture> and 2 more; 180 px wide".
        const QString more =
            at.pictures.size() > 1 ? QStringLiteral(" and %1 more").arg(at.pictures.size() - 1) : QString();
        notes.insert(
            it.key(),
            QStringLiteral("%1 %2%3; %4 px wide").arg(at.role, at.pictures.first(), more).arg(at.width));
    }
    return notes;
}

int writeIcons(const QString& folder, const QString& name) {
    if (name.isEmpty()) {
        std::fprintf(stderr, "skin-render: --icons needs --icon-name\n");
        // 2 signals a usage error and 1 a failed write.
        return 2;
    }
    const QStringList failed = writeAppIcons(folder, name);
    for (const QString& path : failed)
        std::fprintf(stderr, "skin-render: cannot write %s\n", qPrintable(path));
    return failed.isEmpty() ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[]) {
    // The renderer never needs a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform variable is set before QGuiApplication is created, so the offscreen plugin is
    // the one loaded.
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Renders the built-in pictures of the skin.");
    parser.addHelpOption();
    const QCommandLineOption tableOption("table", "The picture table (pictures.json).", "file");
    const QCommandLineOption fontsOption("fonts", "Folder holding DejaVuSans.ttf and DejaVuSans-Bold.ttf.",
                                         "folder");
    const QCommandLineOption outOption("out", "Output folder for the pictures.", "folder");
    const QCommandLineOption qrcOption("qrc", "Check that this resource file lists exactly the pictures.",
                                       "file");
    const QCommandLineOption reviewOption("review", "Also write PNG copies for review into this folder.",
                                          "folder");
    const QCommandLineOption outlineOption("outline",
                                           "In the review copies, outline the control rectangles.");
    const QCommandLineOption scalesOption(
        "scales", "Draw every picture at these whole factors, e.g. 1,2 (default 1).", "list", "1");
    const QCommandLineOption jobsOption("jobs", "Worker threads (default: one per core).", "n");
    const QCommandLineOption iconsOption(
        "icons", "Only write the application icon, as <folder>/<N>x<N>/apps/<icon-name>.png.", "folder");
    const QCommandLineOption iconNameOption("icon-name", "File name of the application icon.", "name");
    const QCommandLineOption catalogueOption(
        "catalogue", "Draw the words of this language catalogue (.ts) instead of English.", "file");
    const QCommandLineOption languageQrcOption(
        "language-qrc",
        "With --catalogue: draw only pictures that show words and list them in this "
        "resource file.",
        "file");
    const QCommandLineOption prefixOption("prefix", "Resource prefix of --language-qrc.", "prefix");
    const QCommandLineOption fallbackFontOption(
        "fallback-font", "Font file for the characters DejaVu Sans lacks (CJK).", "file");
    const QCommandLineOption extractOption(
        "extract",
        "Only write the table's texts into this catalogue (.ts), keeping the translations "
        "of --catalogue.",
        "file");
    const QCommandLineOption languageOption("language", "Language code written by --extract.", "code");
    const QCommandLineOption reportOption(
        "report", "Write every text drawn (picture, scale, size, box, card) into this JSON file.", "file");
    const QCommandLineOption noTextOption("no-text", "Lay out the texts but draw none (for comparisons).");
    parser.addOptions({tableOption, fontsOption, outOption, qrcOption, reviewOption, outlineOption,
                       jobsOption, iconsOption, iconNameOption, scalesOption, catalogueOption,
                       languageQrcOption, prefixOption, fallbackFontOption, extractOption, languageOption,
                       reportOption, noTextOption});
    parser.process(app);
    if (parser.isSet(iconsOption))
        return writeIcons(parser.value(iconsOption), parser.value(iconNameOption));
    // The table and fonts are always required, and the output folder is required unless
    // extracting.
    if (!parser.isSet(tableOption) || (!parser.isSet(extractOption) && !parser.isSet(outOption)) ||
        !parser.isSet(fontsOption))
        parser.showHelp(2);

    const std::optional<QList<int>> scales = parseScales(parser.value(scalesOption));
    if (!scales) {
        std::fprintf(stderr, "skin-render: --scales wants whole factors from 1 to 4, 1 among them\n");
        return 2;
    }

    QElapsedTimer clock;
    clock.start();
    QFile tableFile(parser.value(tableOption));
    if (!tableFile.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "skin-render: cannot read %s\n", qPrintable(tableFile.fileName()));
        return 1;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(tableFile.readAll(), &parseError);
    if (doc.isNull()) {
        std::fprintf(stderr, "skin-render: %s: %s at offset %d\n", qPrintable(tableFile.fileName()),
                     qPrintable(parseError.errorString()), int(parseError.offset));
        return 1;
    }
    const QJsonObject root = doc.object();
    const QJsonObject pictures = root.value("pictures").toObject();
    QStringList problems = checkTableNames(pictures);

    Catalogue catalogue;
    if (parser.isSet(catalogueOption)) {
        QString error;
        std::optional<Catalogue> loaded = Catalogue::load(parser.value(catalogueOption), &error);
        if (!loaded) {
            std::fprintf(stderr, "skin-render: %s\n", qPrintable(error));
            return 1;
        }
        catalogue = std::move(*loaded);
    }
    if (parser.isSet(extractOption)) {
        const QString language =
            parser.isSet(languageOption) ? parser.value(languageOption) : catalogue.language();
        // the notes for translators measure the English pictures
        if (!parser.isSet(fontsOption) || !loadFonts(parser.value(fontsOption), QString())) {
            std::fprintf(stderr, "skin-render: --extract needs --fonts\n");
            return 2;
        }
        // The language comes from --language, otherwise from the catalogue; an empty code fails.
        if (language.isEmpty() || !writeCatalogue(parser.value(extractOption), language, sourceTexts(root),
                                                  catalogue, placeNotes(pictures, brandOf(root)))) {
            std::fprintf(stderr, "skin-render: cannot write %s (with --language)\n",
                         qPrintable(parser.value(extractOption)));
            return 1;
        }
        return 0;
    }
    if (!loadFonts(parser.value(fontsOption), parser.value(fallbackFontOption)))
        return 1;
    const Brand brand = translateBrand(brandOf(root), catalogue, &problems);
    // Scenes draw their words from this catalogue.
    setSceneCatalogue(&catalogue);
    const bool languageSet = parser.isSet(languageQrcOption);
    // A language resource file needs a catalogue with entries.
    if (languageSet && catalogue.isEmpty()) {
        std::fprintf(stderr, "skin-render: --language-qrc needs --catalogue\n");
        return 2;
    }
    if (parser.isSet(qrcOption))
        problems << checkResourceFile(parser.value(qrcOption), *scales);

    const QString outDir = parser.value(outOption);
    const QString reviewDir = parser.value(reviewOption);
    // The output folder is created if missing; the review folder only when one is given.
    QDir().mkpath(outDir);
    if (!reviewDir.isEmpty())
        QDir().mkpath(reviewDir);
    RenderOptions options;
    options.outlineControls = parser.isSet(outlineOption);
    // Text drawing is a global switch; with --no-text, layout still runs.
    setDrawText(!parser.isSet(noTextOption));

    // One job per picture and scale; the larger scales first, so that no big job is left for last.
    std::vector<std::pair<size_t, int>> jobList;
    // Scales are walked from largest to smallest. For example, scales [1, 2] with three holders
    // give jobs (0,2), (1,2), (2,2), then (0,1), (1,1), (2,1).
    for (auto scale = scales->rbegin(); scale != scales->rend(); ++scale)
        for (size_t i = 0; i < kSkinHolders.size(); ++i)
            jobList.emplace_back(i, *scale);
    // The atomic counter hands each job index to exactly one thread.
    std::atomic<size_t> next{0};
    std::mutex lock;
    // bitmaps and reported have one slot per holder or per job, and each slot is written by a
    // single job, so they need no lock. problems and written are shared and are changed only under
    // the lock.
    std::vector<std::pair<QString, QImage>> bitmaps(kSkinHolders.size());
    std::vector<QStringList> written(kSkinHolders.size());
    std::vector<QJsonArray> reported(jobList.size());
    auto work = [&] {
        for (size_t job = next++; job < jobList.size(); job = next++) {
            const auto [i, scale] = jobList[job];
            const SkinHolder& holder = kSkinHolders[i];
            const QString name = QString::fromLatin1(holder.name.data(), qsizetype(holder.name.size()));
            QStringList found;
            const QJsonObject englishEntry = resolveEntry(pictures, name, &found);
            // An entry that resolves to nothing produces no picture for this job.
            if (englishEntry.isEmpty())
                continue;
            const QJsonObject pictureEntry = translateEntry(englishEntry, catalogue, name, &found);
            // In a language set, pictures without words are skipped, but their problems are still
            // kept.
            if (languageSet && !showsWords(englishEntry, pictureEntry)) {
                const std::lock_guard guard(lock);
                problems << found;
                continue;
            }
            // Written pictures are never outlined; outlines appear only in review copies.
            RenderOptions plain = options;
            plain.outlineControls = false;
            plain.scale = scale;
            QList<Canvas::DrawnText> texts;
            plain.texts = &texts;
            const QImage image = renderPicture(name, pictureEntry, brand, plain, &found);
            reported[job] = reportOf(name, scale, texts);
            if (!writePicture(image, holder, QDir(outDir).filePath(fileNameOf(holder, scale))))
                found << name + ": cannot write the picture";
            // Review copies are made only at scale 1, and only bitmap holders are gathered for the
            // sheets.
            if (!reviewDir.isEmpty() && scale == 1) {
                if (holder.format == SkinFormat::Bitmap)
                    bitmaps[i] = {name, image};
                QStringList ignored;
                // The picture is drawn a second time only when outlines are wanted.
                const QImage review = options.outlineControls
                                          ? renderPicture(name, pictureEntry, brand, options, &ignored)
                                          : image;
                review.save(QDir(reviewDir).filePath(name + ".png"), "PNG");
            }
            // The lock guards the shared written list and problem list for the rest of the job.
            const std::lock_guard guard(lock);
            written[i] << fileNameOf(holder, scale);
            problems << found;
        }
    };
    // A --jobs value that is not a number, or below 1, becomes 1. A hardware_concurrency of 0 also
    // gives 1.
    const int jobs = parser.isSet(jobsOption) ? std::max(1, parser.value(jobsOption).toInt())
                                              : int(std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::thread> workers;
    // The main thread works too, so only jobs - 1 extra threads start.
    for (int i = 1; i < jobs; ++i)
        workers.emplace_back(work);
    work();
    for (std::thread& worker : workers)
        worker.join();
    if (!reviewDir.isEmpty()) {
        // Empty slots, from JPEG holders or skipped jobs, are dropped before the sheets are laid
        // out.
        std::erase_if(bitmaps, [](const auto& entry) { return entry.second.isNull(); });
        writeSheets(bitmaps, reviewDir);
    }

    if (parser.isSet(reportOption)) {
        QJsonArray all;
        // Reports are joined in job order, so the file does not depend on thread timing.
        for (const QJsonArray& picture : reported)
            for (const QJsonValue& text : picture)
                all.append(text);
        if (!writeFile(parser.value(reportOption), QJsonDocument(all).toJson(QJsonDocument::Indented)))
            problems << parser.value(reportOption) + ": cannot write the report";
    }

    if (languageSet) {
        QStringList files;
        // Each holder's file names are sorted, and holders stay in table order.
        for (QStringList& picture : written) {
            picture.sort();
            files << picture;
        }
        if (!writeLanguageResourceFile(parser.value(languageQrcOption), parser.value(prefixOption), files))
            problems << parser.value(languageQrcOption) + ": cannot write the resource file";
    }

    if (!problems.isEmpty()) {
        problems.removeDuplicates(); // the same mistake shows at every scale
        problems.sort();
        for (const QString& problem : problems)
            std::fprintf(stderr, "skin-render: %s\n", qPrintable(problem));
        // Any problem gives exit code 1, even though the pictures were written.
        return 1;
    }
    // The count is the number of jobs, including any that were skipped.
    std::fprintf(stderr, "skin-render: %zu pictures in %lld ms\n", jobList.size(), qint64(clock.elapsed()));
    return 0;
}
