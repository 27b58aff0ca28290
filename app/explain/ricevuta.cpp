// SPDX-License-Identifier: GPL-3.0-or-later
// The guide after the word has arrived: what came, what the check found,
// what "Correggi" will do and did, beside the word that was sent.
#include "frasi.h"

#include "caselle.h"
#include "numero.h"

namespace frasi {

namespace {

// "in 1 bit, nella posizione 9", "in 2 bit, nelle posizioni 9 e 10".
QString inBit(const QList<int>& posizioni) {
    // The list must not be empty, since the wording covers one position or several. It holds
    // positions counted from 1, as differenze and cambiate return them.
    return QStringLiteral("in %1 bit, %2 %3")
        .arg(posizioni.size())
        .arg(posizioni.size() == 1 ? QStringLiteral("nella posizione")
                                   : QStringLiteral("nelle posizioni"))
        .arg(elencoIntervalli(posizioni));
}

// The positions where two rows hold different bits; boxes without a bit are not compared.
QList<int> differenze(const Riga& a, const Riga& b) {
    // An empty result does not prove that the rows are equal: a pair with an empty box is skipped.
    // Callers that want to claim equality must first make sure that both rows hold bits
    // throughout.
    QList<int> diverse;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto x = bitDi(a[i]), y = bitDi(b[i]);
        if (x && y && *x != *y) diverse << int(i) + 1;
    }
    return diverse;
}

// The positions where two rows hold different texts.
QList<int> cambiate(const Riga& prima, const Riga& ora) {
    // Comparing texts also catches edits that involve no bit, such as a 1 that was deleted or an x
    // that became a y. These would be missed by differenze.
    QList<int> diverse;
    for (std::size_t i = 0; i < prima.size(); ++i)
        if (prima[i] != ora[i]) diverse << int(i) + 1;
    return diverse;
}

// Why "Verifica errori" would refuse the received word now; none when it would check it.
std::optional<QString> rifiutoVerifica(const Momento& m, const TestiCaselle& t) {
    // The reasons are tested in order and the first one found is returned, so the reader gets one
    // explanation at a time: an empty row, then the flag, then the content of the boxes.
    const Lettura l = leggi(t.Text6);
    if (l.vuota)
        return QStringLiteral("%1 non ha niente da controllare: la riga %2 è vuota.")
            .arg(pulsanteVerifica, rigaRicevuto);
    if (!eImpostato(m.progresso.trasmessa)) {
        // The same unset flag has two meanings, and the step tells them apart. Right after the
        // delivery it means that the word was not counted as arrived; later, that the word has
        // already been checked.
        if (m.passo == Passo::Consegnato)
            return QStringLiteral("%1 rifiuterebbe la parola: all'arrivo la posizione 2 di %2 era "
                                  "vuota, e il programma non la conta come arrivata.")
                .arg(pulsanteVerifica, rigaRicevuto);
        return QStringLiteral("%1 rifiuterebbe la parola: è già stata verificata.")
            .arg(pulsanteVerifica);
    }
    // The check needs numbers, not bits: a box holding 7 is a defect for leggi but is still
    // accepted here. Only boxes that cannot be read as an integer lead to a refusal.
    QList<Difetto> nonNumeri;
    for (const Difetto& d : l.difetti)
        if (!leggiIntero(d.testo.toStdU32String())) nonNumeri << d;
    if (!nonNumeri.isEmpty())
        return QStringLiteral("%1 rifiuterebbe la parola: in %2 %3.")
            .arg(pulsanteVerifica, rigaRicevuto,
                 descriviDifetti(nonNumeri, posizioni, QStringLiteral("un numero")));
    return std::nullopt;
}

// Two words, sent and received, as the guide compares them.
QString confronto(const Riga& inviata, const Riga& ricevuta) {
    const Lettura a = leggi(inviata), b = leggi(ricevuta);
    // With an empty sent row, differenze would find nothing and the sentence below would suggest
    // agreement, so this case must return first.
    if (a.vuota)
        return QStringLiteral("La riga %1 è vuota: non c'è niente con cui confrontarla.")
            .arg(rigaDaTrasmettere);
    const QList<int> diverse = differenze(inviata, ricevuta);
    // When a box lacks a bit, the claim is limited to the positions where both rows have one.
    // Plain equality is stated only for two complete rows.
    if (!a.intera() || !b.intera()) {
        if (diverse.isEmpty())
            return QStringLiteral("Dove entrambe le righe hanno un bit, è uguale a %1.")
                .arg(rigaDaTrasmettere);
        return QStringLiteral("Dove entrambe le righe hanno un bit, differisce da %1 %2.")
            .arg(rigaDaTrasmettere, inBit(diverse));
    }
    if (diverse.isEmpty()) return QStringLiteral("È uguale a %1.").arg(rigaDaTrasmettere);
    return QStringLiteral("Differisce da %1 %2.").arg(rigaDaTrasmettere, inBit(diverse));
}

// The code's limit, for a received word that differs from the codeword sent
// in two bits or more: the checks give the XOR of the positions.
QString limite(const QList<int>& diverse) {
    // The positions must come from a comparison with a codeword. Its own checks give 0, so what
    // the checks report for the received word is due to the changed bits alone.
    QStringList binari;
    int xorDelle = 0;
    // For positions 9 and 10, 1001 XOR 1010 = 0011: the checks point at position 3, where the bit
    // is right.
    for (int p : diverse) {
        binari << binario(p);
        xorDelle ^= p;
    }
    QString testo =
        QStringLiteral("Il codice di Hamming (11,7) corregge un solo bit sbagliato. Ogni "
                       "controllo fallisce se il suo gruppo contiene un numero dispari di bit "
                       "cambiati: la sindrome è lo XOR delle loro posizioni, %1 = %2")
            .arg(binari.join(QStringLiteral(" XOR ")), binario(xorDelle));
    // Three changed bits can cancel out: 1, 2 and 3 give 0001 XOR 0010 XOR 0011 = 0000, so the
    // wrong word passes all the checks.
    if (xorDelle == 0)
        return testo + QStringLiteral(": nessun controllo fallisce, eppure la parola ricevuta "
                                      "non è quella trasmessa.");
    // Four binary digits reach 15 but the word has eleven positions. Errors in 4 and 8 give 1100,
    // which is 12 and matches no box.
    if (xorDelle > lunghezzaParola)
        return testo + QStringLiteral(", cioè %1 in decimale, e nessuna posizione ha questo "
                                      "numero.")
                           .arg(xorDelle);
    // With two or three changed bits the result cannot be one of them, because the others would
    // have to cancel out. With four it can: 1, 2, 3 and 5 give 5.
    return testo + QStringLiteral(", e indica la posizione %1, %2.")
                       .arg(xorDelle)
                       .arg(diverse.contains(xorDelle)
                                ? QStringLiteral("che è una di quelle cambiate, ma non la sola")
                                : QStringLiteral("dove il bit è giusto"));
}

// What the received row holds, as it arrived or as it was changed since.
QString arrivo(const Momento& m, const TestiCaselle& t) {
    const Lettura l = leggi(t.Text6);
    // The comparison is with the row as delivered, not with the row sent, so the channel's own
    // inversion does not count as an edit. Once the rows differ, the list of changed positions has
    // at least one entry.
    if (m.arrivata && *m.arrivata != t.Text6) {
        const QList<int> dove = cambiate(*m.arrivata, t.Text6);
        return QStringLiteral("%1 è stata modificata dopo l'arrivo, %2 %3: ora %4.")
            .arg(rigaRicevuto,
                 dove.size() == 1 ? QStringLiteral("nella posizione")
                                  : QStringLiteral("nelle posizioni"),
                 elencoIntervalli(dove),
                 l.intera() ? QStringLiteral("mostra %1").arg(l.parola)
                            : descriviDifetti(l.difetti, posizioni));
    }
    if (l.intera())
        return QStringLiteral("È arrivata la parola %1, in %2.").arg(l.parola, rigaRicevuto);
    return frase(
        QStringLiteral("in %1 %2").arg(rigaRicevuto, descriviDifetti(l.difetti, posizioni)));
}

} // namespace

