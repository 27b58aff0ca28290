// SPDX-License-Identifier: GPL-3.0-or-later
// The commands and the channel, as a user drives them.

#include "canale.h"
#include "colori.h"
#include "dati.h"
#include "palettes.h"
#include "qtservices.h"
#include "scenario.h"

#include <QLabel>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

using Steps = QStringList;

namespace {

// The warnings a row expects are compared whole and in order with those recorded, so these texts
// must match the program's letter for letter, down to the trailing blank in stampa.
const QString pronta = QStringLiteral("Attenzione nessuna codeword pronta");
const QString trasmessa = QStringLiteral("Attenzione nessuna codeword trasmessa");
const QString corretta = QStringLiteral("Attenzione codeword già corretta !");
const QString stampa = QStringLiteral("Funzione non disponibile ");
const QString nonValido = QStringLiteral("Attenzione codeword ricevuto non valido");

// The word for "A" as its eleven boxes show it, position 0 on the left. Counted from 1, the ones
// stand in boxes 1, 4 and 5, and 1 xor 4 xor 5 is 0: the syndrome of a word without errors.
const QString codewordA = QStringLiteral("1 0 0 1 1 0 0 0 0 0 0");
// The same word with position 4, the fifth box, turned to 0. The ones left in boxes 1 and 4 give 1
// xor 4 = 5, which is the 0 1 0 1 in Text7 and the 5 in Text8.
const QString receivedA4 = QStringLiteral("1 0 0 1 0 0 0 0 0 0 0");
// An underscore stands for an empty box, both in what a row reports and in the steps that fill
// one.
const QString empty11 = QStringLiteral("_ _ _ _ _ _ _ _ _ _ _");
// Colours as each box's palette shows them; "window ..." is the system's own.
const QString redOnYellow = QStringLiteral("red on yellow");
const QString windowColours = QStringLiteral("window text on window background");
const QString afterNuovo = QStringLiteral("black on window background");
// All eight rows as Nuovo leaves them. Text1 and Text8 are single boxes and show nothing after the
// equals sign, while the longer rows show an underscore per box.
const QString emptyRows[] = {"Text1 = ",
                             "Text2 = _ _ _ _ _ _ _",
                             "Text3 = _ _ _ _ _ _ _ _ _ _ _",
                             "Text4 = _ _ _ _ _ _ _ _ _ _ _",
                             "Text5 = _ _ _ _ _ _ _ _ _ _ _",
                             "Text6 = _ _ _ _ _ _ _ _ _ _ _",
                             "Text7 = _ _ _ _",
                             "Text8 = "};

// "A" encoded and sent; the channel flips position 4.
const Steps deliveredA{"Text1 = A", "Codifica", "Spedisci", "flight"};

} // namespace

// Drives the window through Scenario, which turns text steps such as "Codifica" or "tick 5" into
// user actions and reports boxes, flags, timer and arrow back as text. Its services record
// warnings, beeps and quits and hand out queued error positions, so a flight has a known outcome.
// The usual path is Codifica, Spedisci, ticks until delivery, Verifica errori, Correggi. The tests
// of the real timer, random source and quit check the parts that the scenarios replace or step
// over.
class TestComandi : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void init();
    void scenarios_data();
    void scenarios();
    void fullFlightTickByTick();
    void handlersWriteOnlyTheirBoxes_data();
    void handlersWriteOnlyTheirBoxes();
    void invertedBoxTellsAScreenReader();
    void realRandomSourceReachesEveryPosition();
    void drawOutsideTheRangeStaysInTheWord_data();
    void drawOutsideTheRangeStaysInTheWord();
    void realTimerDelivers();
    void followsADarkPalette_data();
    void followsADarkPalette();
    void realQuitEndsTheProgram();
    void closingTheWindowEndsTheProgram();
};

// Fixes the palette before the first test, so that expected colours don't depend on the desktop
// the tests run on. The dark palette test puts this one back when it ends.
void TestComandi::initTestCase() {
    QApplication::setPalette(lightPalette());
}

// These two arrays live outside the Scenario and would carry one row's syndrome and received word
// into the next, so they are cleared before each test function and data row.
void TestComandi::init() {
    std::fill(std::begin(sindrome), std::end(sindrome), std::int16_t(0));
    std::fill(std::begin(ricevuto), std::end(ricevuto), std::int16_t(0));
}

