// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What each bit box says of itself, in its tooltip and to a screen reader:
// plain Italian text made from the positions and the boxes' texts alone.

#include "gruppi.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <span>

// The texts of a row of boxes, position 0 first.
using Riga = std::array<QString, lunghezzaParola>;

// Positions 0-based, written 1-based: "4, 5, 6, 7".
QString elencoPosizioni(std::span<const std::int16_t> posizioni);

// "2 e 4", "1, 2 e 4".
QString elenco(const QStringList& voci);

// Whole numbers in increasing order, a run of three or more as a range:
// "da 1 a 8, 10 e 11".
QString elencoIntervalli(const QList<int>& numeri);

// A sum of the values a group holds, as the guide and the descriptions
// write it: "1 + 0 + (-1) = 0, pari"; and its parity, 1 for an odd sum.
struct Somma {
    QString testo;
    int parita;
};
Somma sommaDi(const QList<int>& valori);

// A check as a sum that ends in its result: "1 + 0 + 1 + 1 = 3, dispari → 1".
QString comeControllo(const Somma& somma);

// The Hamming position of a group's parity bit (1, 2, 4 or 8).
int numeroParita(const GruppoParita& gruppo);

// The weight of the data bit at a word position (64 ... 1); none for a parity position.
std::optional<int> pesoDato(std::int16_t posizione);

// A box's text as a bit: exactly "0" or "1".
std::optional<int> bitDi(const QString& testo);

// Text2(i): the weight of the bit and where it lands in the word.
QString descrizioneCodice(int i);

// A box of Text3..Text6 at word position k: a parity bit and what it checks,
// or a data bit, its weight and the parities that check it.
QString descrizionePosizione(std::int16_t posizione);

// The ones of a group in a row, and which of its boxes hold no bit.
QString uniNelGruppo(const Riga& riga, const GruppoParita& gruppo);

// Text7(j): the check whose result it holds.
QString descrizioneSindrome(std::int16_t indice);

// A check as a sum over what the received boxes hold, as "Verifica errori"
// reads them: "posizioni 8, 9, 10, 11: 1 + 0 + 1 + 1 = 3, dispari → 1". None
// when a box of the group holds no number.
std::optional<QString> sommaDelControllo(const Riga& arrivato, const GruppoParita& gruppo);

// The check's sum as a syndrome cell tells it: the sum, and what the cell
// holds now if that is no longer the text the check wrote there.
QString sommaNellaCella(const QString& somma, const QString& scritto, const QString& ora);

// Text8: what the number means.
QString descrizioneDecimale();
