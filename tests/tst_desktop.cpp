// The window under a real window manager: whatever the user or another
// program does to it through the window manager, within a second it is whole
// again inside the work area, with every control on the screen. Everything
// is read from the X server and the window manager, in the screen's pixels.
//
// Env: HAMMING_WM names the window manager (set by with_desktop.sh);
// HAMMING_FINDINGS, a file that gets one line of facts per step;
// HAMMING_SHOTS, a folder that gets a picture of the title bar at start.

#include "desktop_probe.h"
#include "form1.h"
#include "recording_services.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>
#include <QtMath>

using namespace desktop;

namespace {

// How long the window may take to be whole again after one action.
constexpr int refitMs = 1000;
// How long a window manager may take to carry out an action.
constexpr int actionMs = 5000;

// "x,y wxh", as xwininfo gives a place.
QString placeText(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class TestDesktop : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void wholeAtStart();
    void offersNeitherResizeNorMaximizeButtons();
    void refitsAfterAnAction_data();
    void refitsAfterAnAction();
    void refitsWhenTheWorkAreaShrinks();

  private:
    WId client() const { return form_->winId(); }
    WId frame() const { return frameOf(client()); }
    // The frame that the user sees: the client and the extents that the
    // window manager reports around it. (The frame window of some window
    // managers is larger, by invisible borders and shadows.)
    WindowFacts visibleFrame() const;
    // Why the window is not whole inside the work area; empty when it is.
    QString notWhole() const;
    void verifyControlsOnScreen();
    void record(const QString& step) const;
    void act(const QString& action);
    void syncWithWindowManager();

    RecordingServices services_;
    QWidget marker_;
    std::unique_ptr<Form1> form_;
};

WindowFacts TestDesktop::visibleFrame() const {
    WindowFacts f = facts(client());
    const QList<int> e = numbers(windowProperty(client(), "_NET_FRAME_EXTENTS"));
    if (e.size() == 4) f.geometry = f.geometry.marginsAdded(QMargins(e[0], e[2], e[1], e[3]));
    return f;
}

QString TestDesktop::notWhole() const {
    const WindowFacts f = visibleFrame();
    const QRect area = workArea();
    if (!f.viewable) return QStringLiteral("not viewable");
    if (windowProperty(client(), "_NET_WM_STATE").contains(QLatin1String("SHADED")))
        return QStringLiteral("rolled up to the title bar");
    if (!area.contains(f.geometry))
        return QStringLiteral("frame %1 outside the work area %2")
            .arg(placeText(f.geometry), placeText(area));
    // Maximized or filling: the frame covers the work area, save for the
    // rounding of a scaled size.
    // The frame window itself is on the screen, save where it holds
    // invisible borders and shadows (GNOME's window managers).
    const QString wm = qEnvironmentVariable("HAMMING_WM");
    const QRect window = facts(frame()).geometry;
    if (wm != QLatin1String("metacity") && wm != QLatin1String("mutter") &&
        !QRect(QPoint(0, 0), rootSize()).contains(window))
        return QStringLiteral("frame window %1,%2 %3x%4 off the screen")
            .arg(window.x())
            .arg(window.y())
            .arg(window.width())
            .arg(window.height());
    // At a fractional scale each edge rounds to a whole screen pixel, and the
    // window keeps clear of the right and bottom edges.
    const qreal dpr = form_->devicePixelRatio();
    const int slack = dpr == std::floor(dpr) ? 2 : qCeil(3 * dpr);
    if (f.geometry.width() < area.width() - slack || f.geometry.height() < area.height() - slack)
        return QStringLiteral("frame %1x%2 does not fill the work area %3x%4")
            .arg(f.geometry.width())
            .arg(f.geometry.height())
            .arg(area.width())
            .arg(area.height());
    return {};
}

void TestDesktop::record(const QString& step) const {
    const QString path = qEnvironmentVariable("HAMMING_FINDINGS");
    if (path.isEmpty()) return;
    const WindowFacts f = visibleFrame();
    const QRect window = facts(frame()).geometry;
    const QRect area = workArea();
    const QSize root = rootSize();
    QString state = windowProperty(client(), "_NET_WM_STATE");
    state.remove(QLatin1String("_NET_WM_STATE_"));
    QString actions = windowProperty(client(), "_NET_WM_ALLOWED_ACTIONS");
    actions.remove(QLatin1String("_NET_WM_ACTION_"));
    QFile out(path);
    if (!out.open(QIODevice::Append | QIODevice::Text)) return;
    out.write(QStringLiteral("%1\t%2x%3\t%4\tstate=[%5]\textents=[%6]\tframe=%7\tarea=%8\t%9"
                             "\tactions=[%10]\tframe window=%11\n")
                  .arg(step)
                  .arg(root.width())
                  .arg(root.height())
                  .arg(form_->devicePixelRatio())
                  .arg(state, windowProperty(client(), "_NET_FRAME_EXTENTS"), placeText(f.geometry),
                       placeText(area), notWhole().isEmpty() ? QStringLiteral("whole") : notWhole(),
                       actions, placeText(window))
                  .toUtf8());
}

// Every control, mapped onto the screen through the place that the X server
// gives the client window, lies on the screen and inside the work area.
void TestDesktop::verifyControlsOnScreen() {
    const QPoint origin = facts(client()).geometry.topLeft();
    const qreal dpr = form_->devicePixelRatio();
    const QRect area = workArea();
    QWidget* client = form_->centralWidget();
    QStringList outside;
    QRect extent;
    for (QWidget* control : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->isHidden()) continue;
        const QRect r(control->mapTo(form_.get(), QPoint(0, 0)), control->size());
        extent |= r;
        const QRect onScreen(origin + (QPointF(r.topLeft()) * dpr).toPoint(),
                             (QSizeF(r.size()) * dpr).toSize());
        if (!area.contains(onScreen)) outside << control->objectName();
    }
    QVERIFY(extent.isValid());
    QVERIFY2(outside.isEmpty(),
             qPrintable(QStringLiteral("off the work area: ") + outside.join(u' ')));
}

