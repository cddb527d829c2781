// pixel-check: what the whole-program checks measure on screenshots of the running window.
//   pixel-check compare EXPECTED SCREEN DIFF.png [options]   the window against a reference picture
//   pixel-check contrast SCREEN CONTROLS.json [options]      each text's contrast against its background
//   pixel-check focus FOCUSED UNFOCUSED CONTROLS.json [options]  which control shows the focus, and how
//   pixel-check centre CONTROLS.json NAME [options]          where to click a control, in screen pixels
//   pixel-check palette                                       "dark" or "light": the desktop's palette
// Options: --at X,Y (the window's top left in SCREEN), --scale S (screen pixels per design pixel),
// --controls JSON, --region X,Y,W,H, --region-control NAME, --exclude X,Y,W,H, --exclude-control NAME,
// --background-control NAME (its content differs by staging: only its background colour is compared), --fuzz
// N, --max N,
// --min RATIO, --skip NAME. Rectangles are in design pixels of the 750 x 564 window.
// Exit 0 passed, 1 failed (each finding on stdout), 2 usage or unreadable input, 3 no focus shown.
#include <QColor>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QPainter>
#include <QPalette>
#include <QRect>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

namespace {

struct Control {
    QString name;
    QString kind;
    QRect rect; // design pixels
    bool text = false;
};

struct Options {
    QStringList files;
    QPoint at;
    double scale = 1.0;
    QString controls;
    std::optional<QRect> region;
    QList<QRect> excluded;
    QStringList excludedControls;
    QStringList backgroundControls;
    QString regionControl;
    QStringList skipped;
    int fuzz = 24;
    int maxDiffering = 16;
    double minRatio = 0;
};

int usage(const char* why) {
    std::fprintf(stderr, "pixel-check: %s\n", why);
    return 2;
}

std::optional<QRect> parseRect(const QString& text) {
    const QStringList parts = text.split(u',');
    if (parts.size() != 4)
        return std::nullopt;
    return QRect(parts[0].toInt(), parts[1].toInt(), parts[2].toInt(), parts[3].toInt());
}

std::optional<Options> parseOptions(const QStringList& arguments) {
    Options options;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (!argument.startsWith(QStringLiteral("--"))) {
            options.files << argument;
            continue;
        }
        if (i + 1 >= arguments.size())
            return std::nullopt;
        const QString value = arguments[++i];
        if (argument == QLatin1String("--at")) {
            const QStringList xy = value.split(u',');
            if (xy.size() != 2)
                return std::nullopt;
            options.at = QPoint(xy[0].toInt(), xy[1].toInt());
        } else if (argument == QLatin1String("--scale")) {
            options.scale = value.toDouble();
        } else if (argument == QLatin1String("--controls")) {
            options.controls = value;
        } else if (argument == QLatin1String("--region") || argument == QLatin1String("--exclude")) {
            const std::optional<QRect> rect = parseRect(value);
            if (!rect)
                return std::nullopt;
            if (argument == QLatin1String("--region"))
                options.region = rect;
            else
                options.excluded << *rect;
        } else if (argument == QLatin1String("--region-control")) {
            options.regionControl = value;
        } else if (argument == QLatin1String("--exclude-control")) {
            options.excludedControls << value;
        } else if (argument == QLatin1String("--background-control")) {
            options.backgroundControls << value;
        } else if (argument == QLatin1String("--skip")) {
            options.skipped << value;
        } else if (argument == QLatin1String("--fuzz")) {
            options.fuzz = value.toInt();
        } else if (argument == QLatin1String("--max")) {
            options.maxDiffering = value.toInt();
        } else if (argument == QLatin1String("--min")) {
            options.minRatio = value.toDouble();
        } else {
            return std::nullopt;
        }
    }
    return options;
}

