// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <QObject>

class QWindow;

// On X11 only: when the window manager changes the frame it draws around a
// window, and whether it tells its frames at all. Qt reads the frame from
// _NET_FRAME_EXTENTS (QWindow::frameMargins()), anew once it has heard of a
// change, right after the native event filters (Qt 6.4.2's xcb plugin), but
// tells nobody: fluxbox adds its border when a double-click on the title
// unmaximizes the window, and openbox drops the resize handle of a window
// that gets a fixed size, both without moving the window.
class X11Frames final : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
  public:
    explicit X11Frames(QWindow& window);
    ~X11Frames() override;

    // Whether the window manager lists _NET_FRAME_EXTENTS as supported
    // (weston's does not: Qt then takes its frame window, shadows included).
    bool announced() const { return announced_; }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

  signals:
    // QWindow::frameMargins() now has the frame the window manager told.
    void changed();

  private:
    QWindow& window_;
    unsigned atom_ = 0;
    bool announced_ = false;
    QMargins told_;
};
