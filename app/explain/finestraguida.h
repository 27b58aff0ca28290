// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "guida.h"

#include <QRect>
#include <QWidget>

#include <optional>

class QTextBrowser;

// The guide: a tool window above the main one, not modal, whose selectable
// text explains the step the demonstration has reached.
class FinestraGuida final : public QWidget {
    Q_OBJECT
  public:
    explicit FinestraGuida(QWidget* finestra);

    // Shows this content, keeping where the reader had scrolled to.
    void mostra(const Guida& guida);
    // Its text at the layout's scale.
    void setScale(double scale);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QTextBrowser* testo_;
};

// The guide as HTML: a heading, the paragraphs, the table of the eleven
// positions in binary; its colours are the palette's.
QString htmlOf(const Guida& guida);

// Where the guide opens, on the screen: in the client area right of the
// layout, else below it, where the screen has room for it; none where there
// is no such room. client and screen are in screen coordinates; layout is
// the layout's size at its scale.
std::optional<QRect> guidePlace(QRect client, QSize layout, QRect screen, QSize wanted);
