// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's controls as static data, in twips, in the order of the tab order.

#include "boxfit.h"
#include "controlli.h"

#include <QFont>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>

class QWidget;

enum class Kind { Label, TextBox, Button, Frame, Picture, Image };
enum class FontKind { Box, Heading, Small };
enum class Sizing { Fixed, Wrap, ToCaption };

// Where a row's control goes in Controlli: a single control, or the boxes of
// a control array, box i at left + 360 * i.
using Target =
    std::variant<QLabel * Controlli::*, QLineEdit * Controlli::*,
                 std::array<QLineEdit*, 4> Controlli::*, std::array<QLineEdit*, 7> Controlli::*,
                 std::array<QLineEdit*, 11> Controlli::*, QPushButton * Controlli::*,
                 QGroupBox * Controlli::*, Freccia * Controlli::*>;

struct Control {
    Kind kind;
    const char* name;
    Target target;
    int left, top, width, height; // twips
    FontKind font;
    const char* caption = ""; // for a box or a picture: the name a screen reader announces
    Sizing sizing = Sizing::Fixed;
    bool centred = false;
    std::optional<std::uint32_t> fore = std::nullopt; // colour values; none: the kind's default
    std::optional<std::uint32_t> back = std::nullopt;
    Shows shows = Shows::Bit; // for a box: what it shows
};

inline constexpr int arrayStep = 360; // twips between the boxes of one row

// "MS Sans Serif", or the default sans-serif face where it is not installed.
QString faceFamily();

// A control font in that family, at the layout's scale.
QFont fontOf(FontKind kind, const QString& family, double scale = 1.0);

// The caption of the table's control of this name ("Text6", "Command4"), as
// the window shows it on its label or button: "Codeword ricevuto".
QString captionOf(std::string_view name);

// The object name of box i of a control array: "Text6(3)".
QString arrayName(const char* name, int index);

// Creates every control of the table on the client area, in tab order, and
// places it at 1:1. The client area's font is the boxes' own: they inherit it.
Controlli buildControls(QWidget* client);

// Makes the fixed text colours readable again on the backgrounds the
// controls have now, and the band stand out again, after a change of the
// system's palette.
void recolourControls(const Controlli& controls);

// Layout size at 1:1: the client area of the window when it is not
// maximized; every control lies inside it.
inline constexpr int layoutWidth = 11625, layoutHeight = 8400; // twips

// Places and sizes every control, its font and its picture, at this scale of
// the table's twips; inside each box its frame, margins and font.
void placeControls(const Controlli& controls, double scale);
