// SPDX-License-Identifier: GPL-3.0-or-later
#include "codifica.h"

#include "Ham.h"
#include "fillmat.h"
#include "scelta.h"

#include <algorithm>

// Encodes through the shared arrays in a fixed order: mat is filled before its column is read, and
// codeword is copied out before Ham changes it.
Codifica codifica() {
    Codifica passi{};
    fillmat();
    const std::int16_t colonna = scelta(carattere).value_or(0);
    for (std::size_t r = 0; r < passi.codice.size(); ++r)
        passi.codice[r] = mat[r][colonna];
    // Ham writes only ones, so a parity bit from an earlier call would survive without this.
    std::fill(std::begin(codeword), std::end(codeword), std::int16_t(0));
    for (std::size_t r = 0; r < passi.codice.size(); ++r)
        codeword[posizioniDati[r]] = passi.codice[r];
    std::copy(std::begin(codeword), std::end(codeword), passi.ridondante.begin());
    Ham();
    std::copy(std::begin(codeword), std::end(codeword), passi.hamming.begin());
    return passi;
}
