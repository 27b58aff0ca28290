// SPDX-License-Identifier: GPL-3.0-or-later
#include "platformchoice.h"

#include <QtGlobal>

QByteArray preferredPlatform(const DesktopEnvironment& environment) {
#ifdef Q_OS_WIN
    // One platform, windows: what names an X11 or Wayland display here (as
    // under wine) is not for it.
    Q_UNUSED(environment);
    return {};
#else
    if (!environment.qpaPlatform.isEmpty() || environment.display.isEmpty()) return {};
    // Qt itself picks Wayland when either of these is there.
    const bool wayland = !environment.waylandDisplay.isEmpty() ||
                         environment.sessionType == QByteArrayLiteral("wayland");
    return wayland ? QByteArrayLiteral("xcb;wayland") : QByteArray();
#endif
}

void choosePlatform(const DesktopEnvironment& environment) {
    const QByteArray platform = preferredPlatform(environment);
    if (!platform.isEmpty()) qputenv("QT_QPA_PLATFORM", platform);
}
