#pragma once
#include <QImage>
#include <QList>
#include <QSize>

// A picture's size in the logical pixels widgets are placed in: a picture drawn at 2x
// (devicePixelRatio 2) covers half its pixel size.
inline QSize LogicalSize(const QImage& picture) {
    return picture.deviceIndependentSize().toSize();
}

// The set of pictures to show at a device pixel ratio, among the whole factors `scales` the
// pictures exist at: 1 up to a ratio of 1, else the smallest set at least as sharp as the screen
// (1.25 and 1.5 take the 2x set, scaled down while painting), else the sharpest there is.
int ChooseScale(qreal devicePixelRatio, const QList<int>& scales);
