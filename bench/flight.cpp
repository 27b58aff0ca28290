// SPDX-License-Identifier: GPL-3.0-or-later
// The flight with the real timer, in the real window: from the "Spedisci"
// click to the delivery, and the intervals between the ticks. A flight that
// does not deliver the word ends it with a message and status 1.
//   bench_flight FLIGHTS

#include "form1.h"
#include "services.h"
#include "volo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// Ends the event loop at the delivery's beep.
class TimedServices final : public Services {
  public:
    QEventLoop* loop = nullptr;
    int beeps = 0;
    void warn(const QString&) override {}
    void about(const QString&, const QString&) override {}
    void beep() override {
        ++beeps;
        loop->quit();
    }
    double reseedAndDraw() override { return 0.5; }
    void quit() override {}
};

double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, std::size_t(p * double(v.size() - 1) + 0.5))];
}

// The ticks of one flight, the delivering one included; a flight still on
// its way after ten times as many ticks is going nowhere.
const int flightTicks = int(std::ceil((fineVolo - partenzaVolo) / passoVolo)) + 1;

// Why the flight that just ended delivered no word, or nothing where it did.
const char* undelivered(const Controlli& c, bool started, int beepsBefore, int beeps) {
    if (!started) return "Spedisci started no flight";
    if (c.Timer1->isActive()) return "the arrow was still flying";
    if (beeps != beepsBefore + 1) return "the flight ended without the delivery's beep";
    for (const QLineEdit* box : c.Text6)
        if (box->text().isEmpty()) return "the received word has an empty box";
    return nullptr;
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
        const int beepsBefore = services.beeps;
        bool started = false;
        QTimer::singleShot(100, &loop, [&] {
            lastTick = clock.nsecsElapsed();
            const qint64 start = lastTick;
            c.Command3->click();
            started = c.Timer1->isActive();
            if (!started) loop.quit();
            QObject::connect(c.Timer1, &QTimer::timeout, &loop, [&, start, ticks = 0]() mutable {
                if (!c.Timer1->isActive())
                    flightMs.push_back(double(clock.nsecsElapsed() - start) / 1e6);
                if (!c.Timer1->isActive() || ++ticks > 10 * flightTicks) loop.quit();
            });
        });
        loop.exec();
        if (const char* why = undelivered(c, started, beepsBefore, services.beeps)) {
            std::fprintf(stderr, "bench_flight: flight %d of %d delivered no word: %s\n", f + 1,
                         flights, why);
            return 1;
        }
    }
    std::printf("flight_ms=%.1f tick_p99_ms=%.2f ticks=%zu\n", percentile(flightMs, 0.5),
                percentile(tickMs, 0.99), tickMs.size());
    return 0;
}
