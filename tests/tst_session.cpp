// Long random sessions of clicks, ticks and typing on a real window.
// Reproducible: the seed is printed on failure; HAMMING_SEED gives it back,
// HAMMING_SESSION_EVENTS sets the length.

#include "comandi.h"
#include "dati.h"
#include "scenario.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>

namespace {

// Drives one Scenario through a long run of weighted random events and checks the program's state
// after each of them. Before an event, randomSession records the text of every line edit and works
// out which boxes that event may write. Then check compares the state with fixed ranges and the
// boxes with that record, and returns the first broken rule as text. State carries over from one
// event to the next, so a failure may depend on the events before it. This list holds the warnings
// the program may show.
const QStringList ownWarnings{avvisi::nessunaPronta, avvisi::nessunaTrasmessa, avvisi::giaCorretta,
                              avvisi::nonDisponibile, avvisi::ricevutoNonValido};

QStringList texts()
{
    // Edge cases for the boxes: the limits of a 16-bit integer and one past them, signs and
    // spaces, a character outside the basic plane, a combining accent, right-to-left text, control
    // characters, a null character and a lone surrogate.
    QStringList t{"", "0", "1", " ", "  1 ", "+", "-", "+1", "2", "-1", "32767", "-32768",
                  "32768", "99999999999", "A", "a", "Z", "~", "?", "AB", "£", "è", "à",
                  QString::fromUcs4(U"\U0001F600", 1), QStringLiteral("e\u0301"),
                  QStringLiteral("\u05E9\u05DC\u05D5\u05DD"), QStringLiteral("\u200F1"),
                  QString(QChar(0)), QStringLiteral("\t\r\n"), QStringLiteral("\x1b[0m"),
                  QString(QChar(0xD800)), QString(QChar(0xFFFF))};
    return t;
}

bool same(const QString& a, const QString& b)
{
    // Strings that share one buffer and size are equal without reading their characters, which
    // keeps the comparison cheap when a box holds the very long text.
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

} // namespace

class TestSession : public QObject {
    Q_OBJECT
private slots:
    void randomSession();

private:
    // before must list the texts in the order of boxes, since the two are matched by index.
    // writable holds the names of boxes the event was allowed to change.
    QString check(Scenario& s, const QList<QLineEdit*>& boxes, const QStringList& before,
                  const QStringList& writable);
};

// What broke after an event, or an empty text when everything holds.
QString TestSession::check(Scenario& s, const QList<QLineEdit*>& boxes, const QStringList& before,
                           const QStringList& writable)
{
    const Progresso& p = s.p();
    for (std::int16_t flag : {p.pronta, p.trasmessa, p.verificata})
        if (flag != 0 && flag != -1)
            return QStringLiteral("a flag holds %1").arg(flag);
    // randomSession uses poserr as an index into Text6, so it must stay in 0 to 10.
    if (p.poserr < 0 || p.poserr > 10)
        return QStringLiteral("poserr %1").arg(p.poserr);
    for (int i = 0; i < 4; ++i)
        if (sindrome[i] != 0 && sindrome[i] != 1)
            return QStringLiteral("sindrome(%1) holds %2").arg(i).arg(sindrome[i]);
    for (const auto& row : mat)
        for (std::int16_t cell : row)
            if (cell != 0 && cell != 1)
                return QStringLiteral("mat holds %1").arg(cell);
    for (const QString& w : std::as_const(s.services.warnings))
        if (!ownWarnings.contains(w))
            return QStringLiteral("unknown warning ") + w;
    // Emptied so that the next event is judged by its own warnings.
    s.services.warnings.clear();
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        const QString name = boxes[i]->objectName();
        // An entry such as Text6 admits every box of that array, because the name is also tried
        // without its index; an entry such as Text6(3) admits that box alone.
        if (!writable.contains(name) && !writable.contains(name.section(u'(', 0, 0)) &&
            !same(boxes[i]->text(), before[i]))
            return QStringLiteral("changed ") + name;
    }
    const QString t8 = s.c().Text8->text();
    if (!t8.isEmpty()) {
        bool ok = false;
        const int v = t8.toInt(&ok);
        // Comparing with the number written back rejects other spellings: "07" reads as 7 but is
        // not "7".
        if (!ok || v < 0 || v > 15 || t8 != QString::number(v))
            return QStringLiteral("Text8 holds ") + t8;
    }
    for (QLineEdit* b : s.c().Text7)
        if (!b->text().isEmpty() && b->text() != u"0" && b->text() != u"1")
            return b->objectName() + " holds " + b->text();
    return {};
}

