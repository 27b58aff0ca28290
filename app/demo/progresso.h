// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The flags that order the steps of a demonstration: -1 set, 0 clear.
inline constexpr std::int16_t impostato = -1;
inline constexpr std::int16_t azzerato = 0;

constexpr bool eImpostato(std::int16_t flag) {
    return flag == impostato;
}

struct Progresso {
    std::int16_t pronta = azzerato;     // "Spedisci" may start a flight
    std::int16_t trasmessa = azzerato;  // a received word may be verified
    std::int16_t verificata = azzerato; // the received word may be corrected
    std::int16_t poserr = 0;            // position 0..10 flipped by the last delivery
};