void TestDesktop::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    marker_.setObjectName(QStringLiteral("marker"));
    marker_.setGeometry(0, 0, 40, 30);
    marker_.setAttribute(Qt::WA_ShowWithoutActivating);
    marker_.show();
    QVERIFY(QTest::qWaitForWindowExposed(&marker_));
    marker_.lower();
    form_ = std::make_unique<Form1>(services_);
    form_->showAtStart();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    QTRY_VERIFY_WITH_TIMEOUT(frame() != 0, actionMs);
}

void TestDesktop::wholeAtStart() {
    {
        const auto recordStart = qScopeGuard([this] { record(QStringLiteral("start")); });
        QTRY_COMPARE_WITH_TIMEOUT(notWhole(), QString(), actionMs);
    }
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

// A fixed single border: the window manager offers no resizing, and no
// maximize or minimize button or action.
void TestDesktop::offersNeitherResizeNorMaximizeButtons() {
    const QString actions = windowProperty(client(), "_NET_WM_ALLOWED_ACTIONS");
    const QString hints = run(QStringLiteral("xprop"), {QStringLiteral("-id"), hex(client()),
                                                        QStringLiteral("WM_NORMAL_HINTS")});
    const auto minimum =
        QRegularExpression(QStringLiteral("minimum size: (\\d+) by (\\d+)")).match(hints);
    const auto maximum =
        QRegularExpression(QStringLiteral("maximum size: (\\d+) by (\\d+)")).match(hints);
    const bool fixed = minimum.hasMatch() && maximum.hasMatch() &&
                       minimum.captured(0).mid(8) == maximum.captured(0).mid(8);
    QVERIFY2(!actions.contains(QLatin1String("_NET_WM_ACTION_RESIZE")) || fixed,
             qPrintable(actions + hints));
    QVERIFY2(!actions.contains(QLatin1String("_NET_WM_ACTION_MAXIMIZE")), qPrintable(actions));
    QVERIFY2(actions.contains(QLatin1String("_NET_WM_ACTION_CLOSE")), qPrintable(actions));
}

void TestDesktop::refitsAfterAnAction_data() {
    QTest::addColumn<QString>("action");
    QTest::newRow("unmaximize (wmctrl)") << QStringLiteral("unmaximize");
    QTest::newRow("toggle maximized (wmctrl)") << QStringLiteral("toggle");
    QTest::newRow("toggle maximized back (wmctrl)") << QStringLiteral("toggle");
    QTest::newRow("minimize, then restore") << QStringLiteral("minimize");
    QTest::newRow("resize by another program (xdotool)") << QStringLiteral("size");
    QTest::newRow("move and resize by another program (wmctrl -e)") << QStringLiteral("moveresize");
    QTest::newRow("move by another program (xdotool)") << QStringLiteral("move");
    QTest::newRow("drag the title bar") << QStringLiteral("drag");
    QTest::newRow("double-click the title bar") << QStringLiteral("doubleclick");
    QTest::newRow("drag the bottom right corner") << QStringLiteral("corner");
    QTest::newRow("maximize key Alt+F10") << QStringLiteral("key");
    QTest::newRow("roll up to the title bar (wmctrl)") << QStringLiteral("shade");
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
    if (action == QLatin1String("unmaximize")) {
        run(wmctrl, target + QStringList{QStringLiteral("-b"),
                                         QStringLiteral("remove,maximized_vert,maximized_horz")});
    } else if (action == QLatin1String("shade")) {
        run(wmctrl, target + QStringList{QStringLiteral("-b"), QStringLiteral("add,shaded")});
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
    } else if (action == QLatin1String("size")) {
        run(xdotool,
            {QStringLiteral("windowsize"), id, QStringLiteral("420"), QStringLiteral("300")});
    } else if (action == QLatin1String("moveresize")) {
        run(wmctrl, target + QStringList{QStringLiteral("-e"), QStringLiteral("0,120,90,600,420")});
    } else if (action == QLatin1String("move")) {
        run(xdotool,
            {QStringLiteral("windowmove"), id, QStringLiteral("200"), QStringLiteral("150")});
    } else if (action == QLatin1String("drag")) {
        run(xdotool,
            {QStringLiteral("mousemove"), titleX, titleYs, QStringLiteral("mousedown"),
             QStringLiteral("1"), QStringLiteral("mousemove_relative"), QStringLiteral("--"),
             QStringLiteral("40"), QStringLiteral("30"), QStringLiteral("mousemove_relative"),
             QStringLiteral("--"), QStringLiteral("120"), QStringLiteral("90"),
             QStringLiteral("mouseup"), QStringLiteral("1")});
    } else if (action == QLatin1String("key")) {
        run(wmctrl, {QStringLiteral("-i"), QStringLiteral("-a"), id});
        run(xdotool, {QStringLiteral("key"), QStringLiteral("alt+F10")});
    } else if (action == QLatin1String("corner")) {
        run(xdotool,
            {QStringLiteral("mousemove"), QString::number(f.right() - 1),
             QString::number(f.bottom() - 1), QStringLiteral("mousedown"), QStringLiteral("1"),
             QStringLiteral("mousemove_relative"), QStringLiteral("--"), QStringLiteral("-60"),
             QStringLiteral("-40"), QStringLiteral("mousemove_relative"), QStringLiteral("--"),
             QStringLiteral("-150"), QStringLiteral("-100"), QStringLiteral("mouseup"),
             QStringLiteral("1")});
    } else if (action == QLatin1String("doubleclick")) {
        run(xdotool, {QStringLiteral("mousemove"), titleX, titleYs, QStringLiteral("click"),
                      QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("--delay"),
                      QStringLiteral("80"), QStringLiteral("1")});
    }
}

// Waits until the window manager has handled every request sent before:
// it handles them in order, and shows that it handled this one, made about
// a small window of the test's own.
void TestDesktop::syncWithWindowManager() {
    if (!desktop::property({QStringLiteral("-root")}, "_NET_SUPPORTED")
             .contains(QLatin1String("_NET_WM_STATE_ABOVE")))
        return;
    const QStringList target{QStringLiteral("-i"), QStringLiteral("-r"), hex(marker_.winId()),
                             QStringLiteral("-b")};
    const auto above = [this] {
        return windowProperty(marker_.winId(), "_NET_WM_STATE").contains(QLatin1String("ABOVE"));
    };
    run(QStringLiteral("wmctrl"), target + QStringList{QStringLiteral("add,above")});
    QTRY_VERIFY_WITH_TIMEOUT(above(), actionMs);
    run(QStringLiteral("wmctrl"), target + QStringList{QStringLiteral("remove,above")});
    QTRY_VERIFY_WITH_TIMEOUT(!above(), actionMs);
}

void TestDesktop::refitsAfterAnAction() {
    QFETCH(QString, action);
    const auto recordStep =
        qScopeGuard([this] { record(QString::fromLatin1(QTest::currentDataTag())); });
    act(action);
    if (QTest::currentTestFailed()) return;
    syncWithWindowManager();
    if (QTest::currentTestFailed()) return;
    QTRY_COMPARE_WITH_TIMEOUT(notWhole(), QString(), refitMs);
    verifyControlsOnScreen();
}

// A panel that reserves the bottom of the screen appears after start: the
// window moves out of its way.
void TestDesktop::refitsWhenTheWorkAreaShrinks() {
    const QRect before = workArea();
    QWidget panel(nullptr, Qt::Window | Qt::FramelessWindowHint);
    panel.setObjectName(QStringLiteral("panel"));
    panel.setAttribute(Qt::WA_X11NetWmWindowTypeDock);
    const int height = 120;
    const qreal dpr = form_->devicePixelRatio();
    const QSize root = rootSize();
    panel.setGeometry(
        QRectF(0, (root.height() - height) / dpr, root.width() / dpr, height / dpr).toRect());
    const QString id = hex(panel.winId());
    const QString bottom = QString::number(height), right = QString::number(root.width() - 1);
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
    QTRY_COMPARE_WITH_TIMEOUT(notWhole(), QString(), refitMs);
    verifyControlsOnScreen();
}

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
