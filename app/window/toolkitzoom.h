// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The presentation zoom beyond the client area. Zoomed in, what the toolkit
// draws for the window grows too: the menu bar, every menu (the boxes'
// context menus as well) and every tooltip at the zoom's scale of the fonts
// the system gives them, and a message box (a warning, the about box) as
// large as the boxes' text. At 1:1 they keep the system's fonts as they
// are; nothing of it is kept between runs.

#include <QtGlobal>

class QMenuBar;
class QMessageBox;

// The layout's scale and the boxes' text size at it; a scale below 1
// counts as 1.
void zoomToolkit(double scale, qreal boxPoints);

// The menu bar's height, at this width of the window, with the layout at
// that scale: its height now with the line of captions it would have then.
int menuBarHeightAt(const QMenuBar& bar, int width, double scale);

// A message box about to open takes the zoom's font, its text and button
// too, and its picture grows with the zoom.
void zoomMessageBox(QMessageBox& box);
