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
void coloraTesto(QWidget* widget, std::uint32_t valore);
void coloraSfondo(QWidget* widget, std::uint32_t valore);

} // namespace colori
