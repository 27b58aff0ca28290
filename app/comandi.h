#pragma once
// The Click handlers of the buttons and of the menu items.

#include <QString>

class Form1;

namespace avvisi {
inline const QString nessunaPronta = QStringLiteral("Attenzione nessuna codeword pronta");
inline const QString nessunaTrasmessa = QStringLiteral("Attenzione nessuna codeword trasmessa");
inline const QString giaCorretta = QStringLiteral("Attenzione codeword già corretta !");
inline const QString nonDisponibile = QStringLiteral("Funzione non disponibile ");
inline const QString ricevutoNonValido = QStringLiteral("Attenzione codeword ricevuto non valido");
} // namespace avvisi

void Command1_Click(Form1& form); // "Codifica"
void Command2_Click(Form1& form); // "Nuovo"
void Command3_Click(Form1& form); // "Spedisci"
void Command4_Click(Form1& form); // "Verifica errori"
void Command5_Click(Form1& form); // "Correggi"
void mnuPrint_Click(Form1& form); // "&Stampa"
void mnuend_Click(Form1& form);   // "&Esci"
