#pragma once
// Colour values as the layout and the handlers give them: 32 bits, red in the
// lowest byte, then green, then blue. A value with the high bit set names a
// system colour by the index in its low byte and follows the system palette.

#include <QColor>
#include <QPalette>

#include <cstdint>
#include <initializer_list>
#include <optional>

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

constexpr bool isSystem(std::uint32_t value) { return (value & 0x80000000u) != 0; }

// The palette role that stands for a system colour index.
QPalette::ColorRole systemRole(std::uint32_t value);

// What the value looks like now in the given colour group of the system palette.
QColor resolve(std::uint32_t value, const QPalette& system,
               QPalette::ColorGroup group = QPalette::Active);

struct Colour {
    QPalette::ColorRole role;
    std::uint32_t value;
};

// Gives each of the widget's roles its colour value. A system colour is
// looked up in the application's palette now and again whenever that
// palette changes.
void setColours(QWidget* widget, std::initializer_list<Colour> colours);

// The value last given to the widget's role, if any.
std::optional<std::uint32_t> colourOf(const QWidget* widget, QPalette::ColorRole role);

} // namespace colori
