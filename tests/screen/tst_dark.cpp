// SPDX-License-Identifier: GPL-3.0-or-later
// The window on a dark palette, as the X server shows it: every row of boxes
// reads alike, also the received one after "Nuovo", and the band and the
// arrow stand out from the background at 3:1 or more; at 1:1 the arrow
// covers what it covered when Qt Svg drew it, on a light palette too.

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
#include <QtMath>

using namespace onscreen;

namespace {

QColor at(const QImage& image, QPoint p) {
    return image.pixelColor(p);
}

// qt6ct's "darker" colour scheme, as its colors/darker.conf has it: a
// highlight of dark blue on dark grey.
QPalette qt6ctDarker() {
    QPalette p = QApplication::palette();
    const std::pair<QPalette::ColorRole, QRgb> roles[] = {
        {QPalette::WindowText, 0xffffff},     {QPalette::Button, 0x424245},
        {QPalette::Light, 0x979797},          {QPalette::Midlight, 0x5e5c5b},
        {QPalette::Dark, 0x302f2e},           {QPalette::Mid, 0x4a4947},
        {QPalette::Text, 0xffffff},           {QPalette::ButtonText, 0xffffff},
        {QPalette::Base, 0x3d3d3d},           {QPalette::Window, 0x222020},
        {QPalette::Shadow, 0xe7e4e0},         {QPalette::Highlight, 0x12608a},
        {QPalette::HighlightedText, 0xf9f9f9}};
    for (const auto& [role, rgb] : roles)
        p.setColor(role, QColor(rgb));
    return p;
}

// The colour that stands out most from a background along a line of pixels.
QColor mostContrasting(const QImage& image, QPoint from, QPoint step, int count,
                       const QColor& background) {
    QColor best = background;
    for (int i = 0; i < count; ++i) {
        const QColor c = image.pixelColor(from + step * i);
        if (colori::contrasto(c, background) > colori::contrasto(best, background)) best = c;
    }
    return best;
}

} // namespace

class TestDark : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void bandStandsOut();
    void receivedRowAfterNuovo_data();
    void receivedRowAfterNuovo();
    void arrowAtOneToOne_data();
    void arrowAtOneToOne();
    void arrowStandsOutAtEveryZoom_data();
    void arrowStandsOutAtEveryZoom();
    void outlineAndFocusRingStandOut_data();
    void outlineAndFocusRingStandOut();
    void paletteChangeKeepsEveryState_data();
    void paletteChangeKeepsEveryState();

  private:
    Freccia* arrow() const { return form_->findChild<Freccia*>(QStringLiteral("Image1")); }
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
    // Two failed reads would compare alike.
    QVERIFY2(!a.isNull() && !b.isNull(), "the X server gave no pixels of the boxes");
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

void TestDark::arrowAtOneToOne_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<bool>("black");
    QTest::newRow("light") << system_ << true;
    QTest::newRow("Breeze Dark") << darkPalette() << false;
    QTest::newRow("a grey dark theme") << greyDarkPalette() << false;
}

