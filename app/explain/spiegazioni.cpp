// SPDX-License-Identifier: GPL-3.0-or-later
#include "spiegazioni.h"

#include "caselle.h"
#include "contesto.h"
#include "descrizioni.h"
#include "finestraguida.h"

#include <QLineEdit>
#include <QTimer>

namespace {

// The rows of a word whose parity boxes say how many ones their group holds.
enum RigaParola : std::size_t { righeTesto4, righeTesto5, righeTesto6, righeParola };

// Copies the texts as they are at the call. The result does not follow later edits, so segui can
// keep it as the state before a handler ran.
template <std::size_t N> std::array<QString, N> testiDi(const std::array<QLineEdit*, N>& riga) {
    std::array<QString, N> testi;
    for (std::size_t i = 0; i < N; ++i)
        testi[i] = riga[i]->text();
    return testi;
}

} // namespace

// Describes the boxes first, then connects to their changes. Form1 makes this object before it
// sets Timer1, so nothing here may use the timer; segui and registra read it later through k_.
Spiegazioni::Spiegazioni(Contesto& k, QWidget* finestra) : QObject(finestra), k_(k) {
    const Controlli& c = k_.controlli;
    descriviTutte();
    const std::array<const std::array<QLineEdit*, lunghezzaParola>*, righeParola> righe{
        &c.Text4, &c.Text5, &c.Text6};
    // Here r doubles as a RigaParola value, so the order of righe must stay that of the enum:
    // Text4, Text5, Text6.
    for (std::size_t r = 0; r < righe.size(); ++r)
        for (std::size_t i = 0; i < lunghezzaParola; ++i)
            connect((*righe[r])[i], &QLineEdit::textChanged, this,
                    [this, r, i] { casellaCambiata(r, std::int16_t(i)); });
    for (std::size_t j = 0; j < c.Text7.size(); ++j)
        connect(c.Text7[j], &QLineEdit::textChanged, this, [this, j](const QString& testo) {
            // An emptied cell no longer shows the check's result, so its sum goes. The reset comes
            // before descriviSindrome, which picks its second line by whether a sum is there.
            if (testo.isEmpty()) somme_[j].reset();
            descriviSindrome(j);
            casellaCambiata(righeParola, 0);
        });
    // No parity group is counted from these boxes. Passing righeParola as the row skips the
    // descriptions and leaves only the guide to bring up to date.
    QList<QLineEdit*> altre{c.Text1, c.Text8};
    altre.append(QList<QLineEdit*>(c.Text2.begin(), c.Text2.end()));
    altre.append(QList<QLineEdit*>(c.Text3.begin(), c.Text3.end()));
    for (QLineEdit* casella : altre)
        connect(casella, &QLineEdit::textChanged, this,
                [this] { casellaCambiata(righeParola, 0); });
}

// The order matters: every position first gets its plain description, then the parity boxes get
// theirs again with the count of ones added.
void Spiegazioni::descriviTutte() {
    const Controlli& c = k_.controlli;
    for (std::size_t i = 0; i < c.Text2.size(); ++i)
        descriviCasella(c.Text2[i], descrizioneCodice(int(i)));
    for (std::size_t i = 0; i < lunghezzaParola; ++i) {
        const auto k = std::int16_t(i);
        const QString descrizione = descrizionePosizione(k);
        descriviCasella(c.Text3[i], descrizione);
        for (QLineEdit* casella : {c.Text4[i], c.Text5[i], c.Text6[i]})
            descriviCasella(casella, descrizione);
    }
    for (const GruppoParita& g : gruppiParita) {
        for (std::size_t r = 0; r < righeParola; ++r)
            descriviParita(r, g.posizioneParita);
        descriviSindrome(std::size_t(g.indiceSindrome));
    }
    descriviCasella(c.Text8, descrizioneDecimale());
}

// The position must be one that holds a parity bit, since the group looked up for it is
// dereferenced unchecked; the callers take it from a GruppoParita.
void Spiegazioni::descriviParita(std::size_t riga, std::int16_t posizione) {
    const Controlli& c = k_.controlli;
    const std::array<QLineEdit*, lunghezzaParola>& caselle = riga == righeTesto4   ? c.Text4
                                                             : riga == righeTesto5 ? c.Text5
                                                                                   : c.Text6;
    descriviCasella(caselle[std::size_t(posizione)],
                    descrizionePosizione(posizione) + u'\n' +
                        uniNelGruppo(testiDi(caselle), *gruppoDellaParita(posizione)));
}

