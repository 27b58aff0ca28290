// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every control of Form1, typed, as the layout creates them.

#include <array>

// Groups plain pointers to the form's widgets, null until buildControls fills them in through the
// layout's table. The widgets belong to their Qt parents, so a copy of the struct shares them.
// Each array's length decides how many boxes its row gets. Timer1 and the two actions have no row
// in that table, so buildControls leaves them null.
class Freccia;
class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

struct Controlli {
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    QLabel *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr;
    QLineEdit* Text1 = nullptr;
    std::array<QLineEdit*, 7> Text2{};
    std::array<QLineEdit*, 11> Text3{}, Text4{}, Text5{}, Text6{};
    std::array<QLineEdit*, 4> Text7{};
    QLineEdit* Text8 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr;
    QPushButton *Command4 = nullptr, *Command5 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel *Picture1 = nullptr, *Picture2 = nullptr;
    Freccia* Image1 = nullptr;
    QTimer* Timer1 = nullptr;
    QAction *mnuPrint = nullptr, *mnuend = nullptr;
};
