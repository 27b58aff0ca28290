// SPDX-License-Identifier: GPL-3.0-or-later
// The window on a real X server with a window manager: what a user sees.

#include "desktop_probe.h"
#include "form1.h"
#include "freccia.h"
#include "on_screen.h"
#include "recording_services.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace {

bool isBlue(QRgb c) {
    return qBlue(c) > 200 && qRed(c) < 40 && qGreen(c) < 40;
}
bool isDark(QRgb c) {
    return qGray(c) < 80;
}

// The window as the X server shows it now.
QImage grab(QWidget* window) {
    return window->screen()->grabWindow(window->winId()).toImage();
}

// The pixel at a point of the window, as the X server shows it now.
QRgb pixelOf(QWidget* window, QPoint at) {
    const QImage shot = grab(window);
    return shot.pixel(at * shot.devicePixelRatio());
}

// Saves the window, frame included, where the variable says (for the
// README's pictures); true when it says nothing.
bool saveFrameFor(const char* variable, QWidget* window) {
    const QString path = qEnvironmentVariable(variable);
    if (path.isEmpty()) return true;
    const QRect frame = window->frameGeometry();
    return window->screen()
        ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
        .save(path);
}

// Yellow and red pixels of a widget on the grabbed window.
std::pair<int, int> yellowAndRed(const QImage& shot, QWidget* window, QWidget* widget) {
    const QRect r(widget->mapTo(window, QPoint(0, 0)) * shot.devicePixelRatio(),
                  widget->size() * shot.devicePixelRatio());
    int yellow = 0, red = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb c = shot.pixel(x, y);
            yellow += qRed(c) > 230 && qGreen(c) > 230 && qBlue(c) < 40;
            red += qRed(c) > 150 && qGreen(c) < 80 && qBlue(c) < 80;
        }
    return {yellow, red};
}

// How a pixel counts as ink on the widget it belongs to.
enum class Ink { Dark, Green };

// The bounding box of the ink that the X server shows inside a widget, in
// device pixels, leaving out the widget's edges (a box's frame, a button's
// bevel) as wide as the zoom makes them.
QRect inkOf(QWidget* widget, Ink ink, double scale) {
    const QImage shown = onscreen::shown(widget, 0);
    const int edge = widget->inherits("QLabel") ? 0 : int(std::ceil(3 * scale));
    QRect box;
    for (int y = edge; y < shown.height() - edge; ++y)
        for (int x = edge; x < shown.width() - edge; ++x) {
            const QRgb c = shown.pixel(x, y);
            const bool inked = ink == Ink::Dark
                                   ? qGray(c) < 100
                                   : qGreen(c) > qRed(c) + 40 && qGreen(c) > qBlue(c) + 40;
            if (inked) box |= QRect(x, y, 1, 1);
        }
    return box;
}

// The white inside of an empty box, as the X server shows it, in device pixels.
QSize insideOf(QWidget* box) {
    return onscreen::plainAroundCentre(onscreen::shown(box, 0)).size();
}

} // namespace

class TestX11 : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void fillsTheWorkAreaAndCannotBeResized();
    void windowManagerOffersNoMaximizeOrMinimizeButton();
    void showsTheComputersAndTheArrow();
    void deliveredBitShowsRedOnYellow();
    void zoomedForAProjector();
    void fontsGrowWithTheZoom_data();
    void fontsGrowWithTheZoom();
    void smoothWheelPiecesAddUpToOneStep();

  private:
    RecordingServices services_;
    std::unique_ptr<Form1> form_;
};

void TestX11::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    form_ = std::make_unique<Form1>(services_);
    // The window manager frames the window; then it is fitted to the work area.
    QVERIFY(onscreen::shownAndSettled(*form_));
}

void TestX11::fillsTheWorkAreaAndCannotBeResized() {
    const QString actions = desktop::windowProperty(form_->winId(), "_NET_WM_ALLOWED_ACTIONS");
    QVERIFY2(actions.contains(QLatin1String("_NET_WM_ACTION_CLOSE")), qPrintable(actions));
    QVERIFY2(actions.contains(QLatin1String("_NET_WM_ACTION_MOVE")), qPrintable(actions));
    QVERIFY2(!actions.contains(QLatin1String("_NET_WM_ACTION_RESIZE")), qPrintable(actions));
    QVERIFY2(!actions.contains(QLatin1String("MAXIMIZE")), qPrintable(actions));
    QCOMPARE(form_->minimumSize(), form_->maximumSize());
    const QRect area = form_->screen()->availableGeometry();
    QVERIFY(form_->width() > area.width() - 20);
}