// At 1:1, against the drawing Qt Svg made (its alpha, 0 to 255): where that
// left the client area bare it still is, where that was opaque the arrow's
// ink shows, black on a light palette, at 3:1 or more on a dark one; in
// every column of the shaft, two pixels of that ink, the rest bare.
void TestDark::arrowAtOneToOne() {
    QFETCH(QPalette, palette);
    QFETCH(bool, black);
    QApplication::setPalette(palette);
    zoomOutFully(*form_);
    QCOMPARE(form_->layoutScale(), 1.0);
    const QColor surface = palette.color(QPalette::Button);
    QTRY_COMPARE(shown(arrow()).pixelColor(0, 0), surface);
    const QImage before(QStringLiteral(ARROW_AS_QT_SVG_DREW_IT));
    const QImage shot = shown(arrow(), 0);
    QCOMPARE(shot.size(), before.size());
    const QColor ink = shot.pixelColor(shot.width() - 8, shot.height() / 2); // inside the head
    const double ratio = colori::contrasto(ink, surface);
    qInfo("ink %s on %s: %.2f:1", qPrintable(ink.name()), qPrintable(surface.name()), ratio);
    if (black) QCOMPARE(ink, QColor(Qt::black));
    QVERIFY(ratio >= 3.0);
    int head = before.width();
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x) {
            const int was = qGray(before.pixel(x, y));
            const QByteArray at = QStringLiteral("%1,%2: %3, Qt Svg's alpha %4")
                                      .arg(x)
                                      .arg(y)
                                      .arg(shot.pixelColor(x, y).name())
                                      .arg(was)
                                      .toLatin1();
            if (was == 0) QVERIFY2(shot.pixelColor(x, y) == surface, at.constData());
            if (was == 255) {
                QVERIFY2(shot.pixelColor(x, y) == ink, at.constData());
                head = std::min(head, x);
            }
        }
    // Left of the column where the head's base blends in.
    for (int x = 0; x < head - 1; ++x) {
        QList<int> inked;
        for (int y = 0; y < shot.height(); ++y) {
            const QColor c = shot.pixelColor(x, y);
            if (c == ink)
                inked << y;
            else
                QVERIFY2(c == surface,
                         qPrintable(QStringLiteral("%1,%2: %3").arg(x).arg(y).arg(c.name())));
        }
        QVERIFY2(inked.size() == 2 && inked[1] == inked[0] + 1, qPrintable(QString::number(x)));
    }
    QApplication::setPalette(system_);
}

void TestDark::arrowStandsOutAtEveryZoom_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("Breeze Dark") << darkPalette();
    QTest::newRow("a grey dark theme") << greyDarkPalette();
}

// From 1:1 up to a projector's zoom, on a dark palette: in a column of the
// shaft one run of at least two device pixels at 3:1 against the client
// area, and in a column of the head as many.
void TestDark::arrowStandsOutAtEveryZoom() {
    QFETCH(QPalette, palette);
    QApplication::setPalette(palette);
    zoomOutFully(*form_);
    const QColor surface = palette.color(QPalette::Button);
    QTRY_COMPARE(shown(arrow()).pixelColor(0, 0), surface);
    QStringList measured;
    do {
        const QImage shot = shown(arrow(), 0);
        const QString where = QStringLiteral("at scale %1").arg(form_->layoutScale());
        auto standingOut = [&](int x) {
            QList<int> rows;
            double weakest = 21;
            for (int y = 0; y < shot.height(); ++y) {
                const double ratio = colori::contrasto(shot.pixelColor(x, y), surface);
                if (ratio < 3.0) continue;
                rows << y;
                weakest = std::min(weakest, ratio);
            }
            return std::make_pair(rows, weakest);
        };
        const auto [shaft, weakest] = standingOut(shot.width() / 4);
        QVERIFY2(shaft.size() >= 2 && shaft.back() - shaft.front() + 1 == shaft.size(),
                 qPrintable(where));
        QVERIFY2(standingOut(shot.width() * 7 / 8).first.size() >= 2, qPrintable(where));
        measured << QStringLiteral("%1: %2 px at %3:1")
                        .arg(form_->layoutScale())
                        .arg(shaft.size())
                        .arg(weakest, 0, 'f', 2);
    } while (zoomStep(*form_, true));
    qInfo("the shaft by scale: %s", qPrintable(measured.join(QStringLiteral("; "))));
    QVERIFY(measured.size() > 1);
    QApplication::setPalette(system_);
}

void TestDark::outlineAndFocusRingStandOut_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("Breeze Dark") << darkPalette();
    QTest::newRow("grey dark") << greyDarkPalette();
    QTest::newRow("qt6ct darker") << qt6ctDarker();
}

