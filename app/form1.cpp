#include "form1.h"

#include "canale.h"
#include "colori.h"
#include "comandi.h"
#include "layout.h"
#include "twips.h"

#include <QLineEdit>
#include <QPushButton>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScreen>
#include <QWindow>
#include <QTimer>

namespace {

constexpr int normalLeft = 195, normalTop = 765;        // twips on the screen
constexpr int normalWidth = 11625, normalHeight = 8400; // client area, twips

} // namespace

Form1::Form1(Services& services) : services_(services)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Codifica Hamming  Quorvane"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setAutoFillBackground(true);
    colori::setColours(client, {{QPalette::Window, colori::facciaPulsante}});
    client->setFont(fontOf(FontKind::Form)); // the form's own font; every control has its own
    setCentralWidget(client);
    buildControls(client);
    buildMenu();

    auto* timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("Timer1"));
    timer->setInterval(10);
    timer->setTimerType(Qt::PreciseTimer);

    controls_ = findControls(this);
    resize(pixels(normalWidth), pixels(normalHeight) + menuBar()->sizeHint().height());
    move(pixels(normalLeft), pixels(normalTop));
    controls_.Text1->setFocus();
    connectHandlers();
}

void Form1::buildMenu()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    file->addAction(QStringLiteral("&Stampa"))->setObjectName(QStringLiteral("mnuPrint"));
    file->addAction(QStringLiteral("&Esci"))->setObjectName(QStringLiteral("mnuend"));
}

void Form1::connectHandlers()
{
    const Controlli& c = controls_;
    const std::pair<QPushButton*, void (*)(Form1&)> buttons[] = {
        {c.Command1, Command1_Click}, {c.Command2, Command2_Click}, {c.Command3, Command3_Click},
        {c.Command4, Command4_Click}, {c.Command5, Command5_Click},
    };
    for (const auto& [button, handler] : buttons)
        connect(button, &QPushButton::clicked, this, [this, handler = handler] { handler(*this); });
    connect(c.mnuPrint, &QAction::triggered, this, [this] { mnuPrint_Click(*this); });
    connect(c.mnuend, &QAction::triggered, this, [this] { mnuend_Click(*this); });
    connect(c.Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(*this); });
}

void Form1::showAtStart()
{
    fillWorkArea_ = true;
    fitToWorkArea();
    show();
}

void Form1::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    fitToWorkArea();
}

void Form1::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    fitToWorkArea();
}

// Fills the work area as a maximized window would, at a fixed size, so that
// no window manager offers resizing or maximizing. The frame's thickness is
// known only once the window manager has framed the window, so this runs
// again whenever it may have changed.
void Form1::fitToWorkArea()
{
    if (!fillWorkArea_)
        return;
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    if (fittedFrame_ == frame)
        return;
    fittedFrame_ = frame;
    const QRect area = screen()->availableGeometry();
    setFixedSize(area.width() - frame.left() - frame.right(),
                 area.height() - frame.top() - frame.bottom());
    move(area.topLeft());
}
