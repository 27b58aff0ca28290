// SPDX-License-Identifier: GPL-3.0-or-later
#include "guida.h"

#include "dati.h"
#include "fillmat.h"
#include "frasi.h"
#include "scelta.h"

using namespace frasi;

namespace {

// What "Codifica" writes in «Codice Attribuito» for this text: the entry of
// the code table, column 0 for a text without one of its own.
QString codiceDi(const QString& testo) {
    // The table is filled before the lookup below because mat is read directly. The call is
    // repeated for each text, and since the table is constant, the repetition leaves the values as
    // they were.
    fillmat(); // the table is constant; filled here as "Codifica" fills it
    // The lookup works on code points, hence the conversion to UTF-32. When no column is found,
    // value_or(0) picks column 0, so an empty box or an unknown text still yields a code.
    const std::int16_t colonna = scelta(testo.toStdU32String()).value_or(0);
    QString codice;
    // Row 0 gives the leftmost digit, and callers read the result as a base 2 number, so the order
    // of the rows matters. Rows 0, 1, 0, 0, 0, 0, 0 give "0100000", which is 32.
    for (int r = 0; r < 7; ++r)
        codice += QString::number(mat[r][colonna]);
    return codice;
}

// The character of column 0, as which a text without an entry of its own is encoded.
QString alPostoDiUnCodice() {
    // Taking the character from the table's own list keeps the sentence in step with the table.
    // This relies on the first character of that list being the one of column 0.
    return QStringLiteral("«%1»").arg(QString::fromStdU32String(caratteriInTabella().substr(0, 1)));
}

// "0100000 in binario, cioè 32 in decimale".
QString inBinarioEDecimale(const QString& bit) {
    // A text that is not a binary number would come out as 0, since no status pointer is passed to
    // toInt. The string must therefore hold binary digits throughout.
    return QStringLiteral("%1 in binario, cioè %2 in decimale").arg(bit).arg(bit.toInt(nullptr, 2));
}

// The introduction depends on no box and no flag. The names of the boxes and buttons are inserted
// by arg, so the arguments must keep the order of the markers in the text.
QStringList inizio() {
    return {
        QStringLiteral("Il programma mostra come il codice di Hamming (11,7) trova e corregge un "
                       "bit sbagliato, un carattere alla volta."),
        QStringLiteral("Scrivi un carattere in %1 e premi %2: vedrai il suo codice di sette bit "
                       "e la parola di undici bit con quattro bit di parità.")
            .arg(casellaCarattere, pulsanteCodifica),
        QStringLiteral("%1 manda la parola al computer che riceve; all'arrivo il canale inverte "
                       "un bit scelto a caso.")
            .arg(pulsanteSpedisci),
        QStringLiteral("%1 rifà i quattro controlli di parità: letti come numero binario, danno "
                       "la posizione del bit sbagliato, se è uno solo.")
            .arg(pulsanteVerifica),
        QStringLiteral("%1 inverte il bit nella posizione che il canale ha scelto; %2 svuota la "
                       "finestra per un altro carattere.")
            .arg(pulsanteCorreggi, pulsanteNuovo),
    };
}

// What "Codifica" will do with the text the character box holds now.
QString prossimoCarattere(const QString& testo) {
    // The cases match the choice made by codiceDi: an empty or unknown text is announced as the
    // character of column 0. The sentences begin with a space because ilCarattere appends them to
    // a finished sentence.
    if (testo.isEmpty())
        return QStringLiteral(" Ora la casella %1 è vuota: %2 codificherebbe %3.")
            .arg(casellaCarattere, pulsanteCodifica, alPostoDiUnCodice());
    // The typed text is inserted by the arg overload with several arguments, which replaces the
    // markers in one pass. A typed "%3" is thus shown as it is; chained calls would replace it
    // with the next argument.
    if (!scelta(testo.toStdU32String()))
        return QStringLiteral(" Ora in %1 c'è «%2», che non è un carattere della tabella: %3 "
                              "codificherebbe %4.")
            .arg(casellaCarattere, testo, pulsanteCodifica, alPostoDiUnCodice());
    return QStringLiteral(" Ora in %1 c'è «%2»: premi %3 per codificarlo.")
        .arg(casellaCarattere, testo, pulsanteCodifica);
}

// The paragraph is built in two halves. The first says which character was encoded and stops at
// the word "codice"; the second completes the sentence with the code. The text encoded last comes
// from m.carattere, since Text1 may have been edited afterwards.
QString ilCarattere(const Momento& m, const TestiCaselle& t) {
    const std::u32string punti = m.carattere.toStdU32String();
    QString testo;
    // The lookup comes before the tests on length, so the other branches explain why column 0 was
    // used. Length is counted in code points: an emoji stored as two QChars still counts as one
    // character.
    if (scelta(punti))
        testo = QStringLiteral("Il carattere è «%1»: il suo codice").arg(m.carattere);
    else if (punti.empty())
        testo = QStringLiteral("La casella %1 era vuota: senza un carattere si codifica %2, il "
                               "cui codice")
                    .arg(casellaCarattere, alPostoDiUnCodice());
    else if (punti.size() > 1)
        testo = QStringLiteral("«%1» sono %2 caratteri, ma se ne codifica uno alla volta: un "
                               "testo che non è un carattere della tabella si codifica come %3, "
                               "il cui codice")
                    .arg(m.carattere, QString::number(punti.size()), alPostoDiUnCodice());
    else
        testo = QStringLiteral("«%1» non ha un codice suo nella tabella del programma: si "
                               "codifica come %2, il cui codice")
                    .arg(m.carattere, alPostoDiUnCodice());
    const QString codice = codiceDi(m.carattere);
    // The code is recomputed from the encoded text and compared with the row on screen, which
    // reveals later edits. If the code is 0100000 and the first box is changed to 1, the row reads
    // 1100000 and the other branch warns the reader.
    const Lettura mostrato = leggi(t.Text2, pesoNelCodice);
    if (mostrato.parola == codice) {
        testo += QStringLiteral(", in %1, è %2.").arg(rigaCodice, inBinarioEDecimale(codice));
    } else {
        testo += QStringLiteral(" è %1. Ma ").arg(inBinarioEDecimale(codice));
        testo += mostrato.intera()
                     ? QStringLiteral("%1 mostra %2").arg(rigaCodice, mostrato.parola)
                     : QStringLiteral("in %1 %2")
                           .arg(rigaCodice, descriviDifetti(mostrato.difetti, caselleDelCodice));
        testo += QStringLiteral(": la riga del codice non segue più dal carattere.");
    }
    if (t.Text1 != m.carattere) testo += prossimoCarattere(t.Text1);
    return testo;
}

// After listing where each code box goes, this compares Text3 with a word rebuilt from Text2. The
// ending depends on whether Text3 holds bits throughout and, if so, whether it matches that word.
QString doveVannoIDati(const TestiCaselle& t) {
    QStringList voci;
    // The positions are stored from 0 and shown from 1. A box without a bit goes through mostrato,
    // so its content still appears in the list.
    for (std::size_t i = 0; i < t.Text2.size(); ++i)
        voci << QStringLiteral("%1 ← %2 (peso %3)")
                    .arg(QString::number(posizioniDati[i] + 1),
                         bitDi(t.Text2[i]) ? t.Text2[i] : mostrato(t.Text2[i]),
                         QString::number(pesoNelCodice(i)));
    QString testo = QStringLiteral("I sette bit di dati vanno nelle posizioni che non sono "
                                   "potenze di due: %1. Le posizioni 1, 2, 4 e 8 restano a 0 "
                                   "per le parità.")
                        .arg(voci.join(QStringLiteral(", ")));
    // What «Codice ridondante» would hold, from the code row as it is now.
    QString atteso;
    // The expected word stays empty when the code row is not made of bits throughout. The tests
    // below take that as "nothing to compare with" and make no claim about the row.
    if (const Lettura codice = leggi(t.Text2, pesoNelCodice); codice.intera()) {
        // Eleven zeros are laid down first, then the seven data bits overwrite their places, which
        // leaves the parity positions at 0. The code 1000000 gives a single 1, at index
        // posizioniDati[0].
        atteso = QString(lunghezzaParola, u'0');
        for (qsizetype i = 0; i < codice.parola.size(); ++i)
            atteso[posizioniDati[i]] = codice.parola[i];
    }
    const Lettura ridondante = leggi(t.Text3);
    const QString nonSegue = QStringLiteral("non segue più da %1").arg(rigaCodice);
    if (!ridondante.intera())
        return testo + u' ' +
               frase(QStringLiteral("in %1 %2%3")
                         .arg(rigaRidondante, descriviDifetti(ridondante.difetti, posizioni),
                              atteso.isEmpty() ? QString() : QStringLiteral(": ") + nonSegue));
    if (!atteso.isEmpty() && atteso != ridondante.parola)
        return testo + QStringLiteral(" %1 mostra %2, non %3: %4.")
                           .arg(rigaRidondante, ridondante.parola, atteso, nonSegue);
    return testo + QStringLiteral(" %1 mostra %2.").arg(rigaRidondante, ridondante.parola);
}

// A parity bit of the codeword as the sum of its group's data bits.
QString parita(const GruppoParita& g, const Riga& parola) {
    // The number p names the parity and is also its position counted from 1: parity 4 sits in
    // position 4. The positions stored in the group count from 0, hence the q + 1 below.
    const int p = numeroParita(g);
    const QString testo = QStringLiteral("La parità %1 controlla le posizioni %2: ")
                              .arg(p)
                              .arg(elencoPosizioni(g.posizioni));
    QStringList dati;
    QList<int> valori;
    QList<Difetto> difetti;
    for (std::int16_t q : g.posizioni) {
        // The parity box is left out because it is the value being judged. With data bits 1, 0, 1
        // the sum is 2 and the parity must be 0; a 1 there would give the group three ones.
        if (q == g.posizioneParita) continue;
        const QString& casella = parola[std::size_t(q)];
        dati << QString::number(q + 1);
        if (const auto bit = bitDi(casella))
            valori << *bit;
        else
            difetti.append({q + 1, casella});
    }
    // A single data box without a bit makes the sum impossible, so the paragraph names those boxes
    // and says nothing about the parity box.
    if (!difetti.isEmpty())
        return testo + QStringLiteral("in %1 %2, quindi la somma non si può fare.")
                           .arg(rigaHamming, descriviDifetti(difetti, posizioni));
    const Somma somma = sommaDi(valori);
    const QString suoiDati =
        QStringLiteral("la somma dei suoi dati (posizioni %1) è %2").arg(elenco(dati), somma.testo);
    const QString& casella = parola[std::size_t(g.posizioneParita)];
    // The comparison is between texts, so a parity box that is empty or holds a letter does not
    // match and goes on to the sentences below.
    if (casella == QString::number(somma.parita))
        return testo + QStringLiteral("%1, quindi la parità vale %2 e il gruppo ha un numero "
                                      "pari di uni.")
                           .arg(suoiDati)
                           .arg(somma.parita);
    QString ma = QStringLiteral("%1, quindi la parità dovrebbe valere %2; ma in %3 ")
                     .arg(suoiDati)
                     .arg(somma.parita)
                     .arg(rigaHamming);
    // A wrong bit and a missing bit need different endings: an odd number of ones can be stated
    // only when the parity box holds a bit.
    if (bitDi(casella))
        ma += QStringLiteral("la posizione %1 contiene %2: il gruppo ha un numero dispari di uni.")
                  .arg(p)
                  .arg(casella);
    else
        ma += descriviDifetti({{p, casella}}, posizioni) + u'.';
    return testo + ma;
}

// The codeword, whether it still follows from the row above, and what "Spedisci" sends.
QString parolaDaSpedire(const TestiCaselle& t) {
    // Text4 is described first and Text5 after it, because the send button works on Text5 and the
    // two rows may have been edited separately.
    const Lettura hamming = leggi(t.Text4), daInviare = leggi(t.Text5);
    QString testo;
    if (hamming.intera()) {
        testo = eCodeword(t.Text4)
                    ? QStringLiteral("La codeword, in %1, è %2.").arg(rigaHamming, hamming.parola)
                    : QStringLiteral("%1 mostra %2, che non è una codeword.")
                          .arg(rigaHamming, hamming.parola);
        QList<int> dati;
        // The rows are compared only when both hold bits, and only in the data positions. In the
        // parity positions Text3 has zeros by design, so a difference there would not mean that
        // the data changed.
        if (leggi(t.Text3).intera())
            for (int q : posizioniDati)
                if (t.Text3[std::size_t(q)] != t.Text4[std::size_t(q)]) dati << q + 1;
        if (!dati.isEmpty())
            testo += QStringLiteral(" Nei dati non segue più da %1: %2 %3.")
                         .arg(rigaRidondante,
                              dati.size() == 1 ? QStringLiteral("è diversa la posizione")
                                               : QStringLiteral("sono diverse le posizioni"),
                              elencoIntervalli(dati));
        testo += u' ';
    }
    // A copy counts as such only if Text4 is made of bits. Two equal rows with the same empty box
    // fall through to the last sentence, which describes what is missing.
    if (t.Text5 == t.Text4 && hamming.intera())
        return testo + QStringLiteral("%1 ne è la copia: premi %2 per mandarla.")
                           .arg(rigaDaTrasmettere, pulsanteSpedisci);
    // Equal rows have already returned, so when Text4 also holds bits throughout, the word to send
    // is known to be a different one.
    if (daInviare.intera())
        return testo + QStringLiteral("Premi %1 per mandare la parola di %2, %3%4.")
                           .arg(pulsanteSpedisci, rigaDaTrasmettere, daInviare.parola,
                                hamming.intera()
                                    ? QStringLiteral(", che non è quella di %1").arg(rigaHamming)
                                    : QString());
    return testo + QStringLiteral("Premi %1 per mandare %2 così com'è: %3.")
                       .arg(pulsanteSpedisci, rigaDaTrasmettere,
                            descriviDifetti(daInviare.difetti, posizioni));
}

// The paragraphs follow the order of the computation: character to code, code to data positions,
// one paragraph for each parity group, then the word to send.
QStringList codificato(const Momento& m, const TestiCaselle& t) {
    QStringList paragrafi{ilCarattere(m, t), doveVannoIDati(t)};
    for (const GruppoParita& g : gruppiParita)
        paragrafi << parita(g, t.Text4);
    paragrafi << parolaDaSpedire(t);
    return paragrafi;
}

// The text depends on Text5 alone. The empty row is handled first because nothing travels then,
// and a row with some missing bits gets a warning that the channel may pick a box it cannot
// invert.
QStringList inVolo(const TestiCaselle& t) {
    const Lettura l = leggi(t.Text5);
    if (l.vuota)
        return {QStringLiteral("La riga %1 è vuota: non viaggia nessun bit, e all'arrivo il "
                               "canale non ha niente da invertire.")
                    .arg(rigaDaTrasmettere)};
    if (l.intera())
        return {QStringLiteral("La parola di %1, %2, viaggia verso il computer che riceve. "
                               "All'arrivo il canale inverte un bit scelto a caso: vedrai quale "
                               "in %3.")
                    .arg(rigaDaTrasmettere, l.parola, rigaRicevuto)};
    return {QStringLiteral("La parola di %1 viaggia così com'è verso il computer che riceve: %2. "
                           "All'arrivo il canale inverte un bit scelto a caso; se sceglie una "
                           "casella senza bit, non inverte niente.")
                .arg(rigaDaTrasmettere, descriviDifetti(l.difetti, posizioni))};
}

// The returned pointer refers to a row inside t, so t must outlive its use. At the first step the
// result is null and nome is left untouched; the steps after the arrival share the received row.
const Riga* rigaMostrata(Passo passo, const TestiCaselle& t, QString& nome) {
    switch (passo) {
    case Passo::Inizio:
        return nullptr;
    case Passo::Codificato:
        nome = captionOf("Text4");
        return &t.Text4;
    case Passo::InVolo:
        nome = captionOf("Text5");
        return &t.Text5;
    default:
        nome = captionOf("Text6");
        return &t.Text6;
    }
}

} // namespace

