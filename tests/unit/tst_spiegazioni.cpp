// SPDX-License-Identifier: GPL-3.0-or-later
// What the window explains: every bit box's description, the sums of the
// check, the parity groups' outline, the guide's window and the about box,
// checked against the model of the code in code_model.h.

#include "code_model.h"
#include "contorno.h"
#include "scenario.h"
#include "spiegazioni.h"

#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTextBrowser>

namespace {

// A tooltip's first line says what the box is; for parity and syndrome boxes the second tells what
// their group holds. section() gives an empty text when there is no such line.
QString firstLine(const QString& text) {
    return text.section(u'\n', 0, 0);
}
QString secondLine(const QString& text) {
    return text.section(u'\n', 1, 1);
}

// Null until the guide is first opened, so callers that wait for it test the pointer before they
// use it.
QTextBrowser* guideText(Scenario& s) {
    return s.form->findChild<QTextBrowser*>(QStringLiteral("testoGuida"));
}

// Key, focus and pointer tests need the active window. A failed QVERIFY leaves only this helper,
// not the calling test, which goes on with the failure recorded.
void showActive(Scenario& s) {
    s.form->showAtStart();
    QVERIFY(QTest::qWaitForWindowActive(s.form.get()));
}

} // namespace

// QtTest calls each _data function first and then the function of the same name once per row. Each
// test builds its own Scenario, so boxes, states and recorded warnings do not pass from one row to
// the next.
class TestSpiegazioni : public QObject {
    Q_OBJECT
  private slots:
    void everyBitBoxSaysWhatItIs_data();
    void everyBitBoxSaysWhatItIs();
    void parityBoxesCountTheirGroup_data();
    void parityBoxesCountTheirGroup();
    void checkShowsItsSums_data();
    void checkShowsItsSums();
    void sumsStayWithTheCheckUntilNuovo();
    void outlineFollowsPointerAndFocus_data();
    void outlineFollowsPointerAndFocus();
    void menuByKeyboard_data();
    void menuByKeyboard();
    void aboutBox();
    void openGuideFollowsTheDemonstration();
    void guideFollowsZoomAndPalette();
};

// Builds 56 rows: 7 boxes of Text2, 11 in each of four rows, 4 of Text7, and Text8. The numbers in
// the expected words come from the model, not from the window.
void TestSpiegazioni::everyBitBoxSaysWhatItIs_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("expected");
    const QList<int> data = model::dataPositions();
    for (int i = 0; i < 7; ++i)
        QTest::addRow("Text2(%d)", i)
            << QStringLiteral("Text2(%1)").arg(i)
            << QStringLiteral("bit di peso %1 del codice attribuito: va nella posizione %2 della "
                              "parola")
                   .arg(64 >> i)
                   .arg(data[i]);
    // n is the position, counted from 1, and the box's index is n - 1. A parity box names the
    // positions it checks; a data box names the parities that check it, the powers of two that add
    // up to its position: 5 = 4 + 1, so Text4(4) names two.
    for (const char* row : {"Text3", "Text4", "Text5", "Text6"})
        for (int n = 1; n <= 11; ++n) {
            const QString expected =
                model::isParity(n)
                    ? QStringLiteral("posizione %1: bit di parità, controlla le posizioni %2")
                          .arg(n)
                          .arg(model::join(model::group(n)))
                    : QStringLiteral("posizione %1: bit di dati di peso %2, controllato dalle "
                                     "parità %3")
                          .arg(n)
                          .arg(model::weight(n))
                          .arg(model::join(model::parities(n), QStringLiteral(" e ")));
            QTest::addRow("%s(%d)", row, n - 1)
                << QStringLiteral("%1(%2)").arg(QLatin1String(row)).arg(n - 1) << expected;
        }
    // A cell's weight is also the position of its parity bit, so one arg(w) fills both %1:
    // Text7(1) has weight 4 and stands for parity 4.
    for (int j = 0; j < 4; ++j) {
        const int w = 8 >> j;
        QTest::addRow("Text7(%d)", j)
            << QStringLiteral("Text7(%1)").arg(j)
            << QStringLiteral("bit di peso %1 della sindrome: il controllo della parità %1, "
                              "posizioni %2")
                   .arg(w)
                   .arg(model::join(model::group(w)));
    }
    // Four cells can hold 0 to 15, but the word has only 11 positions. Wrong bits at 5 and 11 give
    // 5 ^ 11 = 14, one of the values that name no position.
    QTest::newRow("Text8") << "Text8"
                           << "posizione errore in decimale: la sindrome letta come numero "
                              "binario. 0: nessun controllo fallisce; da 1 a 11: la posizione del "
                              "bit sbagliato; da 12 a 15: nessuna posizione della parola, più di "
                              "un bit è sbagliato";
}

