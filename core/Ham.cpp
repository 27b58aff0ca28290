// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ham.h"

#include "dati.h"
#include "gruppi.h"

// Completes codeword in place; no group contains another's parity position, so their order is
// free.
void Ham() {
    for (const GruppoParita& gruppo : gruppiParita)
        if (paritaDi(codeword, gruppo) == 1) codeword[gruppo.posizioneParita] = 1;
}