// A row's steps run in order, and of the final state only the keys it lists are compared. The
// warnings must match completely, so an empty list demands that none was shown.
void TestComandi::scenarios_data() {
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QList<int>>("positions"); // what the channel draws, in order
    QTest::addColumn<QStringList>("expect");   // "key = value"
    QTest::addColumn<QStringList>("warnings");

    const QList<int> four{4};
    // The flags read, from the left: a word is ready to send, a word has arrived and awaits its
    // check, a check awaits its correction, and the position last drawn. A set flag reads -1.
    QTest::newRow("A: encoded") << Steps{"Text1 = A", "Codifica"} << four
                                << QStringList{"Text1 = A",
                                               "Text2 = 0 1 0 0 0 0 0",
                                               "Text3 = 0 0 0 0 1 0 0 0 0 0 0",
                                               "Text4 = " + codewordA,
                                               "Text5 = " + codewordA,
                                               "Text6 = " + empty11,
                                               "flags = -1 0 0 0",
                                               "timer = off",
                                               "image = 3480"}
                                << QStringList{};
    // Delivery moves the due step from sending to checking, hence 0 -1 0, and stores the drawn 4.
    // Text7 stays empty because the syndrome is worked out by Verifica errori, not on arrival.
    QTest::newRow("A: delivered with position 4 flipped")
        << deliveredA << four
        << QStringList{"Text6 = " + receivedA4,
                       "colours Text6(4) = " + redOnYellow,
                       "colours Text6(3) = " + windowColours,
                       "flags = 0 -1 0 4",
                       "beeps = 1",
                       "draws = 1",
                       "timer = off",
                       "image = 8230",
                       "Text7 = _ _ _ _"}
        << QStringList{};
    QTest::newRow("A: checked") << deliveredA + Steps{"Verifica errori"} << four
                                << QStringList{"Text7 = 0 1 0 1", "Text8 = 5",
                                               "Text6 = " + receivedA4,
                                               "colours Text6(4) = " + redOnYellow,
                                               "flags = 0 0 -1 4"}
                                << QStringList{};
    QTest::newRow("A: corrected") << deliveredA + Steps{"Verifica errori", "Correggi"} << four
                                  << QStringList{"Text6 = " + codewordA,
                                                 "colours Text6(4) = " + windowColours, "Text8 = 5",
                                                 "flags = 0 0 0 4"}
                                  << QStringList{};
    // Nuovo empties the boxes, returns the arrow to 3480 and makes a word ready again, but the
    // last drawn position stays 4. The focus set on Text5(3) must move back to Text1.
    QTest::newRow("A: next character after Nuovo")
        << deliveredA + Steps{"Verifica errori", "Correggi", "focus Text5(3)", "Nuovo"} << four
        << QStringList(std::begin(emptyRows), std::end(emptyRows)) +
               QStringList{"colours Text6(4) = " + afterNuovo, "colours Text6(0) = " + afterNuovo,
                           "image = 3480", "flags = -1 0 0 4", "focus = Text1"}
        << QStringList{};
    // Without a check in between, the arrival flag stays set through Nuovo, so two flags read -1
    // here where the row above has one.
    QTest::newRow("Nuovo while the flipped bit is still red on yellow")
        << deliveredA + Steps{"focus Text6(4)", "Nuovo"} << four
        << QStringList(std::begin(emptyRows), std::end(emptyRows)) +
               QStringList{"colours Text6(4) = " + afterNuovo, "focus = Text1", "flags = -1 -1 0 4"}
        << QStringList{};
    QTest::newRow("A: delivered with position 1, a 0, flipped")
        << deliveredA << QList<int>{1}
        << QStringList{"Text6 = 1 1 0 1 1 0 0 0 0 0 0", "colours Text6(1) = " + redOnYellow,
                       "colours Text6(4) = " + windowColours, "flags = 0 -1 0 1"}
        << QStringList{};
    // Position 10 is box 11 counted from 1, and 11 is 1 0 1 1 in Text7, highest bit first. This is
    // the last box, so it also guards the upper end of the row.
    QTest::newRow("A: delivered with position 10, a 0, flipped, then corrected")
        << deliveredA + Steps{"Verifica errori", "Correggi"} << QList<int>{10}
        << QStringList{"Text6 = " + codewordA, "colours Text6(10) = " + windowColours,
                       "Text7 = 1 0 1 1", "Text8 = 11", "flags = 0 0 0 10"}
        << QStringList{};

    QTest::newRow("at start: Spedisci refused")
        << Steps{"Spedisci", "tick 5"} << four
        << QStringList{"timer = off", "image = 3480", "flags = 0 0 0 0"} << QStringList{pronta};
    QTest::newRow("at start: Verifica errori refused")
        << Steps{"Verifica errori"} << four
        << QStringList{"Text7 = _ _ _ _", "Text8 = ", "flags = 0 0 0 0"} << QStringList{trasmessa};
    QTest::newRow("at start: Correggi refused")
        << Steps{"Correggi"} << four
        << QStringList{"Text6 = " + empty11, "colours Text6(0) = " + windowColours,
                       "flags = 0 0 0 0"}
        << QStringList{corretta};
    QTest::newRow("Stampa, whatever the flags")
        << deliveredA + Steps{"Stampa"} << four
        << QStringList{"Text6 = " + receivedA4, "flags = 0 -1 0 4"} << QStringList{stampa};

    // The first check uses up the arrival flag, so the second is refused and the syndrome stays 5
    // despite the edit to Text6(0). Correggi then still mends position 4 and leaves the edited 0
    // alone.
    QTest::newRow("Verifica errori twice")
        << deliveredA + Steps{"Verifica errori", "Text6(0) = 0", "Verifica errori", "Correggi"}
        << four
        << QStringList{"Text7 = 0 1 0 1", "Text8 = 5", "Text6 = 0 0 0 1 1 0 0 0 0 0 0",
                       "flags = 0 0 0 4"}
        << QStringList{trasmessa};
    QTest::newRow("Correggi twice")
        << deliveredA + Steps{"Verifica errori", "Correggi", "Correggi"} << four
        << QStringList{"Text6 = " + codewordA, "colours Text6(4) = " + windowColours,
                       "flags = 0 0 0 4"}
        << QStringList{corretta};

    // The second Spedisci is refused without disturbing the flight: one tick before it and nine
    // after it make ten moves, 3480 + 10 * 50 = 3980.
    QTest::newRow("Spedisci during a flight")
        << Steps{"Text1 = A", "Codifica", "Spedisci", "tick 1", "Spedisci", "tick 9"} << four
        << QStringList{"timer = on", "image = 3980", "flags = 0 0 0 0"} << QStringList{pronta};
    QTest::newRow("Spedisci after a flight")
        << deliveredA + Steps{"Spedisci", "tick 5"} << four
        << QStringList{"timer = off", "beeps = 1", "image = 8230"} << QStringList{pronta};

    // Nuovo alone makes the word ready, so an empty one can fly. It arrives with a beep, but
    // nothing is inverted and no arrival is flagged, so the check is refused.
    QTest::newRow("Nuovo then Spedisci over empty boxes")
        << Steps{"Nuovo", "Spedisci", "flight", "Verifica errori"} << four
        << QStringList{"Text6 = " + empty11, "colours Text6(4) = " + afterNuovo, "beeps = 1",
                       "flags = 0 0 0 4", "Text7 = _ _ _ _"}
        << QStringList{trasmessa};
    // The arrival flag left by the first delivery survives Nuovo and the empty second flight. The
    // check is still refused because the boxes are empty, and the refusal leaves the flag set.
    QTest::newRow("Nuovo keeps an unverified delivery due")
        << deliveredA + Steps{"Nuovo", "Spedisci", "flight", "Verifica errori"} << QList<int>{4, 2}
        << QStringList{"Text6 = " + empty11, "beeps = 2", "flags = 0 -1 0 2", "Text7 = _ _ _ _"}
        << QStringList{trasmessa};
    // The 40 ticks already flown don't count after Nuovo: 95 further moves end exactly at 8230,
    // with the timer still on and the delivery due on the next tick.
    QTest::newRow("Nuovo during a flight starts it over")
        << Steps{"Text1 = A", "Codifica", "Spedisci", "tick 40", "Nuovo", "tick 95"} << four
        << QStringList{"timer = on", "image = 8230", "beeps = 0", "flags = 0 0 0 0"}
        << QStringList{};
    QTest::newRow("Nuovo during a flight delivers the emptied word")
        << Steps{"Text1 = A", "Codifica", "Spedisci", "tick 40", "Nuovo", "flight"} << four
        << QStringList{"timer = off", "beeps = 1", "Text6 = " + empty11, "flags = 0 0 0 4"}
        << QStringList{};
    // The word is read from Text5 on arrival, not when Spedisci is pressed. The flight began with
    // "A", yet the word for "a" arrives, with its position 0 turned from 1 to 0.
    QTest::newRow("Codifica during a flight sends the new word")
        << Steps{"Text1 = A", "Codifica", "Spedisci", "tick 10",
                 "Text1 = a", "Codifica", "tick 1",   "flight"}
        << QList<int>{0}
        << QStringList{"Text5 = 1 1 1 0 0 0 0 0 0 0 0", "Text6 = 0 1 1 0 0 0 0 0 0 0 0",
                       "colours Text6(0) = " + redOnYellow, "flags = 0 -1 0 0"}
        << QStringList{};
    // Codifica doesn't bring the arrow back, so it still stands at 8230 and the first tick of the
    // new flight delivers. Delivery doesn't reset old colours either, so position 4 stays red on
    // yellow next to the new 9.
    QTest::newRow("Codifica again without Nuovo: delivery on the first tick")
        << deliveredA + Steps{"Text1 = C", "Codifica", "Spedisci", "tick 1"} << QList<int>{4, 9}
        << QStringList{"Text6 = 1 1 0 1 1 0 0 1 0 0 0",
                       "colours Text6(9) = " + redOnYellow,
                       "colours Text6(4) = " + redOnYellow,
                       "beeps = 2",
                       "timer = off",
                       "flags = 0 -1 0 9",
                       "image = 8230"}
        << QStringList{};
    // Correggi works on the last drawn position, 9, and clears the colour there alone. Position 4
    // holds the right bit of the new word but keeps its colour from the first flight.
    QTest::newRow("later Correggi restores only the new position")
        << deliveredA +
               Steps{"Text1 = C", "Codifica", "Spedisci", "flight", "Verifica errori", "Correggi"}
        << QList<int>{4, 9}
        << QStringList{"Text6 = 1 1 0 1 1 0 0 1 0 1 0", "colours Text6(9) = " + windowColours,
                       "colours Text6(4) = " + redOnYellow, "Text8 = 10"}
        << QStringList{};

    // The edits make the syndrome 1 xor 4 xor 5 xor 10 = 10, but Correggi goes by the drawn
    // position 4, not by the syndrome. It inverts what stands there, so the 1 typed in by hand
    // becomes 0 and position 9 keeps its 1.
    QTest::newRow("edited Text6 before the check")
        << deliveredA + Steps{"Text6(4) = 1", "Text6(9) = 1", "Verifica errori", "Correggi"} << four
        << QStringList{"Text7 = 1 0 1 0", "Text8 = 10", "Text6 = 1 0 0 1 0 0 0 0 0 1 0"}
        << QStringList{};
    // With Text6(1) filled, a moving tick already flags an arrival, so the check is accepted in
    // mid-flight. It reads the typed word, whose single one in box 2 gives the syndrome 2.
    QTest::newRow("Text6(1) typed before a flight")
        << Steps{"Text1 = A", "Codifica", "Text6 = 0 1 0 0 0 0 0 0 0 0 0",
                 "Spedisci",  "tick 1",   "Verifica errori"}
        << four << QStringList{"flags = 0 0 -1 0", "Text7 = 0 0 1 0", "Text8 = 2", "timer = on"}
        << QStringList{};
    // The step leaves a blank before the 1. That text isn't exactly "1", so Correggi writes a
    // plain 1 instead of turning it to 0.
    QTest::newRow("Correggi compares the text as it stands")
        << deliveredA + Steps{"Verifica errori", "Text6(4) =  1", "Correggi"} << four
        << QStringList{"Text6(4) = 1", "colours Text6(4) = " + windowColours} << QStringList{};
    // This row and the next show that a moving tick looks at Text6(1) alone: filled by itself it
    // sets the flag, and ten other filled boxes don't.
    QTest::newRow("a moving tick: Text6(1) alone filled sets trasmessa")
        << Steps{"Nuovo", "Text6(1) = x", "Spedisci", "tick 1"} << four
        << QStringList{"flags = 0 -1 0 0", "timer = on", "image = 3530"} << QStringList{};
    QTest::newRow("a moving tick: every box but Text6(1) filled leaves trasmessa")
        << Steps{"Nuovo", "Text6 = 1 _ 1 1 1 1 1 1 1 1 1", "Spedisci", "tick 1"} << four
        << QStringList{"flags = 0 0 0 0", "timer = on"} << QStringList{};
    // Nuovo leaves the correction due, so Correggi still runs and writes a 1 into the emptied box
    // at position 4.
    QTest::newRow("Nuovo after a verification, then Correggi")
        << deliveredA + Steps{"Verifica errori", "Nuovo", "Correggi"} << four
        << QStringList{"Text6(4) = 1", "colours Text6(4) = " + windowColours, "flags = -1 0 0 4"}
        << QStringList{};
    QTest::newRow("Codifica of an empty text encodes like !")
        << Steps{"Codifica"} << four
        << QStringList{"Text2 = 0 0 0 0 0 0 1", "Text5 = 1 1 0 0 0 0 0 1 0 0 1", "Text1 = "}
        << QStringList{};
    QTest::newRow("Codifica of two characters encodes like !")
        << Steps{"Text1 = AB", "Codifica"} << four
        << QStringList{"Text5 = 1 1 0 0 0 0 0 1 0 0 1", "Text1 = AB"} << QStringList{};
    QTest::newRow("Codifica of the pound sign")
        << Steps{"Text1 = £", "Codifica"} << four
        << QStringList{"Text2 = 0 0 0 0 1 1 1", "Text1 = £"} << QStringList{};
    // Delivery inverts only a 0 or a 1. The 2 in Text5(4) is neither, so Text6(4) keeps its x and
    // its colours while the other ten bits arrive as usual.
    QTest::newRow("edited Text5 at the flipped position is not inverted")
        << Steps{"Text1 = A", "Codifica", "Text6(4) = x", "Text5(4) = 2", "Spedisci", "flight"}
        << four
        << QStringList{"Text6 = 1 0 0 1 x 0 0 0 0 0 0", "colours Text6(4) = " + windowColours,
                       "beeps = 1", "flags = 0 -1 0 4"}
        << QStringList{};

    // A received box that holds no 16-bit number: the check is refused.
    const char* bad[] = {"",    "x",   "1 1", "32768", "-32769", "99999999999",
                         "1.0", "0x1", "+",   "٣",     "½"};
    // 32768 and -32769 lie one step outside the 16-bit range. The empty text is refused as not
    // valid, rather than as nothing arrived, because the other ten boxes are filled. A refusal
    // must leave the flags and boxes as they were, so that the user can mend the box and check
    // again.
    for (const char* text : bad)
        QTest::addRow("bad received box \"%s\" refused", text)
            << deliveredA +
                   Steps{QStringLiteral("Text6(7) = ") + QString::fromUtf8(text), "Verifica errori"}
            << four
            << QStringList{"Text7 = _ _ _ _", "Text8 = ", "flags = 0 -1 0 4",
                           "Text6(7) = " + QString::fromUtf8(text), "Text6(4) = 0"}
            << QStringList{nonValido};
    // Nothing arrived in boxes that are all empty; one box with anything in
    // it makes the row a received word, checked like any other.
    QTest::newRow("every received box emptied: nothing arrived")
        << deliveredA + Steps{"Text6 = _ _ _ _ _ _ _ _ _ _ _", "Verifica errori"} << four
        << QStringList{"Text7 = _ _ _ _", "Text8 = ", "flags = 0 -1 0 4", "Text6 = " + empty11}
        << QStringList{trasmessa};
    // The refused check doesn't use up the arrival flag, so after the word is typed back in the
    // second check succeeds. The leading -1 comes from Nuovo.
    QTest::newRow("Nuovo before the check: nothing arrived, the check stays due")
        << deliveredA +
               Steps{"Nuovo", "Verifica errori", "Text6 = " + receivedA4, "Verifica errori"}
        << four << QStringList{"Text7 = 0 1 0 1", "Text8 = 5", "flags = -1 0 -1 4"}
        << QStringList{trasmessa};
    QTest::newRow("blanks are not empty: not valid")
        << deliveredA + Steps{"Text6 = _ _ _ _ _ _ _ _ _ _ _", "Text6(10) =  ", "Verifica errori"}
        << four << QStringList{"Text7 = _ _ _ _", "flags = 0 -1 0 4"} << QStringList{nonValido};
    QTest::newRow("one box left, the rest emptied: not valid")
        << deliveredA + Steps{"Text6 = _ _ _ _ _ _ _ _ _ _ _", "Text6(0) = 1", "Verifica errori"}
        << four << QStringList{"Text7 = _ _ _ _", "flags = 0 -1 0 4"} << QStringList{nonValido};
    // Blanks around a number and a plus sign are accepted, so " +1 " counts as 1. The ones then
    // stand in boxes 1, 4 and 8, and 1 xor 4 xor 8 = 13, or 1 1 0 1.
    QTest::newRow("mended box, then the check works")
        << deliveredA +
               Steps{"Text6(7) = ?", "Verifica errori", "Text6(7) =  +1 ", "Verifica errori"}
        << four << QStringList{"Text7 = 1 1 0 1", "Text8 = 13", "flags = 0 0 -1 4"}
        << QStringList{nonValido};
    // Both ends of the 16-bit range pass, and what counts is whether a number is odd. The odd ones
    // are 32767, 1 and -1 in boxes 1, 4 and 6, and 1 xor 4 xor 6 = 3.
    QTest::newRow("numbers beyond 0 and 1 are accepted")
        << deliveredA + Steps{"Text6 = 32767 -32768 0 1 2 -1 0 0 0 0 0", "Verifica errori"} << four
        << QStringList{"Text7 = 0 0 1 1", "Text8 = 3", "flags = 0 0 -1 4"} << QStringList{};

    QTest::newRow("Esci during a flight")
        << Steps{"Text1 = A", "Codifica", "Spedisci", "tick 3", "Esci"} << four
        << QStringList{"flags = 0 0 0 0"} << QStringList{};
}

