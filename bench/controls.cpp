// SPDX-License-Identifier: GPL-3.0-or-later
// The second floor to measure against: a main window with a one-item menu bar
// and the program's stock controls placed by hand (stock.h), focus in the
// first box, shown maximized, so that what the program costs beyond it is
// its own share. Built a second time with the arrow drawn by QtSvg
// (CONTROLS_WITH_SVG), to measure that library's share on its own, and a
// third time in the program's faces and captions (CONTROLS_WITH_FACES), to
// measure what those cost apart from the program's own work.

#include "stock.h"

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>

#ifdef CONTROLS_WITH_SVG
#include <QPainter>
#include <QSvgRenderer>

namespace {

class Arrow final : public QWidget {
  public:
    explicit Arrow(QWidget* parent)
        : QWidget(parent), drawing_(QStringLiteral(":/assets/freccia.svg")) {}

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        drawing_.render(&painter, QRectF(rect()));
    }

  private:
    QSvgRenderer drawing_;
};

} // namespace
#endif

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
#ifdef CONTROLS_WITH_SVG
    (new Arrow(client))->setGeometry(232, 440, 50, 13);
#endif

    first->setFocus();
    window.showMaximized();
    return QApplication::exec();
}
