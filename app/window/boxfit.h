// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The inside of a text box at the layout's scale. The frame grows and
// shrinks with the layout, down to a pixel; the margin between frame and
// text shrinks with it below 1:1. The font follows the layout too, except
// where the widest text the box shows would not fit inside the frame at the
// layout's font size: there the font is made just small enough. The
// character box fits the character it holds (a letter in both its cases),
// not the widest of the table, and never gets so small that a capital
// letter reads like a small one: there its letters are narrowed instead.
// Empty, it is fitted as a bit box is, so that its caret stands as theirs
// do. Places and sizes of the boxes stay those of the layout.

#include <QFont>
#include <QSize>
#include <QStringList>

class QPaintDevice;

// What a box is for, and so the texts it must show whole.
enum class Shows {
    Bit,       // "0" or "1"
    Character, // the character it holds: any, of the code table or not
    Number,    // the syndrome's value, 0 to 15
};

// What a box holding this text is fitted as: an empty character box as a
// bit box, which holds no more than a caret either until it is written in.
Shows fittedAs(Shows shows, const QString& held = {});

// For a character box, each character of the text it holds, a letter with
// its other case.
QStringList textsShown(Shows shows, const QString& held = {});

struct BoxInside {
    int frame;      // the frame's thickness, pixels
    int textMargin; // each side, added to the box's own indent of its text: 0 or less
    QFont font;
};

// The inside of a box of this size at this scale, holding this text.
// naturalFrame is the frame's thickness at 1:1; the font is the boxes' font
// at the scale, its metrics taken on the device the box is drawn on.
BoxInside insideOf(Shows shows, QSize box, double scale, int naturalFrame, const QFont& font,
                   const QPaintDevice* device, const QString& held = {});
