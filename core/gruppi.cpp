#include "gruppi.h"

std::int16_t parityOf(const std::int16_t (&word)[lunghezzaParola], const ParityGroup& group)
{
    unsigned odd = 0;
    for (std::int16_t position : group.positions)
        odd ^= static_cast<unsigned>(word[position]) & 1u;
    return static_cast<std::int16_t>(odd);
}
