#pragma once
#include <QRect>
#include <QString>

class Canvas;

// The illustrations of the pages: each is drawn in its own design coordinates, scaled to fit rect
// and centred in it. False when the name is unknown.
bool drawScene(Canvas& canvas, const QString& name, const QRect& rect);
