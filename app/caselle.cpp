/*
 * These helpers let the handlers use a text box as a number cell, converting its text both ways,
 * and mark a box by colour and by a description for screen readers.
 */
#include "caselle.h"

#include "colori.h"
#include "numero.h"

#include <QLineEdit>

std::optional<std::int16_t> valoreDi(const QLineEdit* casella) {
    return leggiIntero(casella->text().toStdU32String());
}

QString testoDi(std::int16_t valore) {
    return QString::number(valore);
}

QString bitInvertito(const QString& testo) {
    return testo == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1");
}

// The new palette replaces the box's earlier one, so passing two system colours removes a previous
// red on yellow: neither role is set and both are inherited again.
void coloraCasella(QLineEdit* casella, std::uint32_t testo, std::uint32_t sfondo) {
    // An empty palette sets no role: whatever is not fixed here is inherited.
    QPalette palette;
    if (!colori::diSistema(testo)) palette.setColor(QPalette::Text, colori::fisso(testo));
    if (!colori::diSistema(sfondo)) palette.setColor(QPalette::Base, colori::fisso(sfondo));
    casella->setPalette(palette);
}

void segnaInvertita(QLineEdit* casella, bool invertita) {
    casella->setAccessibleDescription(invertita ? QStringLiteral("Bit arrivato invertito")
                                                : QString());
}
