// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The column of mat whose entry equals the whole text, compared code point by
// code point; empty when the text has no entry (the caller takes column 0).
std::optional<std::int16_t> scelta(const std::u32string& testo);

// The characters that have an entry of their own, in column order.
std::u32string caratteriInTabella();
