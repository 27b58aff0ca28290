// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes, decoded as the window decodes a box's text, read as a
// 16-bit integer and checked against a second, plainer reading.

#include "numero.h"

#include <QString>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

std::optional<long> reference(const std::u32string& text) {
    const auto first = text.find_first_not_of(U" \t");
    if (first == std::u32string::npos) return std::nullopt;
    const auto last = text.find_last_not_of(U" \t");
    std::u32string body = text.substr(first, last - first + 1);
    long sign = 1;
    if (body[0] == U'+' || body[0] == U'-') {
        sign = body[0] == U'-' ? -1 : 1;
        // Only one sign is taken off: "+-5" leaves "-5", which the digit check refuses, and a lone
        // "-" leaves nothing, refused as well.
        body.erase(0, 1);
    }
    if (body.empty() || body.find_first_not_of(U"0123456789") != std::u32string::npos)
        return std::nullopt;
    // Leading zeros go before the length is checked, so "0000012" counts as two digits; a text of
    // zeros alone becomes "0".
    const auto nonzero = body.find_first_not_of(U'0');
    const std::u32string digits = nonzero == std::u32string::npos ? U"0" : body.substr(nonzero);
    // Five digits reach 99999 at most, which a 32-bit long holds, so the sum below cannot overflow
    // before the range check.
    if (digits.size() > 5) return std::nullopt;
    long value = 0;
    for (char32_t c : digits)
        value = value * 10 + long(c - U'0');
    // The sign comes before the range check because the range is lopsided: "-32768" is accepted,
    // "32768" is not.
    value *= sign;
    if (value < -32768 || value > 32767) return std::nullopt;
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString box = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::u32string text = box.toStdU32String();
    const auto value = leggiIntero(text);
    const auto expected = reference(text);
    if (value.has_value() != expected.has_value() || (value && long(*value) != *expected))
        std::abort();
    // An accepted value, written out in plain decimal, must read back as itself: "+007" gives 7,
    // and "7" must give 7 again.
    if (value && leggiIntero(QString::number(*value).toStdU32String()) != value) std::abort();
    return 0;
}
