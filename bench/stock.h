// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's stock controls (57 line edits, 5 buttons, 8 labels, a group
// box and two picture labels) at the program's pixel positions, with no fonts,
// colours or logic of their own. The pictures are a plain 32x32 pixmap:
// decoding an image file is the program's choice, not a control's.

class QLineEdit;
class QWidget;

// Creates them on the client, in the program's tab order; returns the first
// box. With faces, in the program's three faces and its captions' sizing
// (the boxes 12 pt bold, the headings 9.75 pt bold wrapped, the rest
// 8.25 pt, labels sized to their captions), still with no logic.
QLineEdit* buildStockControls(QWidget* client, bool faces = false);
