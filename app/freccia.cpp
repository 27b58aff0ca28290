/*
 * Draws the transmission's arrow and moves it along its path, given in twips. The unscaled
 * position is kept, so a change of scale places the arrow again from it without piling up
 * rounding. Each move also updates the text a screen reader gets, and painting picks an ink that
 * stands out from the parent's background.
 */
#include "freccia.h"

#include "colori.h"
#include "twips.h"
#include "volo.h"

#include <QAccessibleWidget>
#include <QImage>
#include <QPainter>

namespace {

// A screen reader meets the arrow as an image, not as an empty filler.
QAccessibleInterface* accessibleArrow(const QString& className, QObject* object) {
    // Null leaves the object to the other factories; the widget test makes the cast below valid.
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
    // A static local, so the factory is installed once however many arrows are made.
    static const bool installed = (QAccessible::installFactory(accessibleArrow), true);
    Q_UNUSED(installed);
}

void Freccia::setLeft(float twips) {
    left_ = twips;
    // Only the horizontal place is set; the height stays where the layout put it.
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
    // SourceIn keeps the alpha already painted, so the smoothed edges survive the change of
    // colour.
    inkPainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    inkPainter.fillRect(rect(), ink);
    inkPainter.end();
    painter.drawImage(0, 0, shape);
}
