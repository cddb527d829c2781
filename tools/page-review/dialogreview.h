#pragma once
#include <QString>
#include <QStringList>

class TFormRes;

// Renders every dialog of the wizard (password, change password, the four warnings, configure another device,
// progress at a mid step, the protocol console, the two WPS messages) to "<ClassName>.png"
// ("TFormWarning_<kind>.png") in `outDir` with the pictures of `store`. Needs a QApplication; returns
// the files written.
QStringList RenderDialogsForReview(const QString& outDir, TFormRes& store);
