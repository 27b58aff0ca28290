#pragma once
// Test-side helpers for the coding core, written from the word layout rather
// than from the program's handlers.

#include "Ham.h"
#include "dati.h"
#include "fillmat.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cstdint>

using Word = std::array<std::int16_t, lunghezzaParola>;

// Data positions of the weights 64, 32, 16, 8, 4, 2, 1.
inline constexpr std::array<int, 7> dataPositions{2, 4, 5, 6, 8, 9, 10};

// "1 0 0 1" -> {1, 0, 0, 1}
template <std::size_t N> std::array<std::int16_t, N> bits(const char* text)
{
    std::array<std::int16_t, N> out{};
    const QStringList parts = QString::fromLatin1(text).split(u' ', Qt::SkipEmptyParts);
    for (std::size_t i = 0; i < N && i < std::size_t(parts.size()); ++i)
        out[i] = std::int16_t(parts[qsizetype(i)].toShort());
    return out;
}

inline Word toWord(const std::int16_t (&cells)[lunghezzaParola])
{
    Word w{};
    std::copy(std::begin(cells), std::end(cells), w.begin());
    return w;
}

inline void load(std::int16_t (&cells)[lunghezzaParola], const Word& w)
{
    std::copy(w.begin(), w.end(), std::begin(cells));
}

// The codeword of a column of mat, encoded as the window does it.
inline Word encodeColumn(int column)
{
    fillmat();
    std::fill(std::begin(codeword), std::end(codeword), std::int16_t(0));
    for (int r = 0; r < 7; ++r)
        codeword[dataPositions[std::size_t(r)]] = mat[r][column];
    Ham();
    return toWord(codeword);
}
