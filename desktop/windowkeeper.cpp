#include "windowkeeper.h"

#include "frameextents.h"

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
        keep();
    });
    followScreen(handle->screen());
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        window_.showMaximized();
        return;
    }
    frame_ = new FrameExtents(*handle);
    connect(frame_, &FrameExtents::changed, this, &WindowKeeper::keep);
    // Mapped at a fixed size, so that the window manager frames it as it
    // will stay (openbox draws a resize handle only on a window that has
    // none); smaller than the work area, at its corner: a window as large as
    // the screen is taken for a maximized one by some window managers.
    if (screen_) {
        const QRect area = screen_->availableGeometry();
        window_.setFixedSize(window_.size().boundedTo(area.size() / 2));
        window_.move(area.topLeft());
    }
    window_.show();
}

// The window manager shows the window once it has framed and placed it:
// then the frame is known.
bool WindowKeeper::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose && !managed_ && window_.windowHandle()->isExposed()) {
        managed_ = true;
        keep();
    }
    return QObject::eventFilter(watched, event);
}

// A size from the window manager counts when it maximizes; one from the
// compositor, always: it may restore a window larger than the screen.
void WindowKeeper::resized() {
    if (window_.isMaximized() || !frame_) keep();
}

// A window manager that changes the state may tell the place that goes
// with it only afterwards: the first place after a change of state is part
// of it. Any later one is the user's.
void WindowKeeper::moved() {
    if (std::exchange(answering_, false)) keep();
}

void WindowKeeper::followScreen(QScreen* screen) {
    if (screen_) disconnect(screen_, nullptr, this, nullptr);
    screen_ = screen;
    if (screen) connect(screen, &QScreen::availableGeometryChanged, this, &WindowKeeper::keep);
    keep();
}

void WindowKeeper::keep() {
    if (!managed_ || !screen_ || window_.isMinimized()) return;
    if (!frame_) {
        // Restored by the compositor: whole on the screen, at a size of
        // the window's own.
        const QRect area = screen_->availableGeometry();
        if (!window_.isMaximized())
            window_.resize(window_.size().boundedTo(
                area.marginsRemoved(window_.windowHandle()->frameMargins()).size()));
        return;
    }
    const std::optional<QMargins> frame = frame_->margins();
    if (window_.isMaximized()) {
        // Maximized by the window manager: the size it chose is the only one.
        if (coversWorkArea(frame.value_or(window_.windowHandle()->frameMargins()))) {
            window_.setMinimumSize(window_.size());
            window_.setMaximumSize(window_.size());
        }
    } else if (frame) {
        fill(*frame);
    } else {
        // A window manager that tells nothing of its frame (weston's) is the
        // only one that can make the window cover the screen.
        window_.setWindowState(window_.windowState() | Qt::WindowMaximized);
    }
}

bool WindowKeeper::coversWorkArea(QMargins frame) const {
    const QRect area = screen_->availableGeometry();
    const QRect outside = window_.geometry().marginsAdded(frame);
    return area.contains(outside) && outside.width() >= area.width() - 1 &&
           outside.height() >= area.height() - 1;
}

// The window fills the work area as a maximized one would.
void WindowKeeper::fill(QMargins frame) {
    const QRect area = screen_->availableGeometry();
    // At a fractional scale a place rounds to the nearest screen pixel: the
    // window keeps one pixel clear at the right and the bottom.
    const qreal dpr = window_.devicePixelRatio();
    const int rounding = dpr == std::floor(dpr) ? 0 : 1;
    const QRect inside = area.marginsRemoved(frame + QMargins(0, 0, rounding, rounding));
    window_.setFixedSize(inside.size());
    window_.setGeometry(inside);
}
