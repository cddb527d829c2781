#pragma once
#include <QRegion>

class QWindow;

namespace platform {

// Whether the window system blends windows with what lies beneath them, so that a translucent
// window shows its transparent pixels as see-through: always on Wayland, on X11 only while a
// compositing manager runs (Xvfb has none).
bool windowsComposite();

// Whether a window may place itself on the screen: not on Wayland, where the compositor does
// (over their transient parent, for dialogs).
bool windowsPlaceThemselves();

// Whether windows take their shape through setNativeShape (X11) rather than Qt's mask.
bool hasNativeShapes();

// What a native shape does on X11: `Visible` clips the window's pixels and its input, `InputOnly`
// only where it takes clicks (its pixels stay as painted).
enum class ShapeKind { Visible, InputOnly };

// Sets the window's shape in device pixels, as the X server takes it, so that no scale factor
// rounds it. False where the window system has no such shape (Wayland, offscreen): the caller
// falls back to Qt's mask.
bool setNativeShape(QWindow* window, const QRegion& devicePixels, ShapeKind kind);

} // namespace platform
