#pragma once
// What the X server shows of the window: its pixels, read back from the
// screen, and the window driven as a user drives it, without relying on it
// being the active window.

#include "form1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QWheelEvent>

namespace onscreen {

// The window has been exposed and its size and layout scale have not changed
// for a while: the window manager has done placing it. Make one, then call
// it in QTRY_VERIFY.
class Settled {
  public:
    explicit Settled(Form1& form, int quietMs = 500) : form_(form), quietMs_(quietMs) {}
    bool operator()() {
        const auto now = std::make_pair(form_.frameGeometry(), form_.layoutScale());
        if (!form_.isVisible() || now != last_ || !quiet_.isValid()) {
            last_ = now;
            quiet_.start();
            return false;
        }
        return quiet_.elapsed() >= quietMs_;
    }

  private:
    Form1& form_;
    int quietMs_;
    std::pair<QRect, double> last_;
    QElapsedTimer quiet_;
};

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

// The widget and a pixel around it as the X server shows it, in device
// pixels, once its window has been painted and handed to the server.
inline QImage shown(QWidget* widget, int around = 1) {
    QWidget* window = widget->window();
    window->repaint();
    const QPoint at = widget->mapTo(window, QPoint(0, 0));
    return window->screen()
        ->grabWindow(window->winId(), at.x() - around, at.y() - around,
                     widget->width() + 2 * around, widget->height() + 2 * around)
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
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
