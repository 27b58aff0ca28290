// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Test-side helpers for the coding core.

#include "codifica.h"
#include "dati.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cstdint>

using Word = std::array<std::int16_t, lunghezzaParola>;

// "1 0 0 1" -> {1, 0, 0, 1}. A text of other than N 16-bit numbers is a
// table's typo, which would otherwise read as zeros: the test program ends
// with a message.
template <std::size_t N> std::array<std::int16_t, N> bits(const char* text) {
    const QStringList parts = QString::fromLatin1(text).split(u' ', Qt::SkipEmptyParts);
    if (std::size_t(parts.size()) != N)
        qFatal("bits<%zu>(\"%s\"): %lld numbers, not %zu", N, text, qlonglong(parts.size()), N);
    std::array<std::int16_t, N> out{};
    for (std::size_t i = 0; i < N; ++i) {
        bool number = false;
        out[i] = parts[qsizetype(i)].toShort(&number);
        if (!number)
            qFatal("bits<%zu>(\"%s\"): \"%s\" is no 16-bit number", N, text,
                   qPrintable(parts[qsizetype(i)]));
    }
    return out;
}

inline Word toWord(const std::int16_t (&cells)[lunghezzaParola]) {
    Word w{};
    std::copy(std::begin(cells), std::end(cells), w.begin());
    return w;
}

inline void load(std::int16_t (&cells)[lunghezzaParola], const Word& w) {
    std::copy(w.begin(), w.end(), std::begin(cells));
}

// The stages of encoding a text, as the window's "Codifica" runs them.
inline Codifica encode(const QString& text) {
    carattere = text.toStdU32String();
    return codifica();
}
