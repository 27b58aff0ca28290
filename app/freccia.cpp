#include "freccia.h"

#include "twips.h"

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
    drawing_.render(&painter, QRectF(rect()));
}
