#pragma once
#include <QImage>

class TFormRes;

// The shaped buttons of the skin (every N/H face pair, with its D face where one exists), one
// row each, in the states normal, hover, pressed and disabled, over the main background.
QImage RenderButtonStrip(const TFormRes& store);
