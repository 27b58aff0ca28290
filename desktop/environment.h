// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// What the process environment says about the desktop the program starts on.
// The program reads it once, at start, before the toolkit changes anything.
struct DesktopEnvironment {
    QByteArray qpaPlatform;    // QT_QPA_PLATFORM
    QByteArray waylandDisplay; // WAYLAND_DISPLAY
    QByteArray display;        // DISPLAY
    QByteArray sessionType;    // XDG_SESSION_TYPE

    static DesktopEnvironment ofProcess();

    // Whether anything names a display to open the window on; on Windows the
    // desktop is always there.
    bool namesADisplay() const;
};
