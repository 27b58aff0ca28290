// SPDX-License-Identifier: GPL-3.0-or-later
// The application icon drawn at build time: every size shows the computer
// picture pixel for pixel, with no colour that the picture does not have.

#include <QFile>
#include <QImage>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// Compares the generated icon files with the source picture, pixel by pixel. The PNGs are tested
// twice: in all sizes for colours foreign to the picture, and in the whole multiples of its width
// for exact enlargement. The SVG is parsed and painted onto a blank image, which must then equal
// the picture. Both sides of a comparison go through normalised, so hidden RGB under transparent
// pixels does not count.
const QString theme = QStringLiteral(ICON_THEME_DIR);
const QString name = QStringLiteral(ICON_NAME);

// A picture that cannot be loaded stays null through the conversion, so a caller can still test
// for it.
QImage picture() {
    return QImage(QStringLiteral(COMPUTER_PICTURE)).convertToFormat(QImage::Format_ARGB32);
}

// Transparent pixels compare as one colour, whatever their RGB.
QRgb normalised(QRgb c) {
    // 0x00FFFFFF and 0x00000000 both become 0, while opaque black, 0xFF000000, stays distinct.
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
    void svgDrawsThePicture();
};

void TestIcons::pngUsesOnlyThePicturesColours_data() {
    QTest::addColumn<int>("size");
    // 16, 22, 24 and 48 are no whole multiples of 32, so pixels cannot be matched one to one
    // there; a smoothing scaler would still show itself by its blended colours.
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
    // A missing file gives a null image of size 0 x 0 and stops here, before any pixel is read.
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
    // At size 64 the scale is 2, so icon columns 6 and 7 must both show picture column 3.
    const int scale = size / source.width();
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            QCOMPARE(normalised(icon.pixel(x, y)), normalised(source.pixel(x / scale, y / scale)));
}

// The scalable icon read as any SVG renderer reads it: a well-formed SVG
// document whose view box is the picture's 32 x 32 pixels, drawn with crisp
// edges, holding only rects of whole pixels in one colour each, none over
// another, which together are the picture, transparent pixels left out.
void TestIcons::svgDrawsThePicture() {
    QFile file(QStringLiteral("%1/scalable/apps/%2.svg").arg(theme, name));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader svg(&file);
    QVERIFY(svg.readNextStartElement());
    QCOMPARE(svg.name(), u"svg");
    QCOMPARE(svg.namespaceUri(), u"http://www.w3.org/2000/svg");
    const QXmlStreamAttributes root = svg.attributes();
    QCOMPARE(root.value(QLatin1String("viewBox")), u"0 0 32 32");
    QCOMPARE(root.value(QLatin1String("width")), u"32");
    QCOMPARE(root.value(QLatin1String("height")), u"32");
    QCOMPARE(root.value(QLatin1String("shape-rendering")), u"crispEdges");

    QImage drawn(32, 32, QImage::Format_ARGB32);
    // Pixels that no rect covers stay transparent, so a rect left out by mistake shows up in the
    // final comparison.
    drawn.fill(Qt::transparent);
    QSet<int> painted;
    while (svg.readNextStartElement()) {
        QCOMPARE(svg.name(), u"rect");
        const QXmlStreamAttributes a = svg.attributes();
        // A fraction such as "1.5" or a missing attribute fails the conversion and clears its
        // flag.
        bool ok[4] = {};
        const QRect rect(a.value(QLatin1String("x")).toInt(&ok[0]),
                         a.value(QLatin1String("y")).toInt(&ok[1]),
                         a.value(QLatin1String("width")).toInt(&ok[2]),
                         a.value(QLatin1String("height")).toInt(&ok[3]));
        QVERIFY2(ok[0] && ok[1] && ok[2] && ok[3], "a rect not on whole pixels");
        QVERIFY(!rect.isEmpty() && QRect(0, 0, 32, 32).contains(rect));
        QColor colour = QColor::fromString(a.value(QLatin1String("fill")));
        QVERIFY(colour.isValid());
        if (a.hasAttribute(QLatin1String("fill-opacity")))
            colour.setAlphaF(a.value(QLatin1String("fill-opacity")).toFloat());
        // bottom() and right() are the last pixels inside: y 4 with height 3 covers rows 4 to 6,
        // hence <=.
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x) {
                QVERIFY2(!painted.contains(y * 32 + x),
                         qPrintable(QStringLiteral("%1,%2 twice").arg(x).arg(y)));
                painted.insert(y * 32 + x);
                drawn.setPixelColor(x, y, colour);
            }
        // Moves past the rect's end tag; otherwise the next readNextStartElement would meet that
        // tag, return false and end the loop after one rect.
        svg.skipCurrentElement();
    }
    // The loop above stops at the closing svg tag or at an error. Reading on to the end also
    // catches malformed content after the root.
    while (!svg.atEnd())
        svg.readNext();
    QVERIFY2(!svg.hasError(), qPrintable(svg.errorString()));

    const QImage source = picture();
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            QCOMPARE(normalised(drawn.pixel(x, y)), normalised(source.pixel(x, y)));
}

QTEST_MAIN(TestIcons)
#include "tst_icons.moc"
