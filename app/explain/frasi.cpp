// SPDX-License-Identifier: GPL-3.0-or-later
#include "frasi.h"

#include "numero.h"

#include <algorithm>

namespace frasi {

// Supplies the wording and the word checks that the guide's sentences share. descriviDifetti()
// turns the defects that leggi() collects into clauses, which frase() can finish as a sentence.
// controlliDi() computes the syndrome from integers, and eCodeword() adds the demand that every
// box hold a bit.
QString binario(int n) {
    return QString::number(n, 2).rightJustified(4, u'0');
}

QString mostrato(const QString& testo) {
    return testo.isEmpty() ? QStringLiteral("vuota") : QStringLiteral("«%1»").arg(testo);
}

QString frase(QString testo) {
    // The guard keeps testo[0] off an empty string, which becomes just a full stop.
    if (!testo.isEmpty()) testo[0] = testo[0].toUpper();
    return testo + u'.';
}

QString descriviDifetti(const QList<Difetto>& difetti, const NomeCaselle& nomi,
                        const QString& cosa) {
    QStringList testi;
    for (const Difetto& d : difetti)
        if (!testi.contains(d.testo)) testi << d.testo;
    // Stable, so the other texts keep the order in which they were first met. With "x" in 3 and 5
    // and nothing in 4, position 4 is named first, then "3 e 5" together.
    std::stable_partition(testi.begin(), testi.end(), [](const QString& t) { return t.isEmpty(); });
    QStringList parti;
    for (const QString& testo : testi) {
        QList<int> numeri;
        for (const Difetto& d : difetti)
            if (d.testo == testo) numeri << d.numero;
        QStringList voci;
        for (int n : numeri)
            voci << QString::number(n);
        const bool una = numeri.size() == 1;
        const QString chi = QStringLiteral("%1 %2").arg(
            una ? nomi.una : nomi.molte, nomi.intervalli ? elencoIntervalli(numeri) : elenco(voci));
        if (testo.isEmpty())
            parti << chi + (una ? QStringLiteral(" è vuota") : QStringLiteral(" sono vuote"));
        else
            parti << QStringLiteral("%1 %2 «%3», che non è %4")
                         .arg(chi, una ? QStringLiteral("contiene") : QStringLiteral("contengono"),
                              testo, cosa);
    }
    return parti.join(QStringLiteral("; "));
}

std::optional<int> controlliDi(const Riga& parola) {
    int sindrome = 0;
    for (const GruppoParita& g : gruppiParita) {
        QList<int> valori;
        for (std::int16_t q : g.posizioni) {
            const auto valore = leggiIntero(parola[std::size_t(q)].toStdU32String());
            if (!valore) return std::nullopt;
            valori << *valore;
        }
        // Each odd group adds its parity's number: groups 1 and 4 odd give 1 + 4 = 5.
        sindrome += sommaDi(valori).parita * numeroParita(g);
    }
    return sindrome;
}

bool eCodeword(const Riga& parola) {
    // Both tests are needed: a box holding "2" passes as an even number in the checks but is no
    // bit.
    return leggi(parola).intera() && controlliDi(parola) == 0;
}

} // namespace frasi
