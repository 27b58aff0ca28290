// SPDX-License-Identifier: GPL-3.0-or-later
#include "guida.h"

#include "numero.h"
#include "scelta.h"

#include <vector>

namespace {

const QString rigaCodice = QStringLiteral("«Codice Attribuito»");
const QString rigaRidondante = QStringLiteral("«Codice ridondante»");
const QString rigaHamming = QStringLiteral("«Codifica Hamming»");
const QString rigaDaTrasmettere = QStringLiteral("«Codeword da trasmettere»");
const QString rigaRicevuto = QStringLiteral("«Codeword ricevuto»");

QString binario(int n) {
    return QString::number(n, 2).rightJustified(4, u'0');
}

QString mostrato(const QString& testo) {
    return testo.isEmpty() ? QStringLiteral("vuota") : QStringLiteral("«%1»").arg(testo);
}

QString frase(QString testo) {
    if (!testo.isEmpty()) testo[0] = testo[0].toUpper();
    return testo + u'.';
}

// "2 e 4", "1, 2 e 4".
QString elenco(const QStringList& voci) {
    if (voci.size() < 2) return voci.join(QString());
    return voci.first(voci.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" e ") +
           voci.last();
}

// What keeps a box from holding a bit; "posizione" names a box of a word.
QString senzaBit(const QString& casella, const QString& testo) {
    if (testo.isEmpty()) return QStringLiteral("la %1 è vuota").arg(casella);
    return QStringLiteral("la %1 contiene «%2», che non è un bit").arg(casella, testo);
}

QString posizione(std::size_t i) {
    return QStringLiteral("posizione %1").arg(i + 1);
}

// A row read as a word of bits, or what keeps it from being one.
struct Lettura {
    QString parola;      // "10011000000" when every box holds a bit
    QStringList difetti; // one for each box that holds none
    bool vuota = true;   // every box empty
};

template <std::size_t N> Lettura leggi(const std::array<QString, N>& riga) {
    Lettura l;
    for (std::size_t i = 0; i < N; ++i) {
        l.vuota = l.vuota && riga[i].isEmpty();
        if (bitDi(riga[i]))
            l.parola += riga[i];
        else
            l.difetti << senzaBit(posizione(i), riga[i]);
    }
    if (!l.difetti.isEmpty()) l.parola.clear();
    return l;
}

QString difettiIn(const QString& dove, const Lettura& l) {
    return frase(QStringLiteral("in %1 %2").arg(dove, l.difetti.join(QStringLiteral("; "))));
}

// The positions where two words hold different bits; boxes without a bit are not compared.
QStringList differenze(const Riga& a, const Riga& b) {
    QStringList diverse;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto x = bitDi(a[i]), y = bitDi(b[i]);
        if (x && y && *x != *y) diverse << QString::number(i + 1);
    }
    return diverse;
}

QStringList inizio() {
    return {
        QStringLiteral("Il programma mostra come il codice di Hamming (11,7) trova e corregge un "
                       "bit sbagliato, un carattere alla volta."),
        QStringLiteral("Scrivi un carattere in «Carattere da codificare» e premi «Codifica»: "
                       "vedrai il suo codice di sette bit e la parola di undici bit con quattro "
                       "bit di parità."),
        QStringLiteral("«Spedisci» manda la parola al computer che riceve; all'arrivo il canale "
                       "inverte un bit scelto a caso."),
        QStringLiteral("«Verifica errori» rifà i quattro controlli di parità: letti come numero "
                       "binario, danno la posizione del bit sbagliato."),
        QStringLiteral("«Correggi» inverte di nuovo quel bit; «Nuovo» svuota la finestra per un "
                       "altro carattere."),
    };
}

