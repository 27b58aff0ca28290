// SPDX-License-Identifier: GPL-3.0-or-later
#include "finestraguida.h"

#include "zoomkeys.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTextBrowser>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// The guide's text at 1:1: about this many average characters a line, and
// this many lines where it stands below the layout.
constexpr int lineChars = 56;
constexpr int lines = 12;

// The text leaves the window's zoom to the window: its keys, and Ctrl with
// the wheel, which a read-only text would take to zoom its own font and
// its scroll bars to turn pages.
class TestoGuida final : public QTextBrowser {
  public:
    explicit TestoGuida(QWidget* parent) : QTextBrowser(parent) {
        verticalScrollBar()->installEventFilter(this);
        horizontalScrollBar()->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Wheel &&
            (static_cast<QWheelEvent*>(event)->modifiers() & Qt::ControlModifier)) {
            event->ignore(); // on to the window
            return true;
        }
        return QTextBrowser::eventFilter(watched, event);
    }
    bool event(QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride && isZoomKey(*static_cast<QKeyEvent*>(event)))
            return true; // not taken: the window's shortcut runs
        return QTextBrowser::event(event);
    }
    void wheelEvent(QWheelEvent* event) override {
        if (event->modifiers() & Qt::ControlModifier) {
            event->ignore(); // on to the window
            return;
        }
        QTextBrowser::wheelEvent(event);
    }
};

// A docked panel is a window to the toolkit's accessibility, which a
// screen reader lists as a second frame of the program: it is a panel
// of the one window, named by its title.
QAccessibleInterface* panelInterface(const QString& className, QObject* object) {
    if (className == QLatin1String("FinestraGuida") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Pane);
    return nullptr;
}

QString padded(const QString& text, qsizetype width) {
    return text + QString(std::max<qsizetype>(0, width - text.size()), u' ');
}

} // namespace

FinestraGuida::FinestraGuida(QWidget* finestra)
    : QDockWidget(QStringLiteral("Guida"), finestra), testo_(new TestoGuida(this)) {
    static const bool factory = [] {
        QAccessible::installFactory(panelInterface);
        return true;
    }();
    Q_UNUSED(factory);
    setObjectName(QStringLiteral("Guida"));
    setAccessibleName(QStringLiteral("Guida"));
    setFeatures(QDockWidget::DockWidgetClosable);
    setAllowedAreas(Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea);
    testo_->setObjectName(QStringLiteral("testoGuida"));
    testo_->setAccessibleName(QStringLiteral("Guida"));
    testo_->setOpenLinks(false);
    // Lines break between words, never inside one, however narrow the panel.
    testo_->setWordWrapMode(QTextOption::WordWrap);
    // Selectable by mouse and keyboard, as a reader moves through it.
    testo_->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    setWidget(testo_);
    setFocusProxy(testo_);
    setScale(1.0);
}

void FinestraGuida::mostra(const Guida& guida) {
    QScrollBar* bar = testo_->verticalScrollBar();
    const int letto = bar->value();
    testo_->setHtml(htmlOf(guida));
    bar->setValue(letto);
}

// Set on the panel, so that its title grows with its text.
void FinestraGuida::setScale(double scale) {
    QFont font = QApplication::font(this);
    font.setPointSizeF(font.pointSizeF() * std::max(1.0, scale));
    setFont(font);
}

Qt::DockWidgetArea FinestraGuida::areaFor(QSize window) {
    return window.width() > window.height() ? Qt::RightDockWidgetArea : Qt::BottomDockWidgetArea;
}

// Measured in the panel's font at 1:1, with the text's frame, margins and
// scroll bar, and the title bar above it.
QSize FinestraGuida::roomAt1(Qt::DockWidgetArea area) const {
    const QFontMetrics metrics(QApplication::font(this), this);
    const int frame = 2 * testo_->frameWidth();
    const int margins = int(std::ceil(2 * testo_->document()->documentMargin()));
    if (area == Qt::RightDockWidgetArea) {
        const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, testo_);
        return {metrics.averageCharWidth() * lineChars + frame + margins + scrollBar, 0};
    }
    const int title = metrics.height() + 2 * style()->pixelMetric(QStyle::PM_DockWidgetTitleMargin);
    return {0, metrics.lineSpacing() * lines + frame + margins + title};
}

void FinestraGuida::fitTo(Qt::DockWidgetArea area, double scale, int spare) {
    const QSize room = roomAt1(area) * scale;
    if (area == Qt::RightDockWidgetArea) {
        setMinimumHeight(0);
        setMaximumHeight(QWIDGETSIZE_MAX);
        setFixedWidth(room.width());
    } else {
        setMinimumWidth(0);
        setMaximumWidth(QWIDGETSIZE_MAX);
        setFixedHeight(std::max(room.height(), spare));
    }
}

void FinestraGuida::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDockWidget::keyPressEvent(event);
}

// The table of positions as lines, not as an HTML table: a screen reader
// then reads each line as it shows, where a table's cells reach it joined
// by the toolkit's frame characters; and a narrow panel wraps a line
// between its columns, never inside a word of a heading.
QString htmlOf(const Guida& guida) {
    QString html = QStringLiteral("<h3>%1</h3>").arg(guida.titolo.toHtmlEscaped());
    for (const QString& p : guida.paragrafi)
        html += QStringLiteral("<p>%1</p>").arg(p.toHtmlEscaped());
    QList<QStringList> righe{
        {QStringLiteral("posizione"), QStringLiteral("binario"), QStringLiteral("ruolo")}};
    if (!guida.riga.isEmpty()) righe.front() << guida.riga;
    for (const RigaPosizione& r : guida.posizioni) {
        righe << QStringList{QString::number(r.numero), r.binario, r.ruolo};
        if (!guida.riga.isEmpty()) righe.back() << r.bit;
    }
    QList<qsizetype> larghezze(righe.front().size(), 0);
    for (const QStringList& riga : righe)
        for (qsizetype i = 0; i < riga.size(); ++i)
            larghezze[i] = std::max(larghezze[i], riga[i].size());
    QStringList linee;
    for (const QStringList& riga : righe) {
        QString linea;
        for (qsizetype i = 0; i < riga.size(); ++i) {
            // Numbers to the right of their column, words to the left.
            const QString cella = i == 0 ? riga[i].rightJustified(larghezze[i]) : riga[i];
            linea += i + 1 < riga.size() ? padded(cella, larghezze[i] + 2) : cella;
        }
        linee << linea.toHtmlEscaped();
    }
    html += QStringLiteral("<p><b>Le undici posizioni in binario</b></p>"
                           "<pre style=\"white-space: pre-wrap\">%1</pre><p>%2</p>")
                .arg(linee.join(u'\n'), guida.perche.toHtmlEscaped());
    return html;
}