QList<Control> readControls(const QString& path, bool* ok) {
    QList<Control> controls;
    QFile file(path);
    *ok = file.open(QIODevice::ReadOnly);
    if (!*ok)
        return controls;
    const QJsonObject page = QJsonDocument::fromJson(file.readAll()).object();
    for (const QJsonValue& value : page.value(QStringLiteral("controls")).toArray()) {
        const QJsonObject c = value.toObject();
        controls << Control{c.value(QStringLiteral("name")).toString(),
                            c.value(QStringLiteral("kind")).toString(),
                            QRect(c.value(QStringLiteral("x")).toInt(), c.value(QStringLiteral("y")).toInt(),
                                  c.value(QStringLiteral("w")).toInt(), c.value(QStringLiteral("h")).toInt()),
                            c.value(QStringLiteral("text")).toBool()};
    }
    return controls;
}

// Every screen pixel the design rectangle touches: at 1.25 a control's edges fall inside pixels,
// which it paints in part.
QRect toPixels(const QRect& design, double scale) {
    return QRect(QPoint(int(std::floor(design.x() * scale)), int(std::floor(design.y() * scale))),
                 QPoint(int(std::ceil((design.x() + design.width()) * scale)) - 1,
                        int(std::ceil((design.y() + design.height()) * scale)) - 1));
}

