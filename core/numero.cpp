// SPDX-License-Identifier: GPL-3.0-or-later
#include "numero.h"

namespace {

// Reads a signed 16-bit number by trimming blanks, taking one sign and then accumulating digits in
// 32 bits.
constexpr bool isBlank(char32_t c) {
    return c == U' ' || c == U'\t';
}
constexpr bool isDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

} // namespace

std::optional<std::int16_t> leggiIntero(std::u32string_view testo) {
    while (!testo.empty() && isBlank(testo.front()))
        testo.remove_prefix(1);
    while (!testo.empty() && isBlank(testo.back()))
        testo.remove_suffix(1);
    bool negative = false;
    if (!testo.empty() && (testo.front() == U'+' || testo.front() == U'-')) {
        negative = testo.front() == U'-';
        testo.remove_prefix(1);
    }
    // Rejects blank text and a lone sign; a second sign fails the digit test below.
    if (testo.empty()) return std::nullopt;
    std::int32_t magnitude = 0;
    for (char32_t c : testo) {
        if (!isDigit(c)) return std::nullopt;
        magnitude = magnitude * 10 + std::int32_t(c - U'0');
        // Lets 32768 through because -32768 is valid. The largest value before this test is 32768
        // * 10 + 9, which fits in 32 bits.
        if (magnitude > 32768) // stops early, so no digit string can overflow
            return std::nullopt;
    }
    const std::int32_t value = negative ? -magnitude : magnitude;
    // Only an unsigned or positive 32768 is stopped here.
    if (value > 32767) return std::nullopt;
    return static_cast<std::int16_t>(value);
}
