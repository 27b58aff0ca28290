// SPDX-License-Identifier: GPL-3.0-or-later
// Long random sessions of clicks, ticks and typing on a real window, held
// against a model of the demonstration after every event.
// Reproducible: the seed is printed; HAMMING_SEED gives it back,
// HAMMING_SESSION_EVENTS sets the length.

#include "comandi.h"
#include "numero.h"
#include "palettes.h"
#include "scelta.h"
#include "scenario.h"

#include <QRandomGenerator>
#include <QTest>

#include <array>

namespace {

// What the session types into the boxes: nothing, bits, numbers with blanks or signs, both ends of
// the 16-bit range and numbers past it, right-to-left and combining text, control characters, a
// lone surrogate. The model keeps each text as it is, so a box that altered one would show as a
// difference.
QStringList texts() {
    return {"",
            "0",
            "1",
            " ",
            "  1 ",
            "+",
            "-",
            "+1",
            "2",
            "-1",
            "32767",
            "-32768",
            "32768",
            "99999999999",
            "A",
            "a",
            "Z",
            "~",
            "?",
            "AB",
            "£",
            "è",
            "à",
            QString::fromUcs4(U"\U0001F600", 1),
            QStringLiteral("e\u0301"),
            QStringLiteral("\u05E9\u05DC\u05D5\u05DD"),
            QStringLiteral("\u200F1"),
            QString(QChar(0)),
            QStringLiteral("\t\r\n"),
            QStringLiteral("\x1b[0m"),
            QString(QChar(0xD800)),
            QString(QChar(0xFFFF))};
}

// What a demonstration should show, written from the steps a teacher
// follows rather than from the handlers.
struct Model {
    QHash<QString, QString> box;     // every box's text, by object name
    std::array<QString, 11> colours; // of Text6(i), as Scenario names them
    // -1 is set and 0 is clear for the first three. poserr is an index from 0 to 10: the box
    // Text6(poserr) is position poserr + 1 of the word.
    int pronta = 0, trasmessa = 0, verificata = 0, poserr = 0;
    float image = 3480;
    bool timer = false;
    int beeps = 0;
    QStringList warnings;

    // A new window starts with the colours that correggi() gives back to one box. nuovo() leaves a
    // different text, so the two must be kept apart even where they look the same.
    Model() { colours.fill(QStringLiteral("window text on window background")); }

    static QString name(const char* row, int i) {
        return QStringLiteral("%1(%2)").arg(QLatin1String(row)).arg(i);
    }

    // The codeword by the textbook rule: data bits at the positions that are
    // no power of two, parity bit p the parity of the positions with bit p.
    void codifica() {
        pronta = -1;
        // A text that scelta() does not recognise counts as choice 0, so encoding has no failure
        // and gives code 1. Its seven bits are 0000001: only data position 11 is 1, and as 11 = 8
        // + 2 + 1 the parities 1, 2 and 8 are 1 too, which makes the word 11000001001.
        const int code = scelta(box["Text1"].toStdU32String()).value_or(0) + 1;
        std::array<int, 12> word{}; // 1-based
        int bit = 6;
        for (int position = 1; position <= 11; ++position)
            if (position & (position - 1)) word[std::size_t(position)] = (code >> bit--) & 1;
        // word[p] is still 0 here and collects the sum. No other power of two falls in p's group,
        // so the order of the parities does not matter.
        for (int p : {1, 2, 4, 8})
            for (int position = 1; position <= 11; ++position)
                if ((position & p) && position != p)
                    word[std::size_t(p)] ^= word[std::size_t(position)];
        for (int r = 0; r < 7; ++r)
            box[name("Text2", r)] = QString::number((code >> (6 - r)) & 1);
        // Text3 shows the word before the parities are worked out, with 0 in their places; Text4
        // and Text5 both get the finished word.
        for (int i = 0; i < 11; ++i) {
            const bool parity = ((i + 1) & i) == 0;
            box[name("Text3", i)] =
                parity ? QStringLiteral("0") : QString::number(word[std::size_t(i + 1)]);
            box[name("Text4", i)] = box[name("Text5", i)] =
                QString::number(word[std::size_t(i + 1)]);
        }
    }

