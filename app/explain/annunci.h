// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader announces when a step the user waits for is done:
// the word's arrival, the check and the correction, one short sentence
// each, without the focus moving. A blind student then hears which bit
// flipped and what the check found without going through the boxes.

#include "guida.h"

#include <QWidget>

#include <array>
#include <cstdint>

struct Contesto;

// The sentences, from what the boxes hold after the step.
QString fraseArrivo(const Riga& inviato, const Riga& arrivato, std::int16_t poserr);
QString fraseVerifica(const std::array<QString, 4>& celle, const QString& decimale);
// primaCorrezione: what the corrected box held before "Correggi".
QString fraseCorrezione(const QString& primaCorrezione, const Riga& inviato, const Riga& arrivato,
                        std::int16_t poserr);

// One sentence, which reaches a screen reader as a notification: it speaks
// it as soon as it shows, wherever the focus is. It has no size: nothing
// shows on the screen.
class Annuncio final : public QWidget {
    Q_OBJECT
  public:
    explicit Annuncio(QWidget* annunci);
};

// The last sentence announced, on the window.
class Annunci final : public QWidget {
    Q_OBJECT
  public:
    Annunci(const Contesto& k, QWidget* finestra);

    // What matters of the window before an action.
    struct Prima {
        Progresso progresso;
        bool volo;
        QString daCorreggere; // the box "Correggi" would flip
    };
    Prima prima() const;

    // After the action: the sentence of the step it has done, if any.
    void dopo(Azione azione, const Prima& prima);

    // The last sentence announced; empty before the first.
    QString ultimo() const;

  private:
    void annuncia(const QString& frase);

    const Contesto& k_;
    Annuncio* ultimo_ = nullptr;
};
