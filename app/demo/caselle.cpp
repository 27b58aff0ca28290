// SPDX-License-Identifier: GPL-3.0-or-later
#include "caselle.h"

#include "colori.h"
#include "numero.h"

#include <QCursor>
#include <QLineEdit>
#include <QToolTip>

std::optional<std::int16_t> valoreDi(const QLineEdit* casella) {
    return leggiIntero(casella->text().toStdU32String());
}

QString testoDi(std::int16_t valore) {
    return QString::number(valore);
}

QString bitInvertito(const QString& testo) {
    return testo == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1");
}

namespace {

// The colours a handler gave a box, as colour values: text, background.
const char* const coloriProperty = "colori";

} // namespace

void coloraCasella(QLineEdit* casella, std::uint32_t testo, std::uint32_t sfondo) {
    casella->setProperty(coloriProperty, (qulonglong(testo) << 32) | sfondo);
    // An empty palette sets no role: whatever is not fixed here is inherited.
    QPalette palette;
    const QPalette& sistema = casella->parentWidget()->palette();
    const QColor base =
        colori::diSistema(sfondo) ? sistema.color(QPalette::Base) : colori::fisso(sfondo);
    if (!colori::diSistema(testo)) {
        const QColor fisso = colori::fisso(testo);
        if (colori::leggibile(fisso, base, colori::rapportoTesto) == fisso)
            palette.setColor(QPalette::Text, fisso);
        else if (colori::diSistema(sfondo))
            // Black on a dark system background: the system's own text, as
            // every other box shows it; a light palette brings the black
            // back (riadattaCasella).
            for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                palette.setColor(group, QPalette::Text, sistema.color(group, QPalette::Text));
        else
            palette.setColor(QPalette::Text, colori::leggibile(fisso, base, colori::rapportoTesto));
    }
    if (!colori::diSistema(sfondo)) palette.setColor(QPalette::Base, base);
    casella->setPalette(palette);
}

// A theme may set its palette on every widget (qt6ct does), over the box's
// own: the colours the box was given are given again.
void riadattaCasella(QLineEdit* casella) {
    const QVariant colori = casella->property(coloriProperty);
    if (colori.isValid())
        coloraCasella(casella, std::uint32_t(colori.toULongLong() >> 32),
                      std::uint32_t(colori.toULongLong()));
}

namespace {

// What the deliveries did to a box, for a screen reader: nothing, flipped
// by the last one, or flipped by an earlier one and still red.
enum Arrivo { giusto, invertitoOra, invertitoPrima };
const char* const arrivoProperty = "arrivo";

void componiDescrizione(QLineEdit* casella) {
    QString descrizione = casella->toolTip();
    const int arrivo = casella->property(arrivoProperty).toInt();
    if (arrivo != giusto) {
        if (!descrizione.isEmpty()) descrizione += u'\n';
        descrizione += arrivo == invertitoOra
                           ? QStringLiteral("Bit arrivato invertito")
                           : QStringLiteral("Rosso da un invio precedente, non da quest'ultimo");
    }
    if (casella->accessibleDescription() != descrizione)
        casella->setAccessibleDescription(descrizione);
}

} // namespace

// A tooltip on the screen shows the new words at once: the pointer rests on
// the box while a button pressed by keyboard changes what it holds.
void descriviCasella(QLineEdit* casella, const QString& descrizione) {
    const QString prima = casella->toolTip();
    casella->setToolTip(descrizione);
    componiDescrizione(casella);
    if (prima != descrizione && QToolTip::isVisible() && QToolTip::text() == prima &&
        casella->underMouse())
        QToolTip::showText(QCursor::pos(), descrizione, casella);
}

void segnaInvertita(QLineEdit* casella, bool invertita) {
    casella->setProperty(arrivoProperty, invertita ? invertitoOra : giusto);
    componiDescrizione(casella);
}

void nuovaConsegna(QLineEdit* casella) {
    if (casella->property(arrivoProperty).toInt() != invertitoOra) return;
    casella->setProperty(arrivoProperty, invertitoPrima);
    componiDescrizione(casella);
}
