/*
 * Answers questions about the window system from Qt's platform name, and sets native X11 window
 * shapes. Wayland always composites and positions windows itself. On xcb, compositing is read from
 * the X server by looking up who owns the compositing manager selection of Qt's screen.
 * setNativeShape sends a region as SHAPE extension rectangles and returns false where it cannot,
 * so the caller can use Qt's mask.
 */
#include "platform/windowshape.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <QWindow>

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace platform {

namespace {

bool onX11() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

xcb_connection_t* x11Connection() {
    const auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// XCB replies are allocated with malloc, so each is released with std::free.
template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

// The X screen of $DISPLAY (":0.1" is screen 1), where Qt puts its windows.
int defaultScreenNumber() {
    char* host = nullptr;
    int display = 0;
    int screen = 0;
    // With a null name, xcb_parse_display reads $DISPLAY; when it can't be parsed, screen 0 is
    // assumed.
    if (!xcb_parse_display(nullptr, &host, &display, &screen))
        return 0;
    std::free(host);
    return screen;
}

// A compositing manager owns the selection _NET_WM_CM_S<screen> (EWMH).
bool compositingManagerRuns(xcb_connection_t* connection) {
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(defaultScreenNumber());
    // only_if_exists is set, so an atom that no client has interned comes back as XCB_ATOM_NONE
    // rather than being created, and then nothing owns that selection.
    const ReplyPtr<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 1, uint16_t(name.size()), name.constData()), nullptr),
        &std::free);
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return false;
    const ReplyPtr<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom), nullptr),
        &std::free);
    return owner && owner->owner != XCB_WINDOW_NONE;
}

} // namespace

bool windowsComposite() {
    const QString platform = QGuiApplication::platformName();
    if (platform.startsWith(QLatin1String("wayland")))
        return true;
    if (platform != QLatin1String("xcb"))
        return false;
    xcb_connection_t* connection = x11Connection();
    return connection && compositingManagerRuns(connection);
}

bool windowsPlaceThemselves() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool hasNativeShapes() {
    return onX11() && x11Connection();
}

bool setNativeShape(QWindow* window, const QRegion& devicePixels, ShapeKind kind) {
    if (!window || !onX11())
        return false;
    xcb_connection_t* connection = x11Connection();
    // Without the SHAPE extension on the server, nothing is sent and the caller falls back.
    if (!connection || !xcb_get_extension_data(connection, &xcb_shape_id)->present)
        return false;
    std::vector<xcb_rectangle_t> rectangles;
    rectangles.reserve(size_t(devicePixels.rectCount()));
    for (const QRect& rect : devicePixels) {
        rectangles.push_back(
            {int16_t(rect.x()), int16_t(rect.y()), uint16_t(rect.width()), uint16_t(rect.height())});
    }
    const auto id = xcb_window_t(window->winId());
    const xcb_shape_kind_t shapeKind =
        kind == ShapeKind::Visible ? XCB_SHAPE_SK_BOUNDING : XCB_SHAPE_SK_INPUT;
    // SO_SET replaces the window's whole shape of this kind with the rectangles, placed at offset
    // 0,0 and taken in no particular order.
    xcb_shape_rectangles(connection, XCB_SHAPE_SO_SET, shapeKind, XCB_CLIP_ORDERING_UNSORTED, id, 0, 0,
                         uint32_t(rectangles.size()), rectangles.data());
    // The request is flushed at once instead of waiting in the buffer.
    xcb_flush(connection);
    return true;
}

} // namespace platform
