// The renderer as the build runs it: same bytes every time, and a table that would put text over a
// control, or leave a picture out, stops the build with a message naming the picture.

#include "renderrun.h"
#include "skin/holders.h"
#include "skinartwork.h"

#include <functional>
#include <gtest/gtest.h>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Every renderer run here gets the fonts directory compiled in and 180000 ms, with any extra flags
// appended after the table and output arguments.
RenderRun render(const QString& table, const QString& out, const QStringList& extra = {}) {
    return RunSkinRender(QStringList{"--table", table, "--fonts", SKIN_FONT_DIR, "--out", out} + extra,
                         180000);
}

// If the file cannot be opened or parsed, the result is an empty object; the open failure is
// recorded, but the test continues.
QJsonObject loadTable() {
    QFile file(SKIN_PICTURE_TABLE);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QJsonDocument::fromJson(file.readAll()).object();
}

// The changed table is written as pictures.json inside the case's own directory, and its path is
// handed to --table.
QString writeTable(const QTemporaryDir& dir, const QJsonObject& table) {
    const QString path = dir.filePath("pictures.json");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(table).toJson());
    return path;
}

// Turns the scales the binary was built with into the --scales form, e.g. scales 1 and 2 give
// "1,2".
QString scalesArgument() {
    QStringList scales;
    for (const int scale : SkinArtworkScales())
        scales << QString::number(scale);
    return scales.join(',');
}

TEST(SkinRenderer, RendersTheBytesThatAreBuiltIn) {
    InitSkinArtwork();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // one thread here, however many the build used: the order of work must not matter
    const RenderRun run =
        render(SKIN_PICTURE_TABLE, dir.path(), {"--jobs", "1", "--scales", scalesArgument()});
    // Rendering must succeed before any file is compared; on failure, stderr is shown.
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    for (const int scale : SkinArtworkScales()) {
        for (const SkinHolder& holder : kSkinHolders) {
            const QString file = QString::fromLatin1(holder.name.data(), qsizetype(holder.name.size())) +
                                 (scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale)) +
                                 (holder.format == SkinFormat::Jpeg ? ".jpg" : ".bmp");
            SCOPED_TRACE(file.toStdString());
            QFile rendered(QDir(dir.path()).filePath(file));
            QFile builtIn(":/skin/" + file);
            ASSERT_TRUE(rendered.open(QIODevice::ReadOnly));
            ASSERT_TRUE(builtIn.open(QIODevice::ReadOnly));
            // Comparing with == inside EXPECT_TRUE reports a mismatch without printing both
            // pictures' bytes.
            EXPECT_TRUE(rendered.readAll() == builtIn.readAll());
        }
    }
}

TEST(SkinRenderer, RefusesScalesOtherThanWholeFactorsFromOne) {
    // Each list must be refused: "2" does not start from 1, "1,1.5" and "1,x" are not whole
    // numbers, "1,2,2" repeats a scale and "0,1" contains zero.
    for (const char* scales : {"2", "1,1.5", "1,x", "1,5", "1,2,2", "0,1"}) {
        SCOPED_TRACE(scales);
        QTemporaryDir dir;
        const RenderRun run = render(SKIN_PICTURE_TABLE, dir.path(), {"--scales", scales});
        EXPECT_EQ(run.exitCode, 2) << run.errors.toStdString();
        // The output directory must stay empty, so a refused scale list leaves no partial set
        // behind.
        EXPECT_TRUE(QDir(dir.path()).isEmpty());
    }
}

// The table is taken by value and QJsonObject values are copies, so every level is written back
// from the inside out; a picture or items array that is missing is created empty.
QJsonObject withItem(QJsonObject table, const QString& picture, const QJsonObject& item) {
    QJsonObject pictures = table["pictures"].toObject();
    QJsonObject entry = pictures[picture].toObject();
    QJsonArray items = entry["items"].toArray();
    items.append(item);
    entry["items"] = items;
    pictures[picture] = entry;
    table["pictures"] = pictures;
    return table;
}

QJsonObject without(QJsonObject table, const QString& picture) {
    QJsonObject pictures = table["pictures"].toObject();
    pictures.remove(picture);
    table["pictures"] = pictures;
    return table;
}

