// SPDX-License-Identifier: GPL-3.0-or-later
// Which platform plugin the program asks Qt for, from the environment it starts in.

#include "platformchoice.h"

#include <QTest>

// Checks which QT_QPA_PLATFORM value follows from a set of environment variables, and whether such
// a set names a display. One table of desktops serves two tests: prefers hands the values straight
// to preferredPlatform, while setsTheEnvironment writes them to the process environment, lets
// choosePlatform act and reads the variable back. In that table an empty expected value means no
// preference. namesADisplay has a smaller table of its own, whose last row depends on the system.
class TestPlatformChoice : public QObject {
    Q_OBJECT
  private slots:
    void prefers_data();
    void prefers();
    void setsTheEnvironment_data();
    void setsTheEnvironment();
    void namesADisplay_data();
    void namesADisplay();
};

namespace {

// On Windows Qt's own windows platform stands, whatever names a display (as
// wine's environment does).
#ifdef Q_OS_WIN
const QByteArray x11First;
#else
// Qt tries the plugins of a semicolon-separated list in order, so this asks for xcb and falls back
// on wayland.
const QByteArray x11First = QByteArrayLiteral("xcb;wayland");
#endif

// Both tests fetch these columns by name, while addRows fills them by position, so a change here
// has to be carried to all three.
void addColumns() {
    QTest::addColumn<QByteArray>("qpaPlatform");
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("sessionType");
    QTest::addColumn<QByteArray>("expected");
}

void addRows() {
    const auto row = [](const char* name, const char* qpa, const char* wayland, const char* x11,
                        const char* session, const QByteArray& expected) {
        QTest::newRow(name) << QByteArray(qpa) << QByteArray(wayland) << QByteArray(x11)
                            << QByteArray(session) << expected;
    };
    // x11First is expected where there is an X display together with a sign of Wayland, be it the
    // socket name or the session type, and no platform is set yet.
    row("Wayland desktop with XWayland", "", "wayland-0", ":0", "wayland", x11First);
    row("Wayland socket and X server, no session type", "", "wayland-1", ":1", "", x11First);
    row("Wayland session type, no socket name, X server", "", "", ":0", "wayland", x11First);
    row("Wayland socket, session type says x11", "", "wayland-0", ":0", "x11", x11First);
    // Without an X display xcb has nothing to connect to, so no preference is expected.
    row("Wayland without XWayland", "", "wayland-0", "", "wayland", {});
    row("X11 desktop", "", "", ":0", "x11", {});
    row("X server alone", "", "", ":0", "", {});
    row("nothing to show on", "", "", "", "", {});
    // A platform already set wins: the rest of this environment is that of the first row, yet the
    // preference must be empty.
    row("user asks for wayland", "wayland", "wayland-0", ":0", "wayland", {});
    row("user asks for xcb", "xcb", "wayland-0", ":0", "wayland", {});
    row("user asks for offscreen", "offscreen", "", "", "", {});
    row("user's list kept", "wayland;xcb", "wayland-0", ":0", "wayland", {});
}

} // namespace

void TestPlatformChoice::prefers_data() {
    addColumns();
    addRows();
}

void TestPlatformChoice::prefers() {
    QFETCH(QByteArray, qpaPlatform);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, sessionType);
    QFETCH(QByteArray, expected);
    QCOMPARE(preferredPlatform({qpaPlatform, waylandDisplay, display, sessionType}), expected);
}

void TestPlatformChoice::setsTheEnvironment_data() {
    addColumns();
    addRows();
}

// The same table through the process environment as the program reads it,
// where a variable set empty counts as unset and a platform the user set
// comes out unchanged.
void TestPlatformChoice::setsTheEnvironment() {
    QFETCH(QByteArray, qpaPlatform);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, sessionType);
    QFETCH(QByteArray, expected);
    const std::pair<const char*, QByteArray> variables[] = {{"QT_QPA_PLATFORM", qpaPlatform},
                                                            {"WAYLAND_DISPLAY", waylandDisplay},
                                                            {"DISPLAY", display},
                                                            {"XDG_SESSION_TYPE", sessionType}};
    // All four are written for each row, the empty ones too, because the process environment
    // outlives a row: a value from the row before, or the one choosePlatform set, would otherwise
    // leak into this one.
    for (const auto& [name, value] : variables)
        qputenv(name, value);
    choosePlatform(DesktopEnvironment::ofProcess());
    // Without a preference the variable must still hold what the row put there: "wayland;xcb"
    // stays as it is, and the plain X11 desktop leaves it empty.
    QCOMPARE(qgetenv("QT_QPA_PLATFORM"), expected.isEmpty() ? qpaPlatform : expected);
}

void TestPlatformChoice::namesADisplay_data() {
    QTest::addColumn<QByteArray>("qpaPlatform");
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<bool>("expected");
    QTest::newRow("X server") << QByteArray() << QByteArray() << QByteArrayLiteral(":0") << true;
    QTest::newRow("Wayland socket")
        << QByteArray() << QByteArrayLiteral("wayland-0") << QByteArray() << true;
    QTest::newRow("platform named")
        << QByteArrayLiteral("offscreen") << QByteArray() << QByteArray() << true;
#ifdef Q_OS_WIN
    // The Windows desktop needs no name.
    QTest::newRow("nothing named") << QByteArray() << QByteArray() << QByteArray() << true;
#else
    QTest::newRow("nothing named") << QByteArray() << QByteArray() << QByteArray() << false;
#endif
}

// Whether the program starts at all, or says in one line that it needs a desktop.
void TestPlatformChoice::namesADisplay() {
    QFETCH(QByteArray, qpaPlatform);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, display);
    QFETCH(bool, expected);
    // The table has no column for the session type, so it goes in empty.
    QCOMPARE(DesktopEnvironment({qpaPlatform, waylandDisplay, display, {}}).namesADisplay(),
             expected);
}

// Runs without an application object, so no platform plugin is loaded whatever the rows put into
// QT_QPA_PLATFORM.
QTEST_APPLESS_MAIN(TestPlatformChoice)
#include "tst_platformchoice.moc"
