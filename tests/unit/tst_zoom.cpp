// SPDX-License-Identifier: GPL-3.0-or-later
// The layout at every scale: whole where 1:1 does not fit, zoomed by keys and
// wheel, headings that never clip, fixed colours readable on dark palettes.

#include "colori.h"
#include "freccia.h"
#include "scenario.h"
#include "zoom.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QTest>

#include <cmath>
#include <optional>

namespace {

const QSize layoutAt1(775, 560); // pixels

// Every control of the client area, with its place in the client.
// The controls on the client area, without the parity groups' outline.
QList<QWidget*> controlsOf(Form1& form) {
    QList<QWidget*> controls =
        form.centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    controls.removeIf([](QWidget* w) { return w->objectName() == QLatin1String("contorno"); });
    return controls;
}

// Shows the form with this client area.
void showWithClient(Form1& form, QSize client) {
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.resize(client.width(), client.height() + form.menuBar()->height());
    QTRY_COMPARE(form.centralWidget()->size(), client);
}

// The layout fills the client area under the menu bar, which has grown
// with it, to within the pixels of one more step of the bar's font.
void verifyLargestThatFits(Form1& form) {
    const double scale = form.layoutScale();
    QMenuBar* bar = form.menuBar();
    QTRY_COMPARE(bar->height(), bar->heightForWidth(form.width()));
    QTRY_COMPARE(form.centralWidget()->height(), form.height() - bar->height());
    QVERIFY(form.centralWidget()->height() >= 560 * scale);
    QVERIFY(form.centralWidget()->height() - 560 * scale < 3);
}

QWheelEvent ctrlWheel(QWidget* target, int angle) {
    const QPointF at(5, 5);
    return QWheelEvent(at, target->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                       Qt::ControlModifier, Qt::NoScrollPhase, false);
}

void turnWheel(QWidget& window, int angle) {
    QWheelEvent wheel = ctrlWheel(&window, angle);
    QApplication::sendEvent(&window, &wheel);
}

} // namespace

class TestZoom : public QObject {
    Q_OBJECT
  private slots:
    void zoomSteps_data();
    void zoomSteps();
    void fitLeavesRoomForTheGrowingBar_data();
    void fitLeavesRoomForTheGrowingBar();
    void layoutIsWholeOnAnyClientArea_data();
    void layoutIsWholeOnAnyClientArea();
    void everyControlInsideATinyClientArea_data();
    void everyControlInsideATinyClientArea();
    void zoomByKeysAndWheel();
    void demonstrationAtALargeZoom();
    void headingsGrowForATallerFont();
    void menusFollowTheZoom();
};

void TestZoom::zoomSteps_data() {
    QTest::addColumn<QSize>("area");
    QTest::addColumn<QString>("actions"); // + in, - out, 0 reset, a=WxH a new area
    QTest::addColumn<double>("scale");
    QTest::newRow("1:1 where it fits") << QSize(1920, 1000) << "" << 1.0;
    QTest::newRow("exactly the layout") << layoutAt1 << "" << 1.0;
    QTest::newRow("640x480 scales down") << QSize(640, 430) << "" << 430.0 / 560;
    QTest::newRow("narrow and tall") << QSize(600, 2000) << "" << 600.0 / 775;
    QTest::newRow("one step in") << QSize(1920, 1000) << "+" << 1.25;
    QTest::newRow("three steps in") << QSize(1920, 1000) << "+++" << 1.75;
    QTest::newRow("in up to the largest that fits")
        << QSize(1920, 1000) << "++++++++" << 1000.0 / 560;
    QTest::newRow("in then out") << QSize(1920, 1000) << "+++-" << 1.5;
    QTest::newRow("out stops at 1:1") << QSize(1920, 1000) << "+--" << 1.0;
    QTest::newRow("reset") << QSize(1920, 1000) << "++0" << 1.0;
    QTest::newRow("no zoom beyond the fit") << QSize(640, 430) << "++" << 430.0 / 560;
    QTest::newRow("reset where 1:1 does not fit") << QSize(640, 430) << "+0" << 430.0 / 560;
    QTest::newRow("the screen shrinks under a zoom")
        << QSize(1920, 1000) << "+++ a=800x600" << 800.0 / 775;
    QTest::newRow("the zoom stays when the area grows back")
        << QSize(1920, 1000) << "+++ a=800x600 a=1920x1000" << 1.75;
}

