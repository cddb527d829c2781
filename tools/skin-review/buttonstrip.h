#pragma once
#include <QImage>

class TFormRes;

// The shaped buttons of the skin (every N/H face pair, with its D face where one of its size
// exists), one row each, in the states normal, hover, pressed, disabled and keyboard focus, over
// the main background.
QImage RenderButtonStrip(const TFormRes& store);
