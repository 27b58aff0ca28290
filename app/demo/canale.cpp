// SPDX-License-Identifier: GPL-3.0-or-later
#include "canale.h"

#include "caselle.h"
#include "colori.h"
#include "contesto.h"
#include "freccia.h"
#include "services.h"
#include "volo.h"

#include <QLineEdit>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// The timer's tick moves the arrow until it reaches fineVolo, and the tick after that calls this
// delivery, which stops the timer and copies Text5 into Text6 with the bit at the drawn position
// inverted. poserr keeps that position for the correction step. nuovaConsegna must run before
// segnaInvertita on a box: in the other order a fresh inversion would at once be described as an
// earlier one.
void consegna(Contesto& k) {
    Controlli& c = k.controlli;
    Progresso& p = k.progresso;
    c.Timer1->stop();
    p.poserr = posizioneErrore(k.servizi.reseedAndDraw());
    k.servizi.beep();
    for (std::size_t i = 0; i < c.Text6.size(); ++i) {
        const QString inviato = c.Text5[i]->text();
        QLineEdit* arrivato = c.Text6[i];
        nuovaConsegna(arrivato);
        if (i != std::size_t(p.poserr)) {
            arrivato->setText(inviato);
        } else if (inviato == QLatin1String("1") || inviato == QLatin1String("0")) {
            coloraCasella(arrivato, colori::rosso, colori::giallo);
            segnaInvertita(arrivato, true);
            arrivato->setText(bitInvertito(inviato));
        }
    }
}

} // namespace

std::int16_t posizioneErrore(double r) {
    // NaN fails both comparisons, so the negated test turns it into 0 too. A draw of 0.95 gives
    // floor(10.45) = 10, the last box.
    if (!(r >= 0.0 && r < 1.0)) r = 0.0;
    return static_cast<std::int16_t>(std::min(10.0, std::floor(11.0 * r)));
}

void Timer1_Timer(Contesto& k) {
    Controlli& c = k.controlli;
    const float sinistra = c.Image1->left();
    if (sinistra < fineVolo)
        c.Image1->setLeft(sinistra + passoVolo);
    else
        consegna(k);
    // Cleared by every tick, also in mid-flight, so "Spedisci" warns until a word is made ready
    // again.
    k.progresso.pronta = azzerato;
    // One box stands for the whole word: text left by an earlier delivery also sets the flag, even
    // while the arrow is still moving.
    if (!c.Text6[1]->text().isEmpty()) k.progresso.trasmessa = impostato;
}
