// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// 15 twips make one device-independent pixel at 1:1; Qt's high-DPI scaling
// does the rest. Every place in the layout is a whole number of twips, so at
// 1:1 rows of boxes 360 twips apart stand exactly 24 pixels apart.
inline constexpr int twipsPerPixel = 15;

// The nearest pixel of a place or size in twips, with the layout scaled by
// scale (1 at 1:1).
constexpr int pixels(double twips, double scale = 1.0) {
    return static_cast<int>(twips * scale / twipsPerPixel + 0.5);
}

static_assert(pixels(360) == 24 && pixels(3000) == 200 && pixels(680) == 45 && pixels(325) == 22);
