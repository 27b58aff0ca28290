// SPDX-License-Identifier: GPL-3.0-or-later
#include "contorno.h"

#include "colori.h"
#include "gruppi.h"

#include <QCursor>
#include <QEvent>
#include <QLineEdit>
#include <QPainter>

#include <algorithm>

namespace {

// The boxes of a group in a row, left to right.
template <std::size_t N>
std::vector<QLineEdit*> caselleDel(const GruppoParita& gruppo,
                                   const std::array<QLineEdit*, N>& riga) {
    std::vector<QLineEdit*> caselle;
    for (std::int16_t p : gruppo.posizioni)
        caselle.push_back(riga[std::size_t(p)]);
    return caselle;
}

// As thick as a box's width allows in the gap to the next box: 3 pixels at
// 1:1, growing with the layout's scale.
int spessore(const QLineEdit* casella) {
    return std::max(2, casella->width() * 48 / 280);
}

} // namespace

Contorno::Contorno(const Controlli& c, QWidget* client) : QWidget(client) {
    setObjectName(QStringLiteral("contorno"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    for (const GruppoParita& gruppo : gruppiParita) {
        for (const auto* riga : {&c.Text4, &c.Text5, &c.Text6})
            segui((*riga)[std::size_t(gruppo.posizioneParita)], caselleDel(gruppo, *riga));
        segui(c.Text7[std::size_t(gruppo.indiceSindrome)], caselleDel(gruppo, c.Text6));
    }
    client->installEventFilter(this);
}

void Contorno::segui(QLineEdit* casella, const std::vector<QLineEdit*>& gruppo) {
    voci_.push_back({casella, gruppo});
    casella->installEventFilter(this);
}

bool Contorno::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent()) {
        if (event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
        return false;
    }
    const QObject* casella = watched;
    switch (event->type()) {
    case QEvent::Enter:
        sottoIlPuntatore_ = casella;
        break;
    case QEvent::Leave:
        if (sottoIlPuntatore_ == casella) sottoIlPuntatore_ = nullptr;
        break;
    case QEvent::FocusIn:
        colFuoco_ = casella;
        break;
    case QEvent::FocusOut:
        if (colFuoco_ == casella) colFuoco_ = nullptr;
        break;
    case QEvent::Resize:
    case QEvent::Move:
        // The boxes at a new zoom, which may have moved another one under a
        // pointer that stays where it was: once all of them are in place.
        if (!riposizionate_) {
            riposizionate_ = true;
            QMetaObject::invokeMethod(this, &Contorno::sottoIlPuntatoreOra, Qt::QueuedConnection);
        }
        return false;
    default:
        return false;
    }
    aggiorna();
    return false;
}

// The box under the pointer now, which no event tells when the box moved
// and the pointer did not.
void Contorno::sottoIlPuntatoreOra() {
    riposizionate_ = false;
    const QWidget* client = parentWidget();
    const QWidget* sotto = client->window()->underMouse()
                               ? client->childAt(client->mapFromGlobal(QCursor::pos()))
                               : nullptr;
    sottoIlPuntatore_ = nullptr;
    for (const Voce& v : voci_)
        if (v.casella == sotto) sottoIlPuntatore_ = v.casella;
    aggiorna();
}

// The pointer shows a group over the focus: it is where the user looks.
void Contorno::aggiorna() {
    const QObject* mostrata = sottoIlPuntatore_ ? sottoIlPuntatore_ : colFuoco_;
    contornate_.clear();
    for (const Voce& v : voci_)
        if (v.casella == mostrata) contornate_ = v.gruppo;
    if (contornate_.empty()) {
        hide();
        return;
    }
    setGeometry(parentWidget()->rect());
    raise();
    show();
    update();
}

void Contorno::paintEvent(QPaintEvent*) {
    if (contornate_.empty()) return;
    QPainter painter(this);
    // A graphic on the client area: on a dark one lifted to stand out, as
    // the band is.
    const QWidget* client = parentWidget();
    const QColor colore = colori::leggibile(palette().color(QPalette::Highlight),
                                            client->palette().color(client->backgroundRole()),
                                            colori::rapportoGrafica);
    const int t = spessore(contornate_.front());
    // Neighbouring boxes of the group share one outline.
    std::size_t i = 0;
    while (i < contornate_.size()) {
        QRect caselle = contornate_[i]->geometry();
        std::size_t j = i + 1;
        for (; j < contornate_.size(); ++j) {
            const QRect prossima = contornate_[j]->geometry();
            if (prossima.left() - caselle.right() > 2 * contornate_[j]->width() / 3) break;
            caselle |= prossima;
        }
        const QRect fuori = caselle.adjusted(-t, -t, t, t);
        painter.fillRect(QRect(fuori.left(), fuori.top(), fuori.width(), t), colore);
        painter.fillRect(QRect(fuori.left(), caselle.bottom() + 1, fuori.width(), t), colore);
        painter.fillRect(QRect(fuori.left(), caselle.top(), t, caselle.height()), colore);
        painter.fillRect(QRect(caselle.right() + 1, caselle.top(), t, caselle.height()), colore);
        i = j;
    }
}
