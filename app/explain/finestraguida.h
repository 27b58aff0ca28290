// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "guida.h"

#include <QDockWidget>
#include <QSize>

class QTextBrowser;

// The guide: a panel of the main window beside the layout, whose selectable
// text explains the step the demonstration has reached. It never floats:
// the desktop and a screen reader see one window. Esc closes it.
class FinestraGuida final : public QDockWidget {
    Q_OBJECT
  public:
    explicit FinestraGuida(QWidget* finestra);

    // Shows this content, keeping where the reader had scrolled to.
    void mostra(const Guida& guida);

    // Its text at the layout's scale; below 1:1 the text keeps its size.
    void setScale(double scale);

    // Where it stands in a window of this size: right of the layout where
    // the window is wider than tall, below it where it is not.
    static Qt::DockWidgetArea areaFor(QSize window);

    // The room it takes beside a layout shown at 1:1, in pixels, in its
    // area; at another scale it takes that many times as much.
    QSize roomAt1(Qt::DockWidgetArea area) const;

    // Takes that room for a layout shown at this scale; below the layout,
    // also the height the layout leaves (spare).
    void fitTo(Qt::DockWidgetArea area, double scale, int spare);

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QTextBrowser* testo_;
};

// The guide as HTML: a heading, the paragraphs, the eleven positions in
// binary as lines of aligned columns; its colours are the palette's.
QString htmlOf(const Guida& guida);