void TestSpiegazioni::everyBitBoxSaysWhatItIs() {
    QFETCH(QString, box);
    QFETCH(QString, expected);
    Scenario s;
    QLineEdit* b = s.box(box);
    QVERIFY(b);
    QCOMPARE(firstLine(b->toolTip()), expected);
    // A screen reader hears the same words.
    QCOMPARE(b->accessibleDescription(), b->toolTip());
}

void TestSpiegazioni::parityBoxesCountTheirGroup_data() {
    QTest::addColumn<QString>("row");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("box"); // a parity box of the row, or a syndrome cell for Text6
    QTest::addColumn<QString>("expected");
    // Splitting on an empty separator gives one part per character plus an empty one at each end,
    // which SkipEmptyParts drops, so a[i] is position i + 1. The counts expected below fit the
    // word 10011000000.
    const QStringList a = model::codeword("A").split(QString(), Qt::SkipEmptyParts);
    QTest::newRow("codeword of A, parity 1") << "Text4" << a << "Text4(0)"
                                             << "uni nel gruppo: 2"; // positions 1 and 5
    QTest::newRow("codeword of A, parity 8") << "Text5" << a << "Text5(7)"
                                             << "uni nel gruppo: 0";
    // Position 5 gets a letter and position 7 nothing. In the group 4, 5, 6, 7 only position 4
    // still holds a 1, and the two boxes without a bit are named, not silently counted as 0.
    QStringList edited = a;
    edited[4] = "x";
    edited[6] = "";
    QTest::newRow("a letter and an empty box")
        << "Text4" << edited << "Text4(3)"
        << "uni nel gruppo: 1; le posizioni 5 e 7 non contengono un bit";
    // This count takes only 0 and 1 as bits, while the check in checkShowsItsSums() reads a 2 as
    // an even number.
    edited = a;
    edited[9] = "2";
    QTest::newRow("a 2 is no bit") << "Text6" << edited << "Text6(1)"
                                   << "uni nel gruppo: 0; la posizione 10 non contiene un bit";
    QTest::newRow("syndrome cell of parity 4 counts Text6") << "Text6" << a << "Text7(1)"
                                                            << "uni nel gruppo: 2";
    QTest::newRow("empty row") << "Text5" << QStringList(11, QString()) << "Text5(1)"
                               << "le caselle del gruppo sono vuote";
}

// Only setText() is called, no command, so the second line must follow the edits by itself. No
// check has run either; after one, the syndrome cells show its sums instead of this count.
void TestSpiegazioni::parityBoxesCountTheirGroup() {
    QFETCH(QString, row);
    QFETCH(QStringList, texts);
    QFETCH(QString, box);
    QFETCH(QString, expected);
    Scenario s;
    const QList<QLineEdit*> boxes = s.row(row);
    for (qsizetype i = 0; i < boxes.size(); ++i)
        boxes[i]->setText(texts[i]);
    QCOMPARE(secondLine(s.box(box)->toolTip()), expected);
    QCOMPARE(s.box(box)->accessibleDescription(), s.box(box)->toolTip());
}

