// SPDX-License-Identifier: GPL-3.0-or-later
#include "environment.h"

#include <QtGlobal>

DesktopEnvironment DesktopEnvironment::ofProcess() {
    return {qgetenv("QT_QPA_PLATFORM"), qgetenv("WAYLAND_DISPLAY"), qgetenv("DISPLAY"),
            qgetenv("XDG_SESSION_TYPE")};
}

bool DesktopEnvironment::namesADisplay() const {
#ifdef Q_OS_WIN
    // Windows has one desktop, always there: the user's session.
    return true;
#else
    return !display.isEmpty() || !waylandDisplay.isEmpty() || !qpaPlatform.isEmpty();
#endif
}