// A recorded sum implies a recorded check: registra fills momento_.verifica before registraSomme
// sets the sums, so the dereference below holds. With no sum, the ones now in Text6 are counted
// instead.
void Spiegazioni::descriviSindrome(std::size_t indice) {
    const auto j = std::int16_t(indice);
    QLineEdit* cella = k_.controlli.Text7[indice];
    // The sums are the last check's, recorded with what it wrote in the cells.
    const QString seconda =
        somme_[indice]
            ? sommaNellaCella(*somme_[indice], momento_.verifica->celle[indice], cella->text())
            : uniNelGruppo(testiDi(k_.controlli.Text6), gruppoDellaSindrome(j));
    descriviCasella(cella, descrizioneSindrome(j) + u'\n' + seconda);
}

void Spiegazioni::casellaCambiata(std::size_t riga, std::int16_t posizione) {
    if (riga < righeParola) {
        // One bit can belong to several groups, and the count in each of their parity boxes
        // changes with it.
        for (const GruppoParita* g : gruppiCheControllano(posizione)) {
            descriviParita(riga, g->posizioneParita);
            // Once a sum is recorded it belongs to the word that was checked, so later edits of
            // Text6 leave that description alone.
            if (riga == righeTesto6 && !somme_[std::size_t(g->indiceSindrome)])
                descriviSindrome(std::size_t(g->indiceSindrome));
        }
    }
    // A handler may write many boxes. The change is only noted here, and segui refreshes the guide
    // once when the outermost handler ends.
    if (gestori_ > 0)
        cambiate_ = true;
    else
        aggiornaGuida();
}

// Compares the state before and after the handler to find the step reached and whether the action
// was carried out. The copies must be taken first, as the handler changes the originals.
void Spiegazioni::segui(Azione azione, const std::function<void()>& gestore) {
    const Progresso prima = k_.progresso;
    const Riga ricevutaPrima = testiDi(k_.controlli.Text6);
    // A count, not a flag: a tick inside a waiting handler takes it from 1 to 2 and back to 1, so
    // the guide still waits for the outer one.
    ++gestori_;
    gestore();
    --gestori_;
    const Passo passo =
        passoDopo(momento_.passo, azione, prima, k_.progresso, k_.controlli.Timer1->isActive());
    if (eseguita(azione, prima, k_.progresso)) registra(azione, prima, ricevutaPrima);
    // A tick that moves the arrow changes nothing the guide says.
    cambiate_ = cambiate_ || passo != momento_.passo || azione != Azione::Tick;
    momento_.passo = passo;
    if (gestori_ == 0 && cambiate_) aggiornaGuida();
}

// What the boxes will not keep of an action the program carried out.
void Spiegazioni::registra(Azione azione, const Progresso& prima, const Riga& ricevutaPrima) {
    const Controlli& c = k_.controlli;
    switch (azione) {
    case Azione::Codifica:
        momento_.carattere = c.Text1->text();
        break;
    case Azione::Tick:
        // While the timer runs the arrow is still on its way. Only a tick that leaves it stopped
        // records the word as arrived and marks an earlier check as superseded.
        if (c.Timer1->isActive()) break;
        momento_.arrivata = testiDi(c.Text6);
        if (momento_.verifica) momento_.verifica->superata = true;
        break;
    case Azione::VerificaErrori:
        // Must come before registraSomme, whose descriptions read the cells stored here.
        momento_.verifica = Verifica{testiDi(c.Text6), testiDi(c.Text7), c.Text8->text()};
        registraSomme();
        break;
    case Azione::Correggi:
        // Both values date from before the handler, so they tell what was corrected even after it
        // has changed the boxes and the progress.
        momento_.corretta = prima.poserr;
        momento_.primaDiCorreggi = ricevutaPrima;
        break;
    default:
        break;
    }
}

void Spiegazioni::registraSomme() {
    const Riga arrivato = testiDi(k_.controlli.Text6);
    for (std::size_t j = 0; j < somme_.size(); ++j) {
        somme_[j] = sommaDelControllo(arrivato, gruppoDellaSindrome(std::int16_t(j)));
        descriviSindrome(j);
    }
}

TestiCaselle Spiegazioni::testi() const {
    const Controlli& c = k_.controlli;
    return {c.Text1->text(),  testiDi(c.Text2), testiDi(c.Text3), testiDi(c.Text4),
            testiDi(c.Text5), testiDi(c.Text6), testiDi(c.Text7), c.Text8->text()};
}

// The progress is filled in on a copy at each call; the one inside momento_ is not kept current.
Guida Spiegazioni::guida() const {
    Momento ora = momento_;
    ora.progresso = k_.progresso;
    return guidaPer(ora, testi());
}

// The mark is cleared even when the panel is hidden: nothing is lost, because apriGuida builds the
// guide afresh.
void Spiegazioni::aggiornaGuida() {
    cambiate_ = false;
    if (guida_ && guida_->isVisible()) guida_->mostra(guida());
}

void Spiegazioni::apriGuida(FinestraGuida* pannello) {
    guida_ = pannello;
    guida_->mostra(guida());
}
