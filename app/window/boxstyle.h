// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

// The look of the text boxes, the application's own but for the frame:
// its thickness follows the layout's scale, and a thicker frame is the one
// drawn at 1:1, magnified. The text inside starts within the frame, so the
// room for the text follows the frame too. On a dark surface the frame of
// the box with the focus stands out from it as a graphic.
class BoxStyle final : public QProxyStyle {
    Q_OBJECT
  public:
    BoxStyle();

    // The frame's thickness at 1:1, in pixels.
    int naturalFrame() const { return natural_; }
    int frame() const { return frame_; }
    void setFrame(int pixels) { frame_ = pixels; }

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;

  private:
    void drawFrame(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    void drawFocusRing(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;

    int natural_;
    int frame_;
};