void TestSpiegazioni::checkShowsItsSums_data() {
    QTest::addColumn<QStringList>("received");
    QTest::addColumn<QList<int>>("values"); // as the check reads them
    const QString a = model::codeword("A");
    auto bitsOf = [](const QString& w) {
        QStringList texts;
        QList<int> values;
        for (QChar c : w) {
            texts << QString(c);
            values << (c == u'1');
        }
        return std::pair{texts, values};
    };
    for (int k : {0, 4, 10}) {
        const auto [texts, values] = bitsOf(model::flipped(a, k));
        QTest::addRow("A, position %d flipped", k + 1) << texts << values;
    }
    // texts and values are copies that the next rows go on editing, so the last row still has the
    // 2 at position 9 and the -1 at position 4.
    auto [texts, values] = bitsOf(model::codeword("~"));
    QTest::newRow("codeword of ~, unflipped") << texts << values;
    texts[8] = "2";
    values[8] = 2;
    texts[3] = "-1";
    values[3] = -1;
    QTest::newRow("edited: a 2 and a -1") << texts << values;
    texts[0] = " 1";
    values[0] = 1;
    texts[1] = "+1";
    values[1] = 1;
    texts[10] = "01";
    values[10] = 1;
    QTest::newRow("edited: blanks, a sign, a leading zero") << texts << values;
}

void TestSpiegazioni::checkShowsItsSums() {
    QFETCH(QStringList, received);
    QFETCH(QList<int>, values);
    Scenario s;
    for (int i = 0; i < 11; ++i)
        s.c().Text6[std::size_t(i)]->setText(received[i]);
    // Stands in for the flight, which would overwrite the texts just put in Text6. Without it the
    // check would refuse with a warning and show no sums.
    s.p().trasmessa = impostato;
    QVERIFY(s.run("Verifica errori"));
    QVERIFY(s.services.warnings.isEmpty());
    for (int j = 0; j < 4; ++j) {
        const int p = 8 >> j;
        QList<int> groupValues;
        for (int q : model::group(p))
            groupValues << values[q - 1];
        const QString expected = QStringLiteral("posizioni %1: %2")
                                     .arg(model::join(model::group(p)), model::sum(groupValues));
        QLineEdit* cell = s.c().Text7[std::size_t(j)];
        QCOMPARE(secondLine(cell->toolTip()), expected);
        QCOMPARE(cell->accessibleDescription(), cell->toolTip());
        // The sum ends in what the cell shows.
        QCOMPARE(expected.right(1), cell->text());
    }
}

// The sums tell the check that the cells show: an edit of the received word
// after it changes neither; "Nuovo" empties the cells and the sums go.
void TestSpiegazioni::sumsStayWithTheCheckUntilNuovo() {
    Scenario s;
    // Index 4 is position 5, in the group of parity 4: the flight turns its 1 into a 0, which
    // makes the cell's sum odd.
    s.services.drawPosition(4);
    for (const char* step : {"Text1 = A", "Codifica", "Spedisci", "flight", "Verifica errori"})
        QVERIFY(s.run(step));
    QLineEdit* cell = s.c().Text7[1]; // parity 4: positions 4, 5, 6, 7
    const QString checked = QStringLiteral("posizioni 4, 5, 6, 7: 1 + 0 + 0 + 0 = 1, dispari → 1");
    QCOMPARE(secondLine(cell->toolTip()), checked);
    // Position 6 is in the cell's group, so a sum worked out anew would now be 2 and even.
    QVERIFY(s.run("Text6(5) = 1"));
    QCOMPARE(secondLine(cell->toolTip()), checked);
    // A cell edited after the check no longer shows the sum's result, and says so.
    QVERIFY(s.run("Text7(1) = 0"));
    QCOMPARE(secondLine(cell->toolTip()),
             checked + QStringLiteral("; la cella, modificata dopo la verifica, contiene «0»"));
    QCOMPARE(cell->accessibleDescription(), cell->toolTip());
    // The note goes when the old digit is back: it depends on what the cell holds, not on whether
    // it was edited.
    QVERIFY(s.run("Text7(1) = 1"));
    QCOMPARE(secondLine(cell->toolTip()), checked);
    QVERIFY(s.run("Correggi"));
    QCOMPARE(secondLine(cell->toolTip()), checked);
    QVERIFY(s.run("Nuovo"));
    QCOMPARE(secondLine(cell->toolTip()), QStringLiteral("le caselle del gruppo sono vuote"));
    // A received box without a number: the check is refused, and no sum appears.
    QVERIFY(s.run("Text6 = 1 0 0 1 x 0 0 0 0 0 0"));
    // The earlier check used up the transmission. Without this line the refusal would come before
    // the x is read.
    s.p().trasmessa = impostato;
    QVERIFY(s.run("Verifica errori"));
    QCOMPARE(s.services.warnings.size(), 1);
    QCOMPARE(secondLine(cell->toolTip()),
             QStringLiteral("uni nel gruppo: 1; la posizione 5 non contiene un bit"));
}

