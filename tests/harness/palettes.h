// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system palettes of the tests: a light one, and dark ones.

#include <QApplication>
#include <QPalette>

// A light palette whose text is not black and whose background is neither
// white nor yellow, so that every colour of a box tells its source: the
// system's, or one of the window's fixed ones.
inline QPalette lightPalette() {
    QPalette p = QApplication::palette();
    p.setColor(QPalette::Text, QColor(0x1a, 0x2b, 0x6c));
    p.setColor(QPalette::Base, QColor(0xfd, 0xf6, 0xe3));
    return p;
}

// A dark desktop's palette: the colours of Breeze Dark, with a frame tone
// that has a hue of its own.
inline QPalette darkPalette() {
    QPalette p = QApplication::palette();
    p.setColor(QPalette::Window, QColor(0x2a, 0x2e, 0x32));
    p.setColor(QPalette::WindowText, QColor(0xfc, 0xfc, 0xfc));
    p.setColor(QPalette::Button, QColor(0x31, 0x36, 0x3b));
    p.setColor(QPalette::ButtonText, QColor(0xfc, 0xfc, 0xfc));
    p.setColor(QPalette::Base, QColor(0x1b, 0x1e, 0x20));
    p.setColor(QPalette::Text, QColor(0xfc, 0xfc, 0xfc));
    p.setColor(QPalette::Mid, QColor(0x3b, 0x45, 0x50));
    return p;
}

// A plainer dark theme, all greys with a touch of blue: its button face
// leaves a fixed colour made readable on it no hair of contrast to lose.
inline QPalette greyDarkPalette() {
    QPalette p = QApplication::palette();
    p.setColor(QPalette::Window, QColor(0x2a, 0x2c, 0x30));
    p.setColor(QPalette::Button, QColor(0x30, 0x33, 0x38));
    p.setColor(QPalette::ButtonText, QColor(0xf0, 0xf0, 0xf0));
    p.setColor(QPalette::Base, QColor(0x20, 0x22, 0x26));
    p.setColor(QPalette::Text, QColor(0xe8, 0xe8, 0xe8));
    p.setColor(QPalette::Mid, QColor(0x50, 0x50, 0x58));
    return p;
}
