// SPDX-License-Identifier: GPL-3.0-or-later
// The second floor to measure against: a main window with a one-item menu bar
// and the program's stock controls placed by hand (stock.h), focus in the
// first box, shown maximized, so that what the program costs beyond it is
// its own share. Built a second time in the program's faces and captions
// (CONTROLS_WITH_FACES), to measure what those cost apart from the
// program's own work.

#include "stock.h"

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("&Esci"));
    auto* client = new QWidget(&window);
    window.setCentralWidget(client);

#ifdef CONTROLS_WITH_FACES
    QLineEdit* first = buildStockControls(client, true);
#else
    QLineEdit* first = buildStockControls(client);
#endif

    first->setFocus();
    window.showMaximized();
    return QApplication::exec();
}
