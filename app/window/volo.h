// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The arrow's flight, as left edges of Image1 in twips. It starts beside the
// sender; a tick moves it one step while it is below the end, and the first
// tick that finds it at or past the end delivers the word.
inline constexpr float partenzaVolo = 3480;
inline constexpr float fineVolo = 8220;
inline constexpr float passoVolo = 50;
