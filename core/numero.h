// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// A box's text read as a 16-bit signed integer: optional blanks around it, an
// optional sign, decimal digits, a value in -32768..32767. Anything else is
// not a number.
std::optional<std::int16_t> leggiIntero(std::u32string_view testo);
