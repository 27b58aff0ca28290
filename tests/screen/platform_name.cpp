// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the platform plugin Qt runs on once the program has made its choice.

#include "platformchoice.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    choosePlatform(DesktopEnvironment::ofProcess());
    QGuiApplication app(argc, argv);
    std::puts(qPrintable(QGuiApplication::platformName()));
    return 0;
}
