// SPDX-License-Identifier: GPL-3.0-or-later
// The guide on a real X server with a window manager, at the screens and
// scales of the suite: open, it covers no control, at 1:1 or fitted and
// after every zoom step, as the X server places the window and shows its
// pixels; closed, the window is as it was, pixel for pixel; it is no window
// of its own for the desktop.
//
// Run on the screens and scales of the suite: env XVFB_SCREEN, XFT_DPI and
// QT_SCALE_FACTOR (see with_desktop.sh).

#include "desktop_probe.h"
#include "form1.h"
#include "on_screen.h"
#include "recording_services.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>

#include <cmath>

using namespace onscreen;

namespace {

QString text(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// A widget's place in device pixels of the screen, from where the X server
// has the window.
QRect onScreen(const QWidget* widget, QPoint windowOnScreen) {
    const qreal dpr = widget->window()->devicePixelRatioF();
    const QRectF logical(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
    return QRectF(logical.topLeft() * dpr, logical.size() * dpr)
        .toAlignedRect()
        .translated(windowOnScreen);
}

// The controls of the client area, without the outline drawn over them.
QList<QWidget*> controlsOf(Form1& form) {
    QList<QWidget*> controls =
        form.centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    controls.removeIf([](const QWidget* w) {
        return w->isHidden() || w->objectName() == QLatin1String("contorno");
    });
    return controls;
}

// Every X window of this process that the window manager lists for the
// taskbar and the task switcher.
QStringList listedWindows() {
    QStringList ours;
    const QString list = desktop::run(QStringLiteral("xprop"),
                                      {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST")})
                             .section(u'#', 1);
    const QRegularExpression id(QStringLiteral("0x[0-9a-f]+"));
    for (auto m = id.globalMatch(list); m.hasNext();) {
        const QString window = m.next().captured();
        const QString pid =
            desktop::property({QStringLiteral("-id"), window}, "_NET_WM_PID").trimmed();
        if (pid == QString::number(QCoreApplication::applicationPid())) ours << window;
    }
    return ours;
}

} // namespace

class TestPannello : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void closedLeavesTheWindowAsItWas();
    void coversNoControlAtAnyZoom();
    void oneWindowForTheDesktop();
    void wheelOverTheGuideZoomsTheWindow();

  private:
    QTextBrowser* guideText() const {
        return form_->findChild<QTextBrowser*>(QStringLiteral("testoGuida"));
    }
    bool guideOpen() const { return guideText() && guideText()->isVisible(); }
    void toggleGuide() { form_->findChild<QAction*>(QStringLiteral("mnuGuida"))->trigger(); }
    // Once everything pending has been laid out and painted.
    QImage wholeWindow() const {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        form_->repaint();
        return windowPixels(form_.get(), QRect(QPoint(0, 0), form_->size() * dpr()));
    }
    qreal dpr() const { return form_->devicePixelRatioF(); }
    // The X server has the window at the size the toolkit has it.
    bool onServer() const {
        const QSize server = desktop::facts(form_->winId()).geometry.size();
        const QSizeF toolkit = QSizeF(form_->size()) * dpr();
        return std::abs(server.width() - toolkit.width()) < 1 &&
               std::abs(server.height() - toolkit.height()) < 1;
    }
    // The guide's place on the screen in device pixels: its frame where it
    // is a window of its own.
    QRect guideOnScreen(QPoint windowOnScreen) const;
    void verifyNothingCovered(const QString& where);

    RecordingServices services_;
    std::unique_ptr<Form1> form_;
};

void TestPannello::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QApplication::setCursorFlashTime(0); // a caret that does not blink
    form_ = std::make_unique<Form1>(services_);
    QVERIFY(shownAndSettled(*form_));
    // The focus on a button: no caret in the pictures compared.
    form_->findChild<QPushButton*>(QStringLiteral("Command1"))->setFocus();
}

QRect TestPannello::guideOnScreen(QPoint windowOnScreen) const {
    QWidget* panel = guideText();
    while (!panel->isWindow() && panel->parentWidget() != form_.get())
        panel = panel->parentWidget();
    if (!panel->isWindow()) return onScreen(panel, windowOnScreen);
    return desktop::facts(desktop::frameOf(panel->winId())).geometry;
}

// Where the X server has the window, the screen holds it; every control
// lies inside it, clear of the guide; each box shows its whole frame.
void TestPannello::verifyNothingCovered(const QString& where) {
    const desktop::WindowFacts window = desktop::facts(form_->winId());
    QVERIFY2(window.viewable, qPrintable(where));
    const QRect screen(QPoint(0, 0), desktop::rootSize());
    QVERIFY2(screen.contains(window.geometry), qPrintable(where + u' ' + text(window.geometry)));
    const QRect guide = guideOnScreen(window.geometry.topLeft());
    for (QWidget* control : controlsOf(*form_)) {
        const QRect place = onScreen(control, window.geometry.topLeft());
        const QString what = where + u' ' + control->objectName() + u' ' + text(place) +
                             QStringLiteral(", guide ") + text(guide) +
                             QStringLiteral(", window ") + text(window.geometry);
        QVERIFY2(window.geometry.contains(place), qPrintable(what));
        QVERIFY2(!guide.intersects(place), qPrintable(what));
        if (auto* box = qobject_cast<QLineEdit*>(control)) {
            // Its plain inside is closed by its frame on all four sides.
            const QImage pixels = shown(box, 1);
            const QRect inside = plainAroundCentre(pixels);
            QVERIFY2(inside.left() > 1 && inside.top() > 1 && inside.right() < pixels.width() - 2 &&
                         inside.bottom() < pixels.height() - 2,
                     qPrintable(what + QStringLiteral(": inside ") + text(inside)));
        }
    }
}

// Opened and closed again, at 1:1 or fitted and zoomed in.
void TestPannello::closedLeavesTheWindowAsItWas() {
    zoomOutFully(*form_);
    for (bool zoomed : {false, true}) {
        if (zoomed && !zoomStep(*form_, true)) break;
        QTRY_VERIFY_WITH_TIMEOUT(onServer(), 15000);
        QImage before;
        QTRY_VERIFY((before = wholeWindow()) == wholeWindow());
        const double scale = form_->layoutScale();
        toggleGuide();
        QTRY_VERIFY(guideOpen());
        toggleGuide();
        QTRY_VERIFY(!guideOpen());
        QTRY_COMPARE(form_->layoutScale(), scale);
        form_->findChild<QPushButton*>(QStringLiteral("Command1"))->setFocus();
        QImage after;
        QTRY_VERIFY_WITH_TIMEOUT((after = wholeWindow()) == before, 5000);
    }
    zoomOutFully(*form_);
}

void TestPannello::coversNoControlAtAnyZoom() {
    zoomOutFully(*form_);
    toggleGuide();
    QTRY_VERIFY(guideOpen());
    // The panel takes its room within the window: the window keeps its size.
    QTRY_VERIFY_WITH_TIMEOUT(onServer(), 15000);
    QCoreApplication::sendPostedEvents();
    const qreal points = QApplication::font(guideText()).pointSizeF();
    int steps = 0;
    do {
        const double scale = form_->layoutScale();
        const QString where = QStringLiteral("at scale %1").arg(scale);
        verifyNothingCovered(where);
        // Its text follows the zoom, and keeps its size below 1:1.
        QCOMPARE(guideText()->font().pointSizeF(), points * std::max(1.0, scale));
        ++steps;
    } while (zoomStep(*form_, true));
    qInfo("%d zoom steps, up to %.3f, with the guide open", steps, form_->layoutScale());
    toggleGuide();
    QTRY_VERIFY(!guideOpen());
    zoomOutFully(*form_);
}

// The guide is part of the main window: one entry in the window manager's
// list, the main window's.
void TestPannello::oneWindowForTheDesktop() {
    toggleGuide();
    QTRY_VERIFY(guideOpen());
    QVERIFY(QTest::qWaitForWindowExposed(guideText()->window()));
    QTRY_COMPARE(listedWindows(), QStringList{desktop::hex(form_->winId())});
    toggleGuide();
    QTRY_VERIFY(!guideOpen());
}

// A real wheel turned with Ctrl over the guide's text zooms the whole
// window, the guide's text with it; Ctrl+0 takes both back.
void TestPannello::wheelOverTheGuideZoomsTheWindow() {
    zoomOutFully(*form_);
    toggleGuide();
    QTRY_VERIFY(guideOpen());
    const double fitted = form_->layoutScale();
    if (!zoomStep(*form_, true)) QSKIP("the window has no room to zoom in with the guide open");
    zoomOutFully(*form_);
    QTRY_VERIFY(guideText()->hasFocus());
    const qreal points = guideText()->font().pointSizeF();
    const QPoint middle = guideText()->mapToGlobal(guideText()->rect().center());
    desktop::run(QStringLiteral("xdotool"),
                 {QStringLiteral("mousemove"), QString::number(middle.x()),
                  QString::number(middle.y()), QStringLiteral("keydown"), QStringLiteral("ctrl"),
                  QStringLiteral("click"), QStringLiteral("4"), QStringLiteral("keyup"),
                  QStringLiteral("ctrl")});
    QTRY_VERIFY(form_->layoutScale() > fitted);
    QCOMPARE(guideText()->font().pointSizeF(),
             QApplication::font(guideText()).pointSizeF() * std::max(1.0, form_->layoutScale()));
    QTest::keyClick(guideText(), Qt::Key_0, Qt::ControlModifier);
    QTRY_COMPARE(form_->layoutScale(), fitted);
    QCOMPARE(guideText()->font().pointSizeF(), points);
    toggleGuide();
    QTRY_VERIFY(!guideOpen());
}

QTEST_MAIN(TestPannello)
#include "tst_pannello.moc"