void TestComandi::scenarios() {
    QFETCH(Steps, steps);
    QFETCH(QList<int>, positions);
    QFETCH(QStringList, expect);
    QFETCH(QStringList, warnings);
    Scenario s;
    // The draws are queued before the first step, since a delivery takes the next one when it
    // happens.
    for (int p : positions)
        s.services.drawPosition(p);
    for (const QString& step : steps)
        QVERIFY2(s.run(step), qPrintable(step));
    for (const QString& e : expect) {
        // The key ends at the first " = ", and the rest after those three characters is the value,
        // blanks included. It may be empty, as in "Text8 = ".
        const qsizetype eq = e.indexOf(QLatin1String(" = "));
        QVERIFY2(eq > 0, qPrintable(e));
        const std::optional<QString> shown = s.state(e.left(eq));
        QVERIFY2(shown.has_value(), qPrintable(QStringLiteral("unknown key: ") + e));
        QCOMPARE(*shown, e.mid(eq + 3));
    }
    // Compared in full for every row, so an unexpected or repeated warning fails even where the
    // listed keys are right.
    QCOMPARE(s.services.warnings, warnings);
    QCOMPARE(s.services.quits, steps.contains("Esci") ? 1 : 0);
}

void TestComandi::fullFlightTickByTick() {
    Scenario s;
    s.services.drawPosition(4);
    QVERIFY(s.run("Text1 = A") && s.run("Codifica") && s.run("Spedisci"));
    // The handler is called directly, which checks the state between ticks without waiting. The 95
    // moves cover 95 * 50 = 4750 units, from 3480 to 8230, and none of them may beep or stop the
    // timer.
    for (int tick = 1; tick <= 95; ++tick) {
        Timer1_Timer(s.k());
        QCOMPARE(s.c().Image1->left(), 3480.0f + 50.0f * float(tick));
        QVERIFY(s.c().Timer1->isActive());
        QCOMPARE(s.services.beeps, 0);
        QCOMPARE(s.p().pronta, std::int16_t(0));
    }
    QCOMPARE(s.c().Image1->left(), 8230.0f);
    // left() keeps the form's own units while x() is in pixels, 15 units to one: 8230 / 15 is
    // about 548.7, so the arrow stands at 549.
    QCOMPARE(s.c().Image1->x(), qRound(8230 / 15.0));
    // Tick 96 finds the arrow at the end, so it delivers instead of moving: the timer stops, one
    // beep sounds and the position stays 8230.
    Timer1_Timer(s.k());
    QVERIFY(!s.c().Timer1->isActive());
    QCOMPARE(s.c().Image1->left(), 8230.0f);
    QCOMPARE(s.services.beeps, 1);
    QCOMPARE(s.state("Text6").value_or("unknown key"), receivedA4);
    // The arrow's right edge stands short of the receiver.
    QVERIFY(s.c().Image1->geometry().right() < s.c().Picture2->x());
}

