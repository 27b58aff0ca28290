// SPDX-License-Identifier: GPL-3.0-or-later
#include "environment.h"

#include <QtGlobal>

DesktopEnvironment DesktopEnvironment::ofProcess() {
    return {qgetenv("QT_QPA_PLATFORM"), qgetenv("WAYLAND_DISPLAY"), qgetenv("DISPLAY"),
            qgetenv("XDG_SESSION_TYPE")};
}

bool DesktopEnvironment::namesADisplay() const {
    return !display.isEmpty() || !waylandDisplay.isEmpty() || !qpaPlatform.isEmpty();
}
