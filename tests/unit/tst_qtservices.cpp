// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's services as the program uses them: the warning box.

#include "message_box.h"
#include "qtservices.h"
#include "toolkitzoom.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace {

// Checks the box that QtServices::warn puts up: its contents and modality, the keys that close it,
// and its fonts under a zoom set with zoomToolkit. Each test calls warn through answerMessageBox,
// whose second function is handed the box and copies what matters into local variables. The
// comparisons follow afterwards, led by the one that a box was shown at all, which fails with this
// message.
const char* const noBox = "the warning showed no box";

} // namespace

class TestQtServices : public QObject {
    Q_OBJECT
  private slots:
    void warningIsModalWithOneButtonAndNoIcon();
    void warningClosesWithKey_data();
    void warningClosesWithKey();
    void warningFollowsTheZoom_data();
    void warningFollowsTheZoom();
};

// Modal, titled with the program's name, its text, one OK button, no icon.
void TestQtServices::warningIsModalWithOneButtonAndNoIcon() {
    // The blank at the end belongs to the text and must reach the box untrimmed.
    const QString stampa = QStringLiteral("Funzione non disponibile ");
    QApplication::setApplicationName(QStringLiteral("Codifica Hamming"));
    QtServices services;
    QString title, text;
    // The starting values differ from the expected ones, so anything the function below does not
    // fill in fails its comparison.
    int buttons = -1;
    QMessageBox::Icon icon = QMessageBox::Warning;
    bool modal = false;
    const bool shown = answerMessageBox([&] { services.warn(stampa); },
                                        [&](QMessageBox& box) {
                                            // Values are only copied here: a failing QCOMPARE
                                            // returns from the function it stands in, which would
                                            // be this lambda and not the test.
                                            title = box.windowTitle();
                                            text = box.text();
                                            buttons = int(box.buttons().size());
                                            icon = box.icon();
                                            modal = box.isModal();
                                        });
    QVERIFY2(shown, noBox);
    QCOMPARE(title, QStringLiteral("Codifica Hamming"));
    QCOMPARE(text, stampa);
    QCOMPARE(buttons, 1);
    QCOMPARE(icon, QMessageBox::NoIcon);
    QVERIFY(modal);
}

void TestQtServices::warningClosesWithKey_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
}

void TestQtServices::warningClosesWithKey() {
    QFETCH(int, key);
    QString shownText;
    QStringList buttons;
    bool closedByKey = false;
    QtServices services;
    const bool shown = answerMessageBox(
        [&] { services.warn(QStringLiteral("Non c'è nessun carattere da codificare")); },
        [&](QMessageBox& box) {
            shownText = box.text();
            for (const QAbstractButton* button : box.buttons())
                buttons.append(button->text());
            QTest::keyClick(&box, Qt::Key(key),
                            key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
            // Read right after the key, so that it is the key which must have hidden the box.
            closedByKey = !box.isVisible();
        });
    QVERIFY2(shown, noBox);
    QCOMPARE(shownText, QStringLiteral("Non c'è nessun carattere da codificare"));
    QCOMPARE(buttons, QStringList{QStringLiteral("OK")});
    QVERIFY(closedByKey);
}

void TestQtServices::warningFollowsTheZoom_data() {
    QTest::addColumn<double>("scale");
    QTest::addColumn<qreal>("points"); // of text and button; 0: the system's, untouched
    QTest::newRow("1:1: as the system has it") << 1.0 << qreal(0);
    QTest::newRow("fitted below 1:1: as the system has it") << 0.75 << qreal(0);
    // The expected size is 12 points times the scale: 12 * 2 = 24 here and 12 * 3.75 = 45 in the
    // next row.
    QTest::newRow("zoomed: as large as the boxes' text") << 2.0 << qreal(24);
    QTest::newRow("zoomed for a projector") << 3.75 << qreal(45);
}

void TestQtServices::warningFollowsTheZoom() {
    QFETCH(double, scale);
    QFETCH(qreal, points);
    zoomToolkit(scale, 12 * scale); // as the window gives it, with its boxes' font
    QFont text, button;
    bool textSet = true;
    QtServices services;
    const bool shown = answerMessageBox(
        [&] { services.warn(QStringLiteral("Attenzione nessuna codeword trasmessa")); },
        [&](QMessageBox& box) {
            // QMessageBox has no accessor for the label that shows its text, so it is found by the
            // object name Qt gives it.
            text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->font();
            button = box.buttons().value(0)->font();
            // WA_SetFont tells whether the box was given a font of its own. At 1:1 and below it
            // must not be, which comparing two equal fonts could not show.
            textSet = box.testAttribute(Qt::WA_SetFont);
        });
    // Goes back to 1:1 before the first check that can leave the function, so that a failing row
    // does not pass its zoom on to the next, and before the system's font is read for comparison.
    zoomToolkit(1, 12);
    QVERIFY2(shown, noBox);
    // Asked for by class name, since Qt can hold a separate font for a widget class.
    const QFont system = QApplication::font("QMessageBox");
    if (points == 0) {
        QCOMPARE(text, system);
        QVERIFY(!textSet);
        return;
    }
    QCOMPARE(text.pointSizeF(), points);
    QCOMPARE(button.pointSizeF(), points);
    // The zoom may change the size but not the typeface.
    QCOMPARE(text.family(), system.family());
}

QTEST_MAIN(TestQtServices)
#include "tst_qtservices.moc"
