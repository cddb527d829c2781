#pragma once
#include <QJsonObject>

class Canvas;
struct Reader;

// Draws the "items" of a page or dialog entry in order. Texts and lists whose y is 0 flow below the
// text drawn before them, starting from flowStart.
void drawItems(Canvas& c, const Reader& in, const QJsonObject& entry, int flowStart);
