// SPDX-License-Identifier: GPL-3.0-or-later
// The window on two screens, as a teacher has a laptop with a projector
// beside it: moved to the other screen by the compositor's own key (weston:
// a drag), it fills that screen's work area within 2 s and stays there,
// never answering the compositor back and forth; an output removed or added,
// it ends whole on a screen that remains. Run inside with_wayland.sh with two
// WAYLAND_OUTPUTS, on QT_QPA_PLATFORM=xcb (the compositor's XWayland, read
// with xrandr, xwininfo and xprop) or wayland (read from Qt: nothing else
// tells a Wayland window's place).
//
// Env: HAMMING_WM names the compositor; HAMMING_HOST_DISPLAY is where its
// keys go; HAMMING_OUTPUTS removes and adds the second output (mutter).

#include "desktop_probe.h"
#include "form1.h"
#include "recording_services.h"
#include "windowkeeper.h"

#include <QRasterWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

using namespace desktop;

namespace {

// How long the window may take to fill a screen after the compositor moved it.
constexpr int refitMs = 2000;
constexpr int actionMs = 5000;

bool onX11() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// The outputs as the X server lists them, in order.
QList<QRect> outputs() {
    QList<QRect> found;
    static const QRegularExpression monitor(
        QStringLiteral("(\\d+)/-?\\d+x(\\d+)/-?\\d+\\+(-?\\d+)\\+(-?\\d+)"));
    const QString listed = run(QStringLiteral("xrandr"), {QStringLiteral("--listmonitors")});
    for (auto m = monitor.globalMatch(listed); m.hasNext();) {
        const auto o = m.next();
        found.append(QRect(o.captured(3).toInt(), o.captured(4).toInt(), o.captured(1).toInt(),
                           o.captured(2).toInt()));
    }
    return found;
}

// The compositor has answered every request made before: it shows a new
// window only after handling those, and its answers come in order.
bool compositorCaughtUp() {
    QRasterWindow marker;
    marker.setFlags(Qt::Tool | Qt::WindowDoesNotAcceptFocus);
    marker.resize(8, 8);
    marker.show();
    return QTest::qWaitForWindowExposed(&marker, actionMs);
}

} // namespace

class TestScreens : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void fillsTheScreenItIsMovedTo_data();
    void fillsTheScreenItIsMovedTo();
    void wholeAfterAnOutputGoesOrComes_data();
    void wholeAfterAnOutputGoesOrComes();

  private:
    // The screen the window is on: the index of the output holding its centre.
    int screenOfWindow() const;
    // Why the window does not fill its screen's work area; empty when it does.
    QString notFilling() const;
    // What the compositor tells of the window's place: it changes only when
    // the compositor moves or sizes the window.
    QRect place() const;
    void moveToTheOtherScreen();

    RecordingServices services_;
    std::unique_ptr<Form1> form_;
};

// A Wayland window's place is the compositor's own, and Qt's screen of it
// follows what the compositor says it entered (kwin's stays the first): its
// maximized size tells the screen it fills, the screens being of different
// widths.
int TestScreens::screenOfWindow() const {
    if (!onX11()) {
        const QList<QScreen*> screens = QGuiApplication::screens();
        for (int i = 0; i < screens.size(); ++i)
            if (screens[i]->availableGeometry().width() == form_->frameGeometry().width()) return i;
        return -1;
    }
    const QPoint centre = visibleFrame(form_->winId()).geometry.center();
    const QList<QRect> all = outputs();
    for (int i = 0; i < all.size(); ++i)
        if (all[i].contains(centre)) return i;
    return -1;
}

QString TestScreens::notFilling() const {
    const int screen = screenOfWindow();
    if (screen < 0) {
        QStringList sizes;
        for (const QScreen* each : QGuiApplication::screens())
            sizes << QStringLiteral("%1x%2")
                         .arg(each->availableGeometry().width())
                         .arg(each->availableGeometry().height());
        return QStringLiteral("the window (%1x%2) fills no screen of %3")
            .arg(form_->frameGeometry().width())
            .arg(form_->frameGeometry().height())
            .arg(sizes.join(QLatin1Char(' ')));
    }
    if (!onX11()) {
        // Maximized, as wide as the screen and as tall as a title bar that
        // the compositor draws leaves it (kwin's, unknown to the program).
        const QSize available = QGuiApplication::screens()[screen]->availableGeometry().size();
        const QSize frame = form_->frameGeometry().size();
        if (!(form_->windowHandle()->windowStates() & Qt::WindowMaximized))
            return QStringLiteral("not maximized");
        return frame.height() <= available.height() ? QString()
                                                    : QStringLiteral("%1x%2 on a screen of %3x%4")
                                                          .arg(frame.width())
                                                          .arg(frame.height())
                                                          .arg(available.width())
                                                          .arg(available.height());
    }
    const QRect area = outputs()[screen] & workArea();
    const QString why = notWhole(form_->winId(), area, form_->devicePixelRatio(), true);
    return why.isEmpty() ? QString() : QStringLiteral("on screen %1: %2").arg(screen).arg(why);
}

// On Wayland only the size: Qt guesses a window's position from the screen
// the compositor says it entered, after the new size (kwin).
QRect TestScreens::place() const {
    return onX11() ? facts(form_->winId()).geometry
                   : QRect(QPoint(), form_->frameGeometry().size());
}

