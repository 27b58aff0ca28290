// SPDX-License-Identifier: GPL-3.0-or-later
#include "decodifica.h"

#include "dati.h"
#include "gruppi.h"

// One flipped bit at position 4 of a valid codeword sets sindrome cells 1 and 3.
void decodifica() {
    for (const GruppoParita& gruppo : gruppiParita)
        sindrome[gruppo.indiceSindrome] = paritaDi(ricevuto, gruppo);
}
