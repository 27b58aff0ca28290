// SPDX-License-Identifier: GPL-3.0-or-later
// The window under a real window manager, as its user meets it: active at
// start with the focus in the character box, as a screen reader hears it;
// whole inside the work area after whatever the window manager does to it;
// left where the user moves or rolls it. Everything is read from the X
// server, the window manager and the accessibility bus, in the screen's
// pixels. Run inside with_desktop.sh and with_accessibility.sh.
//
// Env: HAMMING_WM names the window manager (set by with_desktop.sh);
// HAMMING_FINDINGS, a file that gets one line of facts per step;
// HAMMING_SHOTS, a folder that gets a picture of the title bar at start.

#include "accessibility_probe.h"
#include "desktop_probe.h"
#include "form1.h"
#include "on_screen.h"
#include "recording_services.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>

#include <cmath>

using namespace desktop;

namespace {

// How long the window may take to be whole again after one action.
constexpr int refitMs = 2000;
// How long a window manager may take to carry out an action.
constexpr int actionMs = 5000;

// What the window manager is asked to do, and what the window must be after.
enum class After {
    Fills, // whole inside the work area, covering it
    Any,   // where and as large as the window manager left it, the layout whole inside
    Stays, // where the window manager put it: the program does not move it back
};

// The empty bit boxes as the X server shows them: the white insides taller
// than wide (a button's highlight is wide), each its bounding box, top to
// bottom and left to right.
QList<QRect> whiteBoxes(const QImage& image) {
    const auto white = [&](int x, int y) {
        const QRgb c = image.pixel(x, y);
        return qRed(c) >= 250 && qGreen(c) >= 250 && qBlue(c) >= 250;
    };
    QList<QRect> boxes;
    QList<bool> seen(image.width() * image.height(), false);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (seen[y * image.width() + x] || !white(x, y)) continue;
            QRect box;
            QList<QPoint> open{QPoint(x, y)};
            seen[y * image.width() + x] = true;
            while (!open.isEmpty()) {
                const QPoint p = open.takeLast();
                box |= QRect(p, QSize(1, 1));
                for (const QPoint step :
                     {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + step;
                    if (q.x() < 0 || q.y() < 0 || q.x() >= image.width() || q.y() >= image.height())
                        continue;
                    if (seen[q.y() * image.width() + q.x()] || !white(q.x(), q.y())) continue;
                    seen[q.y() * image.width() + q.x()] = true;
                    open.append(q);
                }
            }
            if (box.width() >= 4 && box.height() > box.width()) boxes.append(box);
        }
    std::sort(boxes.begin(), boxes.end(), [](const QRect& a, const QRect& b) {
        return a.top() != b.top() ? a.top() < b.top() : a.left() < b.left();
    });
    return boxes;
}

// One colour all over, or nothing.
bool isBlank(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != image.pixel(0, 0)) return false;
    return true;
}

} // namespace

class TestDesktop : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void wholeAtStart();
    void activeWithTheFocusInTheCharacterBox();
    void tabMovesTheFocusAScreenReaderHears();
    void aFocusedButtonDrawsItsFocusFrame();
    void layoutKeepsItsProportions();
    void offersNeitherResizeNorMaximize();
    void afterAWindowManagerAction_data();
    void afterAWindowManagerAction();
    void rolledUpItStaysRolledUp();
    void refitsWhenTheWorkAreaShrinks();
    void refitsWhenTheScreenShrinks();

  private:
    WId client() const { return form_->winId(); }
    WindowFacts visibleFrame() const { return desktop::visibleFrame(client()); }
    // Why the window is not whole inside the work area, or does not cover
    // it; empty when it is as asked.
    QString notWhole(bool mustFill) const;
    bool rolledUp() const { return desktop::rolledUp(client()); }
    QString controlsCutOff() const;
    void verifyControlsOnScreen();
    void record(const QString& step) const;
    void act(const QString& action);
    void syncWithWindowManager();
    QString focusHeard();
    void pressKey(const QString& key);

    RecordingServices services_;
    QWidget marker_;
    std::unique_ptr<Form1> form_;
};

QString TestDesktop::notWhole(bool mustFill) const {
    return desktop::notWhole(client(), workArea(), form_->devicePixelRatio(), mustFill);
}

