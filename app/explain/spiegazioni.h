// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "guida.h"

#include <QObject>

#include <array>
#include <functional>
#include <optional>

struct Contesto;
class FinestraGuida;
class QWidget;

// Keeps what the window explains in step with the demonstration: the bit
// boxes' descriptions, the sums of the last check and the guide. It follows
// the boxes' texts as they change and the handlers' actions as Form1 runs
// them; it polls nothing.
class Spiegazioni final : public QObject {
    Q_OBJECT
  public:
    Spiegazioni(Contesto& k, QWidget* finestra);

    // Runs a handler, or a tick of Timer1, as this action, then follows the
    // step it has led to.
    void segui(Azione azione, const std::function<void()>& gestore);

    // What the guide says now, of the step reached and the boxes as they are.
    Guida guida() const;

    // Fills the guide's panel, about to be shown, with the step the
    // demonstration has reached, and keeps it in step while it is shown.
    void apriGuida(FinestraGuida* pannello);

  private:
    void descriviTutte();
    void descriviParita(std::size_t riga, std::int16_t posizione);
    void descriviSindrome(std::size_t indice);
    void casellaCambiata(std::size_t riga, std::int16_t posizione);
    void registra(Azione azione, const Progresso& prima, const Riga& ricevutaPrima);
    void registraSomme();
    TestiCaselle testi() const;
    void aggiornaGuida();

    Contesto& k_;
    FinestraGuida* guida_ = nullptr;
    Momento momento_;
    std::array<std::optional<QString>, 4> somme_; // of the last check, while Text7 shows it
    int gestori_ = 0;       // handlers running now: a warning box lets ticks run inside one
    bool cambiate_ = false; // what the guide shows changed while a handler ran
};
