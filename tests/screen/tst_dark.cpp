// SPDX-License-Identifier: GPL-3.0-or-later
// The window on a dark palette, as the X server shows it: every row of boxes
// reads alike, also the received one after "Nuovo", and the band and the
// arrow stand out from the background at 3:1 or more.

#include "colori.h"
#include "form1.h"
#include "freccia.h"
#include "on_screen.h"
#include "palettes.h"
#include "recording_services.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace onscreen;

namespace {

// A light palette whose text is not black.
QPalette lightPalette() {
    QPalette p = QApplication::palette();
    p.setColor(QPalette::Text, QColor(0x1a, 0x2b, 0x6c));
    p.setColor(QPalette::Base, QColor(0xfd, 0xf6, 0xe3));
    return p;
}

QColor at(const QImage& image, QPoint p) {
    return image.pixelColor(p);
}

} // namespace

class TestDark : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void bandStandsOut();
    void receivedRowAfterNuovo_data();
    void receivedRowAfterNuovo();
    void arrowStandsOutAndIsThickWhenZoomed();

  private:
    QPushButton* button(const char* name) const {
        return form_->findChild<QPushButton*>(QLatin1String(name));
    }

    const QPalette system_ = QApplication::palette();
    RecordingServices services_;
    std::unique_ptr<Form1> form_;
};

void TestDark::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    form_ = std::make_unique<Form1>(services_);
    QVERIFY(shownAndSettled(*form_));
}

// The band, on the client area: the system's active-border tone where the
// palette is light; on a dark one lighter, of the same hue, at 3:1.
void TestDark::bandStandsOut() {
    auto* band = form_->findChild<QGroupBox*>(QStringLiteral("Frame1"));
    auto middle = [&] {
        const QImage shot = shown(band);
        return std::make_pair(at(shot, QPoint(shot.width() / 2, shot.height() / 2)),
                              at(shot, QPoint(0, shot.height() / 2))); // just left of it
    };
    // The style shades the inside of a group box a little.
    auto near = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                   std::abs(a.blue() - b.blue()) <=
               12;
    };
    QApplication::setPalette(system_);
    QTRY_VERIFY(near(middle().first, system_.color(QPalette::Mid)));
    const QPalette dark = darkPalette();
    QVERIFY(colori::contrasto(dark.color(QPalette::Mid), dark.color(QPalette::Button)) < 1.5);
    QApplication::setPalette(dark);
    QTRY_COMPARE(middle().second, dark.color(QPalette::Button));
    // Recoloured after the palette has reached every control.
    QTRY_VERIFY(colori::contrasto(middle().first, middle().second) >= 3.0);
    const auto [fill, around] = middle();
    const double ratio = colori::contrasto(fill, around);
    qInfo("band %s on %s: %.2f:1", qPrintable(fill.name()), qPrintable(around.name()), ratio);
    QVERIFY2(ratio >= 3.0, qPrintable(fill.name()));
    QVERIFY(std::abs(fill.hslHue() - dark.color(QPalette::Mid).hslHue()) <= 2);
    QApplication::setPalette(system_);
}

void TestDark::receivedRowAfterNuovo_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<bool>("alike"); // else black text, as at the start
    QTest::newRow("dark: as every other row") << darkPalette() << true;
    QTest::newRow("light: black") << lightPalette() << false;
}

// After "Nuovo" the received boxes keep its black; a delivery then shows
// its digits. Box 0 holds a "1" in both rows: compared pixel for pixel.
void TestDark::receivedRowAfterNuovo() {
    QFETCH(QPalette, palette);
    QFETCH(bool, alike);
    QApplication::setPalette(palette);
    auto* sent = form_->findChild<QLineEdit*>(QStringLiteral("Text5(0)"));
    auto* received = form_->findChild<QLineEdit*>(QStringLiteral("Text6(0)"));
    QTRY_COMPARE(received->palette().color(QPalette::Base), palette.color(QPalette::Base));
    button("Command2")->click(); // Nuovo
    button("Command1")->click(); // Codifica: "!", whose word starts with 1
    services_.drawPosition(4);
    const int beeps = services_.beeps;
    button("Command3")->click(); // Spedisci
    QTRY_COMPARE_WITH_TIMEOUT(services_.beeps, beeps + 1, 20000);
    QCOMPARE(received->text(), QStringLiteral("1"));
    QCOMPARE(sent->text(), QStringLiteral("1"));
    button("Command1")->setFocus(); // no cursor in either box
    const QImage a = shown(sent), b = shown(received);
    if (alike) {
        QVERIFY(a == b);
    } else {
        QVERIFY(a != b);
        // The darkest pixel of the received digit is black.
        int darkest = 255;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                darkest = std::min(darkest, qGray(b.pixel(x, y)));
        QCOMPARE(darkest, 0);
        QCOMPARE(at(b, QPoint(b.width() / 2, 3)), palette.color(QPalette::Base));
    }
    QApplication::setPalette(system_);
}

// Zoomed for a projector, on a dark palette: the shaft is at least two
// device pixels thick at 3:1 against the background, and so is the head.
void TestDark::arrowStandsOutAndIsThickWhenZoomed() {
    QApplication::setPalette(darkPalette());
    auto* arrow = form_->findChild<Freccia*>(QStringLiteral("Image1"));
    zoomOutFully(*form_);
    QTRY_COMPARE(shown(arrow).pixelColor(0, 0), darkPalette().color(QPalette::Button));
    int steps = 0;
    while (zoomStep(*form_, true)) {
        ++steps;
        const QImage shot = shown(arrow, 0);
        const QColor background = shot.pixelColor(0, 0);
        auto inkInColumn = [&](int x) {
            int ink = 0;
            for (int y = 0; y < shot.height(); ++y)
                ink += colori::contrasto(shot.pixelColor(x, y), background) >= 3.0;
            return ink;
        };
        const QString where = QStringLiteral("at scale %1").arg(form_->layoutScale());
        QVERIFY2(inkInColumn(shot.width() / 4) >= 2, qPrintable(where));
        QVERIFY2(inkInColumn(shot.width() * 7 / 8) >= 2, qPrintable(where));
    }
    QVERIFY(steps > 0);
    QApplication::setPalette(system_);
}

QTEST_MAIN(TestDark)
#include "tst_dark.moc"
