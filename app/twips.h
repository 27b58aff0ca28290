#pragma once

// 15 twips make one device-independent pixel; Qt's high-DPI scaling does the
// rest. Every place in the layout is a whole number of twips, so rounding the
// nearest pixel keeps rows of boxes 360 twips apart exactly 24 pixels apart.
inline constexpr int twipsPerPixel = 15;

constexpr int pixels(int twips) { return (2 * twips + twipsPerPixel) / (2 * twipsPerPixel); }

static_assert(pixels(360) == 24 && pixels(3000) == 200 && pixels(680) == 45 && pixels(325) == 22);
