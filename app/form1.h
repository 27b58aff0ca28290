// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "contesto.h"
#include "zoom.h"

#include <QMainWindow>
#include <QPointer>

class FinestraGuida;
class Services;
class Spiegazioni;
class WindowKeeper;

// The one window: built from the layout table, wired to the handlers.
class Form1 final : public QMainWindow {
    Q_OBJECT
  public:
    explicit Form1(Services& services);
    ~Form1() override;

    // What the handlers work on; tests and benchmarks drive it too.
    Contesto& contesto() { return contesto_; }

    // Shows the window maximized, filling the screen's work area at a size
    // that the user cannot change where the platform allows it.
    void showAtStart();

    // The scale at which the layout is shown: 1 is 15 twips a pixel.
    double layoutScale() const { return shownScale_; }

  protected:
    void changeEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    void buildMenu();
    void buildGuide();
    bool guideOpen() const;
    void toggleGuide();
    void guideShown(bool shown);
    void buildZoomKeys();
    void connectHandlers();
    void showAtScale();
    void fitLayout();
    int separatorExtent() const;

    Contesto contesto_;
    Zoom zoom_;
    Spiegazioni* spiegazioni_ = nullptr;
    QAction* guideItem_ = nullptr;
    FinestraGuida* guida_ = nullptr; // made when first opened
    QPointer<QWidget> focusBeforeGuide_;
    double shownScale_ = 1;
    int wheelAngle_ = 0; // eighths of a degree not yet turned into a zoom step
    WindowKeeper* keeper_;
};
