/*
 * Takes a snapshot of the environment, derives a platform list from it and writes a non-empty list
 * to QT_QPA_PLATFORM, which QApplication reads when it is constructed.
 */
#include "platformchoice.h"

#include <QtGlobal>

DesktopEnvironment DesktopEnvironment::current() {
    return {qgetenv("QT_QPA_PLATFORM"), qgetenv("WAYLAND_DISPLAY"), qgetenv("DISPLAY"),
            qgetenv("XDG_SESSION_TYPE")};
}

QByteArray preferredPlatform(const DesktopEnvironment& environment) {
    if (!environment.qpaPlatform.isEmpty() || environment.display.isEmpty()) return {};
    // Qt itself picks Wayland when either of these is there.
    const bool wayland = !environment.waylandDisplay.isEmpty() ||
                         environment.sessionType == QByteArrayLiteral("wayland");
    // WAYLAND_DISPLAY=wayland-0 with DISPLAY=:0 gives "xcb;wayland"; DISPLAY=:0 alone gives an
    // empty list.
    return wayland ? QByteArrayLiteral("xcb;wayland") : QByteArray();
}

void choosePlatform() {
    const QByteArray platform = preferredPlatform(DesktopEnvironment::current());
    if (!platform.isEmpty()) qputenv("QT_QPA_PLATFORM", platform);
}
