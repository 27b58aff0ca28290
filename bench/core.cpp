// SPDX-License-Identifier: GPL-3.0-or-later
// The coding core: one full encode and check of one character.

#include "bin_dec.h"
#include "codifica.h"
#include "dati.h"
#include "decodifica.h"

#include <benchmark/benchmark.h>

#include <algorithm>

static void encodeAndCheck(benchmark::State& state) {
    carattere = std::u32string(1, U'A');
    for (auto _ : state) {
        benchmark::DoNotOptimize(codifica());
        std::copy(std::begin(codeword), std::end(codeword), std::begin(ricevuto));
        ricevuto[4] ^= 1;
        decodifica();
        benchmark::DoNotOptimize(bin_dec());
    }
}
BENCHMARK(encodeAndCheck);

BENCHMARK_MAIN();
