// SPDX-License-Identifier: GPL-3.0-or-later
#include "finestraguida.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

FinestraGuida::FinestraGuida(QWidget* finestra)
    : QWidget(finestra, Qt::Tool), testo_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("Guida"));
    setWindowTitle(QStringLiteral("Guida"));
    testo_->setObjectName(QStringLiteral("testoGuida"));
    testo_->setAccessibleName(QStringLiteral("Guida"));
    testo_->setOpenLinks(false);
    // Selectable by mouse and keyboard, as a reader moves through it.
    testo_->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(testo_);
    testo_->installEventFilter(this);
    setScale(1.0);
}

// The text would zoom itself on the zoom keys; they are the main window's,
// which keeps its shortcuts working while its tool window is active.
bool FinestraGuida::eventFilter(QObject* watched, QEvent* event) {
    if (watched == testo_ && event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::ZoomIn) || key->matches(QKeySequence::ZoomOut) ||
            key->keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_Equal) ||
            key->keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_0))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void FinestraGuida::mostra(const Guida& guida) {
    QScrollBar* bar = testo_->verticalScrollBar();
    const int letto = bar->value();
    testo_->setHtml(htmlOf(guida));
    bar->setValue(letto);
}

void FinestraGuida::setScale(double scale) {
    QFont font = QApplication::font();
    font.setPointSizeF(font.pointSizeF() * scale);
    testo_->setFont(font);
}

void FinestraGuida::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

QString htmlOf(const Guida& guida) {
    QString html = QStringLiteral("<h3>%1</h3>").arg(guida.titolo.toHtmlEscaped());
    for (const QString& p : guida.paragrafi)
        html += QStringLiteral("<p>%1</p>").arg(p.toHtmlEscaped());
    html += QStringLiteral("<p><b>Le undici posizioni in binario</b></p>"
                           "<table cellspacing=\"0\" cellpadding=\"3\"><tr><th>posizione</th>"
                           "<th>binario</th><th>ruolo</th>");
    if (!guida.riga.isEmpty())
        html += QStringLiteral("<th>%1</th>").arg(guida.riga.toHtmlEscaped());
    html += QStringLiteral("</tr>");
    for (const RigaPosizione& r : guida.posizioni) {
        html += QStringLiteral("<tr><td align=\"right\">%1</td><td><tt>%2</tt></td><td>%3</td>")
                    .arg(r.numero)
                    .arg(r.binario, r.ruolo.toHtmlEscaped());
        if (!guida.riga.isEmpty())
            html += QStringLiteral("<td align=\"center\">%1</td>").arg(r.bit.toHtmlEscaped());
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table><p>%1</p>").arg(guida.perche.toHtmlEscaped());
    return html;
}

std::optional<QRect> guidePlace(QRect client, QSize layout, QRect screen, QSize wanted) {
    constexpr int margin = 16, leastWidth = 260, leastHeight = 160;
    const QRect area = client & screen;
    if (area.isEmpty()) return std::nullopt;
    const int right = client.left() + layout.width() + margin;
    const int roomRight = area.right() - margin - right + 1;
    if (roomRight >= leastWidth)
        return QRect(right, area.top() + margin, std::min(wanted.width(), roomRight),
                     std::min(wanted.height(), area.height() - 2 * margin));
    const int below = client.top() + layout.height() + margin;
    const int roomBelow = area.bottom() - margin - below + 1;
    if (roomBelow >= leastHeight)
        return QRect(area.left() + margin, below,
                     std::min(wanted.width(), area.width() - 2 * margin),
                     std::min(wanted.height(), roomBelow));
    return std::nullopt;
}
