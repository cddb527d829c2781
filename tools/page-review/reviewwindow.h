#pragma once
#include <QDir>
#include <QStringList>

struct ReviewResult {
    QStringList written; // file names
    QStringList problems;
};

// Renders the main window on each of its pages, then the dialogs, into `out`. With a language
// (as Setup's --language takes it) the pages are built as Setup beside this tool builds them in that
// language: its INI file, licence, pictures and Qt's texts; without one, from built-in defaults.
ReviewResult RenderReview(const QDir& out, const QString& language = QString());
