// SPDX-License-Identifier: GPL-3.0-or-later
// The floor to measure against: an empty main window with a one-item menu
// bar, shown maximized, with the same toolkit and build flags. Built a second
// time with one focused text box: the floor of the idle cost, since a
// focused box's cursor blinks.

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("&Esci"));
#ifdef BASELINE_WITH_BOX
    auto* box = new QLineEdit(&window);
    window.setCentralWidget(box);
    box->setFocus();
#endif
    window.showMaximized();
    return QApplication::exec();
}
