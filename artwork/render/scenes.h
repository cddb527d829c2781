#pragma once
#include <QRect>
#include <QString>
#include <QStringList>

class Canvas;
class Catalogue;

// The illustrations of the pages: each is drawn in its own design coordinates, scaled to fit rect
// and centred in it. False when the name is unknown.
bool drawScene(Canvas& canvas, const QString& name, const QRect& rect);

// The illustrations' captions are written in English in the drawings; with a catalogue set they are
// drawn in its language (set before drawing starts).
void setSceneCatalogue(const Catalogue* catalogue);
QStringList sceneTexts(); // every caption an illustration draws
