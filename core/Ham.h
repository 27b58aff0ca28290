// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Sets the parity positions 0, 1, 3 and 7 of codeword in place. Writes 1
// where a group is odd and nothing elsewhere, so a parity 1 on entry stays.
void Ham();
