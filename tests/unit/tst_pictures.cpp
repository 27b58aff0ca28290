// SPDX-License-Identifier: GPL-3.0-or-later
// The computer picture and the arrow drawing.

#include "form1.h"
#include "freccia.h"
#include "recording_services.h"
#include "twips.h"

#include <QLabel>
#include <QPainterPath>
#include <QTest>

#include <cmath>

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

// The arrow as Image1 draws it at a scale of the layout, on a transparent
// image of its device pixels at a device pixel ratio.
QImage arrowDrawn(double scale, double dpr) {
    QWidget surface;
    Freccia arrow(&surface);
    arrow.resize(pixels(750, scale), pixels(195, scale));
    arrow.setScale(scale);
    QImage image(int(std::ceil(arrow.width() * dpr)), int(std::ceil(arrow.height() * dpr)),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    arrow.render(&image, QPoint(), QRegion(), QWidget::RenderFlags()); // no background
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
    void arrowIsOnlyShaftAndHead_data();
    void arrowIsOnlyShaftAndHead();
    void arrowAtOneToOneDiffersFromQtSvgsOnlyByAntialiasing();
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

void TestPictures::arrowIsOnlyShaftAndHead_data() {
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("dpr");
    QTest::newRow("1:1") << 1.0 << 1.0;
    QTest::newRow("1:1 on a screen at 150 %") << 1.0 << 1.5;
    QTest::newRow("1:1 on a screen at 200 %") << 1.0 << 2.0;
    QTest::newRow("shrunk to fit a small screen") << 0.7 << 1.0;
    QTest::newRow("zoomed to 1.25") << 1.25 << 1.0;
    QTest::newRow("zoomed to 1.75, the pen still under two pixels") << 1.75 << 1.0;
    QTest::newRow("zoomed to 2") << 2.0 << 1.0;
    QTest::newRow("zoomed to 3 on a screen at 150 %") << 3.0 << 1.5;
    QTest::newRow("zoomed to 8") << 8.0 << 1.0;
}

// Held against the drawing's own space of 187 x 47 units: the shaft drawn
// from (3, 23) to (146, 23) with a 4-unit pen whose ends reach 2 units
// beyond, the head the triangle (144, 43), (183, 23), (144, 4). In device
// pixels: the shaft one bar of whole opaque pixels, as thick as its pen or
// two pixels, on its centre line, from its left end to the head; the head
// opaque inside, its tip at the right end; nothing where neither shape
// reaches, around the arrow or between its parts; only black.
void TestPictures::arrowIsOnlyShaftAndHead() {
    QFETCH(double, scale);
    QFETCH(double, dpr);
    const QImage drawn = arrowDrawn(scale, dpr);
    // Device pixels a unit of the drawing.
    const double ux = pixels(750, scale) * dpr / 187, uy = pixels(195, scale) * dpr / 47;
    const auto alpha = [&](int x, int y) { return qAlpha(drawn.pixel(x, y)); };
    QStringList faults;
    const auto expect = [&](bool holds, int x, int y, const char* what) {
        if (!holds)
            faults << QStringLiteral("%1,%2 (alpha %3) %4")
                          .arg(x)
                          .arg(y)
                          .arg(alpha(x, y))
                          .arg(QLatin1String(what));
    };

    // The shaft, in a column left of the head: one run of opaque pixels.
    const int middle = int(75 * ux);
    int top = -1, bottom = -1;
    for (int y = 0; y < drawn.height(); ++y) {
        if (alpha(middle, y) == 0) continue;
        expect(alpha(middle, y) == 255, middle, y, "blended, not crisp");
        expect(top < 0 || y == bottom + 1, middle, y, "a second run");
        if (top < 0) top = y;
        bottom = y;
    }
    QVERIFY(top >= 0);
    const int thickness = bottom - top + 1;
    QVERIFY2(std::abs(thickness - std::max(2.0, 4 * uy)) < 1,
             qPrintable(QString::number(thickness)));
    QVERIFY2(std::abs((top + bottom + 1) / 2.0 - 23 * uy) <= 0.5, qPrintable(QString::number(top)));
    int left = 0;
    while (left < drawn.width() && alpha(left, top) == 0)
        ++left;
    QVERIFY2(std::abs(left - 1 * ux) <= 0.5, qPrintable(QString::number(left)));

    QPainterPath head;
    head.addPolygon(QPolygonF{{144 * ux, 43 * uy}, {183 * ux, 23 * uy}, {144 * ux, 4 * uy}});
    head.closeSubpath();
    int rightmost = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const QRectF pixel(x, y, 1, 1);
            const bool shaftRow = y >= top && y <= bottom;
            if (shaftRow && x >= left && x <= 144 * ux)
                expect(alpha(x, y) == 255, x, y, "a gap in the shaft");
            if (head.contains(pixel)) expect(alpha(x, y) == 255, x, y, "a gap in the head");
            if (!(shaftRow && x >= left && x < 149 * ux) && !head.intersects(pixel))
                expect(alpha(x, y) == 0, x, y, "ink where neither shape reaches");
            expect(alpha(x, y) == 0 || (drawn.pixel(x, y) & 0xffffffu) == 0, x, y, "not black");
            if (alpha(x, y) > 0) rightmost = std::max(rightmost, x);
        }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 5).join(QStringLiteral("; "))));
    // The tip at the right end, on the shaft's line.
    QVERIFY2(std::abs(rightmost + 1 - 183 * ux) <= 1, qPrintable(QString::number(rightmost)));
    for (int y = 0; y < drawn.height(); ++y)
        if (alpha(rightmost, y) > 0) QVERIFY(std::abs(y + 0.5 - 23 * uy) <= 1.5);
}

// Today's drawing against the one Qt Svg made of the same shapes at 1:1:
// transparent where that was, opaque where that was, the edges free.
void TestPictures::arrowAtOneToOneDiffersFromQtSvgsOnlyByAntialiasing() {
    const QImage before(QStringLiteral(ARROW_AS_QT_SVG_DREW_IT));
    QCOMPARE(before.size(), QSize(50, 13));
    const QImage now = arrowDrawn(1, 1);
    QCOMPARE(now.size(), before.size());
    int core = 0, edge = 0, changed = 0;
    for (int y = 0; y < now.height(); ++y)
        for (int x = 0; x < now.width(); ++x) {
            const int was = qGray(before.pixel(x, y)), is = qAlpha(now.pixel(x, y));
            const QByteArray at =
                QStringLiteral("%1,%2: %3, was %4").arg(x).arg(y).arg(is).arg(was).toLatin1();
            if (was == 0) QVERIFY2(is == 0, at.constData());
            if (was == 255) QVERIFY2(is == 255, at.constData());
            core += was == 255;
            edge += was != 0 && was != 255;
            changed += is != was;
        }
    QVERIFY(core >= 30); // the head, whole
    qInfo("%d of %d edge pixels differ; the %d opaque and %d transparent ones do not", changed,
          edge, core, 50 * 13 - core - edge);
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