// A refusal is recognised from the flags alone. Encoding, clearing and ticks count as carried out
// in every case, while Altro does not, so it cannot move the guide to another step.
bool eseguita(Azione azione, const Progresso& prima, const Progresso& dopo) {
    switch (azione) {
    case Azione::Spedisci:
        return eImpostato(prima.pronta);
    case Azione::VerificaErrori:
        // Having a word to check beforehand is not enough, because the check can still refuse it
        // for its content. The flag must also have been cleared by the action.
        return eImpostato(prima.trasmessa) && !eImpostato(dopo.trasmessa);
    case Azione::Correggi:
        return eImpostato(prima.verificata);
    case Azione::Altro:
        return false;
    case Azione::Codifica:
    case Azione::Nuovo:
    case Azione::Tick:
        break;
    }
    return true;
}

// The tests run from strongest to weakest: a refusal keeps the step, a running flight overrides
// the action, and then the action itself decides. A tick gives InVolo while volo is true and
// Consegnato once it is false.
Passo passoDopo(Passo ora, Azione azione, const Progresso& prima, const Progresso& dopo,
                bool volo) {
    if (!eseguita(azione, prima, dopo)) return ora;
    if (volo) return Passo::InVolo;
    switch (azione) {
    case Azione::Codifica:
        return Passo::Codificato;
    case Azione::Nuovo:
        return Passo::Inizio;
    case Azione::VerificaErrori:
        return Passo::Verificato;
    case Azione::Correggi:
        return Passo::Corretto;
    case Azione::Tick: // the tick that stops the flight delivers the word
        return Passo::Consegnato;
    case Azione::Spedisci: // carried out, it starts the flight
    case Azione::Altro:
        break;
    }
    return ora;
}

