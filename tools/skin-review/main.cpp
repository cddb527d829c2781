// skin-review OUTDIR: writes every built-in skin picture as OUTDIR/<holder>.png at its own size,
// and OUTDIR/buttons.png with the shaped buttons in their four states, for a person to look at.
#include "buttonstrip.h"
#include "reviewtool.h"
#include "skin/uformres.h"

#include <cstdio>

int main(int argc, char** argv) {
    PreferOffscreen();
    QApplication app(argc, argv);
    const std::optional<QDir> folder = ReviewOutputFolder("skin-review");
    if (!folder)
        return 2;
    const QDir& out = *folder;

    TFormRes store; // built-in pictures only: no settings are loaded, so no replacements
    int failures = 0;
    for (int i = 0; i < TFormRes::Count; ++i) {
        const QImage& picture = store.Picture(i);
        const QString file = out.filePath(TFormRes::Name(i) + QStringLiteral(".png"));
        if (picture.isNull() || !picture.save(file, "PNG")) {
            std::fprintf(stderr, "skin-review: %s: no picture written\n", qPrintable(TFormRes::Name(i)));
            ++failures;
        }
    }
    const QString strip = out.filePath(QStringLiteral("buttons.png"));
    if (!RenderButtonStrip(store).save(strip, "PNG")) {
        std::fprintf(stderr, "skin-review: cannot write %s\n", qPrintable(strip));
        ++failures;
    }
    std::printf("skin-review: %d pictures and buttons.png written to %s\n", TFormRes::Count - failures,
                qPrintable(out.path()));
    return failures == 0 ? 0 : 1;
}
