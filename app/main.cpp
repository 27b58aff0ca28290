#include "form1.h"
#include "qtservices.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Codifica Hamming"));
    QtServices services;
    Form1 window(services);
    window.showAtStart();
    return QApplication::exec();
}
