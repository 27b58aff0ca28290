// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <QObject>

#include <optional>

class QWindow;

// The frame that an X11 window manager draws around a window, as it
// announces it in _NET_FRAME_EXTENTS, each time it changes; and whether it
// announces it at all, as it lists in _NET_SUPPORTED. Qt keeps the
// frame it first found: measured, openbox drops the resize handle from a
// window that gets a fixed size, and fluxbox adds its border when a
// double-click on the title unmaximizes the window, both without moving
// the window and without Qt's frame margins following.
class FrameExtents final : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
  public:
    explicit FrameExtents(QWindow& window);
    ~FrameExtents() override;

    // Whether the window manager tells its frame at all (weston's does not).
    bool announced() const { return announced_; }

    // In the window's pixels; none until the window manager has told it.
    std::optional<QMargins> margins() const;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

  signals:
    void changed();

  private:
    QWindow& window_;
    unsigned atom_ = 0;
    bool announced_ = false;
    std::optional<QMargins> known_;
};
