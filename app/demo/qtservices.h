// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "services.h"

// Carries out the services through Qt, keeping no state between calls; both message boxes block
// until closed.
class QtServices final : public Services {
  public:
    void warn(const QString& text) override;
    void about(const QString& title, const QString& text) override;
    void beep() override;
    double reseedAndDraw() override;
    void quit() override;
};
