// SPDX-License-Identifier: GPL-3.0-or-later
// On a real X server with a window manager: the parity groups' outline as
// the screen shows it, at 1:1 and zoomed, also when a zoom moves the boxes
// under the pointer; the guide beside the layout; a tooltip that follows
// its box.

#include "form1.h"
#include "recording_services.h"

#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <QToolTip>
#include <QWheelEvent>

namespace {

QImage grab(QWidget* window) {
    return window->screen()->grabWindow(window->winId()).toImage();
}

// The window once everything pending is painted: the same before and after
// the toolkit has handled its events.
bool settled(QWidget* window, QImage& shot) {
    const QImage first = grab(window);
    QCoreApplication::processEvents();
    shot = grab(window);
    return shot == first;
}

QRect onShot(QWidget* w, QWidget* window) {
    return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
}

// Moves the real pointer, as a user does.
void pointAt(QPoint global) {
    QProcess::execute(
        QStringLiteral("xdotool"),
        {QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y())});
}

// Tooltips would cover boxes in the pictures compared.
class NoToolTips : public QObject {
  protected:
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::ToolTip; }
};

} // namespace

class TestContorno : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void outlineOnScreen_data();
    void outlineOnScreen();
    void outlineFollowsTheBoxesUnderAStillPointer();
    void guideOpensBesideTheLayout();
    void tooltipFollowsTheDescription();

  private:
    QLineEdit* box(const QString& name) { return form_->findChild<QLineEdit*>(name); }
    void zoomTo(bool zoomed);

    RecordingServices services_;
    std::unique_ptr<Form1> form_;
    NoToolTips noToolTips_;
};

void TestContorno::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    qApp->installEventFilter(&noToolTips_);
    QApplication::setCursorFlashTime(0); // a caret that does not blink
    form_ = std::make_unique<Form1>(services_);
    form_->showAtStart();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    QTRY_COMPARE_WITH_TIMEOUT(form_->frameGeometry(), form_->screen()->availableGeometry(), 10000);
    // A delivered word, checked: the flipped bit red on yellow in Text6(4).
    box("Text1")->setText(QStringLiteral("A"));
    services_.drawPosition(4);
    form_->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    form_->findChild<QPushButton*>(QStringLiteral("Command3"))->click();
    QTRY_COMPARE_WITH_TIMEOUT(services_.beeps, 1, 20000);
    form_->findChild<QPushButton*>(QStringLiteral("Command4"))->click();
    QCOMPARE(box("Text8")->text(), QStringLiteral("5"));
}

