// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// Image1: draws the arrow, a shaft and a head, on the window's own surface,
// with nothing painted around it: black, or on a dark surface an ink light
// enough to be seen. Its left edge is kept in twips, single precision, and
// shown at the layout's scale. The shaft is drawn on whole device pixels,
// never thinner than two, so that it neither blurs nor fades, at 1:1 as on
// a projector. A screen reader meets it as an image whose description tells
// where it is on its path.
class Freccia final : public QWidget {
    Q_OBJECT

  public:
    explicit Freccia(QWidget* parent);

    float left() const { return left_; }
    void setLeft(float twips);
    void setScale(double scale);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    float left_ = 0;
    double scale_ = 1;
};