// Where the focus is, on a dark palette: the frame of the box that has it,
// and the parity group's outline around the group of a parity box, both at
// 3:1 against the client area as the band is.
void TestDark::outlineAndFocusRingStandOut() {
    QFETCH(QPalette, palette);
    QApplication::setPalette(palette);
    const QColor client = palette.color(QPalette::Button);
    zoomOutFully(*form_);
    auto* character = form_->findChild<QLineEdit*>(QStringLiteral("Text1"));
    character->setFocus();
    QTRY_VERIFY(character->hasFocus());
    QTRY_COMPARE(shown(character, 2).pixelColor(0, 0), client);
    // Across the frame's left edge, at mid-height: from the client area into the box.
    const QImage box = shown(character, 2);
    const QColor ring = mostContrasting(box, QPoint(0, box.height() / 2), QPoint(1, 0),
                                        2 + qCeil(3 * form_->devicePixelRatioF()), client);
    qInfo("focus ring %s on %s: %.2f:1", qPrintable(ring.name()), qPrintable(client.name()),
          colori::contrasto(ring, client));

    auto* parity = form_->findChild<QLineEdit*>(QStringLiteral("Text4(0)"));
    parity->setFocus();
    auto* outline = form_->findChild<QWidget*>(QStringLiteral("contorno"));
    QTRY_VERIFY(outline->isVisible());
    // Just above the box, across the outline's band.
    const QImage above = shown(parity, 6);
    const QColor band =
        mostContrasting(above, QPoint(above.width() / 2, 0), QPoint(0, 1), 6, client);
    qInfo("outline %s on %s: %.2f:1", qPrintable(band.name()), qPrintable(client.name()),
          colori::contrasto(band, client));
    button("Command1")->setFocus();
    QApplication::setPalette(system_);
    QVERIFY2(colori::contrasto(ring, client) >= 3.0, qPrintable(ring.name()));
    QVERIFY2(colori::contrasto(band, client) >= 3.0, qPrintable(band.name()));
}

void TestDark::paletteChangeKeepsEveryState_data() {
    QTest::addColumn<bool>("everyWidget");
    QTest::newRow("the application's palette") << false;
    // As qt6ct changes a theme: its palette set on the application and on
    // every widget, over their own.
    QTest::newRow("the palette set on every widget") << true;
}

// The flipped bit stays red on yellow through changes of the desktop's
// palette, dark and back, and so do the other boxes' states; its
// description still says it arrived inverted.
void TestDark::paletteChangeKeepsEveryState() {
    QFETCH(bool, everyWidget);
    QApplication::setPalette(system_);
    button("Command2")->click(); // Nuovo: the received row black on the system background
    auto* character = form_->findChild<QLineEdit*>(QStringLiteral("Text1"));
    character->setText(QStringLiteral("A"));
    button("Command1")->click();
    services_.drawPosition(4);
    const int beeps = services_.beeps;
    button("Command3")->click();
    QTRY_COMPARE_WITH_TIMEOUT(services_.beeps, beeps + 1, 20000);
    button("Command1")->setFocus();
    auto* flipped = form_->findChild<QLineEdit*>(QStringLiteral("Text6(4)"));
    auto* other = form_->findChild<QLineEdit*>(QStringLiteral("Text6(0)"));
    const auto inside = [](QLineEdit* b) {
        const QImage i = shown(b, 0);
        return i.pixelColor(i.width() / 2, 3);
    };
    const auto darkest = [](QLineEdit* b) {
        const QImage i = shown(b, 0);
        QColor d = Qt::white;
        for (int y = 3; y < i.height() - 3; ++y)
            for (int x = 3; x < i.width() - 3; ++x)
                if (qGray(i.pixel(x, y)) < d.lightness()) d = i.pixelColor(x, y);
        return d;
    };
    for (const QPalette& palette : {darkPalette(), qt6ctDarker(), system_}) {
        QApplication::setPalette(palette);
        if (everyWidget)
            for (QWidget* w : QApplication::allWidgets())
                w->setPalette(palette);
        // A theme's change reaches the window as the toolkit's events, then settles.
        QTRY_COMPARE(inside(other), palette.color(QPalette::Base));
        QTRY_COMPARE(inside(flipped), QColor(255, 255, 0));
        // Its digit's ink is red.
        const QColor ink = darkest(flipped);
        QVERIFY2(ink.red() > 150 && ink.green() < 90 && ink.blue() < 90, qPrintable(ink.name()));
        QVERIFY(flipped->accessibleDescription().endsWith(QLatin1String("Bit arrivato invertito")));
        QCOMPARE(flipped->palette().color(QPalette::Text), QColor(255, 0, 0));
        QCOMPARE(flipped->palette().color(QPalette::Base), QColor(255, 255, 0));
    }
    // Correggi still gives it back the system's colours.
    button("Command4")->click();
    button("Command5")->click();
    QTRY_COMPARE(inside(flipped), system_.color(QPalette::Base));
}

QTEST_MAIN(TestDark)
#include "tst_dark.moc"
