// The coding core: one full encode and check of one character.

#include "Ham.h"
#include "bin_dec.h"
#include "dati.h"
#include "decodifica.h"
#include "fillmat.h"
#include "scelta.h"

#include <benchmark/benchmark.h>

#include <algorithm>

static void encodeAndCheck(benchmark::State& state)
{
    carattere = std::u32string(1, U'A');
    for (auto _ : state) {
        fillmat();
        const int column = scelta(carattere).value_or(0);
        std::fill(std::begin(codeword), std::end(codeword), std::int16_t(0));
        for (int r = 0; r < 7; ++r)
            codeword[posizioniDati[r]] = mat[r][column];
        Ham();
        std::copy(std::begin(codeword), std::end(codeword), std::begin(ricevuto));
        ricevuto[4] ^= 1;
        decodifica();
        benchmark::DoNotOptimize(bin_dec());
    }
}
BENCHMARK(encodeAndCheck);

BENCHMARK_MAIN();
