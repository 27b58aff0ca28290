// SPDX-License-Identifier: GPL-3.0-or-later
#include "earlyexposures.h"

#include <QExposeEvent>
#include <QWidget>
#include <QWindow>

EarlyExposures::EarlyExposures(QWidget& window) : QObject(&window), window_(window) {
    window.windowHandle()->installEventFilter(this);
}

// Only a window already shown is held back: its first exposure maps it, and
// an empty one unmaps it. An exposure that no resize follows (a size rounded
// at a fractional scale) is painted a turn later all the same.
bool EarlyExposures::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Expose || !window_.testAttribute(Qt::WA_Mapped))
        return QObject::eventFilter(watched, event);
    // Qt deprecates the region for the paint events that widgets get; the
    // widget window gets the exposure first, and only the region tells its size.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    const QRect exposed = static_cast<QExposeEvent*>(event)->region().boundingRect();
    QT_WARNING_POP
    if (exposed.isEmpty() || window_.rect().contains(exposed))
        return QObject::eventFilter(watched, event);
    QMetaObject::invokeMethod(&window_, qOverload<>(&QWidget::update), Qt::QueuedConnection);
    return true;
}
