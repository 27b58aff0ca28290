// A window kept maximized on a Wayland compositor (run inside with_wayland.sh):
// what the title bar's buttons ask for leaves it maximized at the size the
// compositor gave, and never ends the connection.

#include "maximizedwindow.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QRasterWindow>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <memory>

namespace {

// Hands its state changes to the keeper, as the program's window does.
class KeptWindow final : public QMainWindow {
  public:
    MaximizedWindow keeper{*this};

  protected:
    void changeEvent(QEvent* event) override {
        QMainWindow::changeEvent(event);
        if (event->type() == QEvent::WindowStateChange) keeper.stateChanged();
    }
};

} // namespace

class TestMaximized : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void staysMaximized_data();
    void staysMaximized();

  private:
    std::unique_ptr<KeptWindow> window_;
    QSize maximized_;
};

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

void TestMaximized::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
}

// A window shaped like the program's: fixed border, title and close only,
// a menu bar, placed and sized before it is shown.
void TestMaximized::init() {
    window_ = std::make_unique<KeptWindow>();
    window_->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    window_->setCentralWidget(new QWidget);
    window_->menuBar()->addMenu(QStringLiteral("&File"));
    const QSize normal(775, 595);
    window_->resize(normal);
    window_->move(13, 51);
    window_->keeper.show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QTRY_VERIFY(window_->size() != normal);
    QVERIFY(compositorCaughtUp());
    QCOMPARE(window_->windowHandle()->windowStates(), Qt::WindowMaximized);
    maximized_ = window_->frameGeometry().size();
    const QSize screen = window_->screen()->geometry().size();
    QVERIFY2(maximized_.width() <= screen.width() && maximized_.height() <= screen.height(),
             "the maximized window, frame included, is larger than the screen");
}

void TestMaximized::cleanup() {
    window_.reset();
}

void TestMaximized::staysMaximized_data() {
    QTest::addColumn<Qt::WindowStates>("asked");
    QTest::newRow("restore button") << Qt::WindowStates(Qt::WindowNoState);
    QTest::newRow("minimize button") << Qt::WindowStates(Qt::WindowMinimized);
}

// Each twice in a row, as a user clicking again would.
void TestMaximized::staysMaximized() {
    QFETCH(Qt::WindowStates, asked);
    QWindow* handle = window_->windowHandle();
    for (int time = 0; time < 2; ++time) {
        handle->setWindowStates(asked);
        QVERIFY(compositorCaughtUp());
        QTRY_COMPARE(handle->windowStates(), Qt::WindowMaximized);
        QVERIFY(compositorCaughtUp());
        QCOMPARE(handle->windowStates(), Qt::WindowMaximized);
        // The widget takes on the maximized size once Qt has handled it.
        QTRY_COMPARE(window_->frameGeometry().size(), maximized_);
    }
}

QTEST_MAIN(TestMaximized)
#include "tst_maximized.moc"
