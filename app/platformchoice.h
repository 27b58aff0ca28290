#pragma once

#include <QByteArray>

// What the process environment says about the desktop the program starts on.
struct DesktopEnvironment {
    QByteArray qpaPlatform;    // QT_QPA_PLATFORM
    QByteArray waylandDisplay; // WAYLAND_DISPLAY
    QByteArray display;        // DISPLAY
    QByteArray sessionType;    // XDG_SESSION_TYPE

    static DesktopEnvironment current();
};

// The platform plugins to ask Qt for, in order; empty leaves Qt's own choice.
// On a Wayland desktop that also offers XWayland the window goes through X11:
// there the compositor draws the frame and honours a fixed size, while Qt's
// own Wayland title bar always offers maximize and minimize. Wayland stays
// the fallback should the X server not answer. A platform the user names is
// kept.
QByteArray preferredPlatform(const DesktopEnvironment& environment);

// Applies preferredPlatform() to this process; call before QApplication.
void choosePlatform();
