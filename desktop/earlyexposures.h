// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QWidget;

// On Wayland only: holds back an exposure of a top-level widget's window
// that comes before the resize it belongs to. With Qt 6.4.2's Wayland
// plugin the exposure of a size the compositor has just configured can
// reach the widget before its resize; painted then, it commits the old,
// smaller picture after the configure was acknowledged. mutter 43 takes
// the window for that smaller size and sends it no new one when it is moved
// to another monitor or its monitor goes: measured in 1 of 4 runs on nested
// mutter under load, a maximized window left 1920x1080 on the 1366x768
// laptop. The resize that follows paints the whole window at its new size.
class EarlyExposures final : public QObject {
    Q_OBJECT
  public:
    explicit EarlyExposures(QWidget& window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget& window_;
};
