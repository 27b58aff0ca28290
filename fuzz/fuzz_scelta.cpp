// Arbitrary bytes, decoded as the window decodes the character box, looked
// up in the code table: every text lands in a filled, selectable column.

#include "scelta.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString box = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::u32string text = box.toStdU32String();
    const auto column = scelta(text);
    if (!column)
        return 0;
    if (text.size() != 1 || *column < 0 || *column > 92 || *column == 1)
        std::abort();
    // The lookup is a function of the one character: asking again agrees.
    if (scelta(std::u32string(1, text[0])) != column)
        std::abort();
    return 0;
}