// Every box gets a marker; the handler may change only the boxes it owns.
void TestComandi::handlersWriteOnlyTheirBoxes_data() {
    QTest::addColumn<Steps>("before");
    QTest::addColumn<QString>("step");
    // The boxes a step is allowed to change, given as a whole row or as one box such as Text6(4).
    // Listed boxes are skipped by the comparison; the others must be unchanged.
    QTest::addColumn<QStringList>("writes"); // rows or boxes
    const QStringList all{"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8"};
    QTest::newRow("Codifica") << Steps{} << "Codifica"
                              << QStringList{"Text1", "Text2", "Text3", "Text4", "Text5"};
    QTest::newRow("Nuovo") << Steps{} << "Nuovo" << all;
    QTest::newRow("Spedisci") << Steps{"Nuovo"} << "Spedisci" << QStringList{};
    QTest::newRow("Verifica errori")
        << deliveredA << "Verifica errori" << QStringList{"Text7", "Text8"};
    QTest::newRow("Verifica errori refused") << Steps{} << "Verifica errori" << QStringList{};
    QTest::newRow("Correggi") << deliveredA + Steps{"Verifica errori"} << "Correggi"
                              << QStringList{"Text6(4)"};
    QTest::newRow("Correggi refused") << Steps{} << "Correggi" << QStringList{};
    QTest::newRow("Stampa") << Steps{} << "Stampa" << QStringList{};
    QTest::newRow("Esci") << Steps{} << "Esci" << QStringList{};
    QTest::newRow("moving tick") << Steps{"Nuovo", "Spedisci"} << "tick 1" << QStringList{};
    // The arrow still stands at the end after deliveredA, so this one tick is an arrival. It is a
    // second delivery and needs the second queued draw.
    QTest::newRow("arrival tick") << deliveredA + Steps{"Codifica", "Spedisci"} << "tick 1"
                                  << QStringList{"Text6"};
}

