// SPDX-License-Identifier: GPL-3.0-or-later
// The computer picture and the arrow drawing.

#include "form1.h"
#include "recording_services.h"

#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

namespace {

QImage computer() {
    return QImage(QStringLiteral(":/assets/computer.xpm"));
}

const QRgb black = qRgb(0, 0, 0), darkRed = qRgb(128, 0, 0), silver = qRgb(192, 192, 192),
           grey = qRgb(128, 128, 128), red = qRgb(255, 0, 0), blue = qRgb(0, 0, 255),
           white = qRgb(255, 255, 255);

bool inside(const QImage& image, const QRect& area, QRgb colour) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != colour) return false;
    return true;
}

QImage arrowAt(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QSvgRenderer(QStringLiteral(":/assets/freccia.svg")).render(&painter, QRectF(QPointF(), size));
    return image;
}

} // namespace

class TestPictures : public QObject {
    Q_OBJECT
  private slots:
    void computerSizeAndTransparency();
    void computerParts_data();
    void computerParts();
    void computerColourCounts();
    void keyboardKeysAlternate();
    void bothPictureBoxesShowTheSameComputer();
    void arrowIsOnlyShaftAndHead();
};

void TestPictures::computerSizeAndTransparency() {
    const QImage image = computer();
    QCOMPARE(image.size(), QSize(32, 32));
    QVERIFY(image.hasAlphaChannel());
    for (int y : {0, 1, 30, 31})
        for (int x = 0; x < 32; ++x)
            QCOMPARE(qAlpha(image.pixel(x, y)), 0);
    // Outside the parts, e.g. left of the monitor, nothing shows; never dark green.
    QCOMPARE(qAlpha(image.pixel(2, 5)), 0);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            QVERIFY(image.pixel(x, y) != qRgb(0, 128, 0));
}

void TestPictures::computerParts_data() {
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRgb>("colour");
    QTest::newRow("blue screen") << QRect(QPoint(9, 5), QPoint(20, 13)) << blue;
    QTest::newRow("red power light") << QRect(QPoint(8, 19), QPoint(8, 20)) << red;
    QTest::newRow("white beside the light") << QRect(QPoint(9, 19), QPoint(9, 20)) << white;
    QTest::newRow("drive slot, grey line") << QRect(QPoint(17, 19), QPoint(23, 19)) << grey;
    QTest::newRow("drive slot, white line") << QRect(QPoint(17, 20), QPoint(23, 20)) << white;
    QTest::newRow("silver frame above the screen") << QRect(QPoint(8, 4), QPoint(21, 4)) << silver;
    QTest::newRow("black line over the unit") << QRect(QPoint(5, 16), QPoint(24, 16)) << black;
    QTest::newRow("keyboard's black bottom row") << QRect(QPoint(0, 27), QPoint(29, 27)) << black;
    QTest::newRow("keyboard's silver top row") << QRect(QPoint(4, 23), QPoint(25, 23)) << silver;
    QTest::newRow("shadow under the keyboard, dark red")
        << QRect(QPoint(2, 28), QPoint(31, 28)) << darkRed;
    QTest::newRow("shadow under the keyboard, grey")
        << QRect(QPoint(2, 29), QPoint(31, 29)) << grey;
    QTest::newRow("monitor's shadow") << QRect(QPoint(24, 3), QPoint(24, 15)) << darkRed;
    QTest::newRow("monitor's grey left edge") << QRect(QPoint(6, 2), QPoint(6, 15)) << grey;
    QTest::newRow("monitor's black right edge") << QRect(QPoint(23, 2), QPoint(23, 15)) << black;
}

void TestPictures::computerParts() {
    QFETCH(QRect, area);
    QFETCH(QRgb, colour);
    QVERIFY(inside(computer(), area, colour));
}

