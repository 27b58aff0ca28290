// SPDX-License-Identifier: GPL-3.0-or-later
#include "form1.h"

#include "annunci.h"
#include "canale.h"
#include "caselle.h"
#include "colori.h"
#include "comandi.h"
#include "contorno.h"
#include "finestraguida.h"
#include "layout.h"
#include "spiegazioni.h"
#include "toolkitzoom.h"
#include "twips.h"
#include "windowkeeper.h"
#include "zoomkeys.h"

#include <QAction>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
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

// The guide is hidden with the window's children: nothing is to follow then.
Form1::~Form1() {
    if (guida_) guida_->disconnect();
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
    guideItem_ = aiuto->addAction(QStringLiteral("&Guida"));
    guideItem_->setObjectName(QStringLiteral("mnuGuida"));
    guideItem_->setShortcut(QKeySequence(Qt::Key_F1));
    guideItem_->setCheckable(true);
    connect(guideItem_, &QAction::triggered, this, &Form1::toggleGuide);
    QAction* info = aiuto->addAction(QStringLiteral("&Informazioni su Codifica Hamming"));
    info->setObjectName(QStringLiteral("mnuInformazioni"));
    connect(info, &QAction::triggered, this, [this] { mnuInformazioni_Click(contesto_); });
}

// Every handler runs through the explanations, which follow the step it leads
// to, and the announcements, which tell a screen reader the steps it waits for.
void Form1::connectHandlers() {
    auto* annunci = new Annunci(contesto_, this);
    const auto segui = [this, annunci](Azione azione, const std::function<void()>& gestore) {
        const Annunci::Prima prima = annunci->prima();
        spiegazioni_->segui(azione, gestore);
        annunci->dopo(azione, prima);
    };
    const Controlli& c = contesto_.controlli;
    const std::tuple<QPushButton*, void (*)(Contesto&), Azione> buttons[] = {
        {c.Command1, Command1_Click, Azione::Codifica},
        {c.Command2, Command2_Click, Azione::Nuovo},
        {c.Command3, Command3_Click, Azione::Spedisci},
        {c.Command4, Command4_Click, Azione::VerificaErrori},
        {c.Command5, Command5_Click, Azione::Correggi},
    };
    for (const auto& [button, handler, azione] : buttons)
        connect(button, &QPushButton::clicked, this, [this, segui, handler, azione] {
            segui(azione, [this, handler] { handler(contesto_); });
        });
    connect(c.mnuPrint, &QAction::triggered, this, [this] { mnuPrint_Click(contesto_); });
    connect(c.mnuend, &QAction::triggered, this, [this] { mnuend_Click(contesto_); });
    connect(c.Timer1, &QTimer::timeout, this,
            [this, segui] { segui(Azione::Tick, [this] { Timer1_Timer(contesto_); }); });
}

// The guide, made when first opened: a window that never opens it is as it
// was without it, and starts without the cost of its panel.
void Form1::buildGuide() {
    guida_ = new FinestraGuida(this);
    guida_->setScale(shownScale_);
    addDockWidget(FinestraGuida::areaFor(size()), guida_);
    guida_->hide();
    connect(guida_, &QDockWidget::visibilityChanged, this, &Form1::guideShown);
    connect(guida_, &QDockWidget::visibilityChanged, guideItem_,
            [this] { guideItem_->setChecked(!guida_->isHidden()); });
}

bool Form1::guideOpen() const {
    return guida_ && !guida_->isHidden();
}

// F1 and "Guida" open the guide and put the focus in it, and close it.
void Form1::toggleGuide() {
    if (guideOpen()) {
        guida_->close();
        return;
    }
    if (!guida_) buildGuide();
    focusBeforeGuide_ = focusWidget();
    spiegazioni_->apriGuida(guida_);
    guida_->show();
    guida_->setFocus();
}

// Opened, the layout makes room for it; closed, the layout takes the room back
// and the focus goes back where it was.
void Form1::guideShown(bool shown) {
    if (!shown && !guideOpen() && (!focusWidget() || guida_->isAncestorOf(focusWidget()))) {
        if (focusBeforeGuide_)
            focusBeforeGuide_->setFocus();
        else
            contesto_.controlli.Text1->setFocus();
    }
    fitLayout();
}

void Form1::buildZoomKeys() {
    for (const ZoomKeys& z : zoomKeys()) {
        auto* shortcut = new QShortcut(this);
        shortcut->setKeys(z.keys);
        connect(shortcut, &QShortcut::activated, this, [this, step = z.step] {
            if (step == ZoomStep::In    ? zoom_.zoomIn()
                : step == ZoomStep::Out ? zoom_.zoomOut()
                                        : zoom_.reset())
                showAtScale();
        });
    }
}

void Form1::showAtScale() {
    if (zoom_.scale() != shownScale_) {
        shownScale_ = zoom_.scale();
        placeControls(contesto_.controlli, shownScale_);
        zoomToolkit(shownScale_, centralWidget()->font().pointSizeF());
        if (guida_) guida_->setScale(shownScale_);
    }
    if (!guideOpen()) return;
    // Below the layout it also takes the height the layout leaves.
    const int spare = height() - menuBarHeightAt(*menuBar(), width(), shownScale_) -
                      pixels(layoutHeight, shownScale_) - separatorExtent();
    guida_->fitTo(dockWidgetArea(guida_), shownScale_, spare);
    // At once, so that the layout and the guide never overlap, not even until
    // the next turn of the event loop.
    layout()->activate();
}

int Form1::separatorExtent() const {
    return style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, this);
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
// grows with the zoom. The guide, when open, takes its part beside the
// layout, which grows with the zoom too, and the separator between them.
void Form1::fitLayout() {
    const QMenuBar* bar = menuBar();
    QSize area = size(), layout(pixels(layoutWidth), pixels(layoutHeight));
    if (guideOpen()) {
        const Qt::DockWidgetArea side = FinestraGuida::areaFor(size());
        if (dockWidgetArea(guida_) != side) addDockWidget(side, guida_);
        const int separator = separatorExtent();
        area -= side == Qt::RightDockWidgetArea ? QSize(separator, 0) : QSize(0, separator);
        layout += guida_->roomAt1(side);
    }
    zoom_.setArea(area, layout, [bar, width = width()](double scale) {
        return menuBarHeightAt(*bar, width, scale);
    });
    showAtScale();
}
