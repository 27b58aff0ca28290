// SPDX-License-Identifier: GPL-3.0-or-later
// The guide as a panel of the main window: F1 and the menu open and close
// it, the layout makes room for it and takes the room back, and the zoom's
// keys zoom the whole window wherever the focus is.

#include "scenario.h"

#include <QDockWidget>
#include <QMenuBar>
#include <QTest>
#include <QTextBrowser>

namespace {

QTextBrowser* guideText(Scenario& s) {
    return s.form->findChild<QTextBrowser*>(QStringLiteral("testoGuida"));
}

QAction* guideItem(Scenario& s) {
    return s.form->findChild<QAction*>(QStringLiteral("mnuGuida"));
}

// Shown active, with this client area under the menu bar.
void showWithClient(Scenario& s, QSize client) {
    s.form->show();
    QVERIFY(QTest::qWaitForWindowActive(s.form.get()));
    s.form->resize(client.width(), client.height() + s.form->menuBar()->height());
    QTRY_COMPARE(s.form->centralWidget()->size(), client);
}

QRect inWindow(QWidget* w) {
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

} // namespace

class TestFinestraGuida : public QObject {
    Q_OBJECT
  private slots:
    void openedAndClosedByF1AndMenu();
    void layoutMakesRoomAndTakesItBack_data();
    void layoutMakesRoomAndTakesItBack();
    void zoomKeysInTheGuideZoomTheWindow();
};

void TestFinestraGuida::openedAndClosedByF1AndMenu() {
    Scenario s;
    showWithClient(s, QSize(1200, 800));
    QVERIFY(s.c().Text1->hasFocus());
    QTest::keyClick(s.c().Text1, Qt::Key_F1);
    QTRY_VERIFY(guideText(s) && guideText(s)->isVisible());
    QTRY_VERIFY(guideText(s)->hasFocus());
    QVERIFY(guideItem(s)->isChecked());
    // F1 again, from the guide: closed, the focus back where it was.
    QTest::keyClick(guideText(s), Qt::Key_F1);
    QTRY_VERIFY(!guideText(s)->isVisible());
    QTRY_VERIFY(s.c().Text1->hasFocus());
    QVERIFY(!guideItem(s)->isChecked());
    // The menu item opens it, and closes it.
    guideItem(s)->trigger();
    QTRY_VERIFY(guideText(s)->isVisible());
    guideItem(s)->trigger();
    QTRY_VERIFY(!guideText(s)->isVisible());
    // Esc closes it too, and the item says so.
    s.c().Command4->setFocus();
    QTest::keyClick(s.c().Command4, Qt::Key_F1);
    QTRY_VERIFY(guideText(s)->hasFocus());
    QTest::keyClick(guideText(s), Qt::Key_Escape);
    QTRY_VERIFY(!guideText(s)->isVisible());
    QVERIFY(!guideItem(s)->isChecked());
    QTRY_VERIFY(s.c().Command4->hasFocus());
}

void TestFinestraGuida::layoutMakesRoomAndTakesItBack_data() {
    QTest::addColumn<QSize>("client");
    QTest::addColumn<bool>("right"); // else below
    QTest::newRow("a projector, 1024x768") << QSize(1024, 700) << true;
    QTest::newRow("a large screen") << QSize(1900, 1000) << true;
    QTest::newRow("a small one") << QSize(620, 420) << true;
    QTest::newRow("a screen turned upright") << QSize(1000, 1800) << false;
}

// Opened, the guide stands beside the layout, which fits the rest, whole;
// closed, the layout is at the scale it had.
void TestFinestraGuida::layoutMakesRoomAndTakesItBack() {
    QFETCH(QSize, client);
    QFETCH(bool, right);
    Scenario s;
    showWithClient(s, client);
    QTest::keyClick(s.c().Text1, Qt::Key_Plus, Qt::ControlModifier);
    const double before = s.form->layoutScale();
    guideItem(s)->trigger();
    QTRY_VERIFY(guideText(s)->isVisible());
    QWidget* panel = guideText(s)->parentWidget();
    while (!panel->isWindow() && panel->parentWidget() != s.form.get())
        panel = panel->parentWidget();
    const QRect guide = inWindow(panel), layout = inWindow(s.form->centralWidget());
    QVERIFY2(right ? guide.left() > layout.right() && guide.top() == layout.top()
                   : guide.top() > layout.bottom() && guide.left() == layout.left(),
             qPrintable(QStringLiteral("%1,%2").arg(guide.x()).arg(guide.y())));
    // Smaller where the window has no room beside the layout at its scale.
    QVERIFY(s.form->layoutScale() <= before);
    for (QWidget* control :
         s.form->centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->objectName() == QLatin1String("contorno")) continue;
        QVERIFY2(layout.contains(inWindow(control)), qPrintable(control->objectName()));
    }
    // Its text follows the zoom, and keeps the size of 1:1 below it.
    QCOMPARE(guideText(s)->font().pointSizeF(),
             QApplication::font(guideText(s)).pointSizeF() * std::max(1.0, s.form->layoutScale()));
    guideItem(s)->trigger();
    QTRY_VERIFY(!guideText(s)->isVisible());
    QTRY_COMPARE(s.form->layoutScale(), before);
}

// The zoom's keys with the focus in the guide zoom the window: the guide's
// text follows, and Ctrl+0 takes both back to 1:1. (Ctrl with the wheel over
// it: on the screen, with a real wheel.)
void TestFinestraGuida::zoomKeysInTheGuideZoomTheWindow() {
    Scenario s;
    showWithClient(s, QSize(1900, 1000));
    guideItem(s)->trigger();
    QTRY_VERIFY(guideText(s)->isVisible());
    QTRY_VERIFY(guideText(s)->hasFocus());
    const qreal normal = guideText(s)->font().pointSizeF();
    QCOMPARE(s.form->layoutScale(), 1.0);
    const std::pair<int, double> keys[] = {
        {Qt::Key_Plus, 1.25}, {Qt::Key_Equal, 1.5}, {Qt::Key_Minus, 1.25}, {Qt::Key_0, 1.0}};
    for (const auto& [key, scale] : keys) {
        QTest::keyClick(guideText(s), Qt::Key(key), Qt::ControlModifier);
        QTRY_COMPARE(s.form->layoutScale(), scale);
        QCOMPARE(guideText(s)->font().pointSizeF(), normal * scale);
    }
}

QTEST_MAIN(TestFinestraGuida)
#include "tst_finestraguida.moc"