// Nine boxes, each tried by pointer and by focus, make 18 rows. An empty list means that the box
// must bring up no outline.
void TestSpiegazioni::outlineFollowsPointerAndFocus_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("byPointer");
    QTest::addColumn<QStringList>("outlined");
    // Object names count from 0 and positions from 1. The lists are compared in order, so
    // contornate() has to give the boxes in the order of model::group().
    auto groupIn = [](const char* row, int p) {
        QStringList names;
        for (int q : model::group(p))
            names << QStringLiteral("%1(%2)").arg(QLatin1String(row)).arg(q - 1);
        return names;
    };
    for (bool pointer : {true, false}) {
        const char* how = pointer ? "pointer" : "focus";
        QTest::addRow("%s on Text4(0)", how) << "Text4(0)" << pointer << groupIn("Text4", 1);
        QTest::addRow("%s on Text5(1)", how) << "Text5(1)" << pointer << groupIn("Text5", 2);
        QTest::addRow("%s on Text6(3)", how) << "Text6(3)" << pointer << groupIn("Text6", 4);
        QTest::addRow("%s on Text4(7)", how) << "Text4(7)" << pointer << groupIn("Text4", 8);
        QTest::addRow("%s on Text7(0): Text6's group 8", how)
            << "Text7(0)" << pointer << groupIn("Text6", 8);
        QTest::addRow("%s on Text7(3): Text6's group 1", how)
            << "Text7(3)" << pointer << groupIn("Text6", 1);
        QTest::addRow("%s on a data box", how) << "Text4(4)" << pointer << QStringList();
        QTest::addRow("%s on Text3(0): no outline there", how)
            << "Text3(0)" << pointer << QStringList();
        QTest::addRow("%s on Text8", how) << "Text8" << pointer << QStringList();
    }
}

void TestSpiegazioni::outlineFollowsPointerAndFocus() {
    QFETCH(QString, box);
    QFETCH(bool, byPointer);
    QFETCH(QStringList, outlined);
    Scenario s;
    showActive(s);
    auto* outline = s.form->findChild<Contorno*>();
    QVERIFY(outline);
    // Reads the outline anew at each call, which lets QTRY_COMPARE repeat it until the pointer or
    // focus event has been handled.
    auto names = [&] {
        QStringList n;
        for (QLineEdit* b : outline->contornate())
            n << b->objectName();
        return n;
    };
    // At start the focus is in Text1: nothing is outlined.
    QVERIFY(names().isEmpty());
    QVERIFY(!outline->isVisible());
    QLineEdit* target = s.box(box);
    const QPalette before = target->palette();
    if (byPointer)
        QTest::mouseMove(target, target->rect().center());
    else
        target->setFocus();
    QTRY_COMPARE(names(), outlined);
    QCOMPARE(outline->isVisible(), !outlined.isEmpty());
    // An outline that took mouse events would come between the pointer and the boxes under it, and
    // one that took the focus would draw it away from the box that brought the outline up.
    QVERIFY(!outline->hasFocus() && outline->testAttribute(Qt::WA_TransparentForMouseEvents));
    // The outline must leave the boxes' own colours alone. One palette, taken from the target
    // beforehand, serves for the whole group, whose boxes start alike.
    for (const QString& name : outlined)
        QCOMPARE(s.box(name)->palette(), before);
    // Gone when the pointer and the focus leave.
    if (byPointer)
        QTest::mouseMove(s.c().Text1, s.c().Text1->rect().center());
    else
        s.c().Text1->setFocus();
    QTRY_VERIFY(names().isEmpty());
    QVERIFY(!outline->isVisible());
}

