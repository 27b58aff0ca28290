// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "environment.h"

#include <QByteArray>

// The platform plugins to ask Qt for, in order; empty leaves Qt's own choice.
// On a Wayland desktop that also offers XWayland the window goes through X11:
// there the compositor draws the frame and honours a fixed size, while Qt's
// own Wayland title bar always offers maximize and minimize. Wayland stays
// the fallback should the X server not answer. A platform the user names is
// kept. On Windows Qt's own choice stands: its windows platform, or the one
// QT_QPA_PLATFORM names.
QByteArray preferredPlatform(const DesktopEnvironment& environment);

// Applies preferredPlatform() to this process; call before QApplication.
void choosePlatform(const DesktopEnvironment& environment);