void TestZoom::zoomSteps() {
    QFETCH(QSize, area);
    QFETCH(QString, actions);
    QFETCH(double, scale);
    Zoom zoom;
    zoom.setArea(area, layoutAt1);
    for (const QString& word : actions.split(u' ', Qt::SkipEmptyParts)) {
        if (word.startsWith(u"a=")) {
            const QStringList wh = word.mid(2).split(u'x');
            zoom.setArea(QSize(wh[0].toInt(), wh[1].toInt()), layoutAt1);
            continue;
        }
        for (QChar c : word)
            c == u'+' ? zoom.zoomIn() : c == u'-' ? zoom.zoomOut() : zoom.reset();
    }
    QCOMPARE(zoom.scale(), scale);
}

// A bar above the layout that grows with it from 1:1 on, by whole pixels,
// as the menu bar does with its font.
void TestZoom::fitLeavesRoomForTheGrowingBar_data() {
    QTest::addColumn<QSize>("area"); // the layout and the bar
    QTest::addColumn<double>("scale");
    QTest::newRow("below 1:1 the bar keeps its height") << QSize(640, 452) << 430.0 / 560;
    QTest::newRow("narrow: the width decides") << QSize(1200, 3000) << 1200.0 / 775;
    QTest::newRow("zoomed: the largest at which both fit") << QSize(1920, 1022) << 0.0;
}

void TestZoom::fitLeavesRoomForTheGrowingBar() {
    QFETCH(QSize, area);
    QFETCH(double, scale);
    const auto bar = [](double s) { return s <= 1 ? 22 : 5 + int(std::ceil(17 * s)); };
    Zoom zoom;
    zoom.setArea(area, layoutAt1, bar);
    for (int i = 0; i < 12; ++i)
        zoom.zoomIn();
    if (scale > 0) {
        QCOMPARE(zoom.scale(), scale);
        return;
    }
    const double s = zoom.scale();
    QVERIFY(s > 1);
    QVERIFY(560 * s + bar(s) <= area.height());
    QVERIFY(560 * (s + 2e-4) + bar(s + 2e-4) > area.height());
}

void TestZoom::layoutIsWholeOnAnyClientArea_data() {
    QTest::addColumn<QSize>("client");
    QTest::addColumn<double>("scale");
    QTest::newRow("a large screen: 1:1") << QSize(1900, 980) << 1.0;
    QTest::newRow("the layout's own size: 1:1") << layoutAt1 << 1.0;
    QTest::newRow("640x480") << QSize(640, 430) << 430.0 / 560;
    QTest::newRow("1366x768 at 150 %") << QSize(910, 452) << 452.0 / 560;
    QTest::newRow("tiny") << QSize(320, 240) << 320.0 / 775;
}

void TestZoom::layoutIsWholeOnAnyClientArea() {
    QFETCH(QSize, client);
    QFETCH(double, scale);
    RecordingServices services;
    Form1 form(services);
    showWithClient(form, client);
    QTRY_COMPARE(form.layoutScale(), scale);
    const QRect area(QPoint(0, 0), client);
    for (QWidget* w : controlsOf(form)) {
        QVERIFY2(area.contains(w->geometry()), qPrintable(w->objectName()));
        QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
    }
    const Controlli& c = form.contesto().controlli;
    // Places, fonts and pictures all follow the one scale.
    QCOMPARE(c.Text1->x(), qRound(3000 * scale / 15));
    QCOMPARE(c.Text6[10]->x(), qRound((7320 + 3600) * scale / 15));
    QCOMPARE(c.Text6[10]->width(), qRound(280 * scale / 15));
    QCOMPARE(form.centralWidget()->font().pointSizeF(), 12 * scale); // the boxes' font
    // The bits fit at the boxes' font down to half the size, and so does the
    // empty character box; the widest characters take a smaller or a
    // narrower one, and give it back when the box is emptied.
    if (scale >= 0.5) QCOMPARE(c.Text6[10]->font().pointSizeF(), 12 * scale);
    QCOMPARE(c.Text1->font(), c.Text6[10]->font());
    c.Text1->setText(QStringLiteral("W"));
    QVERIFY(c.Text1->font().pointSizeF() < 12 * scale || c.Text1->font().stretch() < 100);
    c.Text1->clear();
    QCOMPARE(c.Text1->font(), c.Text6[10]->font());
    // Smaller than 1:1, the margins inside the boxes shrink too.
    QCOMPARE(c.Text6[10]->textMargins().left() < 0, scale < 1);
    QCOMPARE(c.Label1->font().pointSizeF(), 9.75 * scale);
    QCOMPARE(c.Picture1->pixmap().size(), QSize(qRound(32 * scale), qRound(32 * scale)));
    QCOMPARE(c.Image1->size(), QSize(qRound(750 * scale / 15), qRound(195 * scale / 15)));
    QCOMPARE(c.Image1->x(), qRound(3480 * scale / 15));
    // The boxes of a row keep their order and never overlap.
    for (std::size_t i = 1; i < c.Text5.size(); ++i)
        QVERIFY(c.Text5[i]->x() > c.Text5[i - 1]->geometry().right());
}

