#pragma once
#include <QPainter>
#include <QPoint>
#include <QRect>

// The indicators, shared by their own pictures and by the backgrounds that show them empty.
void drawBars(QPainter& p, QPoint origin, int level);            // 87 x 15, ten bars
void drawWpsBar(QPainter& p, const QRect& r, bool full);         // 238 x 23
void drawMeterSegments(QPainter& p, QPoint origin, bool filled); // 131 x 18, ten 13-pixel steps
