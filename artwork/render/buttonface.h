#pragma once
#include <QImage>
#include <QJsonObject>

struct Reader;

// A button face: a rounded rectangle with its label (and glyph), drawn over the colour the button
// stands on, with every pixel outside the outline set to magenta so that the shaped button's region
// cuts it away.
QImage renderButtonFace(const Reader& in, const QJsonObject& entry);
