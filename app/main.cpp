#include "form1.h"
#include "platformchoice.h"
#include "qtservices.h"
#include "startupfaults.h"
#include "translations.h"

#include <QApplication>

#include <cstdio>

namespace {

bool hasDisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

} // namespace

int main(int, char* argv[]) {
    if (!hasDisplay()) {
        std::fputs("codifica-hamming: serve un desktop grafico (né DISPLAY né WAYLAND_DISPLAY "
                   "sono impostati); senza schermo si avvia con: xvfb-run codifica-hamming\n",
                   stderr);
        return 1;
    }
    // The program takes no command line: the toolkit sees none either.
    int argc = 1;
    char* noArguments[] = {argv[0], nullptr};
    choosePlatform();
    StartupFaultGuard startupFaults;
    QApplication app(argc, noArguments);
    startupFaults.release();
    installToolkitTranslations(app);
    QApplication::setApplicationName(QStringLiteral("Codifica Hamming"));
    QGuiApplication::setDesktopFileName(QStringLiteral(HAMMING_APP_ID));
    QtServices services;
    Form1 window(services);
    window.showAtStart();
    return QApplication::exec();
}