// Fonts do not shrink in step with the layout: at the smallest scales a
// caption needs more room than its place. It still never leaves the client
// area, and keeps at least its place. (Also run with DejaVu Sans, the one
// face the program brings, whose captions are wider.)
void TestZoom::everyControlInsideATinyClientArea_data() {
    QTest::addColumn<QSize>("client");
    QTest::addColumn<double>("scale");
    QTest::newRow("a 420x300 window at 200 %: the bottom caption wraps")
        << QSize(210, 128) << 128.0 / 560;
    QTest::newRow("77 pixels high: the bottom caption wraps") << QSize(107, 77) << 77.0 / 560;
    QTest::newRow("40 pixels high") << QSize(56, 40) << 40.0 / 560;
    QTest::newRow("35 pixels wide: a caption on one line is wider than its room")
        << QSize(35, 40) << 35.0 / 775;
}

void TestZoom::everyControlInsideATinyClientArea() {
    QFETCH(QSize, client);
    QFETCH(double, scale);
    RecordingServices services;
    Form1 form(services);
    showWithClient(form, client);
    QTRY_COMPARE(form.layoutScale(), scale);
    const QRect area(QPoint(0, 0), client);
    for (QWidget* w : controlsOf(form)) {
        QString where;
        QDebug(&where) << w->objectName() << w->geometry();
        QVERIFY2(area.contains(w->geometry()), qPrintable(where));
    }
    const Controlli& c = form.contesto().controlli;
    const std::pair<QLabel*, int> wrapped[] = {
        {c.Label1, 495}, {c.Label2, 495}, {c.Label3, 495}, {c.Label4, 495}, {c.Label6, 255}};
    for (const auto& [label, height] : wrapped)
        QVERIFY2(label->height() >= qRound(height * scale / 15), qPrintable(label->objectName()));
}

void TestZoom::zoomByKeysAndWheel() {
    RecordingServices services;
    Form1 form(services);
    showWithClient(form, QSize(1600, 1000));
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(form.layoutScale(), 1.0);
    QLineEdit* text1 = form.contesto().controlli.Text1;
    QTest::keyClick(text1, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(form.layoutScale(), 1.25);
    QTest::keyClick(text1, Qt::Key_Equal, Qt::ControlModifier);
    QCOMPARE(form.layoutScale(), 1.5);
    QTest::keyClick(text1, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(form.layoutScale(), 1.25);
    QTest::keyClick(text1, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(form.layoutScale(), 1.0);
    // Ctrl with the wheel: one notch a step. (The toolkit hands a real wheel
    // event up from the control under the pointer to the window.)
    QWheelEvent up = ctrlWheel(&form, 240);
    QApplication::sendEvent(&form, &up);
    QCOMPARE(form.layoutScale(), 1.5);
    QWheelEvent down = ctrlWheel(&form, -120);
    QApplication::sendEvent(&form, &down);
    QCOMPARE(form.layoutScale(), 1.25);
    QWheelEvent plain(QPointF(5, 5), form.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&form, &plain);
    QCOMPARE(form.layoutScale(), 1.25);
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(text1, Qt::Key_Plus, Qt::ControlModifier);
    verifyLargestThatFits(form);
    QVERIFY(text1->hasFocus());
    QVERIFY(text1->text().isEmpty()); // the keys zoom; nothing is typed
}

// At a large zoom a whole demonstration runs, by keyboard and clicks, and a
// screen reader hears the same names.
void TestZoom::demonstrationAtALargeZoom() {
    Scenario s;
    const QStringList namesBefore = [&] {
        QStringList names;
        for (QWidget* w : controlsOf(*s.form))
            names << w->accessibleName();
        return names;
    }();
    showWithClient(*s.form, QSize(1800, 1100));
    s.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s.form.get()));
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(s.c().Text1, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(s.form->layoutScale(), 1.75);
    QTest::keyClicks(s.c().Text1, QStringLiteral("A"));
    s.c().Command1->click();
    s.services.drawPosition(4);
    for (const char* step : {"Spedisci", "flight", "Verifica errori", "Correggi"})
        QVERIFY(s.run(step));
    QCOMPARE(s.state("Text6"), QStringLiteral("1 0 0 1 1 0 0 0 0 0 0"));
    QCOMPARE(s.state("Text8"), QStringLiteral("5"));
    QCOMPARE(s.c().Image1->x(), qRound(8230 * 1.75 / 15));
    // Inside the boxes the frame grows with the zoom; the margins stay the
    // box's own, which a wider one would clip glyphs with.
    QLineEdit* bit = s.c().Text6[0];
    QVERIFY(bit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, bit) >
            QApplication::style()->pixelMetric(QStyle::PM_DefaultFrameWidth));
    QCOMPARE(bit->textMargins(), QMargins());
    QCOMPARE(bit->font().pointSizeF(), 12 * 1.75);
    QStringList namesAfter;
    for (QWidget* w : controlsOf(*s.form))
        namesAfter << w->accessibleName();
    QCOMPARE(namesAfter, namesBefore);
    s.c().Text4[10]->setFocus();
    QTest::keyClick(s.c().Text4[10], Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), s.c().Command1);
}

