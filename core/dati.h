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

// Syndrome bits: index 0 weighs 8, index 3 weighs 1; index 4 is never used.
extern std::int16_t sindrome[5];

// The character box's text, as code points, handed to scelta.
extern std::u32string carattere;
