#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class QWidget;

// Keeps a top-level window maximized on a compositor that decides the size
// of its windows (Wayland). The window never sets a size of its own there: a
// maximized surface of any other size than the configured one ends the
// connection. Whatever leaves the maximized state (the title bar's buttons,
// the compositor's menu or keys, fullscreen) is answered by asking for it
// again, at most a few times a second, so that a compositor that refuses it
// is not flooded.
class MaximizedWindow final : public QObject {
    Q_OBJECT
  public:
    explicit MaximizedWindow(QWidget& window);

    // Shows the window maximized and keeps it so.
    void show();

    // The window's state has changed (its changeEvent calls this).
    void stateChanged();

  private:
    void maximize();

    QWidget& window_;
    QTimer again_;
    QElapsedTimer burst_;
    int requestsInBurst_ = 0;
};