void TestX11::windowManagerOffersNoMaximizeOrMinimizeButton() {
    // _MOTIF_WM_HINTS = flags, functions, decorations, ...
    const QString hints = desktop::windowProperty(form_->winId(), "_MOTIF_WM_HINTS");
    const QStringList fields = hints.split(u',');
    QVERIFY2(fields.size() >= 3, qPrintable(hints));
    bool ok = false;
    const uint functions = fields[1].trimmed().toUInt(&ok, 16);
    QVERIFY(ok);
    const uint decorations = fields[2].trimmed().toUInt(&ok, 16);
    QVERIFY(ok);
    constexpr uint funcMinimize = 0x8, funcMaximize = 0x10, funcClose = 0x20;
    constexpr uint decorTitle = 0x8, decorMinimize = 0x20, decorMaximize = 0x40;
    QVERIFY(!(functions & (funcMinimize | funcMaximize)));
    QVERIFY(functions & funcClose);
    QVERIFY(decorations & decorTitle);
    QVERIFY(!(decorations & (decorMinimize | decorMaximize)));
    QCOMPARE(desktop::windowProperty(form_->winId(), "WM_NAME"),
             QStringLiteral("\"Codifica Hamming  Quorvane\""));
    // The window manager framed it: the client is no longer a child of the root.
    QVERIFY(desktop::frameOf(form_->winId()) != form_->winId());
}

void TestX11::showsTheComputersAndTheArrow() {
    auto* sender = form_->findChild<QLabel*>(QStringLiteral("Picture1"));
    const QPoint screenCentre = sender->mapTo(form_.get(), QPoint(15, 9));
    // Drawn once the X server has the window's first frame.
    QTRY_VERIFY(isBlue(pixelOf(form_.get(), screenCentre)));
    const QImage shot = grab(form_.get());
    const qreal dpr = shot.devicePixelRatio();
    for (const char* name : {"Picture1", "Picture2"}) {
        auto* picture = form_->findChild<QLabel*>(QLatin1String(name));
        const QPoint origin = picture->mapTo(form_.get(), QPoint(0, 0));
        // The blue screen, inside x 9..20, y 5..13 of the picture.
        for (QPoint p : {QPoint(9, 5), QPoint(15, 9), QPoint(20, 13)})
            QVERIFY2(isBlue(shot.pixel((origin + p) * dpr)), name);
        QVERIFY(!isBlue(shot.pixel((origin + QPoint(8, 4)) * dpr)));
    }
    auto* arrow = form_->findChild<Freccia*>(QStringLiteral("Image1"));
    const QPoint a = arrow->mapTo(form_.get(), QPoint(0, 0));
    const int mid = arrow->height() / 2;
    QVERIFY(isDark(shot.pixel((a + QPoint(10, mid)) * dpr)));                 // the shaft
    QVERIFY(isDark(shot.pixel((a + QPoint(arrow->width() - 8, mid)) * dpr))); // the head
    QVERIFY(!isDark(shot.pixel((a + QPoint(10, 0)) * dpr))); // around it, background
    QVERIFY(!isDark(shot.pixel((a + QPoint(10, arrow->height() - 1)) * dpr)));
}

// A demonstration through the real timer: the flipped bit shows red on yellow.
void TestX11::deliveredBitShowsRedOnYellow() {
    auto* text1 = form_->findChild<QLineEdit*>(QStringLiteral("Text1"));
    QTest::keyClicks(text1, QStringLiteral("A"));
    services_.drawPosition(4);
    form_->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    form_->findChild<QPushButton*>(QStringLiteral("Command3"))->click();
    QTRY_COMPARE_WITH_TIMEOUT(services_.beeps, 1, 20000);
    form_->findChild<QPushButton*>(QStringLiteral("Command4"))->click();
    QCOMPARE(form_->findChild<QLineEdit*>(QStringLiteral("Text8"))->text(), QStringLiteral("5"));

    auto* box = form_->findChild<QLineEdit*>(QStringLiteral("Text6(4)"));
    const int area = box->width() * box->height();
    // Mostly yellow, with the "0" in red, once the X server shows the delivery.
    QTRY_VERIFY(yellowAndRed(grab(form_.get()), form_.get(), box).first > area / 3);
    QTRY_VERIFY(yellowAndRed(grab(form_.get()), form_.get(), box).second > 3);
    QCOMPARE(
        yellowAndRed(grab(form_.get()), form_.get(), form_->findChild<QWidget*>("Text6(3)")).first,
        0);

    QVERIFY(saveFrameFor("HAMMING_SCREENSHOT", form_.get()));
}

