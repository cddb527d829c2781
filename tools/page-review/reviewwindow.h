#pragma once
#include <QDir>
#include <QStringList>

struct ReviewResult {
    QStringList written; // file names
    QStringList problems;
};

// Renders the main window on each of its pages, then the dialogs, into `out`.
ReviewResult RenderReview(const QDir& out);