// The paragraphs tell what arrived, how it differs from the row sent, and what the check button
// would do now. The comparison uses Text5 as it is at present, so edits made after the delivery
// show up in it.
QStringList consegnato(const Momento& m, const TestiCaselle& t) {
    // The optional can be dereferenced here because rifiutoVerifica tests for an empty row first
    // and returns a reason for it. Moving that test further down would break this line.
    if (leggi(t.Text6).vuota)
        return {QStringLiteral("La riga %1 è vuota: non è arrivato nessun bit.").arg(rigaRicevuto),
                *rifiutoVerifica(m, t)};
    QStringList paragrafi{arrivo(m, t)};
    const QList<int> diverse = differenze(t.Text5, t.Text6);
    // The precise sentences need two complete rows. Otherwise a single difference among the
    // readable boxes could hide others, and confronto words the result more cautiously.
    const bool interi = leggi(t.Text5).intera() && leggi(t.Text6).intera();
    if (interi && diverse.size() == 1)
        paragrafi << QStringLiteral("Rispetto a %1 è cambiato il bit in posizione %2 (%3 in "
                                    "binario).")
                         .arg(rigaDaTrasmettere)
                         .arg(diverse[0])
                         .arg(binario(diverse[0]));
    else
        paragrafi << confronto(t.Text5, t.Text6);
    // The XOR explanation holds only if the word sent passes its own checks, hence the test on
    // Text5. With an edited row that is not a codeword, the paragraph is left out.
    if (interi && diverse.size() > 1 && eCodeword(t.Text5)) paragrafi << limite(diverse);
    // A refusal takes the place of the invitation to press the button. The promise that the checks
    // find the position is made only when exactly one bit differs.
    if (const auto rifiuto = rifiutoVerifica(m, t))
        paragrafi << *rifiuto;
    else if (interi && diverse.size() == 1)
        paragrafi << QStringLiteral("Premi %1: i quattro controlli trovano la posizione guardando "
                                    "solo la parola ricevuta.")
                         .arg(pulsanteVerifica);
    else
        paragrafi << QStringLiteral("Premi %1: i quattro controlli guardano solo la parola "
                                    "ricevuta.")
                         .arg(pulsanteVerifica);
    return paragrafi;
}

