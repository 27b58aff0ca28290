#pragma once
// The program's stock controls (57 line edits, 5 buttons, 8 labels, a group
// box and two picture labels) at the program's pixel positions, with no fonts,
// colours or logic of their own. The pictures are a plain 32x32 pixmap:
// decoding an image file is the program's choice, not a control's.

class QLineEdit;
class QWidget;

// Creates them on the client, in the program's tab order; returns the first box.
QLineEdit* buildStockControls(QWidget* client);
