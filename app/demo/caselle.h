// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the handlers do with a text box: read and write it as a number or a
// bit, colour it.

#include <QString>

#include <cstdint>
#include <optional>

class QLineEdit;

std::optional<std::int16_t> valoreDi(const QLineEdit* casella);

// Plain decimal digits, no blank.
QString testoDi(std::int16_t valore);

// The other bit: "1" becomes "0", any other text "1".
QString bitInvertito(const QString& testo);

// Text and background of a box. A system colour is what the box inherits,
// so the box follows the system's palette; a fixed one is set on the box,
// fixed text made readable on the background (see colori::leggibile). Fixed
// text that does not read on a dark system background (the black of
// "Nuovo") takes the system's text colour, as the other boxes have it.
void coloraCasella(QLineEdit* casella, std::uint32_t testo, std::uint32_t sfondo);

// After a change of the system's palette: a box is coloured again as a
// handler coloured it last, for the new palette (the black of "Nuovo"
// readable again, the flipped bit still red on yellow).
void riadattaCasella(QLineEdit* casella);

// What a box says of itself: its tooltip, also while it is shown, and the
// same words in its accessible description, which also tells whether the
// channel inverted the box's bit.
void descriviCasella(QLineEdit* casella, const QString& descrizione);

// Tells a screen reader whether the last delivery inverted this box's bit.
void segnaInvertita(QLineEdit* casella, bool invertita);

// A new delivery: a box that the last one inverted, still red, says that an
// earlier one did.
void nuovaConsegna(QLineEdit* casella);