namespace {

// A check over the received boxes as they are now; its result when it can be made.
std::optional<int> controllo(const GruppoParita& g, const Riga& parola, QString& testo) {
    // The text is set whether or not the check can be made, so the caller can show it in both
    // cases. The return value only says whether there is a result to add to the syndrome.
    testo = QStringLiteral("Controllo %1 (posizioni %2): ")
                .arg(numeroParita(g))
                .arg(elencoPosizioni(g.posizioni));
    QList<int> valori;
    QList<Difetto> nonNumeri;
    QStringList numeri;
    // Unlike parita, the loop includes the parity box, because the receiver sums the whole group.
    // A result of 0 means that the group is even, and 1 that the check fails.
    for (std::int16_t q : g.posizioni) {
        const QString& casella = parola[std::size_t(q)];
        const auto valore = leggiIntero(casella.toStdU32String());
        if (!valore) {
            nonNumeri.append({q + 1, casella});
            continue;
        }
        valori << *valore;
        // A box holding 3 enters the sum as 3. A note explains this, and it is kept aside so that
        // it comes after the sum instead of interrupting it.
        if (!bitDi(casella))
            numeri << QStringLiteral("La posizione %1 contiene «%2», che non è un bit: conta "
                                     "come il numero %3.")
                          .arg(QString::number(q + 1), casella, QString::number(*valore));
    }
    if (!nonNumeri.isEmpty()) {
        testo += descriviDifetti(nonNumeri, posizioni, QStringLiteral("un numero")) +
                 QStringLiteral(", quindi la somma non si può fare.");
        return std::nullopt;
    }
    const Somma somma = sommaDi(valori);
    testo += comeControllo(somma) + u'.';
    for (const QString& n : numeri)
        testo += u' ' + n;
    return somma.parita;
}

// The syndrome cells read as a number, or what keeps them from being read.
std::optional<int> valoreDelleCelle(const TestiCaselle& t) {
    const Lettura l = leggi(t.Text7, pesoNellaSindrome);
    // Without this test a missing cell would shift the others or be read as 0, and the guide would
    // present a syndrome that is not on the screen.
    if (!l.intera()) return std::nullopt;
    return l.parola.toInt(nullptr, 2);
}

// This explains how the four cells become a decimal number. It reads the cells as they are shown,
// not the received word, so its result can differ from that of the checks made by verificato.
QString sindromeLetta(const TestiCaselle& t) {
    const Lettura l = leggi(t.Text7, pesoNellaSindrome);
    if (!l.intera())
        return frase(QStringLiteral("in %1 %2: la sindrome non si può leggere")
                         .arg(celleSindrome, descriviDifetti(l.difetti, celle)));
    QStringList pesi;
    for (std::size_t j = 0; j < t.Text7.size(); ++j)
        if (t.Text7[j] == u'1') pesi << QString::number(pesoNellaSindrome(j));
    const int v = l.parola.toInt(nullptr, 2);
    const QString inizio = QStringLiteral("Letti dal controllo 8 al controllo 1, i risultati in %1 "
                                          "formano %2 in binario")
                               .arg(celleSindrome, l.parola);
    // The sum of weights is spelled out only when there are at least two: 1010 gives "8 + 2 = 10".
    // For 1000 or 0000 there is nothing to add and the value is stated directly.
    if (pesi.size() < 2) return inizio + QStringLiteral(", cioè %1 in decimale.").arg(v);
    return inizio +
           QStringLiteral(": %1 = %2 in decimale.").arg(pesi.join(QStringLiteral(" + "))).arg(v);
}

// Text8 beside the value of the cells.
QString decimaleMostrato(const Momento& m, const TestiCaselle& t, int valore) {
    if (t.Text8 == QString::number(valore))
        return QStringLiteral("%1 mostra %2.").arg(casellaDecimale).arg(valore);
    // Text8 still holds what the check wrote, so the cells are what changed since then. This must
    // come before the last case, which says that Text8 itself was edited.
    if (m.verifica && m.verifica->decimale == t.Text8)
        return QStringLiteral("%1 mostra %2, il valore che vi ha scritto la verifica, non %3.")
            .arg(casellaDecimale, t.Text8, QString::number(valore));
    QString testo = QStringLiteral("%1 contiene %2, non %3.")
                        .arg(casellaDecimale, mostrato(t.Text8), QString::number(valore));
    if (m.verifica)
        testo += QStringLiteral(" È stata modificata dopo la verifica, che vi aveva scritto %1.")
                     .arg(m.verifica->decimale);
    return testo;
}

// Where the boxes no longer show what the check read and wrote.
QStringList modificheDopoLaVerifica(const Momento& m, const TestiCaselle& t,
                                    std::optional<int> ora) {
    QStringList paragrafi;
    // Without a recorded check there is nothing to compare with, and the empty list adds no
    // paragraph when verificato appends it.
    if (!m.verifica) return paragrafi;
    // The earlier syndrome is recomputed from the saved received row instead of being read from
    // the saved cells. Both messages below use it.
    const std::optional<int> allora = controlliDi(m.verifica->ricevuto);
    if (m.verifica->ricevuto != t.Text6) {
        const QList<int> dove = cambiate(m.verifica->ricevuto, t.Text6);
        QString testo = QStringLiteral("La parola ricevuta è cambiata dopo la verifica, %1 %2")
                            .arg(dove.size() == 1 ? QStringLiteral("nella posizione")
                                                  : QStringLiteral("nelle posizioni"),
                                 elencoIntervalli(dove));
        // The optional ora is empty when at least one of the present checks could not be made. The
        // message then says so instead of showing a syndrome built from part of the checks.
        if (ora)
            testo += QStringLiteral(": i controlli di ora danno %1, la verifica aveva dato %2.")
                         .arg(binario(*ora), binario(allora.value_or(0)));
        else
            testo += QStringLiteral(": i controlli di ora non si possono fare.");
        // The edited word may look as if it could be checked again, so the reason why the button
        // would refuse it is added to the same paragraph.
        if (const auto rifiuto = rifiutoVerifica(m, t)) testo += u' ' + *rifiuto;
        paragrafi << testo;
    }
    if (m.verifica->celle != t.Text7)
        paragrafi << QStringLiteral("Le celle di %1 sono state modificate dopo la verifica, che "
                                    "aveva dato %2.")
                         .arg(celleSindrome, binario(allora.value_or(0)));
    return paragrafi;
}

// What the syndrome of the received word means, compared with the word sent
// where that word is a codeword and both rows hold bits.
QString significato(const TestiCaselle& t, int sindrome) {
    // The sent row can serve as a reference only if it is a codeword. If it is not, even an
    // unchanged word would fail some checks, and the differences would not explain the syndrome.
    const bool confrontabili =
        leggi(t.Text6).intera() && leggi(t.Text5).intera() && eCodeword(t.Text5);
    const QString unSolo = QStringLiteral("un solo bit sbagliato fa fallire proprio i controlli "
                                          "delle cifre 1 della sua posizione in binario.");
    if (confrontabili) {
        const QList<int> diverse = differenze(t.Text5, t.Text6);
        if (diverse.isEmpty())
            return QStringLiteral("Nessun controllo fallisce: la parola ricevuta è una "
                                  "codeword, uguale a %1.")
                .arg(rigaDaTrasmettere);
        // With one changed bit the syndrome equals its position, so the number passed in can be
        // named directly. A change in position 5, which is 0101, makes checks 4 and 1 fail and
        // gives 5.
        if (diverse.size() == 1)
            return QStringLiteral("La sindrome indica la posizione %1: %2")
                .arg(sindrome)
                .arg(unSolo);
        return QStringLiteral("La parola ricevuta differisce da %1 %2. %3")
            .arg(rigaDaTrasmettere, inBit(diverse), limite(diverse));
    }
    QString testo;
    // Without a usable reference the conclusion rests on the syndrome alone. Values from 1 to 11
    // name a position on the assumption of a single error, while 12 to 15 rule that assumption
    // out.
    if (sindrome == 0)
        testo = QStringLiteral("Nessun controllo fallisce: la parola ricevuta è una codeword.");
    else if (sindrome <= lunghezzaParola)
        testo = QStringLiteral("Se un solo bit è sbagliato, è quello in posizione %1: %2")
                    .arg(sindrome)
                    .arg(unSolo);
    else
        testo = QStringLiteral("Nessuna posizione della parola ha il numero %1: più di un bit è "
                               "sbagliato.")
                    .arg(sindrome);
    if (leggi(t.Text5).intera() && !eCodeword(t.Text5))
        testo += QStringLiteral(" %1 non è una codeword: il confronto con essa non dice quali "
                                "bit sono cambiati.")
                     .arg(rigaDaTrasmettere);
    return testo;
}

// What "Correggi" will do now: flip the box at the position the channel
// chose, whatever the checks of the word, given here, point at.
QString primaDiCorreggere(const Momento& m, const TestiCaselle& t, std::optional<int> sindrome) {
    // The stored position counts from 0 and the sentences count from 1: a value of 4 is shown as
    // position 5. It must lie inside the row, since it is used as an index without a test.
    const int p = m.progresso.poserr + 1;
    // The correction is tried on a copy, so the guide can describe the result before the button is
    // pressed. The old text is saved before casella, a reference into that copy, is overwritten.
    Riga dopo = t.Text6;
    QString& casella = dopo[std::size_t(p - 1)];
    const bool eraBit = bitDi(casella).has_value();
    const QString prima = casella;
    casella = bitInvertito(casella);
    // The short sentence needs agreement on everything: the checks point at this box, the rows
    // hold bits, and the result equals the row sent. An empty sindrome compares unequal to p, so
    // it takes the longer path.
    const bool ripara = sindrome == p && leggi(t.Text5).intera() && leggi(dopo).intera() &&
                        differenze(t.Text5, dopo).isEmpty();
    if (ripara)
        return QStringLiteral("Premi %1: inverte di nuovo il bit in posizione %2, e la parola "
                              "torna uguale a %3.")
            .arg(pulsanteCorreggi)
            .arg(p)
            .arg(rigaDaTrasmettere);
    QString testo =
        QStringLiteral("%1 %2 %3, quella che il canale ha scelto all'arrivo")
            .arg(pulsanteCorreggi, eraBit ? QStringLiteral("inverte il bit in posizione")
                                          : QStringLiteral("scrive 1 nella posizione"))
            .arg(p);
    if (!eraBit)
        testo += prima.isEmpty() ? QStringLiteral(", che ora è vuota")
                                 : QStringLiteral(", che ora contiene «%1»").arg(prima);
    // The checks and the channel's choice are separate facts, and this part points out where they
    // disagree. With no sindrome none of the three branches applies and nothing is added.
    if (sindrome == 0)
        testo += QStringLiteral(", anche se nessun controllo fallisce");
    else if (sindrome && *sindrome <= lunghezzaParola && *sindrome != p)
        testo += QStringLiteral(", non la %1 indicata dai controlli").arg(*sindrome);
    else if (sindrome && *sindrome > lunghezzaParola)
        testo += QStringLiteral(", anche se i controlli non indicano nessuna posizione");
    if (leggi(t.Text5).intera() && leggi(dopo).intera()) {
        const QList<int> diverse = differenze(t.Text5, dopo);
        // The result can be right even though the short sentence did not apply. If the chosen box
        // was emptied and the bit sent there was 1, the checks cannot be made, yet writing 1
        // restores the word.
        if (diverse.isEmpty())
            testo += QStringLiteral(": dopo, la parola sarà uguale a %1.").arg(rigaDaTrasmettere);
        else if (leggi(t.Text6).intera() && differenze(t.Text5, t.Text6).isEmpty())
            testo += QStringLiteral(": la parola, ora uguale a %1, dopo ne differirà %2.")
                         .arg(rigaDaTrasmettere, inBit(diverse));
        else
            testo += QStringLiteral(": non ripara la parola, che dopo differirà da %1 %2.")
                         .arg(rigaDaTrasmettere, inBit(diverse));
    } else {
        testo += u'.';
    }
    return testo + QStringLiteral(" Premi %1 per vederlo, o %2 per ricominciare.")
                       .arg(pulsanteCorreggi, pulsanteNuovo);
}

} // namespace

