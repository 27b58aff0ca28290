// SPDX-License-Identifier: GPL-3.0-or-later
#include "descrizioni.h"

#include "numero.h"

#include <QStringList>

#include <algorithm>

namespace {

// Builds the descriptions from positions and box texts alone, with no widget and no state kept
// between calls. Positions come in counted from 0 and are written counted from 1. Boxes are read
// in two ways: bitDi() takes only an exact "0" or "1", for counting ones, while
// sommaDelControllo() takes whatever integer leggiIntero() can read, and passes the values through
// sommaDi() and comeControllo().
QString addendo(int valore) {
    return valore < 0 ? QStringLiteral("(%1)").arg(valore) : QString::number(valore);
}

} // namespace

QString elenco(const QStringList& voci) {
    // No items give an empty string and one item gives itself; last() below needs a list that is
    // not empty.
    if (voci.size() < 2) return voci.join(QString());
    return voci.first(voci.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" e ") +
           voci.last();
}

// Takes the longest run of consecutive numbers from i, then goes on after it: 1, 2, 3, 5, 6 gives
// "da 1 a 3, 5 e 6". The input must be in increasing order for the runs to be found.
QString elencoIntervalli(const QList<int>& numeri) {
    QStringList voci;
    for (qsizetype i = 0; i < numeri.size();) {
        qsizetype fine = i;
        while (fine + 1 < numeri.size() && numeri[fine + 1] == numeri[fine] + 1)
            ++fine;
        // A difference of 2 means three numbers; a run of two is written out singly.
        if (fine - i >= 2) {
            voci << QStringLiteral("da %1 a %2").arg(numeri[i]).arg(numeri[fine]);
        } else {
            for (qsizetype j = i; j <= fine; ++j)
                voci << QString::number(numeri[j]);
        }
        i = fine + 1;
    }
    return elenco(voci);
}

Somma sommaDi(const QList<int>& valori) {
    QStringList addendi;
    int totale = 0;
    for (int v : valori) {
        addendi << addendo(v);
        totale += v;
    }
    // Tests against 0 and not 1, because the remainder of a negative odd total is -1: -3 % 2 is
    // -1.
    const bool dispari = totale % 2 != 0;
    return {QStringLiteral("%1 = %2, %3")
                .arg(addendi.join(QStringLiteral(" + ")))
                .arg(totale)
                .arg(dispari ? QStringLiteral("dispari") : QStringLiteral("pari")),
            dispari ? 1 : 0};
}

QString comeControllo(const Somma& somma) {
    return QStringLiteral("%1 → %2").arg(somma.testo).arg(somma.parita);
}

QString elencoPosizioni(std::span<const std::int16_t> posizioni) {
    QStringList voci;
    for (std::int16_t p : posizioni)
        voci << QString::number(p + 1);
    return voci.join(QStringLiteral(", "));
}

// posizioneParita counts from 0, so 7 gives parity 8.
int numeroParita(const GruppoParita& gruppo) {
    return gruppo.posizioneParita + 1;
}

// The place within posizioniDati sets the weight: the first entry gives 64, the third 64 >> 2 =
// 16.
std::optional<int> pesoDato(std::int16_t posizione) {
    const auto* dove = std::ranges::find(posizioniDati, posizione);
    if (dove == std::end(posizioniDati)) return std::nullopt;
    return 64 >> (dove - std::begin(posizioniDati));
}

std::optional<int> bitDi(const QString& testo) {
    if (testo == QLatin1String("0")) return 0;
    if (testo == QLatin1String("1")) return 1;
    return std::nullopt;
}

// i is an index into posizioniDati, not a word position: 0 has weight 64, 6 has weight 1.
QString descrizioneCodice(int i) {
    return QStringLiteral(
               "bit di peso %1 del codice attribuito: va nella posizione %2 della parola")
        .arg(64 >> i)
        .arg(posizioniDati[i] + 1);
}

