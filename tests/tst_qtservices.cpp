// The toolkit's services as the program uses them: the warning box.

#include "qtservices.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// Shows the real warning box and presses a key in it, to check its text, its single button and
// that the key closes it. The key press is queued before warn is called, because it has to happen
// while the box is open.
class TestQtServices : public QObject {
    Q_OBJECT
  private slots:
    void warningClosesWithKey_data();
    void warningClosesWithKey();
};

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
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Without a modal box shownText stays empty, and the comparison after warn fails.
        if (!box) return;
        shownText = box->text();
        for (const QAbstractButton* button : box->buttons())
            buttons.append(button->text());
        QTest::keyClick(box, Qt::Key(key),
                        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        // keyClick delivers the key before returning, so visibility can be read at once.
        closedByKey = !box->isVisible();
        // A key that did not close it must not leave the test waiting.
        if (!closedByKey) box->done(0);
    });
    QtServices services;
    services.warn(QStringLiteral("Non c'è nessun carattere da codificare"));
    QCOMPARE(shownText, QStringLiteral("Non c'è nessun carattere da codificare"));
    QCOMPARE(buttons, QStringList{QStringLiteral("OK")});
    // Tells a box closed by the key from one closed by done(0).
    QVERIFY(closedByKey);
}

QTEST_MAIN(TestQtServices)
#include "tst_qtservices.moc"