// The delivered word zoomed as far as the screen allows, as a class would
// see it on a projector: crisp, whole, on the screen.
void TestX11::zoomedForAProjector() {
    auto* text1 = form_->findChild<QLineEdit*>(QStringLiteral("Text1"));
    text1->setFocus();
    for (int i = 0; i < 12; ++i)
        QTest::keyClick(text1, Qt::Key_Plus, Qt::ControlModifier);
    const QSize client = form_->centralWidget()->size();
    const double fit = std::min(client.width() / 775.0, client.height() / 560.0);
    QCOMPARE(form_->layoutScale(), fit);
    QVERIFY(fit > 1.2);
    const QRect screen = form_->screen()->geometry();
    auto* label6 = form_->findChild<QWidget*>(QStringLiteral("Label6"));
    auto* last = form_->findChild<QWidget*>(QStringLiteral("Text6(10)"));
    for (QWidget* w : {label6, last}) {
        const QRect onScreen(w->mapToGlobal(QPoint(0, 0)), w->size());
        QVERIFY2(screen.contains(onScreen), qPrintable(w->objectName()));
    }
    auto* receiver = form_->findChild<QLabel*>(QStringLiteral("Picture2"));
    QCOMPARE(receiver->size(), QSize(qRound(32 * fit), qRound(32 * fit)));
    // The receiver's blue screen, drawn at the zoom: pixel (15, 9) of the drawing.
    const QPoint blue = receiver->mapTo(form_.get(), QPoint(int(15.5 * fit), int(9.5 * fit)));
    QTRY_VERIFY(isBlue(pixelOf(form_.get(), blue)));
    auto* box = form_->findChild<QLineEdit*>(QStringLiteral("Text6(4)"));
    QTRY_VERIFY(yellowAndRed(grab(form_.get()), form_.get(), box).first >
                box->width() * box->height() / 3);

    QVERIFY(saveFrameFor("HAMMING_SCREENSHOT_ZOOMED", form_.get()));
}

void TestX11::fontsGrowWithTheZoom_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<Ink>("ink");
    QTest::newRow("the bit in a box") << QStringLiteral("Text5(0)") << Ink::Dark;
    QTest::newRow("a heading") << QStringLiteral("Label1") << Ink::Green;
    QTest::newRow("a command's caption") << QStringLiteral("Command1") << Ink::Dark;
}

// Zoomed, the text grows with its box: the ink on the screen is as much
// taller as the zoom says, not only the box around it.
void TestX11::fontsGrowWithTheZoom() {
    QFETCH(QString, name);
    QFETCH(Ink, ink);
    auto* widget = form_->findChild<QWidget*>(name);
    QVERIFY(widget);
    form_->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("A"));
    form_->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    onscreen::zoomOutFully(*form_);
    const double normal = form_->layoutScale();
    const QRect before = inkOf(widget, ink, normal * form_->devicePixelRatio());
    QVERIFY2(before.height() > 5, qPrintable(name));
    QVERIFY(onscreen::zoomStep(*form_, true) && onscreen::zoomStep(*form_, true));
    const double zoom = form_->layoutScale() / normal;
    QVERIFY(zoom > 1.4);
    QRect after;
    QTRY_VERIFY((after = inkOf(widget, ink, form_->layoutScale() * form_->devicePixelRatio()),
                 after.height() > before.height()));
    const double grown = double(after.height()) / before.height();
    QVERIFY2(std::abs(grown - zoom) <= 0.15 * zoom,
             qPrintable(QStringLiteral("%1: ink %2 px tall, then %3 px at %4x")
                            .arg(name)
                            .arg(before.height())
                            .arg(after.height())
                            .arg(zoom)));
    onscreen::zoomOutFully(*form_);
}

// A smooth wheel or touchpad sends Ctrl+wheel in small pieces: eight pieces
// of fifteen make the one step of a notch, on the screen and not before.
void TestX11::smoothWheelPiecesAddUpToOneStep() {
    onscreen::zoomOutFully(*form_);
    auto* text1 = form_->findChild<QLineEdit*>(QStringLiteral("Text1"));
    text1->clear();
    const double normal = form_->layoutScale();
    const QSize inside = insideOf(text1);
    const QPointF at(5, 5);
    for (int piece = 1; piece <= 8; ++piece) {
        QWheelEvent wheel(at, form_->mapToGlobal(at), QPoint(0, 2), QPoint(0, 15), Qt::NoButton,
                          Qt::ControlModifier, Qt::ScrollUpdate, false);
        QApplication::sendEvent(form_.get(), &wheel);
        if (piece < 8) QCOMPARE(form_->layoutScale(), normal);
    }
    QCOMPARE(form_->layoutScale(), normal * 1.25);
    QTRY_VERIFY(insideOf(text1).width() > inside.width());
    QVERIFY2(std::abs(insideOf(text1).width() - 1.25 * inside.width()) <= 3,
             qPrintable(QStringLiteral("%1 px wide, then %2")
                            .arg(inside.width())
                            .arg(insideOf(text1).width())));
    onscreen::zoomOutFully(*form_);
}

QTEST_MAIN(TestX11)
#include "tst_x11.moc"
