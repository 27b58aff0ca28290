/*
 * The buttons walk a word through encoding, sending, checking and correcting, and the flags in
 * Progresso decide which step is allowed. Encoding fills the shared codeword array and the boxes;
 * the timer then delivers into Text6, and the check reads those boxes back into ricevuto. A step
 * pressed out of turn only shows a warning. The boxes are more than display, since later steps
 * take their input from the text in them.
 */
#include "comandi.h"

#include "Ham.h"
#include "bin_dec.h"
#include "canale.h"
#include "caselle.h"
#include "colori.h"
#include "dati.h"
#include "decodifica.h"
#include "fillmat.h"
#include "form1.h"
#include "layout.h"
#include "freccia.h"
#include "scelta.h"
#include "services.h"

#include <QLineEdit>
#include <QTimer>

#include <algorithm>
#include <array>

namespace {

// N comes from the row of boxes, and the pointer carries no length: cells must hold at least N
// values.
template <std::size_t N> void mostra(const std::array<QLineEdit*, N>& row, const std::int16_t* cells)
{
    for (std::size_t i = 0; i < N; ++i)
        row[i]->setText(testoDi(cells[i]));
}

template <std::size_t N> void svuota(const std::array<QLineEdit*, N>& row)
{
    for (QLineEdit* box : row)
        box->clear();
}

} // namespace

void Command1_Click(Form1& form)
{
    Controlli& c = form.controls();
    form.progress().pronta = impostato;
    fillmat();
    const QString testo = c.Text1->text();
    carattere = testo.toStdU32String();
    // A character for which scelta finds no column is encoded with column 0.
    const std::int16_t colonna = scelta(carattere).value_or(0);
    c.Text1->setText(testo);
    for (int r = 0; r < 7; ++r)
        c.Text2[std::size_t(r)]->setText(testoDi(mat[r][colonna]));
    // Positions outside posizioniDati must start at 0, because the loop below writes only the data
    // bits, which it reads back from the Text2 boxes.
    std::fill(std::begin(codeword), std::end(codeword), std::int16_t(0));
    for (std::size_t r = 0; r < std::size(posizioniDati); ++r)
        codeword[posizioniDati[r]] = valoreDi(c.Text2[r]).value_or(0);
    // Shown before Ham() runs, since Text4 and Text5 are filled from the same array afterwards.
    mostra(c.Text3, codeword);
    Ham();
    mostra(c.Text4, codeword);
    mostra(c.Text5, codeword);
}

void Command2_Click(Form1& form)
{
    Controlli& c = form.controls();
    c.Text1->setFocus();
    form.progress().pronta = impostato;
    for (std::size_t i = 0; i < lunghezzaParola; ++i) {
        c.Text3[i]->clear();
        c.Text4[i]->clear();
        c.Text5[i]->clear();
        c.Text6[i]->clear();
        coloraCasella(c.Text6[i], colori::nero, colori::sfondoFinestra);
        segnaInvertita(c.Text6[i], false);
    }
    svuota(c.Text2);
    c.Text1->clear();
    svuota(c.Text7);
    c.Text8->clear();
    c.Image1->setLeft(partenzaFreccia);
}

// The first tick of the flight clears pronta, so a second press needs a new "Codifica" or "Nuovo"
// first.
void Command3_Click(Form1& form)
{
    if (isSet(form.progress().pronta))
        form.controls().Timer1->start();
    else
        form.services().warn(avvisi::nessunaPronta);
}

void Command4_Click(Form1& form)
{
    Controlli& c = form.controls();
    Progresso& p = form.progress();
    if (!isSet(p.trasmessa)) {
        form.services().warn(avvisi::nessunaTrasmessa);
        return;
    }
    // Every box is read before anything changes: one that holds no number
    // leaves the check undefined, so it is refused like any other step.
    std::array<std::int16_t, lunghezzaParola> letti{};
    for (std::size_t i = 0; i < lunghezzaParola; ++i) {
        const auto valore = valoreDi(c.Text6[i]);
        if (!valore) {
            form.services().warn(avvisi::ricevutoNonValido);
            return;
        }
        letti[i] = *valore;
    }
    // decodifica and bin_dec take no arguments and work on shared data, so ricevuto must be filled
    // first and the order of these calls kept.
    std::copy(letti.begin(), letti.end(), std::begin(ricevuto));
    decodifica();
    mostra(c.Text7, sindrome);
    c.Text8->setText(testoDi(bin_dec()));
    p.verificata = impostato;
    // One delivery allows one check. The refusals above return before this, so after a warning the
    // user can edit the box and try again.
    p.trasmessa = azzerato;
}

void Command5_Click(Form1& form)
{
    Progresso& p = form.progress();
    if (isSet(p.verificata)) {
        // The box comes from poserr, recorded at delivery, and not from the number shown in Text8.
        QLineEdit* box = form.controls().Text6[std::size_t(p.poserr)];
        coloraCasella(box, colori::testoFinestra, colori::sfondoFinestra);
        segnaInvertita(box, false);
        box->setText(box->text() == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1"));
    } else {
        form.services().warn(avvisi::giaCorretta);
    }
    // Cleared on both paths, so a second press warns instead of flipping the bit back.
    p.verificata = azzerato;
}

void mnuPrint_Click(Form1& form) { form.services().warn(avvisi::nonDisponibile); }

void mnuend_Click(Form1& form) { form.services().quit(); }
