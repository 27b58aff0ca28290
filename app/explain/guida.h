// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The guide's words: what the step a demonstration has reached does, with the
// numbers the boxes hold now. Plain text; no widget.

#include "descrizioni.h"
#include "progresso.h"

#include <QString>
#include <QStringList>

#include <array>

// The step a demonstration has reached, as the guide explains it.
enum class Passo { Inizio, Codificato, InVolo, Consegnato, Verificato, Corretto };

// What the user or the timer has just done.
enum class Azione { Codifica, Nuovo, Spedisci, VerificaErrori, Correggi, Tick, Altro };

// The step after an action, from the flags before and after it and whether
// Timer1 runs after it: a refused step changes nothing.
Passo passoDopo(Passo ora, Azione azione, const Progresso& prima, const Progresso& dopo, bool volo);

// What the window's boxes hold.
struct TestiCaselle {
    QString Text1;
    std::array<QString, 7> Text2;
    Riga Text3, Text4, Text5, Text6;
    std::array<QString, 4> Text7;
    QString Text8;
};

// What the guide is told besides the boxes.
struct Momento {
    Passo passo = Passo::Inizio;
    QString carattere;         // the text "Codifica" encoded last
    std::int16_t corretta = 0; // the position "Correggi" flipped back last
};

// One line of the table of the eleven positions.
struct RigaPosizione {
    int numero;             // 1..11
    QString binario, ruolo; // "0101", "dato 32"
    QString bit;            // what the shown row holds there: "1", "«x»", "vuota"
};

struct Guida {
    QString titolo;
    QStringList paragrafi;
    QString riga; // the row whose boxes the table shows; empty: none
    std::array<RigaPosizione, lunghezzaParola> posizioni;
    QString perche; // why the binary forms tell the groups and the syndrome
};

Guida guidaPer(const Momento& momento, const TestiCaselle& testi);
