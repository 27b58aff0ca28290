// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Fills columns 0..93, rows 0..6 of mat: column c holds c + 1 in seven bits.
void fillmat();