void TestScreens::initTestCase() {
    form_ = std::make_unique<Form1>(services_);
    form_->showAtStart();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    QTRY_COMPARE_WITH_TIMEOUT(onX11() ? outputs().size() : QGuiApplication::screens().size(), 2,
                              actionMs);
    QTRY_COMPARE_WITH_TIMEOUT(notFilling(), QString(), actionMs);
    QCOMPARE(screenOfWindow(), 0);
}

// The compositor's own way of sending a window to the next screen.
void TestScreens::moveToTheOtherScreen() {
    // The compositor's keys act on the active window (a marker of the
    // test's own may have had the focus).
    QTRY_VERIFY_WITH_TIMEOUT(form_->isActiveWindow(), actionMs);
    const QString compositor = qEnvironmentVariable("HAMMING_WM");
    QProcess xdotool;
    QProcessEnvironment host = QProcessEnvironment::systemEnvironment();
    host.insert(QStringLiteral("DISPLAY"), qEnvironmentVariable("HAMMING_HOST_DISPLAY"));
    xdotool.setProcessEnvironment(host);
    QStringList arguments;
    if (compositor == QLatin1String("weston")) {
        // weston has no key for it: the window is dragged with Super held,
        // from the middle of its screen into the other.
        const QPoint from =
            QGuiApplication::screens()[std::max(0, screenOfWindow())]->geometry().center();
        const int laptop = QGuiApplication::screens().first()->geometry().width();
        const int by = screenOfWindow() == 0 ? laptop : -laptop;
        arguments = {QStringLiteral("keydown"),   QStringLiteral("super"),
                     QStringLiteral("mousemove"), QString::number(from.x()),
                     QString::number(from.y()),   QStringLiteral("mousedown"),
                     QStringLiteral("1"),         QStringLiteral("mousemove_relative"),
                     QStringLiteral("--"),        QString::number(by / 2),
                     QStringLiteral("0"),         QStringLiteral("mousemove_relative"),
                     QStringLiteral("--"),        QString::number(by / 2),
                     QStringLiteral("0"),         QStringLiteral("mouseup"),
                     QStringLiteral("1"),         QStringLiteral("keyup"),
                     QStringLiteral("super")};
    } else {
        // mutter's "Move window one monitor to the right", kwin's "Window to
        // Next Screen": Super+Shift+Right (kwin goes round to the first).
        const bool right = screenOfWindow() == 0 || compositor == QLatin1String("kwin");
        arguments = {QStringLiteral("key"), right ? QStringLiteral("super+shift+Right")
                                                  : QStringLiteral("super+shift+Left")};
    }
    xdotool.start(QStringLiteral("xdotool"), arguments);
    QVERIFY(xdotool.waitForFinished(10000) && xdotool.exitCode() == 0);
}

void TestScreens::fillsTheScreenItIsMovedTo_data() {
    QTest::addColumn<int>("to");
    QTest::newRow("to the projector") << 1;
    QTest::newRow("back to the laptop") << 0;
    QTest::newRow("to the projector again") << 1;
}

void TestScreens::fillsTheScreenItIsMovedTo() {
    QFETCH(int, to);
    if (qEnvironmentVariable("HAMMING_WM") == QLatin1String("weston"))
        QSKIP("weston moves a maximized window to no other output, by key or drag");
    moveToTheOtherScreen();
    QTRY_COMPARE_WITH_TIMEOUT(screenOfWindow(), to, actionMs);
    QTRY_COMPARE_WITH_TIMEOUT(notFilling(), QString(), refitMs);
    // It stays: two more rounds with the compositor, and neither the
    // compositor nor the program moves or sizes it again.
    const QRect settled = place();
    QSignalSpy placed(form_->findChild<WindowKeeper*>(), &WindowKeeper::placed);
    QVERIFY(compositorCaughtUp());
    QVERIFY(compositorCaughtUp());
    QCOMPARE(place(), settled);
    QCOMPARE(placed.size(), 0);
}

void TestScreens::wholeAfterAnOutputGoesOrComes_data() {
    QTest::addColumn<QString>("change");
    QTest::newRow("the projector unplugged") << QStringLiteral("remove");
    QTest::newRow("the projector plugged in again") << QStringLiteral("add");
}

// On the projector when it goes, the window ends on the laptop, whole and
// filling it; when the projector comes back, it fills the screen it is on
// (mutter may push it onto the projector with the laptop's new place).
void TestScreens::wholeAfterAnOutputGoesOrComes() {
    QFETCH(QString, change);
    const QString outputsCommand = qEnvironmentVariable("HAMMING_OUTPUTS");
    if (outputsCommand.isEmpty()) QSKIP("this compositor's outputs cannot be unplugged here");
    QProcess command;
    command.start(outputsCommand, {change});
    QVERIFY(command.waitForFinished(10000) && command.exitCode() == 0);
    QTRY_COMPARE_WITH_TIMEOUT(onX11() ? outputs().size() : QGuiApplication::screens().size(),
                              change == QLatin1String("remove") ? 1 : 2, actionMs);
    QTRY_COMPARE_WITH_TIMEOUT(notFilling(), QString(), refitMs);
    if (change == QLatin1String("remove")) QCOMPARE(screenOfWindow(), 0);
}

QTEST_MAIN(TestScreens)
#include "tst_screens.moc"