QString ilCarattere(const Momento& m, const TestiCaselle& t) {
    QString testo;
    if (m.carattere.isEmpty())
        testo = QStringLiteral("La casella del carattere era vuota: senza un carattere si "
                               "codifica come «!».");
    else if (!scelta(m.carattere.toStdU32String()))
        testo = QStringLiteral("«%1» non ha un codice suo nella tabella del programma: si "
                               "codifica come «!».")
                    .arg(m.carattere);
    else
        testo = QStringLiteral("Il carattere è «%1».").arg(m.carattere);
    const Lettura codice = leggi(t.Text2);
    if (codice.parola.isEmpty())
        testo += u' ' + difettiIn(rigaCodice, codice).chopped(1) +
                 QStringLiteral(": il valore del codice non si può leggere.");
    else
        testo += QStringLiteral(" Il suo codice attribuito, in %1, è %2: in binario vale %3.")
                     .arg(rigaCodice, codice.parola)
                     .arg(codice.parola.toInt(nullptr, 2));
    if (t.Text1 != m.carattere)
        testo +=
            QStringLiteral(" Ora nella casella del carattere c'è %1: premi «Codifica» per "
                           "codificarlo.")
                .arg(t.Text1.isEmpty() ? QStringLiteral("una casella vuota") : mostrato(t.Text1));
    return testo;
}

QString doveVannoIDati(const TestiCaselle& t) {
    QStringList voci;
    for (std::size_t i = 0; i < t.Text2.size(); ++i)
        voci << QStringLiteral("%1 ← %2 (peso %3)")
                    .arg(posizioniDati[i] + 1)
                    .arg(bitDi(t.Text2[i]) ? t.Text2[i] : mostrato(t.Text2[i]))
                    .arg(64 >> i);
    QString testo = QStringLiteral("I sette bit di dati vanno nelle posizioni che non sono "
                                   "potenze di due: %1. Le posizioni 1, 2, 4 e 8 restano a 0 "
                                   "per le parità.")
                        .arg(voci.join(QStringLiteral(", ")));
    const Lettura ridondante = leggi(t.Text3);
    if (ridondante.parola.isEmpty())
        testo += u' ' + difettiIn(rigaRidondante, ridondante);
    else
        testo += QStringLiteral(" %1 mostra %2.").arg(rigaRidondante, ridondante.parola);
    return testo;
}

// A parity bit of the codeword as the sum of its group's data bits.
QString parita(const GruppoParita& g, const Riga& parola) {
    const int p = numeroParita(g);
    QString testo = QStringLiteral("La parità %1 controlla le posizioni %2: ")
                        .arg(p)
                        .arg(elencoPosizioni(g.posizioni));
    QStringList addendi, dati, difetti;
    int somma = 0;
    for (std::int16_t q : g.posizioni) {
        if (q == g.posizioneParita) continue;
        const QString& casella = parola[std::size_t(q)];
        dati << QString::number(q + 1);
        if (const auto bit = bitDi(casella)) {
            somma += *bit;
            addendi << casella;
        } else {
            difetti << senzaBit(posizione(std::size_t(q)), casella);
        }
    }
    if (!difetti.isEmpty())
        return testo + QStringLiteral("in %1 %2, quindi la somma non si può fare.")
                           .arg(rigaHamming, difetti.join(QStringLiteral("; ")));
    const int valore = somma % 2;
    testo += QStringLiteral("i suoi dati (posizioni %1) sommano %2 = %3, %4, quindi la parità "
                            "vale %5 e il gruppo ha un numero pari di uni.")
                 .arg(elenco(dati), addendi.join(QStringLiteral(" + ")))
                 .arg(somma)
                 .arg(valore ? QStringLiteral("dispari") : QStringLiteral("pari"))
                 .arg(valore);
    const QString& casella = parola[std::size_t(g.posizioneParita)];
    if (casella != QString::number(valore))
        testo += QStringLiteral(" Ma in %1 la casella della posizione %2 contiene %3.")
                     .arg(rigaHamming)
                     .arg(p)
                     .arg(mostrato(casella));
    return testo;
}

QStringList codificato(const Momento& m, const TestiCaselle& t) {
    QStringList paragrafi{ilCarattere(m, t), doveVannoIDati(t)};
    for (const GruppoParita& g : gruppiParita)
        paragrafi << parita(g, t.Text4);
    const Lettura hamming = leggi(t.Text4);
    if (!hamming.parola.isEmpty())
        paragrafi << QStringLiteral("La codeword, in %1, è %2; «Spedisci» manda quella di %3.")
                         .arg(rigaHamming, hamming.parola, rigaDaTrasmettere);
    return paragrafi;
}

