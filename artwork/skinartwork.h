#pragma once
#include <QList>

// The built-in pictures of the skin, compiled into the static library skin_artwork as resources
// ":/skin/<holder>.jpg" (backgrounds) and ":/skin/<holder>.bmp" (button faces and symbols), one per
// holder of src/skin/holders.h, and the same drawn at larger whole factors as ":/skin/<holder>@2x.jpg"
// and so on. Call once before the first picture is loaded: a static library's resources are only
// linked in and registered when something refers to them.
void InitSkinArtwork();

// The factors the pictures were drawn at, ascending, 1 first.
QList<int> SkinArtworkScales();
