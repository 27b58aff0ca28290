// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program's start-up goes: runs the given steps in order in one
// fresh process and prints each one's wall time and the growth of resident
// memory it caused. A step done early is not paid again by a later one, so
// putting a step before "form" takes its first-time cost out of the window's.
//   bench_phases STEP...
// Steps:
//   font      the toolkit's default font, resolved and measured
//   fonts     the program's four fonts, resolved and measured
//   xpm       the computer picture decoded from the resources
//   xpmformat the same, its format named, so no image plugin is probed
//   xpmarray  the same picture decoded from the array compiled in
//   stock     the same stock controls, with nothing of the program's (stock.h),
//             built on a detached client, then deleted
//   controls  the window's controls built the same way
//   form      the program's window built
//   stockform the floor's window built: a main window with a one-item menu
//             bar and the stock controls, focus in the first box
//   facesform the same in the program's faces and captions
//   show      the window built last shown as its program shows it, and
//             painted, until it is exposed
// Also runs under callgrind, to compare the two windows' instructions:
//   valgrind --tool=callgrind bench_phases form show

#include "form1.h"
#include "layout.h"
#include "services.h"
#include "stock.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenuBar>
#include <QPixmap>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace {

#include "computer.xpm"

class QuietServices final : public Services {
  public:
    void warn(const QString&) override {}
    void about(const QString&, const QString&) override {}
    void beep() override {}
    double reseedAndDraw() override { return 0.5; }
    void quit() override {}
};

long residentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

// Resolves the font to a face and lays out a caption in it.
void measureFont(const QFont& font) {
    QFontMetrics(font).horizontalAdvance(QStringLiteral("Codifica Hamming"));
}

} // namespace

int main(int argc, char* argv[]) {
    QElapsedTimer clock;
    clock.start();
    long kb = residentKb();
    const auto report = [&](const char* step) {
        const long now = residentKb();
        std::printf("%s_ms=%.3f %s_kb=%ld ", step, double(clock.nsecsElapsed()) / 1e6, step,
                    now - kb);
        kb = now;
        clock.restart();
    };

    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    report("app");

    QuietServices services;
    std::unique_ptr<QMainWindow> window;
    std::function<void()> show;
    for (int i = 1; i < argc; ++i) {
        const char* step = argv[i];
        if (!std::strcmp(step, "font")) {
            measureFont(QApplication::font());
        } else if (!std::strcmp(step, "fonts")) {
            for (auto kind : {FontKind::Box, FontKind::Heading, FontKind::Small})
                measureFont(fontOf(kind, faceFamily()));
        } else if (!std::strcmp(step, "xpm")) {
            QPixmap(QStringLiteral(":/assets/computer.xpm")).toImage();
        } else if (!std::strcmp(step, "xpmformat")) {
            QPixmap(QStringLiteral(":/assets/computer.xpm"), "XPM").toImage();
        } else if (!std::strcmp(step, "xpmarray")) {
            QPixmap(computer).toImage();
        } else if (!std::strcmp(step, "stock")) {
            QWidget client;
            buildStockControls(&client);
        } else if (!std::strcmp(step, "controls")) {
            QWidget client;
            buildControls(&client);
        } else if (!std::strcmp(step, "form")) {
            auto form = std::make_unique<Form1>(services);
            show = [w = form.get()] { w->showAtStart(); };
            window = std::move(form);
        } else if (!std::strcmp(step, "stockform") || !std::strcmp(step, "facesform")) {
            window = std::make_unique<QMainWindow>();
            window->menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("&Esci"));
            auto* client = new QWidget(window.get());
            window->setCentralWidget(client);
            buildStockControls(client, !std::strcmp(step, "facesform"))->setFocus();
            show = [w = window.get()] { w->showMaximized(); };
        } else if (!std::strcmp(step, "show") && window) {
            show();
            while (!window->windowHandle()->isExposed())
                QApplication::processEvents(QEventLoop::WaitForMoreEvents);
            QApplication::processEvents();
        } else {
            std::fprintf(stderr, "bench_phases: unknown step %s (show needs a window)\n", step);
            return 2;
        }
        report(step);
    }
    std::printf("\n");
    return 0;
}
