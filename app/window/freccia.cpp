// SPDX-License-Identifier: GPL-3.0-or-later
#include "freccia.h"

#include "colori.h"
#include "twips.h"
#include "volo.h"

#include <QAccessibleWidget>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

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

Freccia::Freccia(QWidget* parent)
    : QWidget(parent), drawing_(QStringLiteral(":/assets/freccia.svg")) {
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
    QPainter painter(this);
    const QWidget* surface = parentWidget();
    const QColor background = surface->palette().color(surface->backgroundRole());
    const QColor ink = colori::leggibile(Qt::black, background, colori::rapportoGrafica);
    if (ink == QColor(Qt::black)) {
        draw(painter);
        return;
    }
    // The drawing is black: paint it once, then fill what it covers.
    QImage shape(size() * devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
    shape.setDevicePixelRatio(devicePixelRatio());
    shape.fill(Qt::transparent);
    QPainter inkPainter(&shape);
    draw(inkPainter);
    inkPainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    inkPainter.fillRect(rect(), ink);
    inkPainter.end();
    painter.drawImage(0, 0, shape);
}

void Freccia::draw(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    if (scale_ <= 1) {
        drawing_.render(&painter, QRectF(rect()));
        return;
    }
    const QRectF space = drawing_.viewBoxF();
    const QTransform toWidget =
        QTransform::fromScale(width() / space.width(), height() / space.height());
    const QString head = QStringLiteral("punta");
    drawing_.render(&painter, head, toWidget.mapRect(drawing_.boundsOnElement(head)));
    // The shaft, pen included, as a bar of whole device pixels: up to a zoom
    // of 1.75 it would be thinner than two, blurred over three.
    const QRectF shaft = toWidget.mapRect(drawing_.boundsOnElement(QStringLiteral("asta")));
    const qreal dpr = painter.device()->devicePixelRatioF();
    const int thickness = std::max(2, qRound(shaft.height() * dpr));
    const qreal top = std::round(shaft.center().y() * dpr - thickness / 2.0) / dpr;
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRectF(shaft.left(), top, shaft.width(), thickness / dpr), Qt::black);
}
