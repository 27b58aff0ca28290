// SPDX-License-Identifier: GPL-3.0-or-later
#include "fillmat.h"

#include "dati.h"

// Shifts out bits, highest first: column 4 holds 5, or 0000101.
void fillmat() {
    for (int c = 0; c <= 93; ++c)
        for (int r = 0; r <= 6; ++r)
            mat[r][c] = static_cast<std::int16_t>(((c + 1) >> (6 - r)) & 1);
}