void TestDesktop::record(const QString& step) const {
    const QString path = qEnvironmentVariable("HAMMING_FINDINGS");
    if (path.isEmpty()) return;
    QString state = windowProperty(client(), "_NET_WM_STATE");
    state.remove(QLatin1String("_NET_WM_STATE_"));
    QString actions = windowProperty(client(), "_NET_WM_ALLOWED_ACTIONS");
    actions.remove(QLatin1String("_NET_WM_ACTION_"));
    QFile out(path);
    if (!out.open(QIODevice::Append | QIODevice::Text)) return;
    const QString whole = notWhole(true);
    out.write(QStringLiteral("%1\t%2\tstate=[%3]\textents=[%4]\tframe=%5\tarea=%6\t%7\t"
                             "actions=[%8]\n")
                  .arg(step)
                  .arg(form_->devicePixelRatio())
                  .arg(state, windowProperty(client(), "_NET_FRAME_EXTENTS"),
                       placeText(visibleFrame().geometry), placeText(workArea()),
                       whole.isEmpty() ? QStringLiteral("whole") : whole, actions)
                  .toUtf8());
}

// Every control, mapped onto the screen through the place that the X server
// gives the client window, lies inside the client area and, where the window
// is on the screen, inside the work area. Empty when they all do.
QString TestDesktop::controlsCutOff() const {
    const QRect clientOnScreen = facts(client()).geometry;
    const qreal dpr = form_->devicePixelRatio();
    const QRect area = workArea();
    QWidget* clientArea = form_->centralWidget();
    const QRect clientRect(clientArea->mapTo(form_.get(), QPoint(0, 0)), clientArea->size());
    QStringList outside;
    for (QWidget* control : clientArea->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->isHidden()) continue;
        const QRect r(control->mapTo(form_.get(), QPoint(0, 0)), control->size());
        const QRect onScreen(clientOnScreen.topLeft() + (QPointF(r.topLeft()) * dpr).toPoint(),
                             (QSizeF(r.size()) * dpr).toSize());
        if (!clientRect.contains(r) || (area.contains(clientOnScreen) && !area.contains(onScreen)))
            outside << control->objectName();
    }
    return outside.join(u' ');
}

// The program hears of the new size after the X server has it.
void TestDesktop::verifyControlsOnScreen() {
    QTRY_COMPARE_WITH_TIMEOUT(controlsCutOff(), QString(), refitMs);
}

void TestDesktop::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    marker_.setObjectName(QStringLiteral("marker"));
    // Another window on the desktop, as users have: the program's is placed
    // and filled beside it.
    marker_.setGeometry(0, 0, 40, 30);
    marker_.setAttribute(Qt::WA_ShowWithoutActivating);
    marker_.show();
    QVERIFY(QTest::qWaitForWindowExposed(&marker_));
    marker_.lower();
    form_ = std::make_unique<Form1>(services_);
    form_->showAtStart();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    QTRY_VERIFY_WITH_TIMEOUT(frameOf(client()) != client(), actionMs);
}

void TestDesktop::wholeAtStart() {
    {
        const auto recordStart = qScopeGuard([this] { record(QStringLiteral("start")); });
        QTRY_COMPARE_WITH_TIMEOUT(notWhole(true), QString(), actionMs);
    }
    verifyControlsOnScreen();
    const QString shots = qEnvironmentVariable("HAMMING_SHOTS");
    if (!shots.isEmpty()) {
        const QRect f = visibleFrame().geometry;
        const QList<int> extents = numbers(windowProperty(client(), "_NET_FRAME_EXTENTS"));
        const int top = extents.size() == 4 ? extents[2] : 0;
        const qreal dpr = form_->devicePixelRatio();
        const QRect bar =
            QRectF(QPointF(f.topLeft()) / dpr, QSizeF(f.width(), top + 24) / dpr).toRect();
        QVERIFY(form_->screen()
                    ->grabWindow(0, bar.x(), bar.y(), bar.width(), bar.height())
                    .save(QDir(shots).filePath(qEnvironmentVariable("HAMMING_WM") +
                                               QStringLiteral("-title.png"))));
    }
}

