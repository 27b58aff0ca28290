#include "caselle.h"

#include "colori.h"
#include "numero.h"

#include <QLineEdit>

std::optional<std::int16_t> valoreDi(const QLineEdit* box)
{
    return leggiIntero(box->text().toStdU32String());
}

QString testoDi(std::int16_t value) { return QString::number(value); }

void coloraCasella(QLineEdit* box, std::uint32_t fore, std::uint32_t back)
{
    colori::setColours(box, {{QPalette::Text, fore}, {QPalette::Base, back}});
}

void segnaInvertita(QLineEdit* box, bool inverted)
{
    box->setAccessibleDescription(inverted ? QStringLiteral("Bit arrivato invertito") : QString());
}
