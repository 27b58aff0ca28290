// SPDX-License-Identifier: GPL-3.0-or-later
#include "comandi.h"

#include "bin_dec.h"
#include "caselle.h"
#include "codifica.h"
#include "colori.h"
#include "contesto.h"
#include "dati.h"
#include "decodifica.h"
#include "freccia.h"
#include "services.h"
#include "volo.h"

#include <QLineEdit>
#include <QTimer>

#include <algorithm>
#include <array>

namespace {

// The handlers in this file take a character through encoding, flight, check and correction, and
// write each stage into its row of boxes. Flags in Progresso order the steps: a handler tests its
// flag, warns if the step is not due, and otherwise does the work and updates the flags. The check
// reads the received boxes themselves, so what the user types there counts. This template needs
// celle to hold at least N values, N being the length of the row.
template <std::size_t N, typename Celle>
void mostra(const std::array<QLineEdit*, N>& riga, const Celle& celle) {
    for (std::size_t i = 0; i < N; ++i)
        riga[i]->setText(testoDi(celle[i]));
}

template <std::size_t N> void svuota(const std::array<QLineEdit*, N>& riga) {
    for (QLineEdit* casella : riga)
        casella->clear();
}

// Looks at the text alone, so a box holding just a blank counts as filled.
template <std::size_t N> bool tuttaVuota(const std::array<QLineEdit*, N>& riga) {
    return std::all_of(riga.begin(), riga.end(),
                       [](const QLineEdit* casella) { return casella->text().isEmpty(); });
}

} // namespace

void Command1_Click(Contesto& k) {
    Controlli& c = k.controlli;
    k.progresso.pronta = impostato;
    const QString testo = c.Text1->text();
    // codifica() takes no argument: the character reaches it through this shared variable, which
    // must be set before the call.
    carattere = testo.toStdU32String();
    const Codifica passi = codifica();
    c.Text1->setText(testo);
    mostra(c.Text2, passi.codice);
    mostra(c.Text3, passi.ridondante);
    // Text4 is the encoded word and Text5 the copy to be sent. The channel reads Text5, so an edit
    // there changes what arrives and leaves Text4 for comparison.
    mostra(c.Text4, passi.hamming);
    mostra(c.Text5, passi.hamming);
}

void Command2_Click(Contesto& k) {
    Controlli& c = k.controlli;
    c.Text1->setFocus();
    k.progresso.pronta = impostato;
    for (std::size_t i = 0; i < lunghezzaParola; ++i) {
        c.Text3[i]->clear();
        c.Text4[i]->clear();
        c.Text5[i]->clear();
        c.Text6[i]->clear();
        // Black is a fixed colour and the background a system one, so this removes the yellow of
        // an inverted bit and lets the background follow the palette again.
        coloraCasella(c.Text6[i], colori::nero, colori::sfondoFinestra);
        segnaInvertita(c.Text6[i], false);
    }
    svuota(c.Text2);
    c.Text1->clear();
    svuota(c.Text7);
    c.Text8->clear();
    c.Image1->setLeft(partenzaVolo);
}

// Only starts the timer. The flight and the delivery happen in its ticks, after this handler has
// returned.
void Command3_Click(Contesto& k) {
    if (eImpostato(k.progresso.pronta))
        k.controlli.Timer1->start();
    else
        k.servizi.warn(avvisi::nessunaPronta);
}

void Command4_Click(Contesto& k) {
    Controlli& c = k.controlli;
    Progresso& p = k.progresso;
    // Received boxes that are all empty hold nothing that arrived: after
    // "Nuovo", while a delivery was never verified.
    if (!eImpostato(p.trasmessa) || tuttaVuota(c.Text6)) {
        k.servizi.warn(avvisi::nessunaTrasmessa);
        return;
    }
    // Every box is read before anything changes: one that holds no number
    // leaves the check undefined, so it is refused like any other step.
    std::array<std::int16_t, lunghezzaParola> letti{};
    for (std::size_t i = 0; i < lunghezzaParola; ++i) {
        const auto valore = valoreDi(c.Text6[i]);
        if (!valore) {
            k.servizi.warn(avvisi::ricevutoNonValido);
            return;
        }
        letti[i] = *valore;
    }
    // The shared array is written only once all eleven boxes have been read, so a refused word
    // leaves the previous one in place. decodifica and bin_dec then work on shared data, in this
    // order.
    std::copy(letti.begin(), letti.end(), std::begin(ricevuto));
    decodifica();
    mostra(c.Text7, sindrome);
    c.Text8->setText(testoDi(bin_dec()));
    p.verificata = impostato;
    // The word now counts as checked: "Correggi" is allowed once, and another check waits for a
    // tick to set the flag again.
    p.trasmessa = azzerato;
}

void Command5_Click(Contesto& k) {
    Progresso& p = k.progresso;
    if (eImpostato(p.verificata)) {
        // Uses the position recorded by the channel, not the one shown in Text8. With poserr 4,
        // the fifth box is flipped and loses its red.
        QLineEdit* casella = k.controlli.Text6[std::size_t(p.poserr)];
        coloraCasella(casella, colori::testoFinestra, colori::sfondoFinestra);
        segnaInvertita(casella, false);
        casella->setText(bitInvertito(casella->text()));
    } else {
        k.servizi.warn(avvisi::giaCorretta);
    }
    // Cleared even after a warning, so each correction needs its own check.
    p.verificata = azzerato;
}

void mnuPrint_Click(Contesto& k) {
    k.servizi.warn(avvisi::nonDisponibile);
}

void mnuend_Click(Contesto& k) {
    k.servizi.quit();
}

void mnuInformazioni_Click(Contesto& k) {
    k.servizi.about(QStringLiteral("Informazioni su Codifica Hamming"), testoInformazioni());
}

QString testoInformazioni() {
    // HAMMING_VERSION must be a string literal defined by the build, as QStringLiteral accepts
    // nothing else. qVersion() gives the Qt version at run time, which can differ from the one
    // compiled against. Passing both values to one arg call fills %1 and %2 together, so a percent
    // sign in the first is not taken for a placeholder.
    return QStringLiteral("Codifica Hamming %1\n\n"
                          "Insegna il codice di Hamming (11,7): come quattro bit di parità "
                          "trovano e correggono un bit sbagliato, un carattere alla volta.\n\n"
                          "Licenza: GPL-3.0-or-later\n"
                          "Qt %2")
        .arg(QStringLiteral(HAMMING_VERSION), QLatin1StringView(qVersion()));
}
