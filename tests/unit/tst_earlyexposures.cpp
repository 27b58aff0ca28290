// SPDX-License-Identifier: GPL-3.0-or-later
// An exposure larger than the window, which comes before the resize it
// belongs to, is held back and the window painted a turn later; any other
// exposure, an empty one and the one that first maps the window included,
// goes on to the window at once.

#include "earlyexposures.h"

#include <QExposeEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace {

class Painted : public QWidget {
  public:
    int paints = 0;

  protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

// Installed before the filter under test, it sees what that filter lets by.
class Reached : public QObject {
  public:
    int exposures = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Expose) ++exposures;
        return false;
    }
};

} // namespace

class TestEarlyExposures : public QObject {
    Q_OBJECT
  private slots:
    void heldBackUntilItsSizeIsKnown_data();
    void heldBackUntilItsSizeIsKnown();
};

void TestEarlyExposures::heldBackUntilItsSizeIsKnown_data() {
    QTest::addColumn<QRegion>("exposed");
    QTest::addColumn<bool>("mapped");
    QTest::addColumn<bool>("goesOn");
    QTest::newRow("the whole window") << QRegion(0, 0, 300, 200) << true << true;
    QTest::newRow("a part of it") << QRegion(10, 10, 20, 20) << true << true;
    QTest::newRow("nothing: the window unmapped") << QRegion() << true << true;
    QTest::newRow("a larger one that maps the window") << QRegion(0, 0, 640, 480) << false << true;
    QTest::newRow("a size it has not been given yet") << QRegion(0, 0, 640, 480) << true << false;
    QTest::newRow("a pixel wider") << QRegion(0, 0, 301, 200) << true << false;
}

void TestEarlyExposures::heldBackUntilItsSizeIsKnown() {
    QFETCH(QRegion, exposed);
    QFETCH(bool, mapped);
    QFETCH(bool, goesOn);
    Painted window;
    window.resize(300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(window.paints > 0);
    Reached reached;
    window.windowHandle()->installEventFilter(&reached);
    new EarlyExposures(window);
    window.setAttribute(Qt::WA_Mapped, mapped);
    const int paints = window.paints;

    QExposeEvent exposure(exposed);
    QCoreApplication::sendEvent(window.windowHandle(), &exposure);
    QCOMPARE(reached.exposures, goesOn ? 1 : 0);
    if (!goesOn) QTRY_VERIFY(window.paints > paints);
}

QTEST_MAIN(TestEarlyExposures)
#include "tst_earlyexposures.moc"
