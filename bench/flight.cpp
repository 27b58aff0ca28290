// SPDX-License-Identifier: GPL-3.0-or-later
// The flight with the real timer, in the real window: from the "Spedisci"
// click to the delivery, and the intervals between the ticks.
//   bench_flight FLIGHTS

#include "form1.h"
#include "services.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Ends the event loop at the delivery's beep.
class TimedServices final : public Services {
  public:
    QEventLoop* loop = nullptr;
    void warn(const QString&) override {}
    void about(const QString&, const QString&) override {}
    void beep() override { loop->quit(); }
    double reseedAndDraw() override { return 0.5; }
    void quit() override {}
};

double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, std::size_t(p * double(v.size() - 1) + 0.5))];
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int flights = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    TimedServices services;
    Form1 form(services);
    form.showAtStart();
    Controlli& c = form.contesto().controlli;

    QElapsedTimer clock;
    clock.start();
    std::vector<double> flightMs, tickMs;
    qint64 lastTick = 0;
    QObject::connect(c.Timer1, &QTimer::timeout, &form, [&] {
        const qint64 now = clock.nsecsElapsed();
        tickMs.push_back(double(now - lastTick) / 1e6);
        lastTick = now;
    });
    for (int f = 0; f < flights; ++f) {
        c.Command2->click(); // "Nuovo": the arrow back at the sender
        c.Text1->setText(QStringLiteral("A"));
        c.Command1->click();
        QEventLoop loop;
        services.loop = &loop;
        QTimer::singleShot(100, &loop, [&] {
            lastTick = clock.nsecsElapsed();
            const qint64 start = lastTick;
            c.Command3->click();
            QObject::connect(c.Timer1, &QTimer::timeout, &loop, [&, start] {
                if (!c.Timer1->isActive())
                    flightMs.push_back(double(clock.nsecsElapsed() - start) / 1e6);
            });
        });
        loop.exec();
    }
    std::printf("flight_ms=%.1f tick_p99_ms=%.2f ticks=%zu\n", percentile(flightMs, 0.5),
                percentile(tickMs, 0.99), tickMs.size());
    return 0;
}
