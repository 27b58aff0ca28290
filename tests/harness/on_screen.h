// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the X server shows of the window: its pixels, read back from the
// server, and the window driven as a user drives it, without relying on it
// being the active window.

#include "desktop_probe.h"
#include "form1.h"
#include "windowkeeper.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace onscreen {

// Shows the window as the program does, and waits until the window manager
// has shown it, reports its frame filling the work area, and the program
// has heard that size: the keeper tells its layout each size at once.
inline bool shownAndSettled(Form1& form) {
    QSignalSpy placed(form.findChild<WindowKeeper*>(), &WindowKeeper::placed);
    form.showAtStart();
    const auto settled = [&] {
        if (placed.isEmpty()) return false;
        const qreal dpr = form.devicePixelRatio();
        // As Qt takes the server's size into its own pixels.
        const QSize client = desktop::facts(form.winId()).geometry.size() / dpr;
        return desktop::notWhole(form.winId(), desktop::workArea(), dpr, true).isEmpty() &&
               form.size() == client;
    };
    return QTest::qWaitFor(settled, 15000);
}

// One notch of the wheel with Ctrl, over the window: a zoom step in or out.
// Returns whether the layout's scale changed.
inline bool zoomStep(Form1& form, bool in) {
    const double before = form.layoutScale();
    const QPointF at(5, 5);
    QWheelEvent wheel(at, form.mapToGlobal(at), QPoint(), QPoint(0, in ? 120 : -120), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&form, &wheel);
    return form.layoutScale() != before;
}

inline void zoomOutFully(Form1& form) {
    while (zoomStep(form, false)) {
    }
}

// A rectangle of a top-level window's pixels, in device pixels, as the X
// server holds them. Read from the window itself rather than from the
// screen: under a compositing window manager the screen shows the window
// a frame later, the window at once.
inline QImage windowPixels(const QWidget* window, QRect device) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    device &= QRect(QPoint(0, 0), window->size() * window->devicePixelRatioF());
    if (!c || device.isEmpty()) return {};
    xcb_get_image_reply_t* reply = xcb_get_image_reply(
        c,
        xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, xcb_drawable_t(window->winId()),
                      std::int16_t(device.x()), std::int16_t(device.y()),
                      std::uint16_t(device.width()), std::uint16_t(device.height()), ~0u),
        nullptr);
    if (!reply) return {};
    // A screen of depth 24 keeps a pixel in 32 bits, blue first.
    QImage image(device.size(), QImage::Format_RGB32);
    if (xcb_get_image_data_length(reply) == int(image.sizeInBytes()))
        std::memcpy(image.bits(), xcb_get_image_data(reply), std::size_t(image.sizeInBytes()));
    std::free(reply);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] |= 0xff000000u;
    }
    return image;
}

// The widget and a pixel around it as the X server shows it, in device
// pixels, once its window has been painted and handed to the server.
inline QImage shown(QWidget* widget, int around = 1) {
    QWidget* window = widget->window();
    // What the window system told the program first, as its event loop would
    // have between two paintings: a test that never returns to it reads a
    // window the server may have cut back to an earlier size.
    QCoreApplication::processEvents();
    window->repaint();
    const qreal dpr = window->devicePixelRatioF();
    const QRectF logical(QPointF(widget->mapTo(window, QPoint(0, 0))) - QPointF(around, around),
                         QSizeF(widget->size()) + QSizeF(2 * around, 2 * around));
    const QRectF device(logical.topLeft() * dpr, logical.size() * dpr);
    return windowPixels(window, device.toAlignedRect());
}

// The bounding box of the pixels that differ between two images of a size.
inline QRect changed(const QImage& a, const QImage& b) {
    QRect box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) box |= QRect(x, y, 1, 1);
    return box;
}

// The pixels of this colour around the image's centre, out to the first
// pixel of another colour in each of the four directions: the inside of a
// frame drawn around a plain background.
inline QRect plainAroundCentre(const QImage& image) {
    const QPoint c(image.width() / 2, image.height() / 2);
    const QRgb plain = image.pixel(c);
    int left = c.x(), right = c.x(), top = c.y(), bottom = c.y();
    while (left > 0 && image.pixel(left - 1, c.y()) == plain)
        --left;
    while (right < image.width() - 1 && image.pixel(right + 1, c.y()) == plain)
        ++right;
    while (top > 0 && image.pixel(c.x(), top - 1) == plain)
        --top;
    while (bottom < image.height() - 1 && image.pixel(c.x(), bottom + 1) == plain)
        ++bottom;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace onscreen