void TestComandi::handlersWriteOnlyTheirBoxes() {
    QFETCH(Steps, before);
    QFETCH(QString, step);
    QFETCH(QStringList, writes);
    Scenario s;
    s.services.drawPosition(4);
    s.services.drawPosition(4);
    for (const QString& b : before)
        QVERIFY(s.run(b));
    // A marker in every box but Text1, Text5 and Text6, which hold the word
    // that the steps before put there and the step may still need.
    const QList<QLineEdit*> boxes = s.form->findChildren<QLineEdit*>();
    for (QLineEdit* b : boxes)
        if (!b->objectName().startsWith("Text5") && !b->objectName().startsWith("Text6") &&
            b->objectName() != "Text1")
            b->setText(QStringLiteral("m") + b->objectName());
    QVERIFY(s.run(step));
    for (QLineEdit* b : boxes) {
        const QString name = b->objectName();
        // Cuts "Text6(4)" down to "Text6", so that an entry for a row covers all its boxes. A name
        // without a bracket, such as Text1, stays whole.
        const QString rowName = name.section(u'(', 0, 0);
        if (writes.contains(name) || writes.contains(rowName)) continue;
        const bool keptBit = rowName == "Text5" || rowName == "Text6" || name == "Text1";
        if (!keptBit) QCOMPARE(b->text(), QStringLiteral("m") + name);
    }
    // Text1, Text5 and Text6 hold the word of the run; compare them with a fresh
    // run of the same steps without the handler.
    Scenario reference;
    // The same draws as in the first run, or the two flights would flip different positions and
    // the words would differ for reasons that have nothing to do with the step.
    reference.services.drawPosition(4);
    reference.services.drawPosition(4);
    for (const QString& b : before)
        QVERIFY(reference.run(b));
    for (const QString name : {"Text1", "Text5", "Text6"})
        if (!writes.contains(name))
            for (qsizetype i = 0; i < s.row(name).size(); ++i)
                if (!writes.contains(s.row(name)[i]->objectName()))
                    QCOMPARE(s.row(name)[i]->text(), reference.row(name)[i]->text());
}

