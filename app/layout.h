#pragma once
// The window's controls as static data, in twips, in the order of the tab order.

#include <QFont>
#include <QString>

#include <cstdint>
#include <optional>

class QWidget;

enum class Kind { Label, TextBox, Button, Frame, Picture, Image };
enum class FontKind { Box, Heading, Small, Form };
enum class Sizing { Fixed, Wrap, ToCaption };

struct Control {
    Kind kind;
    const char* name;
    int count; // 1: a single control; more: a control array, box i at left + 360 * i
    int left, top, width, height; // twips
    FontKind font;
    const char* caption; // for a box or a picture: the name a screen reader announces
    Sizing sizing = Sizing::Fixed;
    bool centred = false;
    std::optional<std::uint32_t> fore = std::nullopt;
    std::optional<std::uint32_t> back = std::nullopt;
};

inline constexpr int arrayStep = 360;        // twips between the boxes of one row
inline constexpr float partenzaFreccia = 3480; // twips: Image1's left edge when the window opens

// "MS Sans Serif", or a sans-serif face where it is not installed.
QFont fontOf(FontKind kind);

// The object name of box i of a control array: "Text6(3)".
QString arrayName(const char* name, int index);

// Creates every control of the table on the client area, in tab order.
void buildControls(QWidget* client);
