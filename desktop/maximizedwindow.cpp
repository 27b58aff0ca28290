/*
 * Asks for the maximized state again whenever a visible window leaves it. stateChanged() arms a
 * single-shot timer and maximize() makes the request, counting requests in bursts of one second.
 */
#include "maximizedwindow.h"

#include <QWidget>

namespace {

constexpr int burstMs = 1000;
constexpr int requestsPerBurst = 3;

} // namespace

MaximizedWindow::MaximizedWindow(QWidget& window) : QObject(&window), window_(window) {
    again_.setSingleShot(true);
    connect(&again_, &QTimer::timeout, this, &MaximizedWindow::maximize);
}

void MaximizedWindow::show() {
    window_.showMaximized();
}

void MaximizedWindow::stateChanged() {
    // Asked for from the event loop: the state changes while the toolkit is
    // still handling the compositor's configure.
    if (window_.isVisible() && window_.windowState() != Qt::WindowMaximized && !again_.isActive())
        again_.start(0);
}

void MaximizedWindow::maximize() {
    if (window_.windowState() == Qt::WindowMaximized || !window_.isVisible()) return;
    if (!burst_.isValid() || burst_.hasExpired(burstMs)) {
        burst_.start();
        requestsInBurst_ = 0;
    }
    if (requestsInBurst_ == requestsPerBurst) {
        // With three requests made and 400 ms gone, the next try waits the remaining 600 ms, so
        // the window is still maximized later.
        again_.start(static_cast<int>(burstMs - burst_.elapsed()));
        return;
    }
    ++requestsInBurst_;
    window_.setWindowState(Qt::WindowMaximized);
}
