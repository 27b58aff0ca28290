// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

// A command button that Enter and keypad Enter press, as Space does: in a
// main window Qt leaves those keys to dialogs' default buttons.
class Pulsante : public QPushButton {
    Q_OBJECT
  public:
    using QPushButton::QPushButton;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};