QString descrizionePosizione(std::int16_t posizione) {
    // A null group means that the position holds data, which the rest of the function describes.
    if (const GruppoParita* gruppo = gruppoDellaParita(posizione))
        return QStringLiteral("posizione %1: bit di parità, controlla le posizioni %2")
            .arg(posizione + 1)
            .arg(elencoPosizioni(gruppo->posizioni));
    QStringList parita;
    for (const GruppoParita* gruppo : gruppiCheControllano(posizione))
        parita << QString::number(numeroParita(*gruppo));
    return QStringLiteral("posizione %1: bit di dati di peso %2, controllato dalle parità %3")
        .arg(posizione + 1)
        .arg(pesoDato(posizione).value_or(0))
        .arg(elenco(parita));
}

QString uniNelGruppo(const Riga& riga, const GruppoParita& gruppo) {
    int uni = 0;
    std::vector<std::int16_t> senzaBit;
    // Kept apart from senzaBit: a group full of "x" has no bits either, but it is not empty and
    // its positions must be named.
    bool tutteVuote = true;
    for (std::int16_t p : gruppo.posizioni) {
        const QString& testo = riga[std::size_t(p)];
        tutteVuote = tutteVuote && testo.isEmpty();
        // Tests whether there is a bit, not its value: a "0" adds nothing to the count but is not
        // listed as a box without a bit.
        if (const auto bit = bitDi(testo))
            uni += *bit;
        else
            senzaBit.push_back(p);
    }
    if (tutteVuote) return QStringLiteral("le caselle del gruppo sono vuote");
    const QString conta = QStringLiteral("uni nel gruppo: %1").arg(uni);
    if (senzaBit.empty()) return conta;
    if (senzaBit.size() == 1)
        return conta + QStringLiteral("; la posizione %1 non contiene un bit").arg(senzaBit[0] + 1);
    QList<int> numeri;
    // Made 1-based before the ranges are formed: indices 4, 5, 6 become "da 5 a 7".
    for (std::int16_t p : senzaBit)
        numeri << p + 1;
    return conta +
           QStringLiteral("; le posizioni %1 non contengono un bit").arg(elencoIntervalli(numeri));
}

QString descrizioneSindrome(std::int16_t indice) {
    const GruppoParita& gruppo = gruppoDellaSindrome(indice);
    // The number of the parity serves twice, since a syndrome bit weighs as much as the position
    // of its parity bit: parity 4 gives the bit of weight 4.
    return QStringLiteral(
               "bit di peso %1 della sindrome: il controllo della parità %1, posizioni %2")
        .arg(numeroParita(gruppo))
        .arg(elencoPosizioni(gruppo.posizioni));
}

// One box that cannot be read cancels the whole sum. The values need not be bits: 2, 1, 0 and 0
// add up to 3, which is odd, so the check gives 1.
std::optional<QString> sommaDelControllo(const Riga& arrivato, const GruppoParita& gruppo) {
    QList<int> valori;
    for (std::int16_t p : gruppo.posizioni) {
        const auto valore = leggiIntero(arrivato[std::size_t(p)].toStdU32String());
        if (!valore) return std::nullopt;
        valori << *valore;
    }
    return QStringLiteral("posizioni %1: %2")
        .arg(elencoPosizioni(gruppo.posizioni), comeControllo(sommaDi(valori)));
}

QString sommaNellaCella(const QString& somma, const QString& scritto, const QString& ora) {
    // Compares texts, not values: "01" in place of "1" counts as a change.
    if (ora == scritto) return somma;
    return somma +
           QStringLiteral("; la cella, modificata dopo la verifica, contiene «%1»").arg(ora);
}

QString descrizioneDecimale() {
    return QStringLiteral(
        "posizione errore in decimale: la sindrome letta come numero binario. 0: nessun controllo "
        "fallisce; da 1 a 11: la posizione del bit sbagliato; da 12 a 15: nessuna posizione della "
        "parola, più di un bit è sbagliato");
}
