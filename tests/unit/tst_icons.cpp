// SPDX-License-Identifier: GPL-3.0-or-later
// The application icon drawn at build time: every size shows the computer
// picture pixel for pixel, with no colour that the picture does not have.

#include <QImage>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <QTest>

namespace {

const QString theme = QStringLiteral(ICON_THEME_DIR);
const QString name = QStringLiteral(ICON_NAME);

QImage picture() {
    return QImage(QStringLiteral(COMPUTER_PICTURE)).convertToFormat(QImage::Format_ARGB32);
}

// Transparent pixels compare as one colour, whatever their RGB.
QRgb normalised(QRgb c) {
    return qAlpha(c) == 0 ? 0u : c;
}

} // namespace

class TestIcons : public QObject {
    Q_OBJECT
  private slots:
    void pngUsesOnlyThePicturesColours_data();
    void pngUsesOnlyThePicturesColours();
    void pngEnlargesByWholePixels_data();
    void pngEnlargesByWholePixels();
    void svgDrawsThePicture_data();
    void svgDrawsThePicture();
};

void TestIcons::pngUsesOnlyThePicturesColours_data() {
    QTest::addColumn<int>("size");
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        QTest::addRow("%dx%d", size, size) << size;
}

void TestIcons::pngUsesOnlyThePicturesColours() {
    QFETCH(int, size);
    const QImage source = picture();
    QVERIFY(!source.isNull());
    QSet<QRgb> colours;
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            colours.insert(normalised(source.pixel(x, y)));
    const QImage icon =
        QImage(QStringLiteral("%1/%2x%2/apps/%3.png").arg(theme).arg(size).arg(name))
            .convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(icon.size(), QSize(size, size));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            QVERIFY2(colours.contains(normalised(icon.pixel(x, y))),
                     qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
}

void TestIcons::pngEnlargesByWholePixels_data() {
    QTest::addColumn<int>("size");
    for (const int size : {32, 64, 128, 256})
        QTest::addRow("%dx%d", size, size) << size;
}

void TestIcons::pngEnlargesByWholePixels() {
    QFETCH(int, size);
    const QImage source = picture();
    const QImage icon =
        QImage(QStringLiteral("%1/%2x%2/apps/%3.png").arg(theme).arg(size).arg(name))
            .convertToFormat(QImage::Format_ARGB32);
    const int scale = size / source.width();
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            QCOMPARE(normalised(icon.pixel(x, y)), normalised(source.pixel(x / scale, y / scale)));
}

void TestIcons::svgDrawsThePicture_data() {
    QTest::addColumn<int>("size");
    QTest::newRow("32x32") << 32;
    QTest::newRow("256x256") << 256;
}

void TestIcons::svgDrawsThePicture() {
    QFETCH(int, size);
    QSvgRenderer svg(QStringLiteral("%1/scalable/apps/%2.svg").arg(theme, name));
    QVERIFY(svg.isValid());
    QCOMPARE(svg.viewBox(), QRect(0, 0, 32, 32));
    QImage drawn(size, size, QImage::Format_ARGB32);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    svg.render(&painter);
    painter.end();
    const QImage source = picture();
    const int scale = size / source.width();
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            QCOMPARE(normalised(drawn.pixel(x, y)), normalised(source.pixel(x / scale, y / scale)));
}

QTEST_MAIN(TestIcons)
#include "tst_icons.moc"
