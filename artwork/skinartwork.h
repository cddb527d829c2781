#pragma once
#include <QList>
#include <QString>

// The built-in pictures of the skin live in skin.rcc beside the program (the languages' sets sit
// beside it as skin_<code>.rcc): ":/skin/<holder>.jpg" (backgrounds) and ":/skin/<holder>.bmp"
// (button faces and symbols), one per holder of src/skin/holders.h, and the same drawn at larger
// whole factors as ":/skin/<holder>@2x.jpg" and so on. One file for every program of the build
// instead of a copy linked into each.

// Registers the file once, after the application object exists; false when it can't be opened.
bool InitSkinArtwork();

// Where the pictures are looked for.
QString SkinArtworkFile();

// The factors the pictures were drawn at, ascending, 1 first.
QList<int> SkinArtworkScales();
