// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowkeeper.h"

#include <QtGui/qtguiglobal.h>
#if QT_CONFIG(xcb)
#include "frameextents.h"
#endif

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <cmath>
#include <utility>

WindowKeeper::WindowKeeper(QWidget& window) : QObject(&window), window_(window) {}

// Wayland leaves the size of its windows to the compositor: there the window
// asks for the maximized state. On X11 it is not asked for: a window manager
// that cannot maximize a window without a maximize button (xfwm4) marks it
// maximized without its size, then holds it away from the place it asks for.
void WindowKeeper::showAtFullSize() {
    window_.winId();
    QWindow* handle = window_.windowHandle();
    handle->installEventFilter(this);
    connect(handle, &QWindow::screenChanged, this, &WindowKeeper::followScreen);
    connect(handle, &QWindow::windowStateChanged, this, [this] {
        answering_ = true;
        resize();
    });
    followScreen(handle->screen());
    // Windows maximizes a window without a maximize box too (Qt lends it one
    // for the moment), and keeps the size it then has, as X11 does.
    windows_ = QGuiApplication::platformName() == QLatin1String("windows");
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        window_.showMaximized();
        return;
    }
#if QT_CONFIG(xcb)
    frame_ = new FrameExtents(*handle);
    connect(frame_, &FrameExtents::changed, this, &WindowKeeper::place);
#endif
    // Mapped at a fixed size, so that the window manager frames it as it
    // will stay (openbox gives a window that can be resized a handle, and
    // keeps it); smaller than the work area, at its corner: a window as
    // large as the screen is taken for a maximized one by some window
    // managers.
    const QRect area = handle->screen()->availableGeometry();
    passing_ = true;
    window_.setFixedSize(window_.size().boundedTo(area.size() / 2));
    window_.move(area.topLeft());
    window_.show();
}

// The window manager shows the window once it has framed and placed it:
// then the frame is known.
bool WindowKeeper::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose && !managed_ && window_.windowHandle()->isExposed()) {
        managed_ = true;
        // A window manager that tells nothing of its frame (weston's) is the
        // only one that can make the window cover the screen.
#if QT_CONFIG(xcb)
        if (frame_ && !frame_->announced())
            window_.setWindowState(window_.windowState() | Qt::WindowMaximized);
#endif
        place();
        passing_ = false;
        emit placed();
    }
    return QObject::eventFilter(watched, event);
}

// The size that a window manager gives a maximized window is the only one:
// no other is offered the user. A compositor may restore a window larger
// than the screen.
void WindowKeeper::resized() {
    if (!frame_) place();
    if ((frame_ || windows_) && window_.isMaximized()) {
        window_.setMinimumSize(window_.size());
        window_.setMaximumSize(window_.size());
    }
}

// A window manager that changes the state may tell the place that goes
// with it only afterwards: the first place after a change of state is part
// of it. Any later one is the user's.
void WindowKeeper::moved() {
    if (std::exchange(answering_, false)) place();
}

void WindowKeeper::followScreen(QScreen* screen) {
    if (screen_) disconnect(screen_, nullptr, this, nullptr);
    screen_ = screen;
    if (screen) connect(screen, &QScreen::availableGeometryChanged, this, &WindowKeeper::resize);
    resize();
}

// A new state or a new work area: a maximized window is left to the window
// manager to size again.
void WindowKeeper::resize() {
    if (window_.isMaximized() && (frame_ || windows_)) {
        window_.setMinimumSize(QSize());
        window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    place();
}

void WindowKeeper::place() {
    if (!managed_ || !screen_ || window_.isMinimized() || window_.isMaximized()) return;
    const QRect area = screen_->availableGeometry();
    if (!frame_) {
        window_.resize(window_.size().boundedTo(
            area.marginsRemoved(window_.windowHandle()->frameMargins()).size()));
    }
#if QT_CONFIG(xcb)
    else if (const std::optional<QMargins> frame = frame_->margins()) {
        fill(area, *frame);
    }
#endif
}

// The window fills the work area as a maximized one would.
void WindowKeeper::fill(QRect area, QMargins frame) {
    // At a fractional scale a place rounds to the nearest screen pixel: the
    // window keeps one pixel clear at the right and the bottom.
    const qreal dpr = window_.devicePixelRatio();
    const int rounding = dpr == std::floor(dpr) ? 0 : 1;
    const QRect inside = area.marginsRemoved(frame + QMargins(0, 0, rounding, rounding));
    window_.setFixedSize(inside.size());
    window_.setGeometry(inside);
}
