// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "environment.h"

// Guards the toolkit's start-up on the display. From construction until
// release(), every message is held back; if no platform plugin starts, Qt
// would abort with advice to reinstall: instead one line says what is wrong
// and what to do (on Windows, where no console shows it, in a message box
// too), and the program exits with status 1. Construct it just
// before QApplication and release it once that stands: the held messages
// then appear as they came.
class StartupFaultGuard {
  public:
    explicit StartupFaultGuard(const DesktopEnvironment& environment);
    ~StartupFaultGuard();
    StartupFaultGuard(const StartupFaultGuard&) = delete;
    StartupFaultGuard& operator=(const StartupFaultGuard&) = delete;

    void release();
};

// Nothing names a display: the one line, then exit status 1.
[[noreturn]] void failWithoutDisplay();