// What a screen reader says is focused, or why it hears nothing. Asked of
// the bus while this process goes on answering it.
QString TestDesktop::focusHeard() {
    const accessibility::Heard heard =
        accessibility::hearFocus(QCoreApplication::applicationPid(), form_->windowTitle());
    if (!heard.error.isEmpty()) return heard.error;
    if (!heard.active) return QStringLiteral("the window is not active");
    return heard.focused.join(QStringLiteral(" | "));
}

void TestDesktop::activeWithTheFocusInTheCharacterBox() {
    QTRY_COMPARE_WITH_TIMEOUT(focusHeard(), QStringLiteral("Carattere da codificare"), actionMs);
    QVERIFY(form_->isActiveWindow());
}

// Keys as the X server delivers them to the window that has the input focus.
void TestDesktop::pressKey(const QString& key) {
    run(QStringLiteral("xdotool"), {QStringLiteral("key"), key});
}

void TestDesktop::tabMovesTheFocusAScreenReaderHears() {
    pressKey(QStringLiteral("Tab"));
    QTRY_COMPARE_WITH_TIMEOUT(focusHeard(), QStringLiteral("Codice Attribuito, posizione 1 di 7"),
                              actionMs);
    pressKey(QStringLiteral("Tab"));
    QTRY_COMPARE_WITH_TIMEOUT(focusHeard(), QStringLiteral("Codice Attribuito, posizione 2 di 7"),
                              actionMs);
    pressKey(QStringLiteral("shift+Tab"));
    pressKey(QStringLiteral("shift+Tab"));
    QTRY_COMPARE_WITH_TIMEOUT(focusHeard(), QStringLiteral("Carattere da codificare"), actionMs);
    form_->findChild<QLineEdit*>(QStringLiteral("Text4(10)"))->setFocus();
    pressKey(QStringLiteral("Tab"));
    QTRY_COMPARE_WITH_TIMEOUT(focusHeard(), QStringLiteral("Codifica"), actionMs);
    pressKey(QStringLiteral("Tab"));
    QTRY_COMPARE_WITH_TIMEOUT(focusHeard(), QStringLiteral("Nuovo"), actionMs);
    form_->findChild<QLineEdit*>(QStringLiteral("Text1"))->setFocus();
    QTRY_COMPARE_WITH_TIMEOUT(focusHeard(), QStringLiteral("Carattere da codificare"), actionMs);
}

// Reached by Tab, "Codifica" shows where the focus is: its pixels on the
// screen change, and change back when Tab leaves it.
void TestDesktop::aFocusedButtonDrawsItsFocusFrame() {
    auto* button = form_->findChild<QPushButton*>(QStringLiteral("Command1"));
    // Read from the window itself, as the X server holds it: a rootless X
    // server (XWayland) shows nothing on its root window.
    const auto shot = [&] { return onscreen::shown(button, 0); };
    const QImage unfocused = shot();
    // The caption alone makes more than one colour.
    QVERIFY2(!isBlank(unfocused), "the X server showed nothing of the button");
    form_->findChild<QLineEdit*>(QStringLiteral("Text4(10)"))->setFocus();
    pressKey(QStringLiteral("Tab"));
    QTRY_VERIFY_WITH_TIMEOUT(button->hasFocus(), actionMs);
    QTRY_VERIFY_WITH_TIMEOUT(shot() != unfocused, actionMs);
    pressKey(QStringLiteral("Tab"));
    QTRY_VERIFY_WITH_TIMEOUT(shot() == unfocused, actionMs);
    form_->findChild<QLineEdit*>(QStringLiteral("Text1"))->setFocus();
}