void TestSpiegazioni::menuByKeyboard_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("guide"); // else the about box
    QTest::newRow("F1") << int(Qt::Key_F1) << true;
    QTest::newRow("Alt+?, G") << int(Qt::Key_G) << true;
    QTest::newRow("Alt+?, I") << int(Qt::Key_I) << false;
}

void TestSpiegazioni::menuByKeyboard() {
    QFETCH(int, key);
    QFETCH(bool, guide);
    Scenario s;
    showActive(s);
    const QList<QAction*> titles = s.form->menuBar()->actions();
    QCOMPARE(titles.size(), 2);
    QCOMPARE(titles[0]->text(), QStringLiteral("&File"));
    QCOMPARE(titles[1]->text(), QStringLiteral("&?"));
    auto* help = s.form->findChild<QMenu*>(QStringLiteral("mnuAiuto"));
    const QList<QAction*> items = help->actions();
    QCOMPARE(items.size(), 2);
    QCOMPARE(items[0]->text(), QStringLiteral("&Guida"));
    QCOMPARE(items[0]->shortcut(), QKeySequence(Qt::Key_F1));
    QCOMPARE(items[1]->text(), QStringLiteral("&Informazioni su Codifica Hamming"));
    if (key == Qt::Key_F1) {
        // Sent to the text box that has the focus, so the shortcut has to work from there and not
        // be lost as typing.
        QTest::keyClick(s.c().Text1, Qt::Key_F1);
    } else {
        QTest::keyClick(s.form.get(), Qt::Key_Question, Qt::AltModifier);
        QTRY_VERIFY(help->isVisible());
        // The open menu handles its own keys, so the letter goes to it and not to the window, and
        // only once it is visible.
        QTest::keyClick(help, Qt::Key(key));
    }
    if (guide) {
        QTRY_VERIFY(guideText(s) && guideText(s)->isVisible());
        // A panel of the main window, with the focus in its text.
        QCOMPARE(guideText(s)->window(), s.form.get());
        QTRY_VERIFY(guideText(s)->hasFocus());
        QVERIFY(guideText(s)->isReadOnly());
        QVERIFY(guideText(s)->textInteractionFlags() & Qt::TextSelectableByMouse);
        QVERIFY(guideText(s)->textInteractionFlags() & Qt::TextSelectableByKeyboard);
        QCOMPARE(guideText(s)->accessibleName(), QStringLiteral("Guida"));
        QVERIFY(s.services.abouts.isEmpty());
        // Esc closes it.
        QTest::keyClick(guideText(s), Qt::Key_Escape);
        QTRY_VERIFY(!guideText(s)->isVisible());
    } else {
        QTRY_COMPARE(s.services.abouts.size(), 1);
        QVERIFY(!guideText(s) || !guideText(s)->isVisible()); // made when first opened
    }
}

void TestSpiegazioni::aboutBox() {
    Scenario s;
    s.form->findChild<QAction*>(QStringLiteral("mnuInformazioni"))->trigger();
    QCOMPARE(s.services.abouts.size(), 1);
    const auto& [title, text] = s.services.abouts.first();
    QCOMPARE(title, QStringLiteral("Informazioni su Codifica Hamming"));
    // PROJECT_VERSION is a string literal joined to its neighbours at compile time. The newline
    // closes the version: with 1.2 expected, 1.25 would not pass.
    QVERIFY2(text.startsWith(QStringLiteral("Codifica Hamming " PROJECT_VERSION "\n")),
             qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("GPL-3.0-or-later")));
    // qVersion() is the Qt loaded at run time, which may differ from the one compiled against.
    QVERIFY(text.contains(QStringLiteral("Qt ") + QLatin1StringView(qVersion())));
    QVERIFY(text.contains(QStringLiteral("codice di Hamming (11,7)")));
    QVERIFY(s.services.warnings.isEmpty());
}

