#pragma once

// Guards the toolkit's start-up on the display. From construction until
// release(), the platform plugins' messages are held back; if no platform
// plugin starts, Qt would abort with advice to reinstall: instead one line
// says what is wrong and what to do, and the program exits with status 1.
// Construct it just before QApplication and release it once that stands: the
// held messages then appear as they came, and other messages pass meanwhile.
class StartupFaultGuard {
  public:
    StartupFaultGuard();
    ~StartupFaultGuard();
    StartupFaultGuard(const StartupFaultGuard&) = delete;
    StartupFaultGuard& operator=(const StartupFaultGuard&) = delete;

    void release();
};