// A font with a larger line spacing than DejaVu Sans needs more than the
// listed 495 twips for two lines: the heading grows, short of the next row.
void TestZoom::headingsGrowForATallerFont() {
    const QFont before = QApplication::font();
    QApplication::setFont(QFont(QStringLiteral("Noto Sans"), 9)); // the desktop's default face
    RecordingServices services;
    Form1 form(services);
    QApplication::setFont(before);
    const Controlli& c = form.contesto().controlli;
    QCOMPARE(QFontInfo(c.Label1->font()).family(), QStringLiteral("Noto Sans"));
    const std::pair<QLabel*, QWidget*> below[] = {
        {c.Label1, c.Label2}, {c.Label2, c.Label3}, {c.Label3, c.Label4}, {c.Label4, c.Frame1}};
    for (const auto& [heading, next] : below) {
        const QString name = heading->objectName();
        QVERIFY2(heading->height() >= heading->heightForWidth(heading->width()), qPrintable(name));
        QVERIFY2(heading->geometry().bottom() < next->y(), qPrintable(name));
        QCOMPARE(heading->width(), qRound(1575 / 15.0) - (heading == c.Label1 ? 8 : 0));
    }
    // Two lines of this font are taller than the listed height.
    QVERIFY(c.Label2->height() > qRound(495 / 15.0));
}

// The menu bar, its menus and the boxes' context menu grow with the zoom
// from the system's fonts, and are exactly those again at 1:1.
void TestZoom::menusFollowTheZoom() {
    RecordingServices services;
    Form1 form(services);
    showWithClient(form, QSize(1800, 1100));
    QMenuBar* bar = form.menuBar();
    auto* file = form.findChild<QMenu*>(QStringLiteral("mnuFile"));
    QLineEdit* box = form.contesto().controlli.Text6[3];
    // The menu that the box opens on a right click, as it shows it; none
    // where no menu opened.
    auto contextMenuFont = [&]() -> std::optional<QFont> {
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5),
                                box->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(box, &click);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return std::nullopt;
        const QFont font = menu->font();
        menu->close();
        return font;
    };
    const QFont system = QApplication::font();
    const int barAt1 = bar->height();
    QCOMPARE(bar->font(), QApplication::font(bar));
    QCOMPARE(file->font().pointSizeF(), system.pointSizeF());
    std::optional<QFont> menuFont = contextMenuFont();
    QVERIFY2(menuFont, "a right click on the box opened no menu");
    QCOMPARE(menuFont->pointSizeF(), system.pointSizeF());
    for (int step = 0; step < 2; ++step)
        turnWheel(form, 120);
    QCOMPARE(form.layoutScale(), 1.5);
    menuFont = contextMenuFont();
    QVERIFY2(menuFont, "a right click on the zoomed box opened no menu");
    for (const QFont& font : {bar->font(), file->font(), *menuFont})
        QCOMPARE(font.pointSizeF(), system.pointSizeF() * 1.5);
    QTRY_VERIFY(bar->height() > barAt1);
    QTRY_VERIFY(form.centralWidget()->height() >= 560 * 1.5);
    while (form.layoutScale() > 1)
        turnWheel(form, -120);
    menuFont = contextMenuFont();
    QVERIFY2(menuFont, "a right click on the box back at 1:1 opened no menu");
    for (const QFont& font : {bar->font(), file->font(), *menuFont})
        QCOMPARE(font, system);
    QTRY_COMPARE(bar->height(), barAt1);
}

QTEST_MAIN(TestZoom)
#include "tst_zoom.moc"
