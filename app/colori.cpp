/*
 * Colour values become Qt colours or palette roles here. The two public setters test the high bit
 * first: a system value only changes which role the widget draws with, while a fixed value is
 * unpacked into a QColor and written into the widget's own palette. The two paths therefore touch
 * different state, the role and the palette.
 */
#include "colori.h"

#include <QWidget>

namespace colori {

// Only the low byte counts, so 0x8000000F gives 15 and the Button role. An index without a case
// falls back to Window.
QPalette::ColorRole ruolo(std::uint32_t valore) {
    switch (valore & 0xFF) {
    case 4:
        return QPalette::Window; // menu bar
    case 5:
        return QPalette::Base; // window background
    case 7:
        return QPalette::WindowText; // menu text
    case 8:
        return QPalette::Text; // window text
    case 10:
        return QPalette::Mid; // active border: the nearest frame tone
    case 13:
        return QPalette::Highlight;
    case 14:
        return QPalette::HighlightedText;
    case 15:
        return QPalette::Button; // button face
    case 16:
        return QPalette::Dark; // button shadow
    case 18:
        return QPalette::ButtonText;
    case 20:
        return QPalette::Light; // 3D highlight
    case 21:
        return QPalette::Shadow; // 3D dark shadow
    case 22:
        return QPalette::Midlight; // 3D light
    case 23:
        return QPalette::ToolTipText;
    case 24:
        return QPalette::ToolTipBase;
    default:
        return QPalette::Window;
    }
}

// Red comes from the lowest byte, the reverse of Qt's own 0xRRGGBB order: 0x00008000 gives (0,
// 128, 0).
QColor fisso(std::uint32_t valore) {
    return QColor(int(valore & 0xFF), int((valore >> 8) & 0xFF), int((valore >> 16) & 0xFF));
}

namespace {

void setFixed(QWidget* widget, QPalette::ColorRole role, std::uint32_t valore) {
    // Starts from the widget's current palette so that its other roles keep their colours.
    QPalette palette = widget->palette();
    palette.setColor(role, fisso(valore));
    widget->setPalette(palette);
}

} // namespace

void coloraTesto(QWidget* widget, std::uint32_t valore) {
    if (diSistema(valore))
        widget->setForegroundRole(ruolo(valore));
    else
        setFixed(widget, widget->foregroundRole(), valore);
}

void coloraSfondo(QWidget* widget, std::uint32_t valore) {
    if (diSistema(valore))
        widget->setBackgroundRole(ruolo(valore));
    else
        setFixed(widget, widget->backgroundRole(), valore);
}

} // namespace colori