// Fitted to a small screen or zoomed, the layout shrinks or grows its places
// down the window by the same factor as across it: on the screen, the
// character box stands above the first box of the code as far as the code's
// first box stands from its last, in the table's proportions (840 and 2160
// twips).
void TestDesktop::layoutKeepsItsProportions() {
    QWidget* clientArea = form_->centralWidget();
    const qreal dpr = form_->devicePixelRatio();
    // Within the window as the X server has it: rounding may make Qt's
    // idea of it a pixel larger.
    const QRect device =
        QRect(QPointF(clientArea->mapTo(form_.get(), QPoint(0, 0)) * dpr).toPoint(),
              (QSizeF(clientArea->size()) * dpr).toSize()) &
        QRect(QPoint(0, 0), facts(client()).geometry.size());
    QList<QRect> boxes;
    QTRY_VERIFY_WITH_TIMEOUT(
        (boxes = whiteBoxes(onscreen::windowPixels(form_.get(), device)), boxes.size() >= 8),
        refitMs);
    const QRect text1 = boxes[0];
    QList<QRect> codeRow;
    for (const QRect& box : boxes)
        if (box.top() > text1.bottom() && (codeRow.isEmpty() || box.top() == codeRow[0].top()))
            codeRow.append(box);
    QCOMPARE(codeRow.size(), 7);
    const double across = (codeRow[6].left() - codeRow[0].left()) / (2160.0 / 15);
    const double down = (codeRow[0].top() - text1.top()) / (840.0 / 15);
    // Each place rounds to a whole pixel of the layout, which a scale of the
    // screen makes more than one of the screen's.
    QVERIFY2(std::abs(across - down) <= 1.5 * std::max(1.0, dpr) / (840.0 / 15),
             qPrintable(QStringLiteral("across %1, down %2, at a layout scale of %3")
                            .arg(across)
                            .arg(down)
                            .arg(form_->layoutScale() * dpr)));
    QVERIFY(std::abs(across - form_->layoutScale() * dpr) <= 0.02);
}

// A fixed single border: the window manager offers no resizing, and no
// maximize or minimize button or action.
void TestDesktop::offersNeitherResizeNorMaximize() {
    const QString actions = windowProperty(client(), "_NET_WM_ALLOWED_ACTIONS");
    const QString hints = run(QStringLiteral("xprop"), {QStringLiteral("-id"), hex(client()),
                                                        QStringLiteral("WM_NORMAL_HINTS")});
    const auto minimum =
        QRegularExpression(QStringLiteral("minimum size: (\\d+) by (\\d+)")).match(hints);
    const auto maximum =
        QRegularExpression(QStringLiteral("maximum size: (\\d+) by (\\d+)")).match(hints);
    QVERIFY2(minimum.hasMatch() && maximum.hasMatch(), qPrintable(hints));
    QCOMPARE(minimum.captured(0).mid(8), maximum.captured(0).mid(8));
    QVERIFY2(!actions.contains(QLatin1String("_NET_WM_ACTION_MAXIMIZE")), qPrintable(actions));
    // (weston's window manager tells no actions at all)
    QVERIFY2(actions.isEmpty() || actions.contains(QLatin1String("_NET_WM_ACTION_CLOSE")),
             qPrintable(actions));
}

void TestDesktop::afterAWindowManagerAction_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<After>("after");
    QTest::newRow("unmaximize (wmctrl)") << QStringLiteral("unmaximize") << After::Fills;
    QTest::newRow("toggle maximized (wmctrl)") << QStringLiteral("toggle") << After::Fills;
    QTest::newRow("toggle maximized back (wmctrl)") << QStringLiteral("toggle") << After::Fills;
    QTest::newRow("maximize key Alt+F10") << QStringLiteral("key") << After::Fills;
    QTest::newRow("double-click the title bar") << QStringLiteral("doubleclick") << After::Fills;
    QTest::newRow("minimize, then restore") << QStringLiteral("minimize") << After::Fills;
    QTest::newRow("keyboard resize Alt+F8, cancelled")
        << QStringLiteral("keyresizecancel") << After::Fills;
    // A window of fixed size: the window manager may refuse, or move it
    // instead (xfwm4 moves it with the arrow keys).
    QTest::newRow("keyboard resize Alt+F8") << QStringLiteral("keyresize") << After::Any;
    QTest::newRow("drag the bottom right corner") << QStringLiteral("corner") << After::Any;
    QTest::newRow("resize by request (xdotool)") << QStringLiteral("size") << After::Any;
    QTest::newRow("move and resize by request (wmctrl -e)")
        << QStringLiteral("moveresize") << After::Stays;
    QTest::newRow("move by request (xdotool)") << QStringLiteral("move") << After::Stays;
    QTest::newRow("drag the title bar") << QStringLiteral("drag") << After::Stays;
}

