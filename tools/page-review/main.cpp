// page-review [--language ID] OUTDIR: every page of the wizard and every dialog rendered offscreen in
// a typical state, as OUTDIR/<ClassName>.png, for people reviewing the look; with a language, in
// that language as Setup (beside this tool) shows it.
#include "reviewtool.h"
#include "reviewwindow.h"

#include <cstdio>

int main(int argc, char** argv) {
    PreferOffscreen();
    QApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    QString language;
    if (arguments.size() > 2 && arguments[1] == QLatin1String("--language")) {
        language = arguments[2];
        arguments.remove(1, 2);
    }
    const std::optional<QDir> folder = ReviewOutputFolder("page-review [--language ID]", arguments);
    if (!folder)
        return 2;
    const QDir& out = *folder;
    const ReviewResult result = RenderReview(out, language);
    for (const QString& problem : result.problems)
        std::fprintf(stderr, "page-review: %s\n", qPrintable(problem));
    std::printf("page-review: %d pictures written to %s\n", int(result.written.size()),
                qPrintable(out.path()));
    return result.problems.isEmpty() ? 0 : 1;
}
