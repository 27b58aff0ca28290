// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the guide's sentences are made of: the window's names for its rows
// and buttons, a row of boxes read as a word of bits, and what keeps a box
// from holding one. Shared by the guide's steps before the arrival
// (guida.cpp) and after it (ricevuta.cpp). A box's text goes into a sentence
// in one pass of arg() with the other values, so that a "%2" typed in a box
// stays as typed.

#include "guida.h"
#include "layout.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>
#include <string_view>

namespace frasi {

// A row or a button by the name the window shows on it: "«Codeword ricevuto»".
inline QString nome(std::string_view controllo) {
    return QStringLiteral("«%1»").arg(captionOf(controllo));
}
inline const QString casellaCarattere = nome("Text1");
inline const QString rigaCodice = nome("Text2");
inline const QString rigaRidondante = nome("Text3");
inline const QString rigaHamming = nome("Text4");
inline const QString rigaDaTrasmettere = nome("Text5");
inline const QString rigaRicevuto = nome("Text6");
inline const QString celleSindrome = nome("Text7");
inline const QString casellaDecimale = nome("Text8");
inline const QString pulsanteCodifica = nome("Command1");
inline const QString pulsanteNuovo = nome("Command2");
inline const QString pulsanteSpedisci = nome("Command3");
inline const QString pulsanteVerifica = nome("Command4");
inline const QString pulsanteCorreggi = nome("Command5");

// A position in four binary digits: "0101".
QString binario(int n);

// A box's text as the guide quotes it: "«x»", or "vuota".
QString mostrato(const QString& testo);

// A clause made a sentence: capital first, full stop last.
QString frase(QString testo);

// A box that holds something else than a bit, by the number that names it.
struct Difetto {
    int numero;
    QString testo;
};

// How the boxes of a row are named: "la posizione 5", "le posizioni da 1 a 11".
struct NomeCaselle {
    QString una, molte;
    bool intervalli;
};
inline const NomeCaselle posizioni{QStringLiteral("la posizione"), QStringLiteral("le posizioni"),
                                   true};
inline const NomeCaselle caselleDelCodice{QStringLiteral("la casella di peso"),
                                          QStringLiteral("le caselle di peso"), false};
inline const NomeCaselle celle{QStringLiteral("la cella di peso"),
                               QStringLiteral("le celle di peso"), false};

// "le posizioni da 1 a 8 sono vuote; la posizione 9 contiene «x», che non è
// un bit": the empty boxes first, then the boxes of each other text, each
// group once; what a box should hold is "un bit" unless said.
QString descriviDifetti(const QList<Difetto>& difetti, const NomeCaselle& nomi,
                        const QString& cosa = QStringLiteral("un bit"));

// The numbers that name the boxes of a row: a word's positions from 1, the
// code's weights from 64, the syndrome's from 8.
inline int posizioneDi(std::size_t i) {
    return int(i) + 1;
}
inline int pesoNelCodice(std::size_t i) {
    return 64 >> i;
}
inline int pesoNellaSindrome(std::size_t j) {
    return 8 >> j;
}

// A row read as a word of bits, or what keeps it from being one.
struct Lettura {
    QString parola;         // "10011000000" when every box holds a bit
    QList<Difetto> difetti; // the boxes that hold none
    bool vuota = true;      // every box empty
    bool intera() const { return difetti.isEmpty(); }
};

template <std::size_t N>
Lettura leggi(const std::array<QString, N>& riga, int (*numero)(std::size_t) = posizioneDi) {
    Lettura l;
    for (std::size_t i = 0; i < N; ++i) {
        l.vuota = l.vuota && riga[i].isEmpty();
        if (bitDi(riga[i]))
            l.parola += riga[i];
        else
            l.difetti.append({numero(i), riga[i]});
    }
    if (!l.intera()) l.parola.clear();
    return l;
}

// The four checks over a row, its boxes read as numbers as "Verifica errori"
// reads them: the syndrome's value; none when a box holds no number.
std::optional<int> controlliDi(const Riga& parola);

// Every box holds a bit and every check gives 0.
bool eCodeword(const Riga& parola);

// The guide's paragraphs once the word has arrived (ricevuta.cpp).
QStringList consegnato(const Momento& m, const TestiCaselle& t);
QStringList verificato(const Momento& m, const TestiCaselle& t);
QStringList corretto(const Momento& m, const TestiCaselle& t);

} // namespace frasi
