#pragma once

#include <QSize>

// The scale of the layout on the client area: 1:1 where the layout fits,
// else the largest scale at which it fits. The user's zoom moves it in steps
// up to the largest scale that fits; nothing of it is kept between runs.
class Zoom {
  public:
    // The client area in pixels and the layout's size in pixels at 1:1.
    void setArea(QSize area, QSize layout);

    double scale() const;

    // Each returns whether the scale changed.
    bool zoomIn();
    bool zoomOut();
    bool reset();

  private:
    double fitting_ = 1; // the largest scale whose layout fits the area
    double wanted_ = 1;  // what the user asked for
};
