/*
 * Each tick of the timer moves the arrow by passoVolo until it reaches fineVolo; the next tick
 * stops the timer and copies the sent boxes Text5 into Text6 with one bit inverted. The drawn
 * position stays in poserr, where the correction step finds it. Ticks also drive the flags that
 * let the buttons work.
 */
#include "canale.h"

#include "caselle.h"
#include "colori.h"
#include "form1.h"
#include "freccia.h"
#include "services.h"

#include <QLineEdit>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

void consegna(Form1& form)
{
    Controlli& c = form.controls();
    Progresso& p = form.progress();
    c.Timer1->stop();
    p.poserr = posizioneErrore(form.services().reseedAndDraw());
    form.services().beep();
    for (std::size_t i = 0; i < c.Text6.size(); ++i) {
        const QString inviato = c.Text5[i]->text();
        QLineEdit* ricevuto = c.Text6[i];
        // At the drawn position a text other than 0 or 1 is not copied, so that box keeps its old
        // content.
        if (i != std::size_t(p.poserr)) {
            ricevuto->setText(inviato);
        } else if (inviato == QLatin1String("1") || inviato == QLatin1String("0")) {
            coloraCasella(ricevuto, colori::rosso, colori::giallo);
            segnaInvertita(ricevuto, true);
            ricevuto->setText(inviato == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1"));
        }
    }
}

} // namespace

std::int16_t posizioneErrore(double r)
{
    // Written as a negation so that NaN, which fails both comparisons, also becomes 0. A draw of
    // 0.5 gives floor(5.5) = 5.
    if (!(r >= 0.0 && r < 1.0))
        r = 0.0;
    return static_cast<std::int16_t>(std::min(10.0, std::floor(11.0 * r)));
}

void Timer1_Timer(Form1& form)
{
    Controlli& c = form.controls();
    const float left = c.Image1->left();
    if (left < fineVolo)
        c.Image1->setLeft(left + passoVolo);
    else
        consegna(form);
    form.progress().pronta = azzerato;
    if (!c.Text6[1]->text().isEmpty())
        form.progress().trasmessa = impostato;
}
