// page-review OUTDIR: every page of the wizard and every dialog rendered offscreen in a typical
// state, as OUTDIR/<ClassName>.png, for people reviewing the look.
#include "reviewtool.h"
#include "reviewwindow.h"

#include <cstdio>

int main(int argc, char** argv) {
    PreferOffscreen();
    QApplication app(argc, argv);
    const std::optional<QDir> folder = ReviewOutputFolder("page-review");
    if (!folder)
        return 2;
    const QDir& out = *folder;
    const ReviewResult result = RenderReview(out);
    for (const QString& problem : result.problems)
        std::fprintf(stderr, "page-review: %s\n", qPrintable(problem));
    std::printf("page-review: %d pictures written to %s\n", int(result.written.size()),
                qPrintable(out.path()));
    return result.problems.isEmpty() ? 0 : 1;
}
