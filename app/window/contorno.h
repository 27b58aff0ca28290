// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controlli.h"

#include <QWidget>

#include <vector>

// The outline of a parity group, drawn over the client area around the
// boxes of the group whose parity box (Text4, Text5, Text6) or syndrome cell
// (Text7, whose group is read in Text6) has the pointer on it or the focus.
// Only an outline, in the palette's highlight colour (lifted on a dark
// client area), outside the boxes: no box changes. It takes no mouse and no focus, and is hidden
// when nothing is outlined.
class Contorno final : public QWidget {
    Q_OBJECT
  public:
    Contorno(const Controlli& controlli, QWidget* client);

    // The boxes outlined now, left to right; none when nothing is.
    const std::vector<QLineEdit*>& contornate() const { return contornate_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    struct Voce {
        QLineEdit* casella;
        std::vector<QLineEdit*> gruppo;
    };
    void segui(QLineEdit* casella, const std::vector<QLineEdit*>& gruppo);
    void sottoIlPuntatoreOra();
    void aggiorna();

    std::vector<Voce> voci_;
    // Only compared with the boxes: a box being destroyed still sends events.
    const QObject* sottoIlPuntatore_ = nullptr;
    const QObject* colFuoco_ = nullptr;
    std::vector<QLineEdit*> contornate_;
    bool riposizionate_ = false; // boxes moved: the pointer's box to be found again
};
