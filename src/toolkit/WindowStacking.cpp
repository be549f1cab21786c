// The transient-for hint, through Qt and, on X11, written directly.
#include "toolkit/WindowStacking.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

namespace quilterama {
void KeepWindowInFrontOf(QWidget &front, QWidget *behind)
{
    QWindow *window = front.windowHandle();
    if (!window)
        return;
    window->setTransientParent(behind ? behind->windowHandle() : nullptr);
    // The offscreen platform answers as an X11 application too, without a connection.
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !connection)
        return;
    const auto id = static_cast<xcb_window_t>(front.winId());
    if (behind) {
        const auto parent = static_cast<xcb_window_t>(behind->winId());
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_TRANSIENT_FOR,
                            XCB_ATOM_WINDOW, 32, 1, &parent);
    } else {
        xcb_delete_property(connection, id, XCB_ATOM_WM_TRANSIENT_FOR);
    }
    xcb_flush(connection);
}

} // namespace quilterama
