#include "freccia.h"

#include "twips.h"

#include <QPainter>

#include <cmath>

Freccia::Freccia(QWidget* parent) : QWidget(parent), drawing_(QStringLiteral(":/assets/freccia.svg"))
{
}

void Freccia::setLeft(float twips)
{
    left_ = twips;
    move(int(std::lround(twips / float(twipsPerPixel))), y());
    update();
}

void Freccia::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    drawing_.render(&painter, QRectF(rect()));
}