void TestDesktop::act(const QString& action) {
    const QString id = hex(client());
    const QString wmctrl = QStringLiteral("wmctrl"), xdotool = QStringLiteral("xdotool");
    const QStringList target{QStringLiteral("-i"), QStringLiteral("-r"), id};
    const QRect f = visibleFrame().geometry;
    const QList<int> extents = numbers(windowProperty(client(), "_NET_FRAME_EXTENTS"));
    const int titleY = f.y() + (extents.size() == 4 ? extents[2] / 2 : 8);
    const QString titleX = QString::number(f.x() + f.width() / 3),
                  titleYs = QString::number(titleY);
    const auto drag = [&](const QString& x, const QString& y, const QString& dx,
                          const QString& dy) {
        run(xdotool,
            {QStringLiteral("mousemove"), x, y, QStringLiteral("mousedown"), QStringLiteral("1"),
             QStringLiteral("mousemove_relative"), QStringLiteral("--"), dx, dy,
             QStringLiteral("mousemove_relative"), QStringLiteral("--"), dx, dy,
             QStringLiteral("mouseup"), QStringLiteral("1")});
    };
    if (action == QLatin1String("unmaximize")) {
        run(wmctrl, target + QStringList{QStringLiteral("-b"),
                                         QStringLiteral("remove,maximized_vert,maximized_horz")});
    } else if (action == QLatin1String("toggle")) {
        run(wmctrl, target + QStringList{QStringLiteral("-b"),
                                         QStringLiteral("toggle,maximized_vert,maximized_horz")});
    } else if (action == QLatin1String("minimize")) {
        // A window manager that offers no minimizing may still minimize on
        // request (fluxbox) or not (mutter, icewm): the window is restored
        // either way, after the window manager has handled the request.
        const bool minimizes =
            windowProperty(client(), "_NET_WM_ALLOWED_ACTIONS").contains(QLatin1String("MINIMIZE"));
        run(xdotool, {QStringLiteral("windowminimize"), id});
        if (minimizes)
            QTRY_VERIFY_WITH_TIMEOUT(
                !facts(client()).viewable ||
                    windowProperty(client(), "_NET_WM_STATE").contains(QLatin1String("HIDDEN")),
                actionMs);
        run(wmctrl, {QStringLiteral("-i"), QStringLiteral("-a"), id});
        QTRY_VERIFY_WITH_TIMEOUT(facts(client()).viewable, actionMs);
    } else if (action == QLatin1String("key")) {
        run(wmctrl, {QStringLiteral("-i"), QStringLiteral("-a"), id});
        pressKey(QStringLiteral("alt+F10"));
    } else if (action.startsWith(QLatin1String("keyresize"))) {
        run(wmctrl, {QStringLiteral("-i"), QStringLiteral("-a"), id});
        pressKey(QStringLiteral("alt+F8"));
        for (int i = 0; i < 4; ++i)
            pressKey(QStringLiteral("Left"));
        for (int i = 0; i < 4; ++i)
            pressKey(QStringLiteral("Up"));
        pressKey(action.endsWith(QLatin1String("cancel")) ? QStringLiteral("Escape")
                                                          : QStringLiteral("Return"));
    } else if (action == QLatin1String("corner")) {
        drag(QString::number(f.right() - 1), QString::number(f.bottom() - 1), QStringLiteral("-80"),
             QStringLiteral("-60"));
    } else if (action == QLatin1String("size")) {
        run(xdotool,
            {QStringLiteral("windowsize"), id, QStringLiteral("420"), QStringLiteral("300")});
    } else if (action == QLatin1String("moveresize")) {
        run(wmctrl, target + QStringList{QStringLiteral("-e"), QStringLiteral("0,120,90,600,420")});
    } else if (action == QLatin1String("move")) {
        run(xdotool,
            {QStringLiteral("windowmove"), id, QStringLiteral("200"), QStringLiteral("150")});
    } else if (action == QLatin1String("drag")) {
        drag(titleX, titleYs, QStringLiteral("40"), QStringLiteral("30"));
    } else if (action == QLatin1String("doubleclick")) {
        run(xdotool, {QStringLiteral("mousemove"), titleX, titleYs, QStringLiteral("click"),
                      QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("--delay"),
                      QStringLiteral("80"), QStringLiteral("1")});
    }
}

