#pragma once
// Typed access to the controls that the handlers use, by their layout names.

#include <array>

class Freccia;
class QAction;
class QLineEdit;
class QPushButton;
class QTimer;
class QWidget;

struct Controlli {
    QLineEdit* Text1;
    std::array<QLineEdit*, 7> Text2;
    std::array<QLineEdit*, 11> Text3, Text4, Text5, Text6;
    std::array<QLineEdit*, 4> Text7;
    QLineEdit* Text8;
    QPushButton *Command1, *Command2, *Command3, *Command4, *Command5;
    QAction *mnuPrint, *mnuend;
    Freccia* Image1;
    QTimer* Timer1;
};

// Looks up every control below the window by its object name.
Controlli findControls(QWidget* window);