void TestComandi::invertedBoxTellsAScreenReader() {
    Scenario s;
    s.services.drawPosition(4);
    for (const QString& step : deliveredA)
        QVERIFY(s.run(step));
    const QString invertito = QStringLiteral("Bit arrivato invertito");
    // The notice comes as a last line of its own after the usual description, so a flipped bit is
    // told in words and not by colour alone. Correggi must take it away again and leave just the
    // tool tip text.
    QVERIFY(s.box("Text6(4)")->accessibleDescription().endsWith(u'\n' + invertito));
    for (const char* other : {"Text6(3)", "Text6(5)", "Text5(4)"})
        QVERIFY2(!s.box(other)->accessibleDescription().contains(QLatin1String("invertito")),
                 other);
    QVERIFY(s.run("Verifica errori") && s.run("Correggi"));
    QVERIFY(!s.box("Text6(4)")->accessibleDescription().contains(QLatin1String("invertito")));
    QCOMPARE(s.box("Text6(4)")->accessibleDescription(), s.box("Text6(4)")->toolTip());
}

void TestComandi::realRandomSourceReachesEveryPosition() {
    QtServices services;
    QSet<int> seen;
    // Stops as soon as all eleven positions have turned up, after some 33 draws on average if they
    // are equally likely. A source that keeps repeating itself runs to 5000 and fails on the count
    // below.
    for (int i = 0; i < 5000 && seen.size() < 11; ++i) {
        const double r = services.reseedAndDraw();
        QVERIFY(r >= 0.0 && r < 1.0);
        const int position = posizioneErrore(r);
        QVERIFY(position >= 0 && position <= 10);
        seen.insert(position);
    }
    QCOMPARE(seen.size(), 11);
}