// Waits until the window manager has handled every request sent before,
// the program's included: it handles them in order, and maps a new window
// only when it handles the request to map it. The window is a small one of
// the test's own that takes no focus.
void TestDesktop::syncWithWindowManager() {
    QWidget probe;
    probe.setWindowFlags(Qt::Tool | Qt::WindowDoesNotAcceptFocus);
    probe.setAttribute(Qt::WA_ShowWithoutActivating);
    probe.setGeometry(0, 0, 8, 8);
    probe.show();
    QVERIFY(QTest::qWaitForWindowExposed(&probe, actionMs));
}

void TestDesktop::afterAWindowManagerAction() {
    QFETCH(QString, action);
    QFETCH(After, after);
    const auto recordStep =
        qScopeGuard([this] { record(QString::fromLatin1(QTest::currentDataTag())); });
    const QPoint start = facts(client()).geometry.topLeft();
    // A maximized window's place is its window manager's: fluxbox, which
    // maximizes the window on a double-click of its title, puts one moved
    // or resized on request back in its place, at a time of its own.
    const bool maximized =
        windowProperty(client(), "_NET_WM_STATE").contains(QLatin1String("MAXIMIZED_HORZ"));
    StructureWatch watch(client());
    act(action);
    if (QTest::currentTestFailed()) return;
    syncWithWindowManager();
    if (QTest::currentTestFailed()) return;
    // Where a double-click on the title rolls the window up (fluxbox), the
    // user unrolls it again.
    if (rolledUp()) {
        run(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-r"), hex(client()),
                                       QStringLiteral("-b"), QStringLiteral("remove,shaded")});
        QTRY_VERIFY_WITH_TIMEOUT(!rolledUp(), actionMs);
    }
    if (after == After::Stays && !maximized) {
        // The program answers a move, if at all, as soon as it hears of it:
        // a second round with the window manager finds the window where the
        // first left it.
        const QRect left = visibleFrame().geometry;
        syncWithWindowManager();
        QCOMPARE(visibleFrame().geometry, left);
    } else if (after == After::Fills) {
        QTRY_COMPARE_WITH_TIMEOUT(notWhole(true), QString(), refitMs);
    }
    verifyControlsOnScreen();
    // The window never leaves the screen for the program's sake: only a
    // minimized window is unmapped.
    const std::optional<StructureWatch::Seen> seen = watch.seen();
    QVERIFY2(seen, "xev did not show what the X server did to the window");
    if (action != QLatin1String("minimize")) QCOMPARE(seen->unmaps, 0);
    // Moved elsewhere by the window manager, the window is not moved back.
    if (after == After::Stays && !maximized &&
        std::any_of(seen->places.begin(), seen->places.end(), [&](QPoint p) { return p != start; }))
        QVERIFY2(facts(client()).geometry.topLeft() != start,
                 qPrintable(QStringLiteral("back at %1,%2").arg(start.x()).arg(start.y())));
}

// Rolled up by the window manager, the window stays so until the user
// unrolls it. Whether it can be rolled up is what the window manager offers
// for it, before anything is asked.
void TestDesktop::rolledUpItStaysRolledUp() {
    if (!windowProperty(client(), "_NET_WM_ALLOWED_ACTIONS")
             .contains(QLatin1String("_NET_WM_ACTION_SHADE")))
        QSKIP("this window manager offers no rolling up for this window");
    const QStringList target{QStringLiteral("-i"), QStringLiteral("-r"), hex(client()),
                             QStringLiteral("-b")};
    const auto shaded = [this] { return rolledUp(); };
    const QRect before = visibleFrame().geometry;
    run(QStringLiteral("wmctrl"), target + QStringList{QStringLiteral("add,shaded")});
    QTRY_VERIFY_WITH_TIMEOUT(shaded(), actionMs);
    syncWithWindowManager();
    QVERIFY(shaded());
    run(QStringLiteral("wmctrl"), target + QStringList{QStringLiteral("remove,shaded")});
    QTRY_VERIFY_WITH_TIMEOUT(!shaded(), actionMs);
    // Where it was, or (mutter tells a rolled-up window iconic, so its
    // unrolling reads as a restore) filling the work area again.
    QTRY_VERIFY_WITH_TIMEOUT(visibleFrame().geometry == before || notWhole(true).isEmpty(),
                             refitMs);
    verifyControlsOnScreen();
}

