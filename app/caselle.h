#pragma once
// What the handlers do with a text box: read and write it as a number, colour it.

#include <QString>

#include <cstdint>
#include <optional>

class QLineEdit;

std::optional<std::int16_t> valoreDi(const QLineEdit* box);

// Plain decimal digits, no blank.
QString testoDi(std::int16_t value);

void coloraCasella(QLineEdit* box, std::uint32_t fore, std::uint32_t back);

// Tells a screen reader whether the channel inverted this box's bit.
void segnaInvertita(QLineEdit* box, bool inverted);
