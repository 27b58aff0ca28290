// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Click handlers of the buttons and of the menu items.

#include <QString>

struct Contesto;

namespace avvisi {
inline const QString nessunaPronta = QStringLiteral("Attenzione nessuna codeword pronta");
inline const QString nessunaTrasmessa = QStringLiteral("Attenzione nessuna codeword trasmessa");
inline const QString giaCorretta = QStringLiteral("Attenzione codeword già corretta !");
inline const QString nonDisponibile = QStringLiteral("Funzione non disponibile ");
inline const QString ricevutoNonValido = QStringLiteral("Attenzione codeword ricevuto non valido");
} // namespace avvisi

void Command1_Click(Contesto& k);        // "Codifica"
void Command2_Click(Contesto& k);        // "Nuovo"
void Command3_Click(Contesto& k);        // "Spedisci"
void Command4_Click(Contesto& k);        // "Verifica errori"
void Command5_Click(Contesto& k);        // "Correggi"
void mnuPrint_Click(Contesto& k);        // "&Stampa"
void mnuend_Click(Contesto& k);          // "&Esci"
void mnuInformazioni_Click(Contesto& k); // "&Informazioni su Codifica Hamming"

// What the about box says: the name, the version, the licence, the toolkit's
// version, and what the program teaches.
QString testoInformazioni();
