// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSvgRenderer>
#include <QWidget>

// Image1: shows the arrow drawing on the window's own surface, with nothing
// painted around it. Its left edge is kept in twips, single precision, and
// shown at the layout's scale. Zoomed in, its shaft is drawn on whole
// device pixels, never thinner than two, so that it does not fade on a
// projector. A screen reader meets it as an image whose description tells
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
    void draw(QPainter& painter);

    QSvgRenderer drawing_;
    float left_ = 0;
    double scale_ = 1;
};
