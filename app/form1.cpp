#include "form1.h"

#include "canale.h"
#include "colori.h"
#include "comandi.h"
#include "layout.h"
#include "twips.h"

#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace {

constexpr int normalLeft = 195, normalTop = 765;        // twips on the screen
constexpr int normalWidth = 11625, normalHeight = 8400; // client area, twips

// The client area, on the system's button-face colour.
QWidget* makeClient(QWidget* window) {
    auto* client = new QWidget(window);
    client->setObjectName(QStringLiteral("client"));
    client->setAutoFillBackground(true);
    colori::coloraSfondo(client, colori::facciaPulsante);
    client->setFont(fontOf(FontKind::Form)); // the form's own font; every control has its own
    return client;
}

} // namespace

Form1::Form1(Services& services) : contesto_{{}, {}, services} {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Codifica Hamming  Quorvane"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    QWidget* client = makeClient(this);
    setCentralWidget(client);
    contesto_.controlli = buildControls(client);
    buildMenu();

    auto* timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("Timer1"));
    timer->setInterval(10);
    timer->setTimerType(Qt::PreciseTimer);
    contesto_.controlli.Timer1 = timer;

    resize(pixels(normalWidth), pixels(normalHeight) + menuBar()->sizeHint().height());
    move(pixels(normalLeft), pixels(normalTop));
    contesto_.controlli.Text1->setFocus();
    connectHandlers();
}

void Form1::buildMenu() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    QAction* print = file->addAction(QStringLiteral("&Stampa"));
    print->setObjectName(QStringLiteral("mnuPrint"));
    QAction* end = file->addAction(QStringLiteral("&Esci"));
    end->setObjectName(QStringLiteral("mnuend"));
    contesto_.controlli.mnuPrint = print;
    contesto_.controlli.mnuend = end;
}

void Form1::connectHandlers() {
    const Controlli& c = contesto_.controlli;
    const std::pair<QPushButton*, void (*)(Contesto&)> buttons[] = {
        {c.Command1, Command1_Click}, {c.Command2, Command2_Click}, {c.Command3, Command3_Click},
        {c.Command4, Command4_Click}, {c.Command5, Command5_Click},
    };
    for (const auto& [button, handler] : buttons)
        connect(button, &QPushButton::clicked, this, [this, handler] { handler(contesto_); });
    connect(c.mnuPrint, &QAction::triggered, this, [this] { mnuPrint_Click(contesto_); });
    connect(c.mnuend, &QAction::triggered, this, [this] { mnuend_Click(contesto_); });
    connect(c.Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(contesto_); });
}

void Form1::showAtStart() {
    fillWorkArea_ = true;
    fitToWorkArea();
    show();
}

void Form1::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    fitToWorkArea();
}

void Form1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    fitToWorkArea();
}

// Fills the work area as a maximized window would, at a fixed size, so that
// no window manager offers resizing or maximizing. The frame's thickness is
// known only once the window manager has framed the window, so this runs
// again whenever it may have changed.
void Form1::fitToWorkArea() {
    if (!fillWorkArea_) return;
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    if (fittedFrame_ == frame) return;
    fittedFrame_ = frame;
    const QRect area = screen()->availableGeometry();
    setFixedSize(area.width() - frame.left() - frame.right(),
                 area.height() - frame.top() - frame.bottom());
    move(area.topLeft());
}
