#pragma once
// The simulated channel: one tick of Timer1 moves the arrow or delivers the word.

#include <cstdint>

class Form1;

inline constexpr float fineVolo = 8220;        // a tick moves the arrow while it is below this
inline constexpr float passoVolo = 50;

void Timer1_Timer(Form1& form);

// The flipped position, 0..10, for a draw 0 <= r < 1 (anything else counts as 0).
std::int16_t posizioneErrore(double r);