QStringList inVolo(const TestiCaselle& t) {
    const Lettura l = leggi(t.Text5);
    if (l.vuota)
        return {QStringLiteral("%1 è vuota: arriverà una parola vuota, e nessun bit sarà "
                               "invertito.")
                    .arg(rigaDaTrasmettere)};
    if (!l.parola.isEmpty())
        return {QStringLiteral("La parola di %1, %2, viaggia verso il computer che riceve. "
                               "All'arrivo il canale inverte un bit scelto a caso: vedrai quale "
                               "in %3.")
                    .arg(rigaDaTrasmettere, l.parola, rigaRicevuto)};
    return {QStringLiteral("La parola di %1 viaggia così com'è verso il computer che riceve: %2. "
                           "All'arrivo il canale inverte un bit scelto a caso; se sceglie una "
                           "casella senza bit, non inverte niente.")
                .arg(rigaDaTrasmettere, l.difetti.join(QStringLiteral("; ")))};
}

QString confronto(const TestiCaselle& t, const QString& uguale) {
    const QStringList diverse = differenze(t.Text5, t.Text6);
    const bool tutte = leggi(t.Text5).difetti.isEmpty() && leggi(t.Text6).difetti.isEmpty();
    if (diverse.isEmpty())
        return tutte ? uguale
                     : QStringLiteral("Dove entrambe hanno un bit, è uguale a %1.")
                           .arg(rigaDaTrasmettere);
    if (diverse.size() == 1) {
        const int p = diverse[0].toInt();
        return QStringLiteral("Rispetto a %1 è cambiato il bit in posizione %2 (in binario %3).")
            .arg(rigaDaTrasmettere)
            .arg(p)
            .arg(binario(p));
    }
    return QStringLiteral("Differisce da %1 nelle posizioni %2.")
        .arg(rigaDaTrasmettere, elenco(diverse));
}

QString parolaRicevuta(const TestiCaselle& t, const QString& come) {
    const Lettura l = leggi(t.Text6);
    return l.parola.isEmpty() ? difettiIn(rigaRicevuto, l) : come.arg(l.parola);
}

QStringList consegnato(const TestiCaselle& t) {
    return {
        parolaRicevuta(t, QStringLiteral("È arrivata la parola %1, in «Codeword ricevuto».")),
        confronto(
            t,
            QStringLiteral("È uguale a %1: nessun bit è stato invertito.").arg(rigaDaTrasmettere)),
        QStringLiteral("Premi «Verifica errori»: i quattro controlli trovano la posizione "
                       "guardando solo la parola ricevuta."),
    };
}

// A check over the received boxes as they are now; its result when it can be made.
std::optional<int> controllo(const GruppoParita& g, const Riga& parola, QString& testo) {
    testo = QStringLiteral("Controllo %1 (posizioni %2): ")
                .arg(numeroParita(g))
                .arg(elencoPosizioni(g.posizioni));
    QStringList addendi, numeri, difetti;
    int somma = 0;
    for (std::int16_t q : g.posizioni) {
        const QString& casella = parola[std::size_t(q)];
        const auto valore = leggiIntero(casella.toStdU32String());
        if (!valore) {
            difetti << (casella.isEmpty() ? QStringLiteral("la posizione %1 è vuota").arg(q + 1)
                                          : QStringLiteral("la posizione %1 contiene «%2», che "
                                                           "non è un numero")
                                                .arg(q + 1)
                                                .arg(casella));
            continue;
        }
        somma += *valore;
        addendi << (*valore < 0 ? QStringLiteral("(%1)").arg(*valore) : QString::number(*valore));
        if (!bitDi(casella))
            numeri << QStringLiteral("la posizione %1 contiene «%2», che non è un bit: conta "
                                     "come il numero %3")
                          .arg(q + 1)
                          .arg(casella)
                          .arg(*valore);
    }
    if (!difetti.isEmpty()) {
        testo += difetti.join(QStringLiteral("; ")) +
                 QStringLiteral(", quindi la somma non si può fare.");
        return std::nullopt;
    }
    const int risultato = somma % 2 != 0 ? 1 : 0;
    testo += QStringLiteral("%1 = %2, %3 → %4.")
                 .arg(addendi.join(QStringLiteral(" + ")))
                 .arg(somma)
                 .arg(risultato ? QStringLiteral("dispari") : QStringLiteral("pari"))
                 .arg(risultato);
    for (const QString& n : numeri)
        testo += u' ' + frase(n);
    return risultato;
}

