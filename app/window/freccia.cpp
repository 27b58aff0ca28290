// SPDX-License-Identifier: GPL-3.0-or-later
#include "freccia.h"

#include "colori.h"
#include "twips.h"
#include "volo.h"

#include <QAccessibleWidget>
#include <QLineF>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The drawing, in a space of 187 x 47 units stretched over the widget: the
// shaft a line drawn with a pen 4 units wide whose square ends reach half
// its width beyond the end points, and the head a triangle pointing right.
constexpr QSizeF spazioFreccia(187, 47);
constexpr QLineF asta(QPointF(3, 23), QPointF(146, 23));
constexpr qreal pennaAsta = 4;
constexpr std::array punta{QPointF(144, 43), QPointF(183, 23), QPointF(144, 4)};

// What the shaft's pen covers.
QRectF areaAsta() {
    const qreal half = pennaAsta / 2;
    return QRectF(asta.p1() - QPointF(half, half), asta.p2() + QPointF(half, half));
}

// The shaft as a bar of whole device pixels on its centre line, at least two
// thick. At 1:1 the pen is a little more than one pixel high, which
// antialiasing spreads over a faint row and a nearly full one: on a dark
// surface that falls below the contrast the ink itself has. In and out in
// the painter's units.
QRectF onWholePixels(const QRectF& shaft, const QTransform& toDevice) {
    const QRectF device = toDevice.mapRect(shaft);
    const qreal thickness = std::max(2.0, std::round(device.height()));
    const qreal top = std::round(device.center().y() - thickness / 2);
    const qreal left = std::round(device.left()), right = std::round(device.right());
    return toDevice.inverted().mapRect(QRectF(left, top, right - left, thickness));
}

// A screen reader meets the arrow as an image, not as an empty filler.
QAccessibleInterface* accessibleArrow(const QString& className, QObject* object) {
    if (className != QLatin1String("Freccia") || !object->isWidgetType()) return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
}

QString placeOnThePath(float left) {
    if (left <= partenzaVolo) return QStringLiteral("accanto al computer che trasmette");
    if (left >= fineVolo) return QStringLiteral("arrivata al computer che riceve");
    return QStringLiteral("in viaggio verso il computer che riceve");
}

} // namespace

Freccia::Freccia(QWidget* parent) : QWidget(parent) {
    static const bool installed = (QAccessible::installFactory(accessibleArrow), true);
    Q_UNUSED(installed);
}

void Freccia::setLeft(float twips) {
    left_ = twips;
    move(pixels(double(twips), scale_), y());
    // Said again only when it changes, not on every tick of the flight.
    const QString place = placeOnThePath(twips);
    if (place != accessibleDescription()) setAccessibleDescription(place);
    update();
}

void Freccia::setScale(double scale) {
    scale_ = scale;
    setLeft(left_);
}

void Freccia::paintEvent(QPaintEvent*) {
    const QWidget* surface = parentWidget();
    const QColor background = surface->palette().color(surface->backgroundRole());
    const QColor ink = colori::leggibile(Qt::black, background, colori::rapportoGrafica);
    QPainter painter(this);
    // The drawing space stretched over the widget, as the layout sizes it.
    painter.scale(width() / spazioFreccia.width(), height() / spazioFreccia.height());
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawConvexPolygon(punta.data(), int(punta.size()));
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(onWholePixels(areaAsta(), painter.deviceTransform()), ink);
}
