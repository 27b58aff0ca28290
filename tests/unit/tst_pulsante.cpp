// SPDX-License-Identifier: GPL-3.0-or-later
// The command button: the keys that press it when it has the focus.

#include "pulsante.h"

#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

// Checks which keys click a Pulsante, and how often, by counting its clicked signals with a spy.
// keyPressesOnce sends each key of its table as one press and one release; heldEnterPressesOnce
// builds its sequence step by step, because a held key repeats its press before the release.
class TestPulsante : public QObject {
    Q_OBJECT
  private slots:
    void keyPressesOnce_data();
    void keyPressesOnce();
    void heldEnterPressesOnce();
};

void TestPulsante::keyPressesOnce_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("clicks");
    QTest::newRow("Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << 1;
    // Qt gives the keypad's Enter a key code of its own and sets KeypadModifier with it, so a test
    // for no modifiers at all would turn this key away.
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                  << 1;
    QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers() << 1;
    QTest::newRow("letter A") << int(Qt::Key_A) << Qt::KeyboardModifiers() << 0;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << Qt::KeyboardModifiers() << 0;
    // Differs from the first row only by Ctrl, which must be enough to stop the click.
    QTest::newRow("Ctrl+Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ControlModifier)
                                << 0;
}

void TestPulsante::keyPressesOnce() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, clicks);
    Pulsante button(QStringLiteral("Codifica"));
    QSignalSpy clicked(&button, &QAbstractButton::clicked);
    QTest::keyClick(&button, Qt::Key(key), modifiers);
    QCOMPARE(clicked.count(), clicks);
}

void TestPulsante::heldEnterPressesOnce() {
    Pulsante button(QStringLiteral("Codifica"));
    QSignalSpy clicked(&button, &QAbstractButton::clicked);
    QTest::keyPress(&button, Qt::Key_Return);
    for (int i = 0; i < 3; ++i) {
        // The final true marks the press as an auto-repeat. One press, three repeats and one
        // release must add up to a single click.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QCoreApplication::sendEvent(&button, &repeat);
    }
    QTest::keyRelease(&button, Qt::Key_Return);
    QCOMPARE(clicked.count(), 1);
}

QTEST_MAIN(TestPulsante)
#include "tst_pulsante.moc"