    // trasmessa, verificata, poserr and a running timer stay as they were. pronta becomes -1, so a
    // Spedisci straight after this is accepted although the boxes are empty.
    void nuovo() {
        for (auto it = box.begin(); it != box.end(); ++it)
            it.value().clear();
        colours.fill(QStringLiteral("black on window background"));
        image = 3480;
        pronta = -1;
    }

    void verifica() {
        bool nothingArrived = true;
        for (int i = 0; i < 11; ++i)
            nothingArrived = nothingArrived && box[name("Text6", i)].isEmpty();
        // trasmessa alone is not enough: the received boxes may have been emptied since it was
        // set.
        if (trasmessa != -1 || nothingArrived) {
            warnings << avvisi::nessunaTrasmessa;
            return;
        }
        int syndrome = 0;
        for (int i = 0; i < 11; ++i) {
            // Stops at the first box without a number, before Text7, Text8 or the states change.
            const auto value = leggiIntero(box[name("Text6", i)].toStdU32String());
            if (!value) {
                warnings << avvisi::ricevutoNonValido;
                return;
            }
            // The XOR of the odd positions gives the four parity checks at once: a valid word
            // gives 0, and the same word flipped at position 5 gives 5, shown as 0 1 0 1. The low
            // bit serves negative numbers too: -1 is odd, -2 is even.
            if (*value & 1) syndrome ^= i + 1;
        }
        for (int b = 0; b < 4; ++b)
            box[name("Text7", b)] = QString::number((syndrome >> (3 - b)) & 1);
        box["Text8"] = QString::number(syndrome);
        verificata = -1;
        trasmessa = 0;
    }

    void correggi() {
        // Works on the box drawn by the last delivery, not on the syndrome. Whatever is not "1"
        // becomes "1", an empty text included. verificata ends at 0 either way, so a second
        // Correggi only warns.
        if (verificata == -1) {
            QString& bit = box[name("Text6", poserr)];
            bit = bit == u"1" ? QStringLiteral("0") : QStringLiteral("1");
            colours[std::size_t(poserr)] = QStringLiteral("window text on window background");
        } else {
            warnings << avvisi::giaCorretta;
        }
        verificata = 0;
    }

    // One timer step. From 3480 it takes 95 steps to reach 8230, the first value not below 8220,
    // and the 96th delivers the word. Another word sent without nuovo() is delivered by its first
    // step, as image is still 8230.
    void tick(int drawn) {
        if (!timer) return;
        if (image < 8220) {
            image += 50;
        } else {
            timer = false;
            poserr = drawn;
            ++beeps;
            for (int i = 0; i < 11; ++i) {
                const QString sent = box[name("Text5", i)];
                if (i != poserr) {
                    box[name("Text6", i)] = sent;
                } else if (sent == u"0" || sent == u"1") {
                    box[name("Text6", i)] =
                        sent == u"1" ? QStringLiteral("0") : QStringLiteral("1");
                    colours[std::size_t(i)] = QStringLiteral("red on yellow");
                }
            }
        }
        // These two lines run on each step of a running timer, not just on delivery: the first
        // step already uses up pronta, and a Text6(1) filled earlier sets trasmessa while the
        // image still moves.
        pronta = 0;
        if (!box["Text6(1)"].isEmpty()) trasmessa = -1;
    }

    // "flight" comes to an end because each tick either moves the image on by 50 or stops the
    // timer; with the timer off it does nothing.
    void click(const QString& button, int drawn) {
        if (button == u"Codifica")
            codifica();
        else if (button == u"Nuovo")
            nuovo();
        else if (button == u"Spedisci")
            (pronta == -1 ? (void)(timer = true) : (void)(warnings << avvisi::nessunaPronta));
        else if (button == u"Verifica errori")
            verifica();
        else if (button == u"Correggi")
            correggi();
        else if (button == u"Stampa")
            warnings << avvisi::nonDisponibile;
        else if (button == u"flight")
            while (timer)
                tick(drawn);
        else if (button == u"tick 1")
            tick(drawn);
    }
};

} // namespace

class TestSession : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { QApplication::setPalette(lightPalette()); }
    void randomSession();

  private:
    static QString differences(Scenario& s, const QList<QLineEdit*>& boxes, const Model& m);
};

