// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>

class QScreen;
class QWidget;
class X11Frames;

// Shows a top-level window as large as its screen lets it be, at a size the
// user cannot change. On X11 the window fills the work area of its screen,
// frame included; elsewhere (Wayland, Windows), where the compositor or the
// system sizes its windows, it is shown maximized. It follows the window
// manager and the screen as they change, and never fights them: a window the
// user moves or rolls up stays where the user put it.
class WindowKeeper final : public QObject {
    Q_OBJECT
  public:
    explicit WindowKeeper(QWidget& window);

    // Instead of QWidget::show().
    void showAtFullSize();

  signals:
    // The window has the size to lay it out at: the window manager has shown
    // it, or it has a new size since.
    void placed();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    enum class State {
        Unshown,   // not yet shown by showAtFullSize()
        Passing,   // on X11, mapped at a size of passage until the window manager shows it
        Filling,   // on X11, filling the work area, frame included, unless maximized
        Maximized, // shown maximized, the window manager or compositor sizing it
    };

    void followScreen(QScreen* screen);
    void keepOnScreen();
    void followState();
    void heardResize(QSize size);
    void fill();

    QWidget& window_;
    State state_ = State::Unshown;
    QPointer<QScreen> screen_;
    X11Frames* frames_ = nullptr; // on X11 only
    QSize passage_;               // on X11, the size at which it is first mapped
    bool holdsMaximized_ = false; // X11, Windows: a maximized window keeps the size it is given
};
