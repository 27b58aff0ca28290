// SPDX-License-Identifier: GPL-3.0-or-later
#include "colori.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

namespace colori {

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

QColor fisso(std::uint32_t valore) {
    return QColor(int(valore & 0xFF), int((valore >> 8) & 0xFF), int((valore >> 16) & 0xFF));
}

void coloraTesto(QWidget* widget, std::uint32_t valore) {
    if (diSistema(valore)) {
        widget->setForegroundRole(ruolo(valore));
        return;
    }
    QPalette palette = widget->palette();
    const QColor sfondo = palette.color(widget->backgroundRole());
    palette.setColor(widget->foregroundRole(), leggibile(fisso(valore), sfondo, rapportoTesto));
    widget->setPalette(palette);
}

void coloraSfondo(QWidget* widget, std::uint32_t valore) {
    if (diSistema(valore)) {
        widget->setBackgroundRole(ruolo(valore));
        return;
    }
    QPalette palette = widget->palette();
    palette.setColor(widget->backgroundRole(), fisso(valore));
    widget->setPalette(palette);
}

void coloraRisalto(QWidget* widget, std::uint32_t valore, double rapporto) {
    const QPalette::ColorRole role = ruolo(valore);
    widget->setBackgroundRole(role);
    const QWidget* surface = widget->parentWidget();
    const QPalette& around = surface->palette();
    // Nothing set where the system's colour stands out as it is: inherited.
    QPalette own;
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor system = around.color(group, role);
        const QColor shown =
            leggibile(system, around.color(group, surface->backgroundRole()), rapporto);
        if (shown != system) own.setColor(group, role, shown);
    }
    widget->setPalette(own);
}

} // namespace colori

namespace colori {

namespace {

double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c) {
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

// Below this a background gives more contrast to white than to black.
constexpr double darkBelow = 0.1791;

} // namespace

bool scuro(const QColor& sfondo) {
    return luminance(sfondo) < darkBelow;
}

double contrasto(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor leggibile(const QColor& fisso, const QColor& sfondo, double rapporto) {
    if (!scuro(sfondo) || contrasto(fisso, sfondo) >= rapporto) return fisso;
    // White always reaches a ratio of 4.58 on a dark background: search the
    // least lightness between the colour's own and white.
    const float hue = fisso.hslHueF(), saturation = fisso.hslSaturationF();
    float low = fisso.lightnessF(), high = 1.0f;
    for (int step = 0; step < 24; ++step) {
        const float middle = (low + high) / 2;
        if (contrasto(QColor::fromHslF(hue, saturation, middle), sfondo) >= rapporto)
            high = middle;
        else
            low = middle;
    }
    // As the screen shows it, in 8 bits a channel: rounding may lose a hair
    // of the ratio, so step up until it holds.
    const auto onScreen = [](const QColor& c) { return QColor(c.red(), c.green(), c.blue()); };
    QColor shown = onScreen(QColor::fromHslF(hue, saturation, high));
    while (contrasto(shown, sfondo) < rapporto && shown.lightness() < 255)
        shown =
            onScreen(QColor::fromHsl(shown.hslHue(), shown.hslSaturation(), shown.lightness() + 1));
    return shown;
}

} // namespace colori
