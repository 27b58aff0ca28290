// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtservices.h"

#include "toolkitzoom.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QRandomGenerator64>

#include <array>
#include <chrono>

void QtServices::warn(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    // Its one button answers both Enter and Esc.
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    zoomMessageBox(box);
    box.exec();
}

// As QMessageBox::about() makes it, at the zoom of the window.
void QtServices::about(const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok,
                    QApplication::activeWindow());
    const QIcon icon = box.windowIcon();
    box.setIconPixmap(icon.pixmap(icon.actualSize(QSize(64, 64))));
    zoomMessageBox(box);
    box.exec();
}

void QtServices::beep() {
    QApplication::beep();
}

double QtServices::reseedAndDraw() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto ns = quint64(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
    // Both halves of the clock go into the seed: one alone repeats every 4 s.
    const std::array<quint32, 2> seed{quint32(ns), quint32(ns >> 32)};
    QRandomGenerator64 source(seed.data(), qsizetype(seed.size()));
    return source.generateDouble();
}

void QtServices::quit() {
    QApplication::closeAllWindows();
    QApplication::exit(0);
}