// A panel that reserves the bottom of the screen appears after start: the
// window moves out of its way.
void TestDesktop::refitsWhenTheWorkAreaShrinks() {
    if (!desktop::property({QStringLiteral("-root")}, "_NET_SUPPORTED")
             .contains(QLatin1String("_NET_WORKAREA")))
        QSKIP("this window manager keeps no work area");
    const QRect before = workArea();
    // A bare window, with nothing drawn: fluxbox gives a dock at a
    // fractional scale a size Qt cannot draw on.
    QWindow panel;
    panel.setFlags(Qt::Window | Qt::FramelessWindowHint);
    const int height = 120;
    const qreal dpr = form_->devicePixelRatio();
    const QSize root = rootSize();
    panel.setGeometry(
        QRectF(0, (root.height() - height) / dpr, root.width() / dpr, height / dpr).toRect());
    const QString id = hex(panel.winId());
    const QString bottom = QString::number(height), right = QString::number(root.width() - 1);
    run(QStringLiteral("xprop"),
        {QStringLiteral("-id"), id, QStringLiteral("-f"), QStringLiteral("_NET_WM_WINDOW_TYPE"),
         QStringLiteral("32a"), QStringLiteral("-set"), QStringLiteral("_NET_WM_WINDOW_TYPE"),
         QStringLiteral("_NET_WM_WINDOW_TYPE_DOCK")});
    run(QStringLiteral("xprop"),
        {QStringLiteral("-id"), id, QStringLiteral("-f"), QStringLiteral("_NET_WM_STRUT"),
         QStringLiteral("32c"), QStringLiteral("-set"), QStringLiteral("_NET_WM_STRUT"),
         QStringLiteral("0,0,0,") + bottom});
    run(QStringLiteral("xprop"),
        {QStringLiteral("-id"), id, QStringLiteral("-f"), QStringLiteral("_NET_WM_STRUT_PARTIAL"),
         QStringLiteral("32c"), QStringLiteral("-set"), QStringLiteral("_NET_WM_STRUT_PARTIAL"),
         QStringLiteral("0,0,0,%1,0,0,0,0,0,0,0,%2").arg(bottom, right)});
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QTRY_VERIFY_WITH_TIMEOUT(workArea() != before, actionMs);
    const auto recordStep = qScopeGuard([this] { record(QStringLiteral("work area shrinks")); });
    QTRY_COMPARE_WITH_TIMEOUT(notWhole(true), QString(), refitMs);
    verifyControlsOnScreen();
}

// The screen gets smaller (a projector plugged in, a resolution chosen):
// the window fits the new work area and the layout the new client area.
void TestDesktop::refitsWhenTheScreenShrinks() {
    const QString outputs = run(QStringLiteral("xrandr"), {QStringLiteral("--listmonitors")});
    QVERIFY2(outputs.startsWith(QLatin1String("Monitors:")), "xrandr tells no outputs");
    if (outputs.contains(QLatin1String("XWAYLAND")))
        QSKIP("the compositor sizes the outputs of its X server (XWayland)");
    const QSize before = rootSize();
    const QSize smaller = before * 3 / 4;
    QVERIFY2(setScreenSize(smaller), "xrandr did not change the screen's size");
    QTRY_COMPARE_WITH_TIMEOUT(rootSize(), smaller, actionMs);
    // The window follows the screens as Qt tells them. Under mutter, Qt 6.4
    // now and then never hears of the new size (2 runs of 4 at 200 %: no
    // screen change logged by Qt, its screen still the old size): nothing
    // then tells the program.
    const auto qtHeard = [&] {
        // In Qt's pixels, rounded at a fractional scale.
        const QSizeF heard = QSizeF(form_->screen()->geometry().size()) * form_->devicePixelRatio();
        return std::abs(heard.width() - smaller.width()) <= 1 &&
               std::abs(heard.height() - smaller.height()) <= 1;
    };
    if (!QTest::qWaitFor(qtHeard, actionMs))
        QSKIP("Qt did not hear of the screen's new size: its screen still has the old one");
    const auto recordStep = qScopeGuard([this] { record(QStringLiteral("screen shrinks")); });
    // The window manager works out the new work area first: an action of
    // its own (mutter at 150 %, under load, took over 2 s).
    QTRY_COMPARE_WITH_TIMEOUT(notWhole(true), QString(), actionMs);
    verifyControlsOnScreen();
}

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