QString describe(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

int channelDistance(QRgb a, QRgb b) {
    return std::max(
        {std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

double luminance(QRgb c) {
    const auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}

double contrast(QRgb a, QRgb b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The window's part of a screenshot, or the screenshot itself when it is already window sized.
QImage windowPart(const QImage& screen, const Options& o, QSize size) {
    return screen.copy(QRect(o.at, size)).convertToFormat(QImage::Format_RGB32);
}

QString controlsAt(const QList<Control>& controls, const QList<QPoint>& designPoints) {
    QMap<QString, int> hits;
    for (const QPoint& p : designPoints)
        for (const Control& c : controls)
            if (c.rect.contains(p))
                ++hits[c.name];
    QStringList named;
    for (auto it = hits.cbegin(); it != hits.cend(); ++it)
        named << QStringLiteral("%1 (%2 px)").arg(it.key()).arg(it.value());
    return named.isEmpty() ? QStringLiteral("none") : named.join(QStringLiteral(", "));
}

// The commonest colour of an area: the background of what is drawn on it.
QRgb commonestColour(const QImage& image, const QRect& area) {
    QMap<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y) & 0xFFFFFF];
    QRgb commonest = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            commonest = it.key();
        }
    return commonest;
}

QString colourName(QRgb c) {
    return QColor(c).name();
}

// ---- compare ----------------------------------------------------------------------------------

int compare(const Options& o) {
    if (o.files.size() != 3)
        return usage("compare EXPECTED SCREEN DIFF.png [options]");
    const QImage expected = QImage(o.files[0]).convertToFormat(QImage::Format_RGB32);
    const QImage screen(o.files[1]);
    if (expected.isNull() || screen.isNull())
        return usage("cannot read a picture");
    const QImage actual = windowPart(screen, o, expected.size());
    bool ok = true;
    const QList<Control> controls = o.controls.isEmpty() ? QList<Control>() : readControls(o.controls, &ok);
    if (!ok)
        return usage("cannot read the controls");

    QList<QRect> excluded;
    for (const QRect& r : o.excluded)
        excluded << toPixels(r, o.scale);
    QStringList backgrounds;
    for (const Control& c : controls) {
        if (o.excludedControls.contains(c.name))
            excluded << toPixels(c.rect, o.scale);
        if (!o.backgroundControls.contains(c.name))
            continue;
        const QRect r = toPixels(c.rect, o.scale);
        excluded << r;
        const QRgb want = commonestColour(expected, r), got = commonestColour(actual, r);
        if (channelDistance(want, got) > o.fuzz)
            backgrounds << QStringLiteral("%1 has the background %2 where page-review has %3")
                               .arg(c.name, colourName(got), colourName(want));
    }
    // The rounded outline: the corners show whatever lies behind the window.
    const int corner = int(std::ceil(12 * o.scale));
    const QRect all(QPoint(0, 0), expected.size());
    for (const QPoint& p :
         {all.topLeft(), QPoint(all.right() - corner + 1, 0), QPoint(0, all.bottom() - corner + 1),
          QPoint(all.right() - corner + 1, all.bottom() - corner + 1)})
        excluded << QRect(p, QSize(corner, corner));
    QRect region = o.region ? toPixels(*o.region, o.scale) & all : all;
    if (!o.regionControl.isEmpty()) {
        const auto named = std::find_if(controls.cbegin(), controls.cend(),
                                        [&](const Control& c) { return c.name == o.regionControl; });
        if (named == controls.cend()) {
            std::printf("%s is not in the reference picture\n", qPrintable(o.regionControl));
            return 1;
        }
        region = toPixels(named->rect, o.scale) & all;
    }

    // Red where the pictures differ, dark blue where they are not compared.
    QImage mask(expected.size(), QImage::Format_RGB32);
    mask.fill(Qt::black);
    QPainter marks(&mask);
    for (const QRect& r : excluded)
        marks.fillRect(r, QColor(0, 0, 96));
    marks.end();
    QList<QPoint> differing;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        const auto* want = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
        const auto* got = reinterpret_cast<const QRgb*>(actual.constScanLine(y));
        auto* marked = reinterpret_cast<QRgb*>(mask.scanLine(y));
        for (int x = region.left(); x <= region.right(); ++x) {
            if (marked[x] != qRgb(0, 0, 0) || channelDistance(want[x], got[x]) <= o.fuzz)
                continue;
            differing << QPoint(x, y);
            marked[x] = qRgb(255, 0, 0);
        }
    }
    for (const QString& background : backgrounds)
        std::printf("%s\n", qPrintable(background));
    if (differing.size() <= o.maxDiffering && backgrounds.isEmpty())
        return 0;

    QRect box;
    QList<QPoint> design;
    for (const QPoint& p : differing) {
        box |= QRect(p, QSize(1, 1));
        design << QPoint(int(p.x() / o.scale), int(p.y() / o.scale));
    }
    const QRect designBox(int(box.x() / o.scale), int(box.y() / o.scale),
                          int(std::ceil(box.width() / o.scale)), int(std::ceil(box.height() / o.scale)));
    if (differing.size() > o.maxDiffering)
        std::printf("%lld pixels differ (at most %d allowed), within %s; controls there: %s\n",
                    static_cast<long long>(differing.size()), o.maxDiffering, qPrintable(describe(designBox)),
                    qPrintable(controlsAt(controls, design)));
    // Expected, actual, and where they differ, side by side.
    QImage sheet(expected.width() * 3, expected.height(), QImage::Format_RGB32);
    QPainter painter(&sheet);
    painter.drawImage(0, 0, expected);
    painter.drawImage(expected.width(), 0, actual);
    painter.drawImage(expected.width() * 2, 0, mask);
    painter.end();
    sheet.save(o.files[2]);
    return 1;
}

// ---- contrast ---------------------------------------------------------------------------------

// The part of a control where its text sits: inside an edit's frame, right of a box's indicator.
QRect textArea(const Control& c) {
    if (c.kind == QLatin1String("edit") || c.kind == QLatin1String("list") ||
        c.kind == QLatin1String("text") || c.kind == QLatin1String("combo"))
        return c.rect.adjusted(3, 3, -3, -3);
    if (c.kind == QLatin1String("check") || c.kind == QLatin1String("radio"))
        return c.rect.adjusted(18, 0, 0, 0);
    return c.rect;
}

struct TextContrast {
    int textPixels = 0;
    double ratio = 0;
};

// The background is the rectangle's commonest colour; the text, the pixels clearly unlike it,
// measured by the contrast that a tenth of them reach (the strokes' cores, not their soft edges).
TextContrast measureText(const QImage& window, const QRect& area) {
    const QRgb background = commonestColour(window, area);
    QList<double> ratios;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb c = window.pixel(x, y);
            if (channelDistance(c, background) > 40)
                ratios << contrast(c, background);
        }
    TextContrast result;
    result.textPixels = int(ratios.size());
    if (ratios.size() < 6)
        return result;
    std::sort(ratios.begin(), ratios.end(), std::greater<>());
    result.ratio = ratios[std::max<qsizetype>(2, ratios.size() / 10)];
    return result;
}

