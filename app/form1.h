#pragma once

#include "contesto.h"

#include <QMainWindow>
#include <QMargins>

#include <optional>

class Services;

// The one window: built from the layout table, wired to the handlers.
class Form1 final : public QMainWindow {
    Q_OBJECT
  public:
    explicit Form1(Services& services);

    // What the handlers work on; tests and benchmarks drive it too.
    Contesto& contesto() { return contesto_; }

    // Shows the window filling the screen's work area, at a size that the
    // user can neither change nor maximize.
    void showAtStart();

  protected:
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void buildMenu();
    void connectHandlers();
    void fitToWorkArea();

    Contesto contesto_;
    bool fillWorkArea_ = false;
    std::optional<QMargins> fittedFrame_;
};