// Ctrl with the mouse wheel, straight to the window: it need not be active.
void TestContorno::zoomTo(bool zoomed) {
    const QPointF at(5, 5);
    for (int i = 0; i < (zoomed ? 2 : 12); ++i) {
        QWheelEvent wheel(at, form_->mapToGlobal(at), QPoint(), QPoint(0, zoomed ? 120 : -120),
                          Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(form_.get(), &wheel);
    }
    QCOMPARE(form_->layoutScale() > 1, zoomed);
}

void TestContorno::outlineOnScreen_data() {
    QTest::addColumn<bool>("zoomed");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("group");
    auto names = [](const char* row, std::initializer_list<int> positions) {
        QStringList n;
        for (int p : positions)
            n << QStringLiteral("%1(%2)").arg(QLatin1String(row)).arg(p);
        return n;
    };
    for (bool zoomed : {false, true}) {
        const char* z = zoomed ? "zoomed" : "1:1";
        QTest::addRow("%s: parity 1 of Text4", z)
            << zoomed << "Text4(0)" << names("Text4", {0, 2, 4, 6, 8, 10});
        // The group holds the flipped bit, which stays red on yellow.
        QTest::addRow("%s: parity 4 of Text6", z)
            << zoomed << "Text6(3)" << names("Text6", {3, 4, 5, 6});
        QTest::addRow("%s: syndrome cell of weight 8", z)
            << zoomed << "Text7(0)" << names("Text6", {7, 8, 9, 10});
        QTest::addRow("%s: parity 2 of Text5", z)
            << zoomed << "Text5(1)" << names("Text5", {1, 2, 5, 6, 9, 10});
    }
}

void TestContorno::outlineOnScreen() {
    QFETCH(bool, zoomed);
    QFETCH(QString, target);
    QFETCH(QStringList, group);
    zoomTo(zoomed);
    QWidget* window = form_.get();
    // The pointer away from every box, on the band.
    QWidget* band = form_->findChild<QWidget*>(QStringLiteral("Frame1"));
    pointAt(band->mapToGlobal(band->rect().center()));
    QWidget* outline = form_->findChild<QWidget*>(QStringLiteral("contorno"));
    QTRY_VERIFY(outline->isHidden());
    QImage before;
    QTRY_VERIFY_WITH_TIMEOUT(settled(window, before), 10000);
    QCOMPARE(before.devicePixelRatio(), 1.0);

    QLineEdit* pointed = box(target);
    pointAt(pointed->mapToGlobal(pointed->rect().center()));
    const QColor highlight = form_->palette().color(QPalette::Highlight);
    // Just above each box of the group, inside the outline's band.
    auto above = [&](QLineEdit* b) {
        const QRect r = onShot(b, window);
        return QPoint(r.center().x(), r.top() - 1);
    };
    QTRY_COMPARE_WITH_TIMEOUT(grab(window).pixelColor(above(box(group.first()))), highlight, 5000);
    QImage after;
    QTRY_VERIFY_WITH_TIMEOUT(settled(window, after), 5000);

    const QString row = group.first().section(u'(', 0, 0);
    for (QLineEdit* b : form_->findChildren<QLineEdit*>()) {
        // No box changes a pixel: text, colours, frame.
        const QRect r = onShot(b, window);
        QVERIFY2(before.copy(r) == after.copy(r), qPrintable(b->objectName()));
        if (b->objectName().startsWith(row + u'('))
            QVERIFY2((after.pixelColor(above(b)) == highlight) == group.contains(b->objectName()),
                     qPrintable(b->objectName()));
    }
    // The outline is thick enough to read at a distance, and grows with the zoom.
    const QPoint top = above(box(group.first()));
    int thickness = 0;
    while (after.pixelColor(top - QPoint(0, thickness)) == highlight)
        ++thickness;
    QVERIFY2(thickness >= (zoomed ? 4 : 3), qPrintable(QString::number(thickness)));
    if (group.contains(QStringLiteral("Text6(4)"))) {
        const QRect flipped = onShot(box(QStringLiteral("Text6(4)")), window);
        QCOMPARE(after.pixelColor(flipped.topLeft() + QPoint(4, 4)), QColor(255, 255, 0));
    }

    // Gone when the pointer leaves: the window as it was, pixel for pixel.
    pointAt(band->mapToGlobal(band->rect().center()));
    QTRY_VERIFY(outline->isHidden());
    QImage gone;
    QTRY_VERIFY_WITH_TIMEOUT(settled(window, gone) && gone == before, 5000);
}

// The outline is the group of the box under the pointer, also when a zoom
// moves the boxes and the pointer stays: here it lands on the band.
void TestContorno::outlineFollowsTheBoxesUnderAStillPointer() {
    zoomTo(false);
    QLineEdit* pointed = box(QStringLiteral("Text6(3)"));
    pointAt(pointed->mapToGlobal(pointed->rect().center()));
    auto* outline = form_->findChild<QWidget*>(QStringLiteral("contorno"));
    QTRY_VERIFY(outline->isVisible());
    zoomTo(true);
    QWidget* under = QApplication::widgetAt(QCursor::pos());
    QCOMPARE(under ? under->objectName() : QString(), QStringLiteral("Frame1"));
    QTRY_VERIFY(outline->isHidden());
    // Back at 1:1 the box is under the pointer again.
    zoomTo(false);
    QTRY_VERIFY(outline->isVisible());
    QTRY_COMPARE(
        grab(form_.get()).pixelColor(onShot(pointed, form_.get()).topLeft() - QPoint(-2, 1)),
        form_->palette().color(QPalette::Highlight));
}

// The guide in the main window, beside the layout.
void TestContorno::guideOpensBesideTheLayout() {
    zoomTo(false);
    form_->findChild<QAction*>(QStringLiteral("mnuGuida"))->trigger();
    auto* text = form_->findChild<QTextBrowser*>(QStringLiteral("testoGuida"));
    QTRY_VERIFY(text->isVisible());
    QCOMPARE(text->window(), form_.get());
    const QRect panel(text->mapTo(form_.get(), QPoint(0, 0)), text->size());
    for (QWidget* control :
         form_->centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->isHidden()) continue;
        QVERIFY2(!panel.intersects(onShot(control, form_.get())),
                 qPrintable(control->objectName()));
    }
    QVERIFY(text->toPlainText().contains(QStringLiteral("Dopo «Verifica errori»")));

    // The README's picture: the window with the guide open.
    const QString path = qEnvironmentVariable("HAMMING_SCREENSHOT_GUIDE");
    if (!path.isEmpty()) {
        const QRect all = form_->frameGeometry();
        QTest::qWait(200); // let the last frame reach the server before the picture
        QVERIFY(
            form_->screen()->grabWindow(0, all.x(), all.y(), all.width(), all.height()).save(path));
    }
    form_->findChild<QAction*>(QStringLiteral("mnuGuida"))->trigger();
    QTRY_VERIFY(!text->isVisible());
}

// A tooltip on the screen shows what its box says now: the pointer rests on
// a parity box of the received word while Correggi and Nuovo change it.
void TestContorno::tooltipFollowsTheDescription() {
    qApp->removeEventFilter(&noToolTips_);
    QApplication::setEffectEnabled(Qt::UI_FadeTooltip, false);
    QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, false);
    zoomTo(false);
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    QLineEdit* parity = box(QStringLiteral("Text6(3)"));
    const QString before = parity->toolTip();
    pointAt(parity->mapToGlobal(parity->rect().center()));
    QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible() && QToolTip::text() == before, 10000);
    form_->findChild<QPushButton*>(QStringLiteral("Command5"))->click(); // Correggi
    QVERIFY(parity->toolTip() != before);
    QTRY_COMPARE(QToolTip::text(), parity->toolTip());
    QVERIFY(QToolTip::isVisible());
    form_->findChild<QPushButton*>(QStringLiteral("Command2"))->click(); // Nuovo
    QTRY_COMPARE(QToolTip::text(), parity->toolTip());
    qApp->installEventFilter(&noToolTips_);
}

QTEST_MAIN(TestContorno)
#include "tst_contorno.moc"
