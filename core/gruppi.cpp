#include "gruppi.h"

std::int16_t paritaDi(const std::int16_t (&parola)[lunghezzaParola], const GruppoParita& gruppo) {
    unsigned dispari = 0;
    for (std::int16_t posizione : gruppo.posizioni)
        dispari ^= static_cast<unsigned>(parola[posizione]) & 1u;
    return static_cast<std::int16_t>(dispari);
}