// The open guide shows what the guide says now, after every action and
// every edit of a box, without being opened again; the guide's words
// themselves are tst_guida's.
void TestSpiegazioni::openGuideFollowsTheDemonstration() {
    Scenario s;
    showActive(s);
    QTest::keyClick(s.c().Text1, Qt::Key_F1);
    QTRY_VERIFY(guideText(s) && guideText(s)->isVisible());
    QWidget* guide = guideText(s)->parentWidget();
    const auto* spiegazioni = s.form->findChild<Spiegazioni*>();
    s.services.drawPosition(4);
    QString before;
    // "?" and "é" both encode as "!": the second "Codifica" changes no box.
    for (const char* step : {"", "Text1 = A", "Codifica", "Text4(4) = x", "Spedisci", "tick 1",
                             "flight", "Verifica errori", "Text6(0) = 0", "Correggi", "Nuovo",
                             "Text1 = ?", "Codifica", "Text1 = é", "Codifica"}) {
        if (*step) QVERIFY(s.run(QString::fromUtf8(step)));
        // Asked anew after each step, and the shown text is read with no QTRY: the guide has to be
        // up to date when run() returns.
        const Guida g = spiegazioni->guida();
        const QString shown = guideText(s)->toPlainText();
        for (const QString& text : QStringList{g.titolo} + g.paragrafi + QStringList{g.perche})
            QVERIFY2(shown.contains(text),
                     qPrintable(QStringLiteral("%1: %2\n--- not in ---\n%3")
                                    .arg(QString::fromUtf8(step), text, shown)));
        // Finding the new text is not enough, since the old could still stand beside it. With the
        // newline the old title counts only at the end of a line, so the same words in the middle
        // of one are allowed.
        if (!before.isEmpty() && g.titolo != before)
            QVERIFY2(!shown.contains(before + u'\n'), step);
        before = g.titolo;
    }
    // Still the same panel, still open.
    QCOMPARE(guideText(s)->parentWidget(), guide);
    QVERIFY(guide->isVisible());
}

void TestSpiegazioni::guideFollowsZoomAndPalette() {
    Scenario s;
    // Room to zoom in.
    s.form->show();
    QVERIFY(QTest::qWaitForWindowActive(s.form.get()));
    // The menu bar takes its height from the window, so it is added to leave a central widget of
    // exactly 1200 by 900.
    s.form->resize(1200, 900 + s.form->menuBar()->height());
    QTRY_COMPARE(s.form->centralWidget()->size(), QSize(1200, 900));
    QTest::keyClick(s.c().Text1, Qt::Key_F1);
    QTRY_VERIFY(guideText(s) && guideText(s)->isVisible());
    const qreal normal = guideText(s)->font().pointSizeF();
    // The zoom keys work in the guide, which has the focus now...
    QTRY_VERIFY(guideText(s)->hasFocus());
    QTest::keyClick(guideText(s), Qt::Key_Plus, Qt::ControlModifier);
    QTRY_VERIFY(s.form->layoutScale() > 1);
    QCOMPARE(guideText(s)->font().pointSizeF(), normal * s.form->layoutScale());
    // ... and in the main window.
    s.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s.form.get()));
    QTest::keyClick(s.c().Text1, Qt::Key_0, Qt::ControlModifier);
    QTRY_COMPARE(s.form->layoutScale(), 1.0);
    QCOMPARE(guideText(s)->font().pointSizeF(), normal);

    // The palette belongs to the application and outlives this Scenario, so it is put back at the
    // end.
    const QPalette before = QApplication::palette();
    QPalette dark = before;
    dark.setColor(QPalette::Base, QColor(0x20, 0x22, 0x26));
    dark.setColor(QPalette::Text, QColor(0xe8, 0xe8, 0xe8));
    QApplication::setPalette(dark);
    // The new palette reaches the widgets through events, so the first colour is waited for; the
    // second must then be there too.
    QTRY_COMPARE(guideText(s)->palette().color(QPalette::Base), QColor(0x20, 0x22, 0x26));
    QCOMPARE(guideText(s)->palette().color(QPalette::Text), QColor(0xe8, 0xe8, 0xe8));
    // The text takes the palette's colours: no colour of its own.
    QVERIFY(!guideText(s)->toHtml().contains(QLatin1String("color:")));
    QApplication::setPalette(before);
}

QTEST_MAIN(TestSpiegazioni)
#include "tst_spiegazioni.moc"
