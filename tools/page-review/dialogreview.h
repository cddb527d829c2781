#pragma once
#include <QString>
#include <QStringList>

// Renders every dialog of the wizard (password, change password, the four warnings, configure another device,
// progress at a mid step, the protocol console, the two WPS messages) to "<ClassName>.png"
// ("TFormWarning_<kind>.png") in `outDir`. Needs a QApplication and the skin store; returns the files
// written.
QStringList RenderDialogsForReview(const QString& outDir);
