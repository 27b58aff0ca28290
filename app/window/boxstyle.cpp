// SPDX-License-Identifier: GPL-3.0-or-later
#include "boxstyle.h"

#include "colori.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionFrame>

#include <algorithm>

namespace {

bool isBox(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) != nullptr;
}

} // namespace

BoxStyle::BoxStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {
    natural_ = baseStyle()->pixelMetric(PM_DefaultFrameWidth, nullptr, nullptr);
    frame_ = natural_;
}

int BoxStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                          const QWidget* widget) const {
    if (metric == PM_DefaultFrameWidth && isBox(widget)) return frame_;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

void BoxStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                             QPainter* painter, const QWidget* widget) const {
    if (element != PE_FrameLineEdit || !isBox(widget)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    drawFrame(option, painter, widget);
    if (option->state & State_HasFocus) drawFocusRing(option, painter, widget);
}

// A style draws the frame of the box with the focus in a shade of the
// highlight colour, which on a dark surface may hardly show (Fusion darkens
// it): there the frame's outer line is drawn again in the highlight, lifted
// where it must be to stand out from the surface as a graphic, as the band
// is. A light surface keeps the style's frame as it is.
void BoxStyle::drawFocusRing(const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const {
    const QWidget* surface = widget->parentWidget();
    if (!surface) return;
    const QColor background = surface->palette().color(surface->backgroundRole());
    if (!colori::scuro(background)) return;
    const QColor ring = colori::leggibile(option->palette.color(QPalette::Highlight), background,
                                          colori::rapportoGrafica);
    const int width = std::max(1, natural_ > 0 ? qRound(qreal(frame_) / natural_) : 1);
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(ring);
    const QRect r = option->rect;
    painter->drawRect(QRect(r.left(), r.top(), r.width(), width));
    painter->drawRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width));
    painter->drawRect(QRect(r.left(), r.top(), width, r.height()));
    painter->drawRect(QRect(r.right() - width + 1, r.top(), width, r.height()));
    painter->restore();
}

void BoxStyle::drawFrame(const QStyleOption* option, QPainter* painter,
                         const QWidget* widget) const {
    if (frame_ == natural_ || natural_ <= 0) {
        QProxyStyle::drawPrimitive(PE_FrameLineEdit, option, painter, widget);
        return;
    }
    // The frame of a box this many times smaller, drawn magnified to fill it.
    const qreal times = qreal(frame_) / natural_;
    const QRect r = option->rect;
    const QSize small(std::max(1, qRound(r.width() / times)),
                      std::max(1, qRound(r.height() / times)));
    QStyleOptionFrame frame;
    if (const auto* given = qstyleoption_cast<const QStyleOptionFrame*>(option))
        frame = *given;
    else
        static_cast<QStyleOption&>(frame) = *option;
    frame.rect = QRect(QPoint(0, 0), small);
    frame.lineWidth = natural_;
    painter->save();
    painter->translate(r.topLeft());
    painter->scale(qreal(r.width()) / small.width(), qreal(r.height()) / small.height());
    QProxyStyle::drawPrimitive(PE_FrameLineEdit, &frame, painter, widget);
    painter->restore();
}
