// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The guide's words: what the step a demonstration has reached does, with the
// numbers the boxes hold now, and what each button would do next. Plain
// text; no widget.

#include "descrizioni.h"
#include "progresso.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The step a demonstration has reached, as the guide explains it.
enum class Passo { Inizio, Codificato, InVolo, Consegnato, Verificato, Corretto };

// What the user or the timer has just done.
enum class Azione { Codifica, Nuovo, Spedisci, VerificaErrori, Correggi, Tick, Altro };

// Whether the program carried the action out, from the flags before and
// after it: a refused action changes no flag.
bool eseguita(Azione azione, const Progresso& prima, const Progresso& dopo);

// The step after an action, from the flags before and after it and whether
// Timer1 runs after it. A refused action leaves the step where it was; an
// action taken during a flight leaves the guide on the flight, which its
// next tick would come back to.
Passo passoDopo(Passo ora, Azione azione, const Progresso& prima, const Progresso& dopo, bool volo);

// What the window's boxes hold.
struct TestiCaselle {
    QString Text1;
    std::array<QString, 7> Text2;
    Riga Text3, Text4, Text5, Text6;
    std::array<QString, 4> Text7;
    QString Text8;
};

// What "Verifica errori" read and wrote, as the boxes held it right after.
struct Verifica {
    Riga ricevuto;                // Text6
    std::array<QString, 4> celle; // Text7
    QString decimale;             // Text8
    bool superata = false;        // another word has arrived since
};

// What the guide is told besides the boxes: the step, the flags, and what
// the boxes no longer show of the actions that led there.
struct Momento {
    Passo passo = Passo::Inizio;
    Progresso progresso;              // the flags now
    QString carattere;                // the text "Codifica" encoded last
    std::optional<Riga> arrivata;     // Text6 as the last delivery left it
    std::optional<Verifica> verifica; // the last check "Verifica errori" made
    std::int16_t corretta = 0;        // the position "Correggi" flipped last
    Riga primaDiCorreggi;             // Text6 before it did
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
