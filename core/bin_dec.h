// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The value 0..15 of sindrome[0..3], index 0 most significant; a cell counts
// only when it equals exactly 1.
std::int16_t bin_dec();
