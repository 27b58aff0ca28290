// SPDX-License-Identifier: GPL-3.0-or-later
#include "gruppi.h"

#include <algorithm>

// Evaluates and searches the parity groups by scanning the constant table gruppiParita. The xor of
// the low bits equals the parity of the sum.
std::int16_t paritaDi(const std::int16_t (&parola)[lunghezzaParola], const GruppoParita& gruppo) {
    unsigned dispari = 0;
    for (std::int16_t posizione : gruppo.posizioni)
        dispari ^= static_cast<unsigned>(parola[posizione]) & 1u;
    return static_cast<std::int16_t>(dispari);
}

// The pointer refers to the constant table, so it stays valid and must not be freed.
const GruppoParita* gruppoDellaParita(std::int16_t posizione) {
    for (const GruppoParita& gruppo : gruppiParita)
        if (gruppo.posizioneParita == posizione) return &gruppo;
    return nullptr;
}

// An index outside 0..3 falls back to the first group.
const GruppoParita& gruppoDellaSindrome(std::int16_t indice) {
    for (const GruppoParita& gruppo : gruppiParita)
        if (gruppo.indiceSindrome == indice) return gruppo;
    return gruppiParita.front();
}

// Position 6 gives three groups, a parity position one, and a position outside the word none.
std::vector<const GruppoParita*> gruppiCheControllano(std::int16_t posizione) {
    std::vector<const GruppoParita*> gruppi;
    for (const GruppoParita& gruppo : gruppiParita)
        if (std::ranges::find(gruppo.posizioni, posizione) != gruppo.posizioni.end())
            gruppi.push_back(&gruppo);
    return gruppi;
}
