// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What the handlers need from the toolkit and the system. The program uses
// QtServices; tests use a recording implementation that never blocks.
class Services {
  public:
    virtual ~Services() = default;

    // A modal warning: the text, one OK button, no icon, titled with the
    // application's name. Returns when the user closes it.
    virtual void warn(const QString& text) = 0;
    // The standard box that tells what the program is: title and text, one
    // OK button. Returns when the user closes it.
    virtual void about(const QString& title, const QString& text) = 0;
    // A short system sound; returns at once.
    virtual void beep() = 0;
    // Reseeds the random source from the clock, then draws one r, 0 <= r < 1.
    virtual double reseedAndDraw() = 0;
    // Ends the program at once.
    virtual void quit() = 0;
};