void TestComandi::drawOutsideTheRangeStaysInTheWord_data() {
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("position");
    QTest::newRow("0") << 0.0 << 0;
    QTest::newRow("just below 1/11") << std::nextafter(1.0 / 11.0, 0.0) << 0;
    // The tiny addition keeps rounding from dropping the value just under 5/11, where position 4
    // would be the right answer.
    QTest::newRow("5/11") << 5.0 / 11.0 + 1e-12 << 5;
    QTest::newRow("largest below 1") << std::nextafter(1.0, 0.0) << 10;
    // A draw of 1 lies outside the range, and taking eleven times it would point past the last
    // box, position 10. It falls back to 0, as do negative values and NaN, which has no defined
    // conversion to an integer.
    QTest::newRow("1") << 1.0 << 0;
    QTest::newRow("negative") << -0.5 << 0;
    QTest::newRow("NaN") << std::nan("") << 0;
}

void TestComandi::drawOutsideTheRangeStaysInTheWord() {
    QFETCH(double, r);
    QFETCH(int, position);
    QCOMPARE(int(posizioneErrore(r)), position);
}

void TestComandi::realTimerDelivers() {
    Scenario s;
    s.services.drawPosition(4);
    QVERIFY(s.run("Text1 = A") && s.run("Codifica"));
    // Set up before Spedisci, so that the first tick is counted too.
    QSignalSpy ticks(s.c().Timer1, &QTimer::timeout);
    QVERIFY(s.run("Spedisci"));
    QTRY_COMPARE_WITH_TIMEOUT(s.services.beeps, 1, 20000);
    // 95 moves and the arrival tick, the same count as in the tick-by-tick test, now with the real
    // timer running in the event loop.
    QCOMPARE(ticks.size(), 96);
    QVERIFY(!s.c().Timer1->isActive());
    QCOMPARE(s.state("Text6").value_or("unknown key"), receivedA4);
}

void TestComandi::closingTheWindowEndsTheProgram() {
    Scenario s;
    s.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(s.form.get()));
    QVERIFY(s.run("Text1 = A") && s.run("Codifica") && s.run("Spedisci"));
    // Closed at the flight's first tick, whatever the machine's speed.
    const auto closeIt = [&] { s.form->close(); };
    // The connection removes itself after one tick, so the window is closed once. Using the form
    // as context drops it if the form goes first.
    connect(s.c().Timer1, &QTimer::timeout, s.form.get(), closeIt, Qt::SingleShotConnection);
    QTimer watchdog; // in case it never ends; gone with the test
    // Exit code 2 tells a timeout from the 0 expected of a normal end. The timer is local, so it
    // can't reach into the event loop of a later test.
    watchdog.callOnTimeout([] { QCoreApplication::exit(2); });
    watchdog.start(20000);
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!s.form->isVisible());
    QCOMPARE(s.services.beeps, 0); // ended during the flight, before any delivery
}

// What the system palette says reaches every box, also while the window is
// hidden: the boxes inherit their system colours rather than hold copies.
// What a dark palette makes of each colour of the window, the window having
// been shown and hidden before it changes. Kinds of colour as the window
// shows them:
enum class Dark {
    PaletteBox,    // a box in the palette's own text and base
    RedOnYellow,   // the flipped bit, fixed
    ReadableGreen, // a heading's green, lighter to read on the face, the same hue
    PaletteLabel,  // a label in the palette's button text on its button face
    BandStandsOut, // the band in its grey, light enough to stand out (3:1)
    ArrowReadable, // the arrow's ink, light enough to be seen (3:1)
};

void TestComandi::followsADarkPalette_data() {
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QString>("control");
    QTest::addColumn<Dark>("shown");
    QTest::addColumn<QPalette>("dark");
    const QPalette breeze = darkPalette(), grey = greyDarkPalette();
    const Steps checked = deliveredA + Steps{"Verifica errori"};
    QTest::newRow("a box of the word") << deliveredA << "Text3(2)" << Dark::PaletteBox << breeze;
    QTest::newRow("the character box") << deliveredA << "Text1" << Dark::PaletteBox << breeze;
    QTest::newRow("a received bit as sent")
        << deliveredA << "Text6(3)" << Dark::PaletteBox << breeze;
    QTest::newRow("the flipped bit") << deliveredA << "Text6(4)" << Dark::RedOnYellow << breeze;
    QTest::newRow("the corrected bit")
        << checked + Steps{"Correggi"} << "Text6(4)" << Dark::PaletteBox << breeze;
    // In the light palette this box is reported as black on the window background. Here its text
    // must equal the dark palette's, so that black may not stay behind as a fixed colour.
    QTest::newRow("the flipped bit after Nuovo, as every other box")
        << deliveredA + Steps{"Nuovo"} << "Text6(4)" << Dark::PaletteBox << breeze;
    QTest::newRow("the syndrome") << checked << "Text8" << Dark::PaletteBox << breeze;
    QTest::newRow("a heading") << Steps{} << "Label1" << Dark::ReadableGreen << breeze;
    QTest::newRow("a caption") << Steps{} << "Label5" << Dark::PaletteLabel << breeze;
    QTest::newRow("the band") << Steps{} << "Frame1" << Dark::BandStandsOut << breeze;
    QTest::newRow("the arrow") << Steps{} << "Image1" << Dark::ArrowReadable << breeze;
    QTest::newRow("the arrow on a grey theme")
        << Steps{} << "Image1" << Dark::ArrowReadable << grey;
    QTest::newRow("a heading on a grey theme")
        << Steps{} << "Label1" << Dark::ReadableGreen << grey;
}

