/*
 * Works out the layout's scale from the room it has and the zoom asked for. setArea updates only
 * the limit, and scale() applies it to the request at each call, so a request survives a shrunken
 * window. The zoom methods start from the scale shown, not the one last asked for.
 */
#include "zoom.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array steps{1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 3.5, 4.0, 5.0, 6.0, 8.0};
constexpr double near = 1e-6;

} // namespace

void Zoom::setArea(QSize area, QSize layout) {
    if (layout.isEmpty() || area.isEmpty()) return;
    // The tighter side decides: room for 2 across and 1.5 down gives 1.5.
    fitting_ =
        std::min(double(area.width()) / layout.width(), double(area.height()) / layout.height());
}

double Zoom::scale() const {
    return std::clamp(wanted_, std::min(1.0, fitting_), fitting_);
}

bool Zoom::zoomIn() {
    const double now = scale();
    const auto next =
        std::find_if(steps.begin(), steps.end(), [&](double s) { return s > now + near; });
    wanted_ = next == steps.end() ? fitting_ : std::min(*next, fitting_);
    return scale() != now;
}

bool Zoom::zoomOut() {
    const double now = scale();
    const auto previous =
        std::find_if(steps.rbegin(), steps.rend(), [&](double s) { return s < now - near; });
    wanted_ = previous == steps.rend() ? 1.0 : *previous;
    return scale() != now;
}

bool Zoom::reset() {
    const double now = scale();
    wanted_ = 1;
    return scale() != now;
}
