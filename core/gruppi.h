// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four even-parity groups of the (11,7) code, shared by encoder and decoder.

#include "dati.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

struct GruppoParita {
    std::int16_t posizioneParita; // 0-based position of the group's parity bit
    std::int16_t indiceSindrome;  // cell of sindrome that holds the group's check
    std::span<const std::int16_t> posizioni;
};

inline constexpr std::int16_t gruppo1[] = {0, 2, 4, 6, 8, 10};
inline constexpr std::int16_t gruppo2[] = {1, 2, 5, 6, 9, 10};
inline constexpr std::int16_t gruppo4[] = {3, 4, 5, 6};
inline constexpr std::int16_t gruppo8[] = {7, 8, 9, 10};

// In the order the encoder and the decoder handle them: weights 1, 2, 4, 8.
inline constexpr std::array<GruppoParita, 4> gruppiParita{{
    {0, 3, gruppo1},
    {1, 2, gruppo2},
    {3, 1, gruppo4},
    {7, 0, gruppo8},
}};

// 1 when the group's cells add up to an odd number, else 0. Adds the cells'
// parities rather than the cells, so no 16-bit input can overflow, and a
// negative odd sum counts as odd.
std::int16_t paritaDi(const std::int16_t (&parola)[lunghezzaParola], const GruppoParita& gruppo);

// The group whose parity bit stands at this position; none for a data position.
const GruppoParita* gruppoDellaParita(std::int16_t posizione);

// The group whose check the cell of sindrome holds.
const GruppoParita& gruppoDellaSindrome(std::int16_t indice);

// The groups that hold this position, in the order of gruppiParita.
std::vector<const GruppoParita*> gruppiCheControllano(std::int16_t posizione);
