// page-review OUTDIR: every page of the wizard and every dialog rendered offscreen in a typical
// state, as OUTDIR/<ClassName>.png, for people reviewing the look.
#include "reviewwindow.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen"); // it only writes files
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 2 || arguments[1].startsWith(u'-')) {
        std::fprintf(stderr, "usage: page-review OUTDIR\n");
        return 2;
    }
    const QDir out(arguments[1]);
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "page-review: cannot create %s\n", qPrintable(out.path()));
        return 1;
    }
    const ReviewResult result = RenderReview(out);
    for (const QString& problem : result.problems)
        std::fprintf(stderr, "page-review: %s\n", qPrintable(problem));
    std::printf("page-review: %d pictures written to %s\n", int(result.written.size()),
                qPrintable(out.path()));
    return result.problems.isEmpty() ? 0 : 1;
}
