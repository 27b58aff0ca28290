#include "decodifica.h"

#include "dati.h"
#include "gruppi.h"

void decodifica()
{
    for (const ParityGroup& group : parityGroups)
        sindrome[group.syndromeIndex] = parityOf(ricevuto, group);
}
