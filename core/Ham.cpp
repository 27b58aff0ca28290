#include "Ham.h"

#include "dati.h"
#include "gruppi.h"

void Ham()
{
    for (const ParityGroup& group : parityGroups)
        if (parityOf(codeword, group) == 1)
            codeword[group.parityPosition] = 1;
}
