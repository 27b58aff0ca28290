// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controlli.h"
#include "progresso.h"

class Services;

// What the handlers and the channel's tick work on: the controls, the flags
// and the toolkit's services. Form1 owns one; tests can build their own.
struct Contesto {
    Controlli controlli;
    Progresso progresso;
    Services& servizi;
};
