// SPDX-License-Identifier: GPL-3.0-or-later
#include "boxstyle.h"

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
    if (element != PE_FrameLineEdit || frame_ == natural_ || natural_ <= 0 || !isBox(widget)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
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
    QProxyStyle::drawPrimitive(element, &frame, painter, widget);
    painter->restore();
}
