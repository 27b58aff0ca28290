// SPDX-License-Identifier: GPL-3.0-or-later
#include "dati.h"

// Defines the state the coding routines share, zeroed or empty at start.
std::int16_t mat[matRighe][matColonne]{};
std::int16_t codeword[lunghezzaParola]{};
std::int16_t ricevuto[lunghezzaParola]{};
std::int16_t sindrome[5]{};
std::u32string carattere;