void TestSession::randomSession()
{
    const quint32 seed = qEnvironmentVariableIsSet("HAMMING_SEED")
                             ? quint32(qEnvironmentVariableIntValue("HAMMING_SEED"))
                             : QRandomGenerator::system()->generate();
    const int events = qEnvironmentVariableIsSet("HAMMING_SESSION_EVENTS")
                           ? qEnvironmentVariableIntValue("HAMMING_SESSION_EVENTS")
                           : 200000;
    qInfo("seed %u, %d events (HAMMING_SEED=%u reproduces it)", seed, events, seed);
    // Every random choice below comes from this one generator, so adding, removing or reordering a
    // draw changes the session a seed gives.
    QRandomGenerator random(seed);
    const QStringList choices = texts();
    const QString longText = QString(100000, u'1');

    Scenario s;
    const QList<QLineEdit*> boxes = s.form->findChildren<QLineEdit*>();
    // The output boxes of the check are left to the program, so their contents
    // can be held to what it writes there.
    QList<QLineEdit*> typed;
    for (QLineEdit* b : boxes)
        if (!b->objectName().startsWith("Text7") && b->objectName() != "Text8")
            typed << b;
    const QStringList all{"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8"};
    const char* buttons[] = {"Codifica", "Nuovo", "Spedisci", "Verifica errori", "Correggi",
                             "Stampa", "Esci"};
    // Parallel to buttons: entry i lists what button i may write. Correggi is empty here because
    // its one box depends on poserr and is added at the click.
    const QStringList writes[] = {{"Text1", "Text2", "Text3", "Text4", "Text5"}, all, {},
                                  {"Text7", "Text8"}, {}, {}, {}};

    for (int n = 0; n < events; ++n) {
        QStringList before;
        for (QLineEdit* b : boxes)
            before << b->text();
        QString event;
        QStringList writable;
        // Out of 100: 45 button clicks, 30 single ticks, 3 flights and 22 typed texts.
        const int kind = int(random.bounded(100));
        if (kind < 45) {
            const int b = int(random.bounded(7));
            event = QString::fromLatin1(buttons[b]);
            writable = writes[b];
            // Read before the click runs, as the click may change poserr.
            if (b == 4)
                writable << s.c().Text6[std::size_t(s.p().poserr)]->objectName();
            // Set before the event runs, whichever button was picked; the values are 0 to 10.
            s.services.drawPosition(int(random.bounded(11)));
        } else if (kind < 75) {
            event = QStringLiteral("tick 1");
            writable << "Text6";
        } else if (kind < 78) {
            event = QStringLiteral("flight");
            writable << "Text6";
        } else {
            QLineEdit* box = typed[random.bounded(typed.size())];
            // With 200000 events about 44000 are typed, so the long text turns up some 22 times.
            const QString text = random.bounded(2000) == 0
                                     ? longText
                                     : choices[random.bounded(choices.size())];
            box->setText(text);
            event = box->objectName() + " typed";
            writable << box->objectName();
        }
        // Typing has already happened through setText; the other events are carried out here.
        if (!event.endsWith(QLatin1String(" typed")) && !s.run(event))
            QFAIL(qPrintable(event));
        const QString broken = check(s, boxes, before, writable);
        QVERIFY2(broken.isEmpty(), qPrintable(QStringLiteral("seed %1, event %2 (%3): %4; rerun with HAMMING_SEED=%1")
                                                  .arg(seed).arg(n).arg(event, broken)));
        // Draws an event did not use must not reach a later one.
        s.services.nextDraws.clear();
    }
}

QTEST_MAIN(TestSession)
#include "tst_session.moc"
