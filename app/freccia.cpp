#include "freccia.h"

#include "colori.h"
#include "twips.h"

#include <QImage>
#include <QPainter>

Freccia::Freccia(QWidget* parent)
    : QWidget(parent), drawing_(QStringLiteral(":/assets/freccia.svg")) {}

void Freccia::setLeft(float twips) {
    left_ = twips;
    move(pixels(double(twips), scale_), y());
    update();
}

void Freccia::setScale(double scale) {
    scale_ = scale;
    setLeft(left_);
}

void Freccia::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QWidget* surface = parentWidget();
    const QColor background = surface->palette().color(surface->backgroundRole());
    const QColor ink = colori::leggibile(Qt::black, background, colori::rapportoGrafica);
    if (ink == QColor(Qt::black)) {
        drawing_.render(&painter, QRectF(rect()));
        return;
    }
    // The drawing is black: paint it once, then fill what it covers.
    QImage shape(size() * devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
    shape.setDevicePixelRatio(devicePixelRatio());
    shape.fill(Qt::transparent);
    QPainter inkPainter(&shape);
    inkPainter.setRenderHint(QPainter::Antialiasing);
    drawing_.render(&inkPainter, QRectF(rect()));
    inkPainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    inkPainter.fillRect(rect(), ink);
    inkPainter.end();
    painter.drawImage(0, 0, shape);
}