// What the window shows that the model does not, or an empty text.
QString TestSession::differences(Scenario& s, const QList<QLineEdit*>& boxes, const Model& m) {
    for (const QLineEdit* b : boxes)
        if (b->text() != m.box.value(b->objectName()))
            return QStringLiteral("%1 holds \"%2\", not \"%3\"")
                .arg(b->objectName(), b->text(), m.box.value(b->objectName()));
    for (int i = 0; i < 11; ++i) {
        const QString shown = Scenario::coloursOf(s.c().Text6[std::size_t(i)]);
        if (shown != m.colours[std::size_t(i)])
            return QStringLiteral("Text6(%1) is %2, not %3")
                .arg(i)
                .arg(shown, m.colours[std::size_t(i)]);
    }
    const QString flags = QStringLiteral("%1 %2 %3 %4")
                              .arg(m.pronta)
                              .arg(m.trasmessa)
                              .arg(m.verificata)
                              .arg(m.poserr);
    if (s.state("flags") != flags)
        return QStringLiteral("flags %1, not %2").arg(*s.state("flags"), flags);
    if (s.c().Timer1->isActive() != m.timer || s.state("image") != QString::number(double(m.image)))
        return QStringLiteral("timer or image: %1 at %2").arg(*s.state("timer"), *s.state("image"));
    if (s.services.beeps != m.beeps)
        return QStringLiteral("%1 beeps, not %2").arg(s.services.beeps).arg(m.beeps);
    if (s.services.warnings != m.warnings)
        return QStringLiteral("warnings %1, not %2")
            .arg(s.services.warnings.join(u'|'), m.warnings.join(u'|'));
    return {};
}

void TestSession::randomSession() {
    const quint32 seed = qEnvironmentVariableIsSet("HAMMING_SEED")
                             ? quint32(qEnvironmentVariableIntValue("HAMMING_SEED"))
                             : QRandomGenerator::system()->generate();
    const int events = qEnvironmentVariableIsSet("HAMMING_SESSION_EVENTS")
                           ? qEnvironmentVariableIntValue("HAMMING_SESSION_EVENTS")
                           : 200000;
    qInfo("seed %u, %d events (HAMMING_SEED=%u reproduces it)", seed, events, seed);
    QRandomGenerator random(seed);
    const QStringList choices = texts();
    const QString longText = QString(100000, u'1');
    const QStringList buttons{"Codifica",        "Nuovo",    "Spedisci",
                              "Verifica errori", "Correggi", "Stampa"};

    Scenario s;
    Model m;
    QList<QLineEdit*> boxes;
    for (const QString& row : Scenario::rowNames)
        boxes += s.row(row);
    for (QLineEdit* b : boxes)
        m.box.insert(b->objectName(), QString());

    // Each event takes its random numbers in a fixed order, the draw first even when nothing uses
    // it. Adding, removing or moving a bounded() call, or changing the lists, gives the same seed
    // another session.
    for (int n = 0; n < events; ++n) {
        const int drawn = int(random.bounded(11));
        // The middle of one of eleven equal parts of 0 to 1: for 4 it is 0.409, which times 11 and
        // cut to a whole number gives 4 again. Assigning instead of appending drops a draw that
        // the last event left unused.
        s.services.nextDraws = {(drawn + 0.5) / 11.0};
        QString event;
        const int kind = int(random.bounded(100));
        if (kind < 45) {
            event = buttons[random.bounded(buttons.size())];
        } else if (kind < 75) {
            event = QStringLiteral("tick 1");
        } else if (kind < 78) {
            event = QStringLiteral("flight");
        } else {
            QLineEdit* box = boxes[random.bounded(boxes.size())];
            // At the default length about 44,000 events type a text, so the long one comes some 22
            // times. It is past QLineEdit's default limit of 32767 characters and the model keeps
            // it whole: a box that cut it would show as a difference.
            const QString text =
                random.bounded(2000) == 0 ? longText : choices[random.bounded(choices.size())];
            event = QStringLiteral("%1 = %2").arg(box->objectName(), text);
            box->setText(text);
            m.box[box->objectName()] = text;
        }
        if (kind < 78) {
            QVERIFY2(s.run(event), qPrintable(event));
            m.click(event, drawn);
        }
        const QString broken = differences(s, boxes, m);
        QVERIFY2(broken.isEmpty(),
                 qPrintable(QStringLiteral("seed %1, event %2 (%3): %4; rerun with HAMMING_SEED=%1")
                                .arg(seed)
                                .arg(n)
                                .arg(event.left(60), broken)));
    }
}

QTEST_MAIN(TestSession)
#include "tst_session.moc"