// The four checks are made again on the row as it is now, and the results are compared with what
// the cells, Text8 and the saved check show. The meaning of the syndrome is explained only where
// these agree.
QStringList verificato(const Momento& m, const TestiCaselle& t) {
    QStringList paragrafi;
    std::optional<int> ora = 0;
    for (const GruppoParita& g : gruppiParita) {
        QString testo;
        const auto r = controllo(g, t.Text6, testo);
        paragrafi << testo;
        // The failed checks add up by weight: checks 2 and 4 failing give 2 + 4 = 6. Once a check
        // cannot be made, ora stays empty for the remaining groups, though their paragraphs are
        // still written.
        if (ora && r)
            *ora += *r * numeroParita(g);
        else
            ora.reset();
    }
    paragrafi << sindromeLetta(t);
    const auto mostrata = valoreDelleCelle(t);
    if (mostrata) paragrafi << decimaleMostrato(m, t, *mostrata);
    paragrafi << modificheDopoLaVerifica(m, t, ora);
    // The explanation would contradict the screen if the cells had been edited, so it appears only
    // when their value equals the one just computed. If ora is empty, the first test already
    // excludes it.
    if (ora && mostrata == ora) paragrafi << significato(t, *ora);
    paragrafi << primaDiCorreggere(m, t, ora);
    return paragrafi;
}

