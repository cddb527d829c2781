#pragma once
#include <QImage>
#include <QList>
#include <QString>

// The application icon for menus and launchers: the window's logo on a transparent square.
QImage renderAppIcon(int size);

// The sizes a desktop's icon theme looks for, smallest first, and one large copy for software centres.
const QList<int>& appIconSizes();

// Writes <folder>/<N>x<N>/apps/<name>.png for every size, the layout of an icon theme. Returns the
// files that could not be written.
QStringList writeAppIcons(const QString& folder, const QString& name);