QString sindromeLetta(const TestiCaselle& t, std::optional<int>& valore) {
    QString bits;
    QStringList difetti, pesi;
    int v = 0;
    for (std::size_t j = 0; j < t.Text7.size(); ++j) {
        const int peso = 8 >> j;
        if (const auto bit = bitDi(t.Text7[j])) {
            bits += t.Text7[j];
            if (*bit) {
                v += peso;
                pesi << QString::number(peso);
            }
        } else {
            difetti << senzaBit(QStringLiteral("cella di peso %1").arg(peso), t.Text7[j]);
        }
    }
    if (!difetti.isEmpty())
        return frase(QStringLiteral("in «Posizione errore (binario)» %1: la sindrome non si può "
                                    "leggere")
                         .arg(difetti.join(QStringLiteral("; "))));
    valore = v;
    QString testo = QStringLiteral("Letti dal controllo 8 al controllo 1, i risultati in "
                                   "«Posizione errore (binario)» formano %1: %2.")
                        .arg(bits, pesi.isEmpty() ? QStringLiteral("vale 0")
                                                  : pesi.join(QStringLiteral(" + ")) +
                                                        QStringLiteral(" = ") + QString::number(v));
    if (v == 0)
        testo += QStringLiteral(" Nessun controllo fallisce: la parola ricevuta è una codeword.");
    else if (v <= lunghezzaParola)
        testo += QStringLiteral(" È la posizione %1: un solo bit sbagliato fa fallire proprio i "
                                "controlli delle cifre 1 della sua posizione in binario.")
                     .arg(v);
    else
        testo += QStringLiteral(" Nessuna posizione della parola ha questo numero: più di un bit "
                                "è sbagliato.");
    return testo;
}

QStringList verificato(const TestiCaselle& t) {
    QStringList paragrafi;
    int ora = 0;
    bool tutti = true;
    for (const GruppoParita& g : gruppiParita) {
        QString testo;
        const auto r = controllo(g, t.Text6, testo);
        paragrafi << testo;
        tutti = tutti && r.has_value();
        if (r) ora += *r * numeroParita(g);
    }
    std::optional<int> mostrata;
    paragrafi << sindromeLetta(t, mostrata);
    if (mostrata && t.Text8 != QString::number(*mostrata))
        paragrafi << QStringLiteral("«Posizione errore (decimale)» contiene %1, non %2.")
                         .arg(mostrato(t.Text8))
                         .arg(*mostrata);
    else if (mostrata)
        paragrafi << QStringLiteral("«Posizione errore (decimale)» mostra %1.").arg(*mostrata);
    if (tutti && mostrata && ora != *mostrata)
        paragrafi << QStringLiteral("La parola ricevuta è cambiata dopo la verifica: i controlli "
                                    "di ora danno %1, non quello che mostra la sindrome.")
                         .arg(binario(ora));
    paragrafi << QStringLiteral("Premi «Correggi» per invertire di nuovo il bit arrivato "
                                "sbagliato.");
    return paragrafi;
}

