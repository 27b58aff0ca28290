// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colour values as the layout and the handlers give them: 32 bits, red in the
// lowest byte, then green, then blue. A value with the high bit set names a
// system colour by the index in its low byte; it is shown through a palette
// role, so it follows the system's palette without code of ours.

#include <QColor>
#include <QPalette>

#include <cstdint>

class QWidget;

namespace colori {

inline constexpr std::uint32_t nero = 0x00000000;
inline constexpr std::uint32_t rosso = 0x000000FF;
inline constexpr std::uint32_t giallo = 0x0000FFFF;
inline constexpr std::uint32_t verde = 0x00008000;
inline constexpr std::uint32_t barraMenu = 0x80000004;
inline constexpr std::uint32_t sfondoFinestra = 0x80000005;
inline constexpr std::uint32_t testoFinestra = 0x80000008;
inline constexpr std::uint32_t bordoAttivo = 0x8000000A;
inline constexpr std::uint32_t facciaPulsante = 0x8000000F;
inline constexpr std::uint32_t testoPulsante = 0x80000012;

constexpr bool diSistema(std::uint32_t valore) {
    return (valore & 0x80000000u) != 0;
}

// The palette role that stands for a system colour.
QPalette::ColorRole ruolo(std::uint32_t valore);

// A colour that is not a system one.
QColor fisso(std::uint32_t valore);

// The widget draws its text (or its background) in this colour: a system
// colour through its role, a fixed one set on the role the widget uses now.
// Fixed text is made readable on the background the widget has now (set
// its background first); call again when the system's palette changes.
void coloraTesto(QWidget* widget, std::uint32_t valore);
void coloraSfondo(QWidget* widget, std::uint32_t valore);

// The widget's background is a system colour that must stand out from the
// surface it lies on, as the band does: the system's own on a light surface;
// on a dark one made lighter, keeping its hue, to this ratio (see
// leggibile). Call again when the system's palette changes.
void coloraRisalto(QWidget* widget, std::uint32_t valore, double rapporto);

// Whether a background is dark: it gives more contrast to white than to black.
bool scuro(const QColor& sfondo);

// The contrast ratio of two colours by WCAG 2: 1 to 21.
double contrasto(const QColor& a, const QColor& b);

// A fixed colour as it shows on this background. The fixed colours are
// meant for light backgrounds and stay exactly as they are there; on a dark
// background the colour is made lighter, keeping its hue, just enough to
// reach the contrast ratio asked for.
QColor leggibile(const QColor& fisso, const QColor& sfondo, double rapporto);

// Ratios of WCAG AA: text, and a graphic such as the arrow.
inline constexpr double rapportoTesto = 4.5;
inline constexpr double rapportoGrafica = 3.0;

} // namespace colori