int contrastCheck(const Options& o) {
    if (o.files.size() != 2)
        return usage("contrast SCREEN CONTROLS.json [options]");
    const QImage screen(o.files[0]);
    bool ok = true;
    const QList<Control> controls = readControls(o.files[1], &ok);
    if (screen.isNull() || !ok)
        return usage("cannot read the screenshot or the controls");
    const QImage window = windowPart(screen, o, QSize(int(750 * o.scale), int(564 * o.scale)));
    const double minimum = o.minRatio > 0 ? o.minRatio : 4.5;
    int failures = 0;
    int measured = 0;
    for (const Control& c : controls) {
        if (!c.text || o.skipped.contains(c.name))
            continue;
        const QRect area = toPixels(textArea(c), o.scale) & window.rect();
        if (area.isEmpty())
            continue;
        ++measured;
        const TextContrast text = measureText(window, area);
        if (text.textPixels < 6) {
            std::printf("%s (%s at %s): no text to be seen\n", qPrintable(c.name), qPrintable(c.kind),
                        qPrintable(describe(c.rect)));
            ++failures;
        } else if (text.ratio < minimum) {
            std::printf("%s (%s at %s): text %.2f:1 against its background, under %.1f:1\n",
                        qPrintable(c.name), qPrintable(c.kind), qPrintable(describe(c.rect)), text.ratio,
                        minimum);
            ++failures;
        }
    }
    std::printf("%d text controls measured, %d under %.1f:1\n", measured, failures, minimum);
    return failures == 0 ? 0 : 1;
}

// ---- focus ------------------------------------------------------------------------------------

