#pragma once

#include <QElapsedTimer>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QTimer>

#include <optional>

class QScreen;
class QWidget;

// Keeps a top-level window maximized and out of the user's reach for
// resizing: the window manager maximizes it where it can hold a maximized
// window at a fixed size; where it cannot, the window fills the work area at
// a fixed size instead. Either way the whole frame stays inside the work
// area of its screen, and whatever moves, resizes, unmaximizes or restores
// the window, or changes the screen, is undone within a fraction of a second;
// a window rolled up to its title bar is unrolled within a second.
//
// The owner calls show() once instead of QWidget::show(), and windowChanged()
// from its moveEvent, resizeEvent, showEvent and changeEvent; screen changes
// are followed here.
class WindowFit final : public QObject {
    Q_OBJECT
  public:
    enum class Mode { Starting, Maximized, Filled };
    Q_ENUM(Mode)

    explicit WindowFit(QWidget& window);

    void show();
    void windowChanged();

  signals:
    // The size of the window inside its frame, menu bar included, each time
    // it settles on a new one.
    void clientSizeChanged(QSize size);
    void modeChanged(WindowFit::Mode mode);

  private:
    void check();
    void settle();
    void setMode(Mode mode);
    void fill(QRect area, QMargins frame);
    void remap(Qt::WindowState state, QRect area, QMargins frame);
    bool finishRemap();
    void followScreen(QScreen* screen);
    void screenChanged();
    QRect workArea() const;

    QWidget& window_;
    QTimer soon_;
    QTimer shade_;
    QPointer<QScreen> screen_;
    Mode mode_ = Mode::Starting;
    int attempts_ = 0;
    QElapsedTimer lastCheck_; // since the last look, to tell a new change from outside
    QSize clientSize_;
    struct Remap {
        Qt::WindowState state;
        QRect area;
        QMargins frame;
    };
    std::optional<Remap> remapping_;
};