void TestPictures::computerColourCounts() {
    QHash<QRgb, int> counts;
    int transparent = 0;
    const QImage image = computer();
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb c = image.pixel(x, y);
            if (qAlpha(c) == 0)
                ++transparent;
            else
                ++counts[c | 0xFF000000];
        }
    QCOMPARE(transparent, 373);
    QCOMPARE(counts.value(black), 94);
    QCOMPARE(counts.value(darkRed), 55);
    QCOMPARE(counts.value(silver), 122);
    QCOMPARE(counts.value(grey), 101);
    QCOMPARE(counts.value(red), 2);
    QCOMPARE(counts.value(blue), 108);
    QCOMPARE(counts.value(white), 169);
    QCOMPARE(counts.size(), 7);
}

void TestPictures::keyboardKeysAlternate() {
    const QImage image = computer();
    // Upper row: blocks of 16 and 4 from x 4 and x 22; lower row one pixel further out.
    struct Block {
        int y, x, n;
    } blocks[] = {{24, 4, 16}, {24, 22, 4}, {25, 3, 16}, {25, 23, 4}};
    for (const Block& b : blocks) {
        for (int i = 0; i < b.n; ++i)
            QCOMPARE(image.pixel(b.x + i, b.y), i % 2 == 0 ? black : white);
        QCOMPARE(image.pixel(b.x - 1, b.y), silver);
        QCOMPARE(image.pixel(b.x + b.n, b.y), silver);
    }
    QVERIFY(inside(image, QRect(QPoint(1, 26), QPoint(28, 26)), white)); // front edge
}

void TestPictures::bothPictureBoxesShowTheSameComputer() {
    RecordingServices services;
    Form1 form(services);
    const QImage one = form.findChild<QLabel*>(QStringLiteral("Picture1"))->pixmap().toImage();
    const QImage two = form.findChild<QLabel*>(QStringLiteral("Picture2"))->pixmap().toImage();
    QCOMPARE(one, two);
    QCOMPARE(one.convertToFormat(QImage::Format_ARGB32),
             computer().convertToFormat(QImage::Format_ARGB32));
}

void TestPictures::arrowIsOnlyShaftAndHead() {
    QSvgRenderer svg(QStringLiteral(":/assets/freccia.svg"));
    QVERIFY(svg.isValid());
    QCOMPARE(svg.viewBoxF(), QRectF(0, 0, 187, 47));
    // Drawn at ten times the drawing space, each unit is a 10 x 10 block.
    const QImage big = arrowAt(QSize(1870, 470));
    auto at = [&](double x, double y) { return qAlpha(big.pixel(int(x * 10), int(y * 10))); };
    QCOMPARE(at(1.5, 23), 255);   // the shaft, from x 1 ...
    QCOMPARE(at(147.5, 23), 255); // ... to 148 (under the head)
    QCOMPARE(at(75, 21.5), 255);
    QCOMPARE(at(75, 24.5), 255);
    QCOMPARE(at(75, 20.5), 0); // above and below the 4-unit stroke
    QCOMPARE(at(75, 25.5), 0);
    QCOMPARE(at(0.5, 23), 0);
    QCOMPARE(at(182.5, 23), 255); // the head's tip
    QCOMPARE(at(184, 23), 0);
    QCOMPARE(at(144.5, 42.5), 255); // its base corners
    QCOMPARE(at(144.5, 4.5), 255);
    QCOMPARE(at(170, 10), 0); // outside the triangle
    QCOMPARE(at(10, 10), 0);
    for (int y = 0; y < big.height(); ++y)
        for (int x = 0; x < big.width(); ++x) {
            const QRgb c = big.pixel(x, y);
            QVERIFY(qAlpha(c) == 0 || (qRed(c) == 0 && qGreen(c) == 0 && qBlue(c) == 0));
        }
    // At the shown size, 50 x 13 pixels: tip at the right, shaft centred.
    const QImage shown = arrowAt(QSize(50, 13));
    QVERIFY(qAlpha(shown.pixel(45, 6)) > 128);
    QCOMPARE(qAlpha(shown.pixel(49, 1)), 0);
    QVERIFY(qAlpha(shown.pixel(20, 6)) > 100);
    QCOMPARE(qAlpha(shown.pixel(20, 0)), 0);
    QCOMPARE(qAlpha(shown.pixel(20, 12)), 0);
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
