// Words that fit: in English and every built language, each text's pixels stay inside the card, field
// or face it belongs to, and no text is drawn smaller than its design size allows. Checked on the
// renderer's output, not on its own bookkeeping: every picture is drawn with and without its texts,
// and the pixels that differ must lie inside the boxes the renderer reports for those texts.

#include "renderrun.h"
#include "skin/surveycolumns.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMultiHash>
#include <QRect>
#include <QTemporaryDir>

namespace {

struct Drawn {
    QString text;
    QRect drawn;
    QRect container;
    int px;
    int designPx;
};

QRect rectOf(const QJsonValue& v) {
    const QJsonArray a = v.toArray();
    return QRect(a[0].toInt(), a[1].toInt(), a[2].toInt(), a[3].toInt());
}

QStringList languageArguments(const QString& language) {
    if (language == "en")
        return {};
    QStringList arguments{"--catalogue", QStringLiteral(SKIN_CATALOGUE_DIR "/skin_%1.ts").arg(language)};
    if (language == "ja")
        arguments << "--fallback-font" << SKIN_CJK_FONT;
    return arguments;
}

// Draws every picture at scale 1 into `review` (PNG); the run may fail, its pictures are what we check.
void renderInto(const QTemporaryDir& dir, const QString& language, const QString& review,
                const QStringList& extra) {
    RunSkinRender(QStringList{"--table", SKIN_PICTURE_TABLE, "--fonts", SKIN_FONT_DIR, "--out",
                              dir.filePath("out-" + review), "--scales", "1", "--review",
                              dir.filePath(review)} +
                      languageArguments(language) + extra,
                  180000);
}

QMultiHash<QString, Drawn> readReport(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QMultiHash<QString, Drawn> texts;
    for (const QJsonValue& v : QJsonDocument::fromJson(file.readAll()).array()) {
        const QJsonObject o = v.toObject();
        if (o["scale"].toInt() == 1)
            texts.insert(o["picture"].toString(),
                         {o["text"].toString(), rectOf(o["drawn"]), rectOf(o["container"]), o["px"].toInt(),
                          o["designPx"].toInt()});
    }
    return texts;
}

// A pixel the texts changed is fine when a text whose glyphs cover it stays inside its own box.
bool explained(const QPoint& pixel, const QList<Drawn>& texts) {
    for (const Drawn& text : texts)
        if (text.drawn.adjusted(-1, -1, 1, 1).contains(pixel) && text.container.contains(pixel))
            return true;
    return false;
}

QStringList strayText(const QString& picture, const QImage& with, const QImage& without,
                      const QList<Drawn>& texts) {
    if (with.size() != without.size())
        return {picture + ": the pictures with and without text differ in size"};
    QRect stray;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y) && !explained(QPoint(x, y), texts))
                stray |= QRect(x, y, 1, 1);
    if (stray.isNull())
        return {};
    return {QStringLiteral("%1: text drawn outside its box within %2,%3 %4x%5")
                .arg(picture)
                .arg(stray.x())
                .arg(stray.y())
                .arg(stray.width())
                .arg(stray.height())};
}

QStringList languages() {
    return QStringList{"en"} + QStringLiteral(SKIN_LANGUAGES).split(',', Qt::SkipEmptyParts);
}

TEST(SkinFit, EveryTextStaysInItsBoxAndAboveItsSizeFloorInEveryLanguage) {
    for (const QString& language : languages()) {
        SCOPED_TRACE(language.toStdString());
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString report = dir.filePath("report.json");
        renderInto(dir, language, "with", {"--report", report});
        renderInto(dir, language, "without", {"--no-text"});
        const QMultiHash<QString, Drawn> texts = readReport(report);
        ASSERT_FALSE(texts.isEmpty());

        QStringList faults;
        for (const QString& picture : texts.uniqueKeys()) {
            const QList<Drawn> drawn = texts.values(picture);
            for (const Drawn& text : drawn) {
                if (text.px < text.designPx - 1)
                    faults << QStringLiteral("%1: \"%2\" drawn at %3 px, designed at %4")
                                  .arg(picture, text.text.left(40))
                                  .arg(text.px)
                                  .arg(text.designPx);
            }
            const QImage with(QDir(dir.filePath("with")).filePath(picture + ".png"));
            const QImage without(QDir(dir.filePath("without")).filePath(picture + ".png"));
            ASSERT_FALSE(with.isNull()) << picture.toStdString();
            faults << strayText(picture, with, without, drawn);
        }
        EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
    }
}

// The survey page lays its list out by skin/surveycolumns.h; the headings drawn above it must sit over
// those columns: the network name where the list's cells start, the others centred on their column.
TEST(SkinFit, SurveyHeadingsSitOverTheListsColumns) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString report = dir.filePath("report.json");
    renderInto(dir, "en", "with", {"--report", report});
    const QList<Drawn> texts = readReport(report).values("ImgFrBgWNList");
    const QStringList headings{"Network name", "GHz", "Ch", "Signal", "Security"};
    for (int column = 0; column < survey::kColumnCount; ++column) {
        SCOPED_TRACE(headings[column].toStdString());
        const auto heading = std::find_if(texts.begin(), texts.end(),
                                          [&](const Drawn& text) { return text.text == headings[column]; });
        ASSERT_NE(heading, texts.end());
        const int left = survey::ColumnLeft(column);
        if (column == 0)
            EXPECT_EQ(heading->drawn.left(), left + survey::kNameInset);
        else
            EXPECT_LE(
                std::abs(2 * heading->drawn.center().x() + 1 - (2 * left + survey::ColumnWidth(column))), 2);
    }
}

} // namespace
