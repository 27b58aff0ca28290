// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The simulated channel: one tick of Timer1 moves the arrow or delivers the word.

#include <cstdint>

struct Contesto;

void Timer1_Timer(Contesto& k);

// The flipped position, 0..10, for a draw 0 <= r < 1 (anything else counts as 0).
std::int16_t posizioneErrore(double r);
