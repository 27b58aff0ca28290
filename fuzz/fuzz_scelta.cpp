// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes, decoded as the window decodes the character box, looked
// up in the code table and checked against the list's own ranges.

#include "scelta.h"

#include <QString>

#include <cstdint>
#include <cstdlib>
#include <optional>

namespace {

// The column of a one-character text, from the ranges of the lookup list.
std::optional<std::int16_t> reference(const std::u32string& text) {
    if (text.size() != 1) return std::nullopt;
    const char32_t c = text[0];
    if (c == U'£') return 6;
    if (c == U'\'') return 62;
    if (c == U'!' || (c >= U'#' && c <= U'&') || (c >= U'(' && c <= U'>'))
        return std::int16_t(c - 33);
    if ((c >= U'@' && c <= U'_') || (c >= U'a' && c <= U'~')) return std::int16_t(c - 34);
    return std::nullopt;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString box = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::u32string text = box.toStdU32String();
    if (scelta(text) != reference(text)) std::abort();
    return 0;
}