QStringList corretto(const Momento& m, const TestiCaselle& t) {
    QStringList paragrafi{
        QStringLiteral("«Correggi» ha invertito di nuovo il bit in posizione %1 di %2, quella "
                       "che il canale aveva scelto.")
            .arg(m.corretta + 1)
            .arg(rigaRicevuto),
        parolaRicevuta(t, QStringLiteral("La parola ricevuta ora è %1.")),
        confronto(t, QStringLiteral("È di nuovo uguale a %1: ogni gruppo ha un numero pari di "
                                    "uni.")
                         .arg(rigaDaTrasmettere)),
    };
    const auto indicata = leggiIntero(t.Text8.toStdU32String());
    if (indicata && *indicata != m.corretta + 1)
        paragrafi << QStringLiteral("La sindrome indicava %1: «Correggi» rimette a posto il bit "
                                    "che il canale aveva invertito, non quello indicato dalla "
                                    "sindrome.")
                         .arg(*indicata);
    paragrafi << QStringLiteral("Premi «Nuovo», o scrivi un altro carattere e premi «Codifica».");
    return paragrafi;
}

const Riga* rigaMostrata(Passo passo, const TestiCaselle& t, QString& nome) {
    switch (passo) {
    case Passo::Inizio:
        return nullptr;
    case Passo::Codificato:
        nome = QStringLiteral("Codifica Hamming");
        return &t.Text4;
    case Passo::InVolo:
        nome = QStringLiteral("Codeword da trasmettere");
        return &t.Text5;
    default:
        nome = QStringLiteral("Codeword ricevuto");
        return &t.Text6;
    }
}

} // namespace

Passo passoDopo(Passo ora, Azione azione, const Progresso& prima, const Progresso& dopo,
                bool volo) {
    switch (azione) {
    case Azione::Codifica:
        return Passo::Codificato;
    case Azione::Nuovo:
        return Passo::Inizio;
    case Azione::Spedisci:
    case Azione::Tick:
        if (volo) return Passo::InVolo;
        return azione == Azione::Tick ? Passo::Consegnato : ora;
    case Azione::VerificaErrori:
        return eImpostato(prima.trasmessa) && eImpostato(dopo.verificata) &&
                       !eImpostato(dopo.trasmessa)
                   ? Passo::Verificato
                   : ora;
    case Azione::Correggi:
        return eImpostato(prima.verificata) ? Passo::Corretto : ora;
    case Azione::Altro:
        break;
    }
    return ora;
}

Guida guidaPer(const Momento& m, const TestiCaselle& t) {
    static const QString titoli[] = {
        QStringLiteral("Prima di «Codifica»"),    QStringLiteral("Dopo «Codifica»"),
        QStringLiteral("La parola è in viaggio"), QStringLiteral("La parola è arrivata"),
        QStringLiteral("Dopo «Verifica errori»"), QStringLiteral("Dopo «Correggi»"),
    };
    Guida g;
    g.titolo = titoli[int(m.passo)];
    switch (m.passo) {
    case Passo::Inizio:
        g.paragrafi = inizio();
        break;
    case Passo::Codificato:
        g.paragrafi = codificato(m, t);
        break;
    case Passo::InVolo:
        g.paragrafi = inVolo(t);
        break;
    case Passo::Consegnato:
        g.paragrafi = consegnato(t);
        break;
    case Passo::Verificato:
        g.paragrafi = verificato(t);
        break;
    case Passo::Corretto:
        g.paragrafi = corretto(m, t);
        break;
    }
    const Riga* riga = rigaMostrata(m.passo, t, g.riga);
    for (std::size_t i = 0; i < g.posizioni.size(); ++i) {
        const auto k = std::int16_t(i);
        const auto peso = pesoDato(k);
        const QString ruolo =
            peso ? QStringLiteral("dato %1").arg(*peso) : QStringLiteral("parità %1").arg(i + 1);
        QString bit;
        if (riga) bit = bitDi((*riga)[i]) ? (*riga)[i] : mostrato((*riga)[i]);
        g.posizioni[i] = {int(i + 1), binario(int(i + 1)), ruolo, bit};
    }
    g.perche = QStringLiteral(
        "Ogni posizione è scritta in binario con le cifre 8, 4, 2, 1. La parità p controlla le "
        "posizioni che hanno a 1 la cifra di valore p: la parità 1 le posizioni dispari, la "
        "parità 8 le posizioni da 8 a 11. Un solo bit sbagliato fa fallire proprio i controlli "
        "delle cifre 1 della sua posizione: per questo la sindrome, letta come numero, è la "
        "posizione.");
    return g;
}
