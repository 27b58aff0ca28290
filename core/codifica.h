// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dati.h"

#include <array>
#include <cstdint>

// The three stages in which the window shows the encoding of carattere.
struct Codifica {
    std::array<std::int16_t, 7> codice;                   // assigned code, weight 64 first
    std::array<std::int16_t, lunghezzaParola> ridondante; // the word with zero parity
    std::array<std::int16_t, lunghezzaParola> hamming;    // the finished codeword
};

// Encodes carattere: fills mat, looks the text up (column 0 without an entry),
// spreads the column's seven bits over codeword with zero parity, then lets
// Ham set the parity bits. Leaves the codeword in codeword.
Codifica codifica();
