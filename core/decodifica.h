// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Writes sindrome[0..3] from ricevuto: each cell is the parity of its check,
// 1 for an odd sum (negative odd sums included), 0 for an even one.
void decodifica();