namespace {

// The sentence relies on what was saved when the correction was made, because Text6 may have been
// edited since. The new bit is therefore derived from the old one and not read from the box.
QString cheCosaHaFatto(const Momento& m) {
    const int p = m.corretta + 1;
    const QString& prima = m.primaDiCorreggi[std::size_t(m.corretta)];
    const QString dove = QStringLiteral("in posizione %1 di %2, la posizione che il canale ha "
                                        "scelto all'arrivo")
                             .arg(p)
                             .arg(rigaRicevuto);
    // A box without a bit could not be inverted and received a 1 instead, so it needs its own
    // sentence with what it contained before.
    if (bitDi(prima))
        return QStringLiteral("%1 ha invertito il bit %2: da %3 a %4.")
            .arg(pulsanteCorreggi, dove, prima, bitInvertito(prima));
    return QStringLiteral("%1 ha scritto 1 %2: la casella %3, e non c'era un bit da invertire.")
        .arg(pulsanteCorreggi, dove,
             prima.isEmpty() ? QStringLiteral("era vuota")
                             : QStringLiteral("conteneva «%1»").arg(prima));
}

// What the check had pointed at, where that is not the box "Correggi" flipped,
// or that the check was of an earlier word.
std::optional<QString> sindromeECorrezione(const Momento& m, const TestiCaselle& t) {
    // With no recorded check, or with the syndrome cells emptied, there is no result on screen
    // that the correction could contradict.
    if (!m.verifica || leggi(t.Text7).vuota) return std::nullopt;
    // This comes before the comparison of positions because the saved syndrome belongs to an
    // earlier word and says nothing about the one just changed.
    if (m.verifica->superata)
        return QStringLiteral("Lo ha permesso la verifica della parola arrivata prima: questa non "
                              "è stata ancora verificata.");
    const auto indicata = controlliDi(m.verifica->ricevuto);
    const int p = m.corretta + 1;
    // If the check pointed at the very box that was flipped, there is nothing to explain. The
    // cases below cover a syndrome of 0, one above 11, and one that names another position.
    if (!indicata || *indicata == p) return std::nullopt;
    const QString sempre = QStringLiteral("%1 inverte sempre il bit della posizione scelta dal "
                                          "canale")
                               .arg(pulsanteCorreggi);
    if (*indicata == 0)
        return QStringLiteral("La verifica non aveva trovato errori: nessun controllo falliva, "
                              "ma %1.")
            .arg(sempre);
    if (*indicata > lunghezzaParola)
        return QStringLiteral("La sindrome, %1, non indicava nessuna posizione: %2.")
            .arg(*indicata)
            .arg(sempre);
    return QStringLiteral("La verifica aveva indicato la posizione %1: %2, non quello indicato "
                          "dalla sindrome.")
        .arg(*indicata)
        .arg(sempre);
}

} // namespace

