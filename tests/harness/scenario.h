// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drives a Form1 step by step, as a user and the timer would, and reads back
// what the window shows, for scenario tables.

#include "canale.h"
#include "comandi.h"
#include "form1.h"
#include "freccia.h"
#include "recording_services.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <memory>
#include <optional>

class Scenario {
  public:
    RecordingServices services;
    std::unique_ptr<Form1> form = std::make_unique<Form1>(services);

    Contesto& k() { return form->contesto(); }
    Controlli& c() { return k().controlli; }
    Progresso& p() { return k().progresso; }

    // One step: "Codifica", "Nuovo", "Spedisci", "Verifica errori", "Correggi",
    // "Stampa", "Esci" click that control; "Text1 = A" types into a box;
    // "Text5 = 1 0 _ 1 ..." types a whole row (_ for empty); "focus Text5(3)"
    // puts the focus in a box; "tick N" lets Timer1 tick N times while it
    // runs; "flight" ticks until it stops. Returns false for a step it does
    // not know, and for a flight that never ends.
    bool run(const QString& step);

    // What the window shows for a key: a row ("Text6"), a box ("Text6(4)"),
    // "colours Text6(4)" (as the box's palette has them), "flags", "timer",
    // "image", "beeps", "draws", "focus". Nothing for a key it does not know.
    std::optional<QString> state(const QString& key);

    QList<QLineEdit*> row(const QString& name);
    QLineEdit* box(const QString& name);
    // "red on yellow", "window text on window background", ...
    static QString coloursOf(const QLineEdit* box);
    int ticks = 0; // ticks run by the last "tick" or "flight" step

    static inline const QStringList rowNames{"Text1", "Text2", "Text3", "Text4",
                                             "Text5", "Text6", "Text7", "Text8"};
};

// Every row's boxes, as the handlers see them.
inline QList<QLineEdit*> Scenario::row(const QString& name) {
    const Controlli& k = c();
    auto list = [](const auto& boxes) { return QList<QLineEdit*>(boxes.begin(), boxes.end()); };
    if (name == u"Text1") return {k.Text1};
    if (name == u"Text2") return list(k.Text2);
    if (name == u"Text3") return list(k.Text3);
    if (name == u"Text4") return list(k.Text4);
    if (name == u"Text5") return list(k.Text5);
    if (name == u"Text6") return list(k.Text6);
    if (name == u"Text7") return list(k.Text7);
    if (name == u"Text8") return {k.Text8};
    return {};
}

// A box by its object name, "Text1" or "Text6(4)".
inline QLineEdit* Scenario::box(const QString& name) {
    for (const QString& r : rowNames)
        for (QLineEdit* b : row(r))
            if (b->objectName() == name) return b;
    return nullptr;
}

inline bool Scenario::run(const QString& step) {
    const QHash<QString, QPushButton*> buttons{
        {"Codifica", c().Command1},        {"Nuovo", c().Command2},    {"Spedisci", c().Command3},
        {"Verifica errori", c().Command4}, {"Correggi", c().Command5},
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
        const bool flight = step == QLatin1String("flight");
        bool number = true;
        // A flight is 96 ticks; one a hundred times as long never ends.
        const int n = flight ? 9600 : step.mid(5).toInt(&number);
        if (!number || n < 1) return false;
        // Through the timer's signal, as the window wires it.
        for (ticks = 0; ticks < n && c().Timer1->isActive(); ++ticks)
            QMetaObject::invokeMethod(c().Timer1, "timeout");
        return !flight || !c().Timer1->isActive();
    }
    if (step.startsWith(QLatin1String("focus "))) {
        QLineEdit* b = box(step.mid(6));
        if (b) b->setFocus();
        return b != nullptr;
    }
    const qsizetype eq = step.indexOf(QLatin1String(" = "));
    if (eq < 0) return false;
    const QString name = step.left(eq), text = step.mid(eq + 3);
    if (QLineEdit* b = box(name)) {
        b->setText(text);
        return true;
    }
    const QList<QLineEdit*> boxes = row(name);
    const QStringList texts = text.split(u' ');
    if (boxes.isEmpty() || texts.size() != boxes.size()) return false;
    for (qsizetype i = 0; i < boxes.size(); ++i)
        boxes[i]->setText(texts[i] == QLatin1String("_") ? QString() : texts[i]);
    return true;
}

namespace scenario_detail {

// A colour by what it is: the system's own, or one of the fixed ones.
inline QString nameOf(const QColor& colour, const QColor& system, const char* systemName) {
    if (colour == system) return QString::fromLatin1(systemName);
    if (colour == QColor(Qt::black)) return QStringLiteral("black");
    if (colour == QColor(255, 0, 0)) return QStringLiteral("red");
    if (colour == QColor(255, 255, 0)) return QStringLiteral("yellow");
    return colour.name();
}

} // namespace scenario_detail

inline QString Scenario::coloursOf(const QLineEdit* box) {
    const QPalette system = QApplication::palette(box);
    const QPalette shown = box->palette();
    return scenario_detail::nameOf(shown.color(QPalette::Text), system.color(QPalette::Text),
                                   "window text") +
           QStringLiteral(" on ") +
           scenario_detail::nameOf(shown.color(QPalette::Base), system.color(QPalette::Base),
                                   "window background");
}

inline std::optional<QString> Scenario::state(const QString& key) {
    if (key == QLatin1String("flags"))
        return QStringLiteral("%1 %2 %3 %4")
            .arg(p().pronta)
            .arg(p().trasmessa)
            .arg(p().verificata)
            .arg(p().poserr);
    if (key == QLatin1String("timer"))
        return c().Timer1->isActive() ? QStringLiteral("on") : QStringLiteral("off");
    if (key == QLatin1String("image")) return QString::number(double(c().Image1->left()));
    if (key == QLatin1String("beeps")) return QString::number(services.beeps);
    if (key == QLatin1String("draws")) return QString::number(services.draws);
    if (key == QLatin1String("focus"))
        return form->focusWidget() ? form->focusWidget()->objectName() : QStringLiteral("none");
    if (key.startsWith(QLatin1String("colours "))) {
        QLineEdit* b = box(key.mid(8));
        if (!b) return std::nullopt;
        return coloursOf(b);
    }
    if (QLineEdit* b = box(key)) return b->text();
    if (!rowNames.contains(key)) return std::nullopt;
    QStringList texts;
    for (QLineEdit* b : row(key))
        texts << (b->text().isEmpty() ? QStringLiteral("_") : b->text());
    return texts.join(u' ');
}
