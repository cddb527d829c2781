#pragma once
// The start shared by the review tools: offscreen unless told otherwise, one OUTDIR argument.
#include <QApplication>
#include <QDir>

#include <cstdio>
#include <optional>

// Call before the QApplication exists: the tools only write files.
inline void PreferOffscreen() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The output folder named by the one argument, created; nothing (after a message) on a usage or
// folder error.
inline std::optional<QDir> ReviewOutputFolder(const char* tool,
                                              const QStringList& arguments = QCoreApplication::arguments()) {
    if (arguments.size() != 2 || arguments[1].startsWith(u'-')) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", tool);
        return std::nullopt;
    }
    const QDir out(arguments[1]);
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "%s: cannot create %s\n", tool, qPrintable(out.path()));
        return std::nullopt;
    }
    return out;
}