QJsonObject text(const QJsonArray& rect, const QString& words) {
    return QJsonObject{{"type", "text"}, {"rect", rect}, {"text", words}};
}

// Each case changes one thing in a copy of the shipped table; the renderer must exit with 1 and
// name both the picture and the reason in stderr.
TEST(SkinRenderer, RefusesTablesThatWouldSpoilAPicture) {
    struct Case {
        const char* what;
        std::function<QJsonObject(QJsonObject)> change;
        QStringList expected;
    };
    const Case cases[] = {
        {"text over an edit",
         [](QJsonObject t) {
             return withItem(t, "ImgFrBgSSID", text({260, 330, 120, 0}, "covered"));
         },
         {"ImgFrBgSSID", "overlaps control EdtSSID"}},
        {"text over other text",
         [](QJsonObject t) {
             return withItem(t, "ImgFrBgWelcome", text({484, 150, 200, 0}, "twice"));
         },
         {"ImgFrBgWelcome", "overlaps text"}},
        {"text in the button band",
         [](QJsonObject t) {
             return withItem(t, "ImgFrBgFinish", text({300, 480, 200, 0}, "low"));
         },
         {"ImgFrBgFinish", "leaves the area for text"}},
        {"text taller than its box",
         [](QJsonObject t) {
             return withItem(t, "ImgBgPassword", text({16, 180, 60, 18}, "far too many words for this"));
         },
         {"ImgBgPassword", "needs"}},
        {"a button label wider than its face",
         [](QJsonObject t) {
             // A face's label sits on the picture entry itself rather than among its items, so
             // this case edits the entry directly instead of using withItem.
             QJsonObject pictures = t["pictures"].toObject();
             QJsonObject face = pictures["ImgBtnSaveN"].toObject();
             face["label"] = "Save all settings now";
             pictures["ImgBtnSaveN"] = face;
             t["pictures"] = pictures;
             return t;
         },
         {"ImgBtnSaveN", "does not fit"}},
        {"a picture left out", [](QJsonObject t) { return without(t, "ImgS7"); }, {"ImgS7", "no entry"}},
    };
    // The table is loaded once; each change receives it by value, so no case sees another case's
    // edit.
    const QJsonObject table = loadTable();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const RenderRun run = render(writeTable(dir, c.change(table)), dir.filePath("out"));
        EXPECT_EQ(run.exitCode, 1);
        for (const QString& fragment : c.expected)
            EXPECT_TRUE(run.errors.contains(fragment)) << run.errors.toStdString();
    }
}

} // namespace

// The menu icon: every size an icon theme looks for, a transparent margin, the logo's colours inside.
TEST(SkinRenderer, WritesTheApplicationIconAtEveryThemeSize) {
    // Icon mode needs a name; the files go to "<size>x<size>/apps/<name>.png" under the given
    // directory, one for each listed size.
    QTemporaryDir dir;
    QProcess process;
    process.start(SKIN_RENDER_EXECUTABLE, {"--icons", dir.path(), "--icon-name", "probe"});
    ASSERT_TRUE(process.waitForFinished(180000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        SCOPED_TRACE(size);
        const QImage icon(dir.filePath(QStringLiteral("%1x%1/apps/probe.png").arg(size)));
        ASSERT_EQ(icon.size(), QSize(size, size));
        ASSERT_TRUE(icon.hasAlphaChannel());
        // Both the top-left and bottom-right corners must be fully transparent, which checks the
        // margin around the logo.
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(icon.pixel(size - 1, size - 1)), 0);
        // Left of the glyph, inside the rounded square: the opaque blue-cyan gradient.
        const QColor fill = icon.pixelColor(size / 5, size / 2);
        EXPECT_EQ(fill.alpha(), 255);
        // Blue must exceed red by more than 80, so a grey or red fill fails.
        EXPECT_GT(fill.blue(), fill.red() + 80);
    }
}

// Without --icon-name the renderer exits with 2, the same code as a refused scale list, and writes
// nothing.
TEST(SkinRenderer, IconModeNeedsAName) {
    QTemporaryDir dir;
    QProcess process;
    process.start(SKIN_RENDER_EXECUTABLE, {"--icons", dir.path()});
    ASSERT_TRUE(process.waitForFinished(180000));
    EXPECT_EQ(process.exitCode(), 2);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}