// The step selects the title and the paragraphs; the table of positions and the closing
// explanation are then filled in for every step from the same boxes.
Guida guidaPer(const Momento& m, const TestiCaselle& t) {
    Guida g;
    switch (m.passo) {
    case Passo::Inizio:
        g.titolo = QStringLiteral("Prima di %1").arg(pulsanteCodifica);
        g.paragrafi = inizio();
        break;
    case Passo::Codificato:
        g.titolo = QStringLiteral("Dopo %1").arg(pulsanteCodifica);
        g.paragrafi = codificato(m, t);
        break;
    case Passo::InVolo:
        g.titolo = QStringLiteral("Durante il viaggio");
        g.paragrafi = inVolo(t);
        break;
    case Passo::Consegnato:
        g.titolo = QStringLiteral("All'arrivo");
        g.paragrafi = consegnato(m, t);
        break;
    case Passo::Verificato:
        g.titolo = QStringLiteral("Dopo %1").arg(pulsanteVerifica);
        g.paragrafi = verificato(m, t);
        break;
    case Passo::Corretto:
        g.titolo = QStringLiteral("Dopo %1").arg(pulsanteCorreggi);
        g.paragrafi = corretto(m, t);
        break;
    }
    // This call also writes g.riga. At the first step it stays empty and the pointer is null, so
    // the loop leaves the bit column blank.
    const Riga* riga = rigaMostrata(m.passo, t, g.riga);
    for (std::size_t i = 0; i < g.posizioni.size(); ++i) {
        const auto k = std::int16_t(i);
        // A data position has a weight and a parity position has none, which is what tells the two
        // roles apart. Index 3 is position 4, a power of two, so it is labelled "parità 4".
        const auto peso = pesoDato(k);
        const QString ruolo =
            peso ? QStringLiteral("dato %1").arg(*peso) : QStringLiteral("parità %1").arg(i + 1);
        QString bit;
        if (riga) bit = bitDi((*riga)[i]) ? (*riga)[i] : mostrato((*riga)[i]);
        g.posizioni[i] = {int(i + 1), binario(int(i + 1)), ruolo, bit};
    }
    // Position 6 is 0110, so a single error there makes checks 4 and 2 fail, and 4 + 2 gives 6
    // again. Errors in 3 and 5 give 0011 XOR 0101 = 0110, which points at 6, a correct bit.
    g.perche = QStringLiteral(
        "Ogni posizione è scritta in binario con le cifre 8, 4, 2, 1. La parità p controlla le "
        "posizioni che hanno a 1 la cifra di valore p: la parità 1 le posizioni dispari, la "
        "parità 8 le posizioni da 8 a 11. Un solo bit sbagliato fa fallire proprio i controlli "
        "delle cifre 1 della sua posizione: per questo la sindrome, letta come numero, è la "
        "posizione. Con due bit sbagliati falliscono i controlli delle cifre in cui le due "
        "posizioni differiscono: la sindrome è il loro XOR, e indica un'altra posizione, o "
        "nessuna.");
    return g;
}
