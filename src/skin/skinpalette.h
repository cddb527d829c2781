#pragma once
#include <QPalette>

class QWidget;

// The colours of the artwork, as a palette: dark ink on white fields, the accent for selections.
// Controls that sit on the skin's pictures take it, so a dark desktop theme does not put light
// text on the pictures' white boxes. Every role of every group is set, so nothing of the
// desktop's palette (or of a style's class palettes) shows through.
QPalette SkinPalette();

// `surface` and everything on it take the skin's palette; windows made later with `surface` as
// their parent (menus, pop-ups, message boxes) keep the desktop's.
void ApplySkinPalette(QWidget* surface);