// The paragraphs tell what the button did, what the row holds now, how it compares with the row
// sent, and which buttons still have an effect. The note on the syndrome is added only when the
// check and the correction disagree.
QStringList corretto(const Momento& m, const TestiCaselle& t) {
    QStringList paragrafi{cheCosaHaFatto(m)};
    const Lettura ricevuta = leggi(t.Text6);
    paragrafi << (ricevuta.intera()
                      ? QStringLiteral("La parola ricevuta ora è %1.").arg(ricevuta.parola)
                      : frase(
                            QStringLiteral("in %1 %2")
                                .arg(rigaRicevuto, descriviDifetti(ricevuta.difetti, posizioni))));
    const QList<int> diverse = differenze(t.Text5, t.Text6);
    const bool interi = leggi(t.Text5).intera() && ricevuta.intera();
    // This tells a correction that damaged a matching word from one that failed to repair a wrong
    // one. It is used only when interi is true, so Text5 is known to hold bits by then.
    const bool eraUguale =
        leggi(m.primaDiCorreggi).intera() && differenze(t.Text5, m.primaDiCorreggi).isEmpty();
    // Complete rows that still differ get a sentence about the correction's effect. Equal rows,
    // and rows with a missing bit, are left to confronto, which covers both.
    if (interi && !diverse.isEmpty())
        paragrafi
            << QStringLiteral("Differisce da %1 %2: %3.")
                   .arg(rigaDaTrasmettere, inBit(diverse),
                        eraUguale
                            ? QStringLiteral("prima di %1 le era uguale").arg(pulsanteCorreggi)
                            : QStringLiteral("%1 non ha riparato la parola").arg(pulsanteCorreggi));
    else
        paragrafi << confronto(t.Text5, t.Text6);
    if (const auto nota = sindromeECorrezione(m, t)) paragrafi << *nota;
    QString prossimo = QStringLiteral("Premi %1, o scrivi un altro carattere e premi %2.")
                           .arg(pulsanteNuovo, pulsanteCodifica);
    // The word is still wrong: why the two buttons that would change it refuse to.
    if (!diverse.isEmpty() && !eImpostato(m.progresso.trasmessa)) {
        prossimo += QStringLiteral(" %1 e un altro %2 la rifiuterebbero: è già stata verificata "
                                   "e corretta.")
                        .arg(pulsanteVerifica, pulsanteCorreggi);
    } else if (!diverse.isEmpty()) {
        // The arrival flag is still set here, so the word itself has not been checked and the
        // check button may accept it. Its refusal is mentioned only if rifiutoVerifica finds
        // another reason, such as a box that holds no number.
        prossimo += QStringLiteral(" Un altro %1 sarebbe rifiutato: si corregge una volta sola "
                                   "dopo ogni verifica.")
                        .arg(pulsanteCorreggi);
        if (const auto rifiuto = rifiutoVerifica(m, t)) prossimo += u' ' + *rifiuto;
    }
    paragrafi << prossimo;
    return paragrafi;
}

} // namespace frasi
