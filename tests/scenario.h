#pragma once
// Drives a Form1 step by step, as a user and the timer would, and reads back
// what the window shows, for scenario tables.

#include "canale.h"
#include "colori.h"
#include "comandi.h"
#include "form1.h"
#include "freccia.h"
#include "recording_services.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <memory>

class Scenario {
public:
    RecordingServices services;
    std::unique_ptr<Form1> form = std::make_unique<Form1>(services);

    Controlli& c() { return form->controls(); }
    Progresso& p() { return form->progress(); }

    // One step: "Codifica", "Nuovo", "Spedisci", "Verifica errori", "Correggi",
    // "Stampa", "Esci" click that control; "Text1 = A" types into a box;
    // "Text5 = 1 0 _ 1 ..." types a whole row (_ for empty); "tick N" lets
    // Timer1 tick N times while it runs; "flight" ticks until it stops.
    // Returns false for a step it does not know.
    bool run(const QString& step);

    // What the window shows for a key: a row ("Text6"), a box ("Text6(4)"),
    // "colours Text6(4)", "flags", "timer", "image", "beeps", "draws".
    QString state(const QString& key);

    QLineEdit* box(const QString& name) { return form->findChild<QLineEdit*>(name); }
    QList<QLineEdit*> row(const QString& name);
    int ticks = 0; // ticks run by the last "tick" or "flight" step
};

inline QList<QLineEdit*> Scenario::row(const QString& name)
{
    QList<QLineEdit*> boxes;
    for (int i = 0;; ++i) {
        QLineEdit* b = box(QStringLiteral("%1(%2)").arg(name).arg(i));
        if (!b)
            break;
        boxes << b;
    }
    if (boxes.isEmpty())
        if (QLineEdit* b = box(name))
            boxes << b;
    return boxes;
}

inline bool Scenario::run(const QString& step)
{
    const QHash<QString, QPushButton*> buttons{
        {"Codifica", c().Command1},         {"Nuovo", c().Command2},
        {"Spedisci", c().Command3},         {"Verifica errori", c().Command4},
        {"Correggi", c().Command5},
    };
    if (auto* b = buttons.value(step)) {
        b->click();
        return true;
    }
    if (step == QLatin1String("Stampa") || step == QLatin1String("Esci")) {
        (step == QLatin1String("Stampa") ? c().mnuPrint : c().mnuend)->trigger();
        return true;
    }
    if (step.startsWith(QLatin1String("tick ")) || step == QLatin1String("flight")) {
        const int n = step == QLatin1String("flight") ? 100000 : step.mid(5).toInt();
        for (ticks = 0; ticks < n && c().Timer1->isActive(); ++ticks)
            Timer1_Timer(*form);
        return true;
    }
    const qsizetype eq = step.indexOf(QLatin1String(" = "));
    if (eq < 0)
        return false;
    const QString name = step.left(eq), text = step.mid(eq + 3);
    if (QLineEdit* b = box(name)) {
        b->setText(text);
        return true;
    }
    const QList<QLineEdit*> boxes = row(name);
    const QStringList texts = text.split(u' ');
    if (boxes.isEmpty() || texts.size() != boxes.size())
        return false;
    for (qsizetype i = 0; i < boxes.size(); ++i)
        boxes[i]->setText(texts[i] == QLatin1String("_") ? QString() : texts[i]);
    return true;
}

inline QString Scenario::state(const QString& key)
{
    if (key == QLatin1String("flags"))
        return QStringLiteral("%1 %2 %3 %4").arg(p().pronta).arg(p().trasmessa).arg(p().verificata).arg(p().poserr);
    if (key == QLatin1String("timer"))
        return c().Timer1->isActive() ? QStringLiteral("on") : QStringLiteral("off");
    if (key == QLatin1String("image"))
        return QString::number(double(c().Image1->left()));
    if (key == QLatin1String("beeps"))
        return QString::number(services.beeps);
    if (key == QLatin1String("draws"))
        return QString::number(services.draws);
    if (key.startsWith(QLatin1String("colours "))) {
        QLineEdit* b = box(key.mid(8));
        if (!b)
            return QStringLiteral("no such box");
        return QStringLiteral("%1 %2")
            .arg(colori::colourOf(b, QPalette::Text).value_or(0xDEAD), 8, 16, QChar(u'0'))
            .arg(colori::colourOf(b, QPalette::Base).value_or(0xDEAD), 8, 16, QChar(u'0'))
            .toUpper();
    }
    if (QLineEdit* b = box(key))
        return b->text();
    QStringList texts;
    for (QLineEdit* b : row(key))
        texts << (b->text().isEmpty() ? QStringLiteral("_") : b->text());
    return texts.join(u' ');
}
