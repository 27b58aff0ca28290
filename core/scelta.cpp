// SPDX-License-Identifier: GPL-3.0-or-later
#include "scelta.h"

#include <string_view>

using namespace std::literals;

namespace {

// The lookup list: the character at index c is the entry of column c.
// Column 1 has no entry; its placeholder is never matched.
constexpr char32_t senzaVoce = U'\0';
constexpr std::u32string_view voci = U"!\0#$%&£()*+,-./0123456789:;<=>"
                                     U"@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_'"
                                     U"abcdefghijklmnopqrstuvwxyz{|}~"sv;
static_assert(voci.size() == 93 && voci[1] == senzaVoce && voci[6] == U'£' && voci[62] == U'\'');

} // namespace

std::optional<std::int16_t> scelta(const std::u32string& testo) {
    if (testo.size() != 1 || testo.front() == senzaVoce) return std::nullopt;
    const auto colonna = voci.find(testo.front());
    if (colonna == std::u32string_view::npos) return std::nullopt;
    return static_cast<std::int16_t>(colonna);
}

std::u32string caratteriInTabella() {
    std::u32string caratteri;
    for (char32_t c : voci)
        if (c != senzaVoce) caratteri += c;
    return caratteri;
}
