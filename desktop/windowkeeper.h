// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QObject>
#include <QPointer>

class FrameExtents;
class QScreen;
class QWidget;

// Shows a top-level window as large as its screen lets it be, at a size the
// user cannot change. On X11 the window fills the work area of its screen,
// frame included; on Wayland, where the compositor sizes its windows, it is
// shown maximized, and on Windows too, at the size it is given. It follows
// the window manager and the screen as they change, and never fights them: a
// window the user moves or rolls up stays where the user put it.
class WindowKeeper final : public QObject {
    Q_OBJECT
  public:
    explicit WindowKeeper(QWidget& window);

    // Instead of QWidget::show().
    void showAtFullSize();

    // Shown on X11 at a size of passage, until the window manager has framed
    // it: a layout would follow that size for nothing.
    bool passing() const { return passing_; }

    // The owner calls these from its resizeEvent and moveEvent: the window
    // manager's frame around the window shows no other way.
    void resized();
    void moved();

  signals:
    // The window manager has framed and placed the window: it has the size
    // it keeps from now on, or is on its way to it.
    void placed();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void followScreen(QScreen* screen);
    void resize();
    void place();
    void fill(QRect area, QMargins frame);

    QWidget& window_;
    QPointer<QScreen> screen_;
    FrameExtents* frame_ = nullptr;
    bool managed_ = false;   // placed and shown by the window manager
    bool passing_ = false;   // at its size of passage, on X11
    bool answering_ = false; // the window manager changed the state, its place may follow
    bool windows_ = false;   // on Windows
};
