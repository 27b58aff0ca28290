// SPDX-License-Identifier: GPL-3.0-or-later
// Which platform plugin the program asks Qt for, from the environment it starts in.

#include "platformchoice.h"

#include <QTest>

class TestPlatformChoice : public QObject {
    Q_OBJECT
  private slots:
    void prefers_data();
    void prefers();
    void setsTheEnvironment_data();
    void setsTheEnvironment();
};

namespace {

const QByteArray x11First = QByteArrayLiteral("xcb;wayland");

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
    row("Wayland desktop with XWayland", "", "wayland-0", ":0", "wayland", x11First);
    row("Wayland socket and X server, no session type", "", "wayland-1", ":1", "", x11First);
    row("Wayland session type, no socket name, X server", "", "", ":0", "wayland", x11First);
    row("Wayland socket, session type says x11", "", "wayland-0", ":0", "x11", x11First);
    row("Wayland without XWayland", "", "wayland-0", "", "wayland", {});
    row("X11 desktop", "", "", ":0", "x11", {});
    row("X server alone", "", "", ":0", "", {});
    row("nothing to show on", "", "", "", "", {});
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
    for (const auto& [name, value] : variables)
        qputenv(name, value);
    choosePlatform(DesktopEnvironment::ofProcess());
    QCOMPARE(qgetenv("QT_QPA_PLATFORM"), expected.isEmpty() ? qpaPlatform : expected);
}

QTEST_APPLESS_MAIN(TestPlatformChoice)
#include "tst_platformchoice.moc"