void TestComandi::followsADarkPalette() {
    QFETCH(Steps, steps);
    QFETCH(QString, control);
    QFETCH(Dark, shown);
    QFETCH(QPalette, dark);
    Scenario s;
    s.services.drawPosition(4);
    for (const QString& step : steps)
        QVERIFY(s.run(step));
    // Shown and hidden first, so that the widgets are fully set up with the light palette and the
    // later change has to reach a window that is no longer visible.
    s.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(s.form.get()));
    s.form->hide();
    QApplication::setPalette(dark);
    // A failing check returns from the function at once. The guard restores the light palette on
    // that path too, so one failure doesn't spoil the colours of later tests.
    const auto restore = qScopeGuard([] { QApplication::setPalette(lightPalette()); });
    auto* w = s.form->findChild<QWidget*>(control);
    QVERIFY(w);
    const QColor face = dark.color(QPalette::Button);
    const auto colour = [w](QPalette::ColorRole role) { return w->palette().color(role); };
    // The toolkit hands the change on to the window through its event queue.
    QTRY_COMPARE(s.form->centralWidget()->palette().color(QPalette::Button), face);
    switch (shown) {
    case Dark::PaletteBox:
        // Retried because the change may reach this box later than the central widget waited for
        // above.
        QTRY_COMPARE(colour(QPalette::Text), dark.color(QPalette::Text));
        QCOMPARE(colour(QPalette::Base), dark.color(QPalette::Base));
        // The inactive group is checked as well, since a copy of the active colours alone would
        // look wrong once the window loses focus.
        QCOMPARE(w->palette().color(QPalette::Inactive, QPalette::Text),
                 dark.color(QPalette::Inactive, QPalette::Text));
        break;
    case Dark::RedOnYellow:
        QCOMPARE(Scenario::coloursOf(s.box(control)), redOnYellow);
        break;
    case Dark::ReadableGreen:
        QTRY_VERIFY(colori::contrasto(colour(w->foregroundRole()), face) >= 4.5);
        // 120 is the hue of pure green, so the heading may become lighter but may not drift
        // towards another colour or grey.
        QCOMPARE(colour(w->foregroundRole()).hslHue(), 120);
        break;
    case Dark::PaletteLabel:
        QCOMPARE(colour(w->foregroundRole()), dark.color(QPalette::ButtonText));
        QCOMPARE(colour(w->backgroundRole()), face);
        break;
    case Dark::BandStandsOut: {
        QTRY_VERIFY(colori::contrasto(colour(w->backgroundRole()), face) >= 3.0);
        const int hue = colour(w->backgroundRole()).hslHue();
        // Two degrees of slack allow for rounding, because a lighter shade stored in whole steps
        // seldom keeps the hue exactly. For a colourless grey both hues are -1 and the difference
        // is 0.
        QVERIFY2(qAbs(hue - dark.color(QPalette::Mid).hslHue()) <= 2,
                 qPrintable(QString::number(hue)));
        break;
    }
    case Dark::ArrowReadable: {
        // As drawn on the client area: its head alone covers some thirty
        // pixels whole, besides the edges that blend with the face.
        const QImage drawn = s.form->centralWidget()->grab(w->geometry()).toImage();
        int inked = 0;
        // The comparison counts as 1 or 0, so inked ends up as the number of pixels that stand out
        // from the face by at least 3:1.
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                inked += colori::contrasto(drawn.pixelColor(x, y), face) >= 3.0;
        QVERIFY2(inked >= 30, qPrintable(QString::number(inked)));
        break;
    }
    }
}

void TestComandi::realQuitEndsTheProgram() {
    QtServices services;
    // A quit before exec() would have no effect, so the call is queued and runs once the event
    // loop has started.
    QTimer::singleShot(0, qApp, [&] { services.quit(); });
    QTimer watchdog; // fails the test rather than hang it; gone with the test
    watchdog.callOnTimeout([] { QCoreApplication::exit(2); });
    watchdog.start(10000);
    QCOMPARE(QApplication::exec(), 0);
}

// Widgets need a full QApplication, which this macro creates before it runs the tests. The include
// below it brings in the moc output, needed here because the class is declared in a .cpp file.
QTEST_MAIN(TestComandi)
#include "tst_comandi.moc"
