// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowkeeper.h"

#include "earlyexposures.h"

#ifdef HAMMING_X11
#include "x11frames.h"
#endif

#include <QEvent>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <cmath>

WindowKeeper::WindowKeeper(QWidget& window) : QObject(&window), window_(window) {
    window.installEventFilter(this);
}

// Wayland leaves the size of its windows to the compositor: there the window
// asks for the maximized state. On X11 it is not asked for: a window manager
// that cannot maximize a window without a maximize button (xfwm4) marks it
// maximized without its size, then holds it away from the place it asks for.
void WindowKeeper::showAtFullSize() {
    window_.winId();
    QWindow* handle = window_.windowHandle();
    handle->installEventFilter(this);
    connect(handle, &QWindow::screenChanged, this, &WindowKeeper::followScreen);
    connect(handle, &QWindow::windowStateChanged, this, &WindowKeeper::followState);
    followScreen(handle->screen());
#ifdef HAMMING_X11
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        frames_ = new X11Frames(*handle);
        holdsMaximized_ = true;
        connect(frames_, &X11Frames::changed, this, &WindowKeeper::fill);
        // Mapped at a fixed size, so that the window manager frames it as it
        // will stay (openbox gives a window that can be resized a handle, and
        // keeps it); smaller than the work area, at its corner: a window as
        // large as the screen is taken for a maximized one by some window
        // managers.
        const QRect area = handle->screen()->availableGeometry();
        state_ = State::Passing;
        passage_ = window_.size().boundedTo(area.size() / 2);
        window_.setFixedSize(passage_);
        window_.move(area.topLeft());
        window_.show();
        return;
    }
#endif
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        new EarlyExposures(window_);
    // Windows maximizes a window without a maximize box too (Qt lends it one
    // for the moment), and then lets the user resize it, as X11 does.
    holdsMaximized_ = QGuiApplication::platformName() == QLatin1String("windows");
    state_ = State::Maximized;
    window_.showMaximized();
}

bool WindowKeeper::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::Resize && state_ != State::Passing) {
        if (event->spontaneous()) heardResize(static_cast<QResizeEvent*>(event)->size());
        emit placed();
    } else if (watched == &window_ && event->type() == QEvent::Move && event->spontaneous()) {
        // Once Qt has heard which screen the new place is on.
        QMetaObject::invokeMethod(this, &WindowKeeper::keepOnScreen, Qt::QueuedConnection);
    } else if (watched != &window_ && event->type() == QEvent::Expose && state_ == State::Passing &&
               window_.windowHandle()->isExposed()) {
        // The window manager shows the window once it has framed and placed it.
#ifdef HAMMING_X11
        // A window manager that tells nothing of its frame (weston's) is the
        // only one that can make the window cover the screen.
        state_ = frames_->announced() ? State::Filling : State::Maximized;
        if (state_ == State::Maximized)
            window_.setWindowState(window_.windowState() | Qt::WindowMaximized);
#endif
        fill();
        emit placed();
    }
    return QObject::eventFilter(watched, event);
}

void WindowKeeper::followScreen(QScreen* screen) {
    if (screen_) disconnect(screen_, nullptr, this, nullptr);
    screen_ = screen;
    if (screen) connect(screen, &QScreen::availableGeometryChanged, this, &WindowKeeper::fill);
    fill();
}

// A compositor that lays out its outputs anew moves the window with them,
// and Qt may keep the window on a screen that no longer holds it: measured
// on mutter, the laptop's window pushed half onto a projector plugged in
// again, Qt not counting the new output among the screens a window can move
// to. The window fills the screen Qt has it on again.
void WindowKeeper::keepOnScreen() {
    if (screen_ && !screen_->geometry().contains(window_.geometry().center())) fill();
}

// A maximized window is left to the window manager to size, and so is one
// that it sizes anyway (weston's restores its own size); a window restored
// from it fills the work area again. On Windows a window restored from
// maximized keeps the size it had, which the user cannot change.
void WindowKeeper::followState() {
    const bool maximized = window_.windowHandle()->windowStates() & Qt::WindowMaximized;
    if (holdsMaximized_ && (maximized || (frames_ && state_ == State::Maximized))) {
        window_.setMinimumSize(QSize());
        window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    if (state_ == State::Filling) fill();
}

// The window manager gave the window a size. The size that it gives a
// maximized window is the only one: no other is offered the user. Any other
// is the user's, or the window manager's on the user's word, except the size
// of passage: fluxbox keeps the size at which it first framed the window,
// and restores it when it unmaximizes the window, and now and then right
// after the start (measured: 1 start in 16 with sixteen runs at once).
void WindowKeeper::heardResize(QSize size) {
    if (holdsMaximized_ && window_.windowHandle()->windowStates() & Qt::WindowMaximized) {
        window_.setFixedSize(size);
    } else if (state_ == State::Maximized || size == passage_) {
        fill();
    }
}

// The window fills the work area as a maximized one would; at a fractional
// scale a place rounds to the nearest screen pixel, and the window keeps
// one clear at the right and the bottom. A window that the window manager
// sizes is only kept inside the screen: a compositor may restore a window
// larger than the screen.
void WindowKeeper::fill() {
    if (!screen_ ||
        window_.windowHandle()->windowStates() & (Qt::WindowMinimized | Qt::WindowMaximized))
        return;
    const QRect area = screen_->availableGeometry();
    const QMargins frame = window_.windowHandle()->frameMargins();
    if (state_ == State::Filling) {
        const qreal dpr = window_.devicePixelRatio();
        const int rounding = dpr == std::floor(dpr) ? 0 : 1;
        const QRect inside = area.marginsRemoved(frame + QMargins(0, 0, rounding, rounding));
        window_.setFixedSize(inside.size());
        window_.setGeometry(inside);
    } else if (state_ == State::Maximized) {
        window_.resize(window_.size().boundedTo(area.marginsRemoved(frame).size()));
    }
}
