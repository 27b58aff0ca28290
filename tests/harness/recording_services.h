// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Services for tests: records every call, never blocks, draws what the test says.

#include "services.h"

#include <QList>
#include <QStringList>
#include <QTest>

class RecordingServices final : public Services {
  public:
    QStringList warnings;
    QList<std::pair<QString, QString>> abouts; // title, text
    int beeps = 0;
    int draws = 0;
    int quits = 0;
    QList<double> nextDraws; // taken in order; a draw beyond them fails the test

    void warn(const QString& text) override { warnings << text; }
    void about(const QString& title, const QString& text) override { abouts.append({title, text}); }
    void beep() override { ++beeps; }
    double reseedAndDraw() override {
        ++draws;
        if (!nextDraws.isEmpty()) return nextDraws.takeFirst();
        // Deep in a handler, where no check can return: the failure is
        // recorded, and the flip falls on position 1.
        QTest::qFail("a delivery drew a random number that the test did not plan (drawPosition)",
                     __FILE__, __LINE__);
        return 0.0;
    }
    void quit() override { ++quits; }

    // Makes the next delivery flip the bit at this position.
    void drawPosition(int position) { nextDraws << (position + 0.5) / 11.0; }
};
