// SPDX-License-Identifier: GPL-3.0-or-later
#include "environment.h"
#include "form1.h"
#include "platformchoice.h"
#include "qtservices.h"
#include "startupfaults.h"
#include "translations.h"

#include <QApplication>

int main(int, char* argv[]) {
    const DesktopEnvironment desktop = DesktopEnvironment::ofProcess();
    if (!desktop.namesADisplay()) failWithoutDisplay();
    // The program takes no command line: the toolkit sees none either.
    int argc = 1;
    // QApplication keeps hold of argc and this array, so both are locals that outlive app; the
    // null ends the list as it does in argv.
    char* noArguments[] = {argv[0], nullptr};
    choosePlatform(desktop);
    StartupFaultGuard startupFaults(desktop);
    QApplication app(argc, noArguments);
    // The platform is up once the constructor returns, so later messages need no holding back.
    startupFaults.release();
    installToolkitTranslations(app);
    QApplication::setApplicationName(QStringLiteral("Codifica Hamming"));
    QGuiApplication::setDesktopFileName(QStringLiteral(HAMMING_APP_ID));
    // Declared before the window that is given it, so it is destroyed after it.
    QtServices services;
    Form1 window(services);
    window.showAtStart();
    return QApplication::exec();
}
