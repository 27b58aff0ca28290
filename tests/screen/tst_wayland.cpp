// SPDX-License-Identifier: GPL-3.0-or-later
// The window on a Wayland compositor itself (run inside with_wayland.sh and
// with_accessibility.sh, on QT_QPA_PLATFORM=wayland): shown maximized at
// the size the compositor gives, active with the focus in the character
// box as a screen reader hears it, and whole, its layout refitted, at
// whatever size the title bar's buttons leave it.

#include "accessibility_probe.h"
#include "form1.h"
#include "recording_services.h"

#include <QRasterWindow>
#include <QScreen>
#include <QTest>

namespace {

// Returns once the compositor has answered every request made before: it
// shows a new window only after handling those, and its answers come in order.
bool compositorCaughtUp() {
    QRasterWindow marker;
    marker.resize(8, 8);
    marker.show();
    return QTest::qWaitForWindowExposed(&marker);
}

} // namespace

class TestWayland : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void maximizedAtStart();
    void activeWithTheFocusInTheCharacterBox();
    void wholeAtTheSizeTheTitleBarLeaves_data();
    void wholeAtTheSizeTheTitleBarLeaves();

  private:
    // Why the window or its layout is not whole; empty when it is.
    QString notWhole() const;

    RecordingServices services_;
    std::unique_ptr<Form1> form_;
};

void TestWayland::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    form_ = std::make_unique<Form1>(services_);
    form_->showAtStart();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    QVERIFY(compositorCaughtUp());
}

QString TestWayland::notWhole() const {
    // At a scale other than 1:1 the decorations' edges round by a pixel.
    const int rounding = form_->devicePixelRatio() == 1 ? 0 : 1;
    const QSize screen = form_->screen()->geometry().size() + QSize(rounding, rounding);
    const QSize frame = form_->frameGeometry().size();
    if (frame.width() > screen.width() || frame.height() > screen.height())
        return QStringLiteral("the window, %1x%2, is larger than the screen")
            .arg(frame.width())
            .arg(frame.height());
    const QWidget* client = form_->centralWidget();
    for (const QWidget* control : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!control->isHidden() && !client->rect().contains(control->geometry()))
            return control->objectName() + QStringLiteral(" is cut off");
    return {};
}

void TestWayland::maximizedAtStart() {
    QTRY_COMPARE(form_->windowHandle()->windowStates(), Qt::WindowMaximized);
    QTRY_COMPARE(notWhole(), QString());
}

void TestWayland::activeWithTheFocusInTheCharacterBox() {
    const auto heard = [this] {
        const accessibility::Heard h =
            accessibility::hearFocus(QCoreApplication::applicationPid(), form_->windowTitle());
        if (!h.error.isEmpty()) return h.error;
        return h.active ? h.focused.join(QStringLiteral(" | "))
                        : QStringLiteral("the window is not active");
    };
    QTRY_COMPARE_WITH_TIMEOUT(heard(), QStringLiteral("Carattere da codificare"), 10000);
}

void TestWayland::wholeAtTheSizeTheTitleBarLeaves_data() {
    QTest::addColumn<Qt::WindowStates>("asked");
    QTest::newRow("restore button") << Qt::WindowStates(Qt::WindowNoState);
    QTest::newRow("maximize button") << Qt::WindowStates(Qt::WindowMaximized);
    QTest::newRow("restore button again") << Qt::WindowStates(Qt::WindowNoState);
}

// The connection stays, the window fits the screen and the layout the
// window, whatever the compositor makes of the request.
void TestWayland::wholeAtTheSizeTheTitleBarLeaves() {
    QFETCH(Qt::WindowStates, asked);
    form_->windowHandle()->setWindowStates(asked);
    QVERIFY(compositorCaughtUp());
    QTRY_COMPARE(form_->windowHandle()->windowStates(), asked);
    QTRY_COMPARE(notWhole(), QString());
    const QSize client = form_->centralWidget()->size();
    const double fits = std::min(client.width() / 775.0, client.height() / 560.0);
    QCOMPARE(form_->layoutScale(), std::min(1.0, fits));
}

QTEST_MAIN(TestWayland)
#include "tst_wayland.moc"