// The pixels that the focus changes, the control they belong to, and how they stand out: each
// changed pixel against the unchanged pixels within 2 px of it, the weakest neighbour counting.
int focusCheck(const Options& o) {
    if (o.files.size() != 3)
        return usage("focus FOCUSED UNFOCUSED CONTROLS.json [options]");
    const QImage focusedScreen(o.files[0]), unfocusedScreen(o.files[1]);
    bool ok = true;
    const QList<Control> controls = readControls(o.files[2], &ok);
    if (focusedScreen.isNull() || unfocusedScreen.isNull() || !ok)
        return usage("cannot read a screenshot or the controls");
    const QSize size(int(750 * o.scale), int(564 * o.scale));
    const QImage focused = windowPart(focusedScreen, o, size);
    const QImage unfocused = windowPart(unfocusedScreen, o, size);

    QImage changed(size, QImage::Format_Grayscale8);
    changed.fill(0);
    QList<QPoint> points;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            if (channelDistance(focused.pixel(x, y), unfocused.pixel(x, y)) > 8) {
                changed.setPixel(x, y, 255);
                points << QPoint(x, y);
            }
    if (points.isEmpty()) {
        std::printf("none\n");
        return 3;
    }
    // The control whose rectangle, grown by the ring's width, holds most of the change.
    const Control* owner = nullptr;
    int best = 0;
    for (const Control& c : controls) {
        const QRect grown = toPixels(c.rect.adjusted(-4, -4, 4, 4), o.scale);
        const int inside = int(std::count_if(points.cbegin(), points.cend(),
                                             [&](const QPoint& p) { return grown.contains(p); }));
        if (inside > best ||
            (inside == best && owner &&
             c.rect.width() * c.rect.height() < owner->rect.width() * owner->rect.height())) {
            best = inside;
            owner = &c;
        }
    }
    QRect box;
    for (const QPoint& p : points)
        box |= QRect(p, QSize(1, 1));
    const QString name = owner ? owner->name : QStringLiteral("(a control not in the picture's list)");
    const QString kind = owner ? owner->kind : QStringLiteral("-");

    const int reach = std::max(2, int(std::lround(2 * o.scale)));
    QList<double> weakest;
    for (const QPoint& p : points) {
        double lowest = 1e9;
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx) {
                const QPoint q = p + QPoint(dx, dy);
                if (!focused.rect().contains(q) || changed.pixelColor(q).value() != 0)
                    continue;
                lowest = std::min(lowest, contrast(focused.pixel(p), focused.pixel(q)));
            }
        if (lowest < 1e9)
            weakest << lowest;
    }
    // A ring 2 px wide around the box holds about four times its width plus height in pixels (a
    // little less along rounded corners). The ring is the strongest so many of the changed pixels,
    // so that a pale tint inside a control does not hide it; four in five of them must stand out.
    const double perimeter = 2.0 * (box.width() + box.height());
    const double width = points.size() / perimeter;
    std::sort(weakest.begin(), weakest.end(), std::greater<>());
    const qsizetype ring = std::min<qsizetype>(weakest.size(), qsizetype(1.5 * o.scale * perimeter));
    const double ratio = weakest.isEmpty() ? 21.0 : weakest[ring * 4 / 5];
    const double minimum = o.minRatio > 0 ? o.minRatio : 3.0;
    std::printf("%s %s ratio %.2f width %.1f at %s\n", qPrintable(owner ? owner->name : QStringLiteral("?")),
                qPrintable(kind), ratio, width, qPrintable(describe(box)));
    if (ratio < minimum) {
        std::printf("%s: the focus mark at %s has %.2f:1 contrast against what surrounds it, under %.1f:1\n",
                    qPrintable(name), qPrintable(describe(box)), ratio, minimum);
        return 1;
    }
    if (kind == QLatin1String("skin-button") && width < 1.4 * o.scale) {
        std::printf("%s: the focus mark is about %.1f px wide, not a 2 px ring\n", qPrintable(name),
                    width / o.scale);
        return 1;
    }
    return 0;
}

// ---- centre -----------------------------------------------------------------------------------

int centre(const Options& o) {
    if (o.files.size() != 2)
        return usage("centre CONTROLS.json NAME [options]");
    bool ok = true;
    const QList<Control> controls = readControls(o.files[0], &ok);
    if (!ok)
        return usage("cannot read the controls");
    for (const Control& c : controls)
        if (c.name == o.files[1]) {
            const QRect r = toPixels(c.rect, o.scale);
            std::printf("%d %d\n", o.at.x() + r.center().x(), o.at.y() + r.center().y());
            return 0;
        }
    std::printf("%s: no such control on the page\n", qPrintable(o.files[1]));
    return 1;
}

// What a Qt program started in this environment gets from the desktop's platform theme.
int desktopPalette(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QColor window = QGuiApplication::palette().color(QPalette::Window);
    std::printf("%s\n", window.lightness() < 128 ? "dark" : "light");
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (arguments.isEmpty())
        return usage("compare | contrast | focus | centre | palette");
    const QString command = arguments.takeFirst();
    if (command == QLatin1String("palette"))
        return desktopPalette(argc, argv);
    const std::optional<Options> options = parseOptions(arguments);
    if (!options)
        return usage("bad option");
    if (command == QLatin1String("compare"))
        return compare(*options);
    if (command == QLatin1String("contrast"))
        return contrastCheck(*options);
    if (command == QLatin1String("focus"))
        return focusCheck(*options);
    if (command == QLatin1String("centre"))
        return centre(*options);
    return usage("unknown command");
}
