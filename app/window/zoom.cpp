// SPDX-License-Identifier: GPL-3.0-or-later
#include "zoom.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array steps{1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 3.5, 4.0, 5.0, 6.0, 8.0};
// A step this close to the present scale counts as the present one, so rounding can't make a zoom
// land where it already is.
constexpr double near = 1e-6;

} // namespace

void Zoom::setArea(QSize area, QSize layout, const std::function<int(double)>& barHeight) {
    if (layout.isEmpty() || area.isEmpty()) return;
    const auto bar = [&](double scale) { return barHeight ? barHeight(scale) : 0; };
    const double wide = double(area.width()) / layout.width();
    // Up to 1:1 the bar keeps its height.
    const double withBarAt1 = std::min(wide, double(area.height() - bar(1)) / layout.height());
    // No room is left under the bar: the last fitting scale stays, so scale() remains positive.
    if (withBarAt1 <= 0) return;
    const auto fits = [&](double scale) {
        return layout.height() * scale + bar(scale) <= area.height();
    };
    if (withBarAt1 <= 1 || fits(withBarAt1)) {
        fitting_ = withBarAt1;
        return;
    }
    // Zoomed in, the bar grows with the layout: the largest scale at which
    // both fit, to a ten-thousandth.
    double inside = 1, outside = withBarAt1;
    // Scale 1 fits here and withBarAt1 does not. Each halving keeps inside fitting and outside
    // not, so the result taken from inside never overflows the area.
    while (outside - inside > 1e-4) {
        const double middle = (inside + outside) / 2;
        (fits(middle) ? inside : outside) = middle;
    }
    fitting_ = inside;
}

double Zoom::scale() const {
    // The lower bound drops with fitting_, as clamp needs it no higher than the upper: at fitting_
    // 0.8 both are 0.8, whatever wanted_ holds.
    return std::clamp(wanted_, std::min(1.0, fitting_), fitting_);
}

bool Zoom::zoomIn() {
    const double now = scale();
    const auto next =
        std::find_if(steps.begin(), steps.end(), [&](double s) { return s > now + near; });
    // With fitting_ 1.6, zooming in from 1.5 finds 1.75 and stops at 1.6; zooming out from there
    // gives 1.5.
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
