// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Module-level data shared by the coding routines and the window's handlers.

#include <cstdint>
#include <string>

// Code table: mat[r][c] is row r (bit of weight 2^(6-r)) of column c.
// Room for 8 rows and 95 columns; only rows 0..6 and columns 0..93 are used.
inline constexpr int matRighe = 8;
inline constexpr int matColonne = 95;
extern std::int16_t mat[matRighe][matColonne];

// Word positions 0..10; position k is Hamming position k + 1.
inline constexpr int lunghezzaParola = 11;
extern std::int16_t codeword[lunghezzaParola];
extern std::int16_t ricevuto[lunghezzaParola];

// Where the data bits of weights 64, 32, 16, 8, 4, 2, 1 stand in the word;
// positions 0, 1, 3 and 7 carry the parity bits.
inline constexpr int posizioniDati[7] = {2, 4, 5, 6, 8, 9, 10};

// Syndrome bits: index 0 weighs 8, index 3 weighs 1; index 4 is never used.
extern std::int16_t sindrome[5];

// The character box's text, as code points, handed to scelta.
extern std::u32string carattere;
