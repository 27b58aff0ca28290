// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>

#include <functional>

// The scale of the layout on the client area: 1:1 where the layout fits,
// else the largest scale at which it fits. The user's zoom moves it in steps
// up to the largest scale that fits; nothing of it is kept between runs.
class Zoom {
  public:
    // The client area in pixels and the layout's size in pixels at 1:1.
    // With a bar, the area holds the bar above the layout too, and the bar
    // is barHeight(scale) high when the layout is shown at that scale.
    void setArea(QSize area, QSize layout, const std::function<int(double)>& barHeight = {});

    double scale() const;

    // Each returns whether the scale changed.
    bool zoomIn();
    bool zoomOut();
    bool reset();

  private:
    double fitting_ = 1; // the largest scale whose layout fits the area
    double wanted_ = 1;  // what the user asked for
};
