// SPDX-License-Identifier: GPL-3.0-or-later
#include "bin_dec.h"

#include "dati.h"

// Adds up binary weights: cells 1, 0, 1, 0 give 8 + 2 = 10.
std::int16_t bin_dec() {
    std::int16_t valore = 0;
    if (sindrome[0] == 1) valore += 8;
    if (sindrome[1] == 1) valore += 4;
    if (sindrome[2] == 1) valore += 2;
    if (sindrome[3] == 1) valore += 1;
    return valore;
}
