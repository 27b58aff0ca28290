// SPDX-License-Identifier: GPL-3.0-or-later
#include "form1.h"

#include "canale.h"
#include "caselle.h"
#include "colori.h"
#include "comandi.h"
#include "contorno.h"
#include "layout.h"
#include "spiegazioni.h"
#include "toolkitzoom.h"
#include "twips.h"
#include "windowkeeper.h"

#include <QAction>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QWheelEvent>

namespace {

// The client area, on the system's button-face colour.
QWidget* makeClient(QWidget* window) {
    auto* client = new QWidget(window);
    client->setObjectName(QStringLiteral("client"));
    client->setAutoFillBackground(true);
    colori::coloraSfondo(client, colori::facciaPulsante);
    // Set before the controls are made, so that they start from it.
    client->setFont(fontOf(FontKind::Box, faceFamily()));
    return client;
}

} // namespace

Form1::Form1(Services& services) : contesto_{{}, {}, services}, keeper_(new WindowKeeper(*this)) {
    connect(keeper_, &WindowKeeper::placed, this, &Form1::fitLayout);
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Codifica Hamming  Quorvane"));

    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    QWidget* client = makeClient(this);
    setCentralWidget(client);
    contesto_.controlli = buildControls(client);
    new Contorno(contesto_.controlli, client);
    spiegazioni_ = new Spiegazioni(contesto_, this);
    // The computer picture, as in menus: title bars and task switchers show
    // it. Taken from the sender's box, so it is read only once.
    setWindowIcon(QIcon(contesto_.controlli.Picture1->pixmap()));
    buildMenu();

    auto* timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("Timer1"));
    timer->setInterval(10);
    timer->setTimerType(Qt::PreciseTimer);
    contesto_.controlli.Timer1 = timer;

    resize(pixels(layoutWidth), pixels(layoutHeight) + menuBar()->sizeHint().height());
    contesto_.controlli.Text1->setFocus();
    connectHandlers();
    buildZoomKeys();
    zoomToolkit(shownScale_, centralWidget()->font().pointSizeF());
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

    QMenu* aiuto = menuBar()->addMenu(QStringLiteral("&?"));
    aiuto->setObjectName(QStringLiteral("mnuAiuto"));
    QAction* guida = aiuto->addAction(QStringLiteral("&Guida"));
    guida->setObjectName(QStringLiteral("mnuGuida"));
    guida->setShortcut(QKeySequence(Qt::Key_F1));
    connect(guida, &QAction::triggered, spiegazioni_, &Spiegazioni::apriGuida);
    QAction* info = aiuto->addAction(QStringLiteral("&Informazioni su Codifica Hamming"));
    info->setObjectName(QStringLiteral("mnuInformazioni"));
    connect(info, &QAction::triggered, this, [this] { mnuInformazioni_Click(contesto_); });
}

// Every handler runs through the explanations, which follow the step it leads to.
void Form1::connectHandlers() {
    const Controlli& c = contesto_.controlli;
    const std::tuple<QPushButton*, void (*)(Contesto&), Azione> buttons[] = {
        {c.Command1, Command1_Click, Azione::Codifica},
        {c.Command2, Command2_Click, Azione::Nuovo},
        {c.Command3, Command3_Click, Azione::Spedisci},
        {c.Command4, Command4_Click, Azione::VerificaErrori},
        {c.Command5, Command5_Click, Azione::Correggi},
    };
    for (const auto& [button, handler, azione] : buttons)
        connect(button, &QPushButton::clicked, this, [this, handler, azione] {
            spiegazioni_->segui(azione, [this, handler] { handler(contesto_); });
        });
    connect(c.mnuPrint, &QAction::triggered, this, [this] { mnuPrint_Click(contesto_); });
    connect(c.mnuend, &QAction::triggered, this, [this] { mnuend_Click(contesto_); });
    connect(c.Timer1, &QTimer::timeout, this,
            [this] { spiegazioni_->segui(Azione::Tick, [this] { Timer1_Timer(contesto_); }); });
}

void Form1::buildZoomKeys() {
    const std::pair<QKeySequence, bool (Zoom::*)()> keys[] = {
        {QKeySequence::ZoomIn, &Zoom::zoomIn},
        {QKeySequence(Qt::CTRL | Qt::Key_Equal), &Zoom::zoomIn}, // "+" without Shift
        {QKeySequence::ZoomOut, &Zoom::zoomOut},
        {QKeySequence(Qt::CTRL | Qt::Key_0), &Zoom::reset},
    };
    for (const auto& [key, step] : keys)
        connect(new QShortcut(key, this), &QShortcut::activated, this, [this, step] {
            if ((zoom_.*step)()) showAtScale();
        });
}

void Form1::showAtScale() {
    if (zoom_.scale() == shownScale_) return;
    shownScale_ = zoom_.scale();
    placeControls(contesto_.controlli, shownScale_);
    zoomToolkit(shownScale_, centralWidget()->font().pointSizeF());
    spiegazioni_->setScale(shownScale_);
}

void Form1::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::PaletteChange) return;
    // The window hears of the change before its controls take it on.
    QMetaObject::invokeMethod(
        this,
        [this] {
            recolourControls(contesto_.controlli);
            for (QLineEdit* box : contesto_.controlli.Text6)
                riadattaCasella(box);
        },
        Qt::QueuedConnection);
}

void Form1::wheelEvent(QWheelEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QMainWindow::wheelEvent(event);
        return;
    }
    event->accept();
    wheelAngle_ += event->angleDelta().y();
    constexpr int notch = 120; // one step of an ordinary mouse wheel
    for (; wheelAngle_ >= notch; wheelAngle_ -= notch)
        zoom_.zoomIn();
    for (; wheelAngle_ <= -notch; wheelAngle_ += notch)
        zoom_.zoomOut();
    showAtScale();
}

void Form1::showAtStart() {
    keeper_->showAtFullSize();
}

// The menu bar takes its part of the window's height above the layout, and
// grows with the zoom.
void Form1::fitLayout() {
    const QMenuBar* bar = menuBar();
    zoom_.setArea(
        size(), QSize(pixels(layoutWidth), pixels(layoutHeight)),
        [bar, width = width()](double scale) { return menuBarHeightAt(*bar, width, scale); });
    showAtScale();
}
