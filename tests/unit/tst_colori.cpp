// SPDX-License-Identifier: GPL-3.0-or-later
// Fixed colours on the system's backgrounds: kept on light ones, made just
// readable enough on dark ones.

#include "colori.h"

#include <QTest>

// Pins down the colour functions of colori with data-driven tests, where a _data method fills a
// table and the method of the same name runs once per row. The first two pairs settle the basics:
// decoding a stored value and measuring contrast. The other two exercise leggibile, and on dark
// backgrounds contrasto itself judges the result. A light background must give the colour back
// untouched; a dark one must give a colour that reaches the asked ratio, keeps its hue and is
// barely lighter than needed.
class TestColori : public QObject {
    Q_OBJECT
  private slots:
    void fixedValues_data();
    void fixedValues();
    void contrastRatios_data();
    void contrastRatios();
    void keptOnLightBackgrounds_data();
    void keptOnLightBackgrounds();
    void madeReadableOnDarkBackgrounds_data();
    void madeReadableOnDarkBackgrounds();
};

// A colour value holds red in its lowest byte, then green, then blue.
void TestColori::fixedValues_data() {
    QTest::addColumn<uint>("value");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("red") << 0x000000FFu << QColor(255, 0, 0);
    QTest::newRow("yellow") << 0x0000FFFFu << QColor(255, 255, 0);
    QTest::newRow("green") << 0x00008000u << QColor(0, 128, 0);
    // Three different bytes expose a swapped order: 0x56 is the lowest and must land in red, 0x34
    // in green and 0x12 in blue.
    QTest::newRow("every byte its own") << 0x00123456u << QColor(0x56, 0x34, 0x12);
}

void TestColori::fixedValues() {
    QFETCH(uint, value);
    QFETCH(QColor, colour);
    QVERIFY(!colori::diSistema(value));
    QCOMPARE(colori::fisso(value), colour);
}

void TestColori::contrastRatios_data() {
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("white on white") << QColor(Qt::white) << QColor(Qt::white) << 1.0;
    QTest::newRow("green on light grey") << QColor(0, 128, 0) << QColor(0xef, 0xef, 0xef) << 4.47;
    QTest::newRow("red on yellow") << QColor(255, 0, 0) << QColor(255, 255, 0) << 3.72;
    QTest::newRow("order does not matter") << QColor(0xef, 0xef, 0xef) << QColor(0, 128, 0) << 4.47;
}

void TestColori::contrastRatios() {
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    // Rounded to whole hundredths because the table holds two decimals: green on light grey is
    // about 4.467, which gives 447, as 4.47 does.
    QCOMPARE(qRound(colori::contrasto(a, b) * 100), qRound(ratio * 100));
}

void TestColori::keptOnLightBackgrounds_data() {
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QColor>("background");
    QTest::newRow("green on Qt's light button face")
        << QColor(0, 128, 0) << QColor(0xef, 0xef, 0xef);
    QTest::newRow("green on Breeze") << QColor(0, 128, 0) << QColor(0xef, 0xf0, 0xf1);
    QTest::newRow("green on Adwaita") << QColor(0, 128, 0) << QColor(0xf6, 0xf5, 0xf4);
    // The contrast here is only about 2.8, yet the green must stay, so a light background counts
    // for more than a low ratio.
    QTest::newRow("green on classic grey") << QColor(0, 128, 0) << QColor(0xc0, 0xc0, 0xc0);
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white);
    QTest::newRow("red on yellow") << QColor(255, 0, 0) << QColor(255, 255, 0);
}

void TestColori::keptOnLightBackgrounds() {
    QFETCH(QColor, colour);
    QFETCH(QColor, background);
    QCOMPARE(colori::leggibile(colour, background, colori::rapportoTesto), colour);
}

void TestColori::madeReadableOnDarkBackgrounds_data() {
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<double>("ratio");
    const QColor green(0, 128, 0);
    QTest::newRow("green on Breeze dark") << green << QColor(0x31, 0x36, 0x3b) << 4.5;
    QTest::newRow("green on Adwaita dark") << green << QColor(0x35, 0x35, 0x35) << 4.5;
    QTest::newRow("green on black") << green << QColor(Qt::black) << 4.5;
    QTest::newRow("black arrow on Breeze dark")
        << QColor(Qt::black) << QColor(0x31, 0x36, 0x3b) << 3.0;
    QTest::newRow("black text on a dark box")
        << QColor(Qt::black) << QColor(0x1e, 0x1e, 0x1e) << 4.5;
    QTest::newRow("green, already readable on a dark blue")
        << QColor(0, 255, 0) << QColor(0x10, 0x10, 0x40) << 4.5;
}

void TestColori::madeReadableOnDarkBackgrounds() {
    QFETCH(QColor, colour);
    QFETCH(QColor, background);
    QFETCH(double, ratio);
    const QColor shown = colori::leggibile(colour, background, ratio);
    QVERIFY(colori::contrasto(shown, background) >= ratio);
    // hslHue() is -1 for black and greys, so the black rows demand a result that is still
    // colourless.
    QCOMPARE(shown.hslHue(), colour.hslHue());
    if (colori::contrasto(colour, background) >= ratio) {
        QCOMPARE(shown, colour);
        return;
    }
    // Just enough: one step less light falls short.
    QVERIFY(shown.lightness() > colour.lightness());
    // Two units darker on Qt's 0 to 255 scale, same hue and saturation. A result two or more units
    // lighter than necessary would still reach the ratio here and fail.
    const QColor less =
        QColor::fromHsl(shown.hslHue(), shown.hslSaturation(), shown.lightness() - 2);
    QVERIFY(colori::contrasto(less, background) < ratio);
}

// QColor values need no GUI application, so a plain QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestColori)
#include "tst_colori.moc"
