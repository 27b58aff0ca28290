// SPDX-License-Identifier: GPL-3.0-or-later
// Every glyph whole in its box, at every zoom, as the X server shows it: the
// widest characters a box shows keep all their ink inside the frame, clear
// of it, and none of it is cut off; the empty character box's caret stands
// inside its frame as a bit box's does. At the largest zoom a warning reads
// as large as the boxes' text.
//
// Run on the screens and scales of the suite: env XVFB_SCREEN, XFT_DPI and
// QT_SCALE_FACTOR (see with_desktop.sh).

#include "form1.h"
#include "message_box.h"
#include "on_screen.h"
#include "qtservices.h"
#include "recording_services.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolTip>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

using namespace onscreen;

namespace {

// The ink of a text drawn on its own in a font, at a pixel ratio, as on a
// window: its size in device pixels.
QSize inkOf(const QString& text, const QFont& font, qreal dpr, const QWidget* like) {
    const int side = int(std::ceil(QFontMetricsF(font, like).height() * 4 * dpr));
    QPixmap canvas(side, side);
    canvas.setDevicePixelRatio(dpr);
    canvas.fill(Qt::white);
    const QImage blank = canvas.toImage();
    QPainter painter(&canvas);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(qRound(side / dpr / 4), qRound(side / dpr / 2)), text);
    painter.end();
    return changed(blank, canvas.toImage()).size();
}

// The height of the first line of ink on a plain background, in pixels.
int firstLineHeight(const QImage& text) {
    if (text.isNull()) return 0;
    const QRgb plain = text.pixel(0, 0);
    auto inked = [&](int y) {
        for (int x = 0; x < text.width(); ++x)
            if (text.pixel(x, y) != plain) return true;
        return false;
    };
    int top = 0;
    while (top < text.height() && !inked(top))
        ++top;
    int bottom = top;
    while (bottom < text.height() && inked(bottom))
        ++bottom;
    return bottom - top;
}

// The colour most pixels have: a plain background's.
QRgb mostCommonColour(const QImage& image) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    const auto most =
        std::max_element(counts.begin(), counts.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
    return most == counts.end() ? 0 : most->first;
}

// Where the pixel ratio is fractional, two drawings of one shape may fall on
// the pixels at other fractions: a pixel more or less.
int fractionSlack(const QWidget& window) {
    const qreal dpr = window.devicePixelRatioF();
    return dpr == std::round(dpr) ? 0 : 1;
}

QString text(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class TestGlyphs : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void wholeAtEveryZoom_data();
    void wholeAtEveryZoom();
    void warningAsLargeAsTheBoxesText_data();
    void warningAsLargeAsTheBoxesText();
    void tooltipFollowsTheZoom();
    void characterAsLargeAsTheBits();
    void emptyCaretAsTheBits_data();
    void emptyCaretAsTheBits();

  private:
    QRect inkIn(QLineEdit* box, const QString& text);
    QRect caretIn(QLineEdit* box, QRect* inside);

    RecordingServices services_;
    std::unique_ptr<Form1> form_;
};

void TestGlyphs::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    form_ = std::make_unique<Form1>(services_);
    QVERIFY(shownAndSettled(*form_));
    // No box has the focus, so that no cursor is drawn.
    form_->findChild<QPushButton*>(QStringLiteral("Command1"))->setFocus();
}

void TestGlyphs::wholeAtEveryZoom_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("shows");
    // The widest of the table in most faces; in Noto Sans "m" is wider still.
    for (const char* c : {"W", "M", "@", "%", "m"})
        QTest::addRow("Text1 %s", c) << "Text1" << c;
    QTest::newRow("Text2(0) 0") << "Text2(0)"
                                << "0";
    QTest::newRow("Text5(4) 1") << "Text5(4)"
                                << "1";
    QTest::newRow("Text6(10) 0") << "Text6(10)"
                                 << "0";
    QTest::newRow("Text7(3) 1") << "Text7(3)"
                                << "1";
    QTest::newRow("Text8 15") << "Text8"
                              << "15";
    QTest::newRow("Text8 10") << "Text8"
                              << "10";
}

// From the fitted or 1:1 layout up to the largest zoom, step by step.
void TestGlyphs::wholeAtEveryZoom() {
    QFETCH(QString, box);
    QFETCH(QString, shows);
    auto* edit = form_->findChild<QLineEdit*>(box);
    QVERIFY(edit);
    const qreal dpr = form_->devicePixelRatioF();
    // Drawn on its own, a glyph falls on the pixels at another fraction.
    const int slack = fractionSlack(*form_);
    zoomOutFully(*form_);
    int tightest = std::numeric_limits<int>::max();
    double tightestAt = 0;
    do {
        const double scale = form_->layoutScale();
        edit->clear();
        const QImage empty = shown(edit);
        edit->setText(shows);
        const QImage drawn = shown(edit);
        const QRect inside = plainAroundCentre(empty);
        const QRect ink = changed(empty, drawn);
        const QString where = QStringLiteral("at scale %1: ink %2, inside the frame %3")
                                  .arg(scale)
                                  .arg(text(ink), text(inside));
        QVERIFY2(!ink.isEmpty(), qPrintable(where));
        // Clear of the frame by a pixel at least on every side.
        QVERIFY2(inside.adjusted(1, 1, -1, -1).contains(ink), qPrintable(where));
        const QSize whole = inkOf(shows, edit->font(), dpr, edit);
        QVERIFY2(
            std::abs(ink.width() - whole.width()) <= slack &&
                std::abs(ink.height() - whole.height()) <= slack,
            qPrintable(where +
                       QStringLiteral(", whole %1x%2").arg(whole.width()).arg(whole.height())));
        const int margin = std::min({ink.left() - inside.left(), inside.right() - ink.right(),
                                     ink.top() - inside.top(), inside.bottom() - ink.bottom()});
        if (margin < tightest) {
            tightest = margin;
            tightestAt = scale;
        }
    } while (zoomStep(*form_, true));
    edit->clear();
    qInfo("%s %s: narrowest margin %d device px, at scale %.3f", qPrintable(box), qPrintable(shows),
          tightest, tightestAt);
}

void TestGlyphs::warningAsLargeAsTheBoxesText_data() {
    QTest::addColumn<bool>("about");
    QTest::newRow("a warning") << false;
    QTest::newRow("the about box") << true;
}

// The ink of a message box's text against that of a digit in a bit box: the
// same height or more once zoomed in; where the layout cannot grow past 1:1
// the box keeps the system's font.
void TestGlyphs::warningAsLargeAsTheBoxesText() {
    QFETCH(bool, about);
    while (zoomStep(*form_, true)) {
    }
    auto* bit = form_->findChild<QLineEdit*>(QStringLiteral("Text6(0)"));
    bit->clear();
    const QImage empty = shown(bit);
    bit->setText(QStringLiteral("0"));
    const int digit = changed(empty, shown(bit)).height();
    bit->clear();
    int warning = 0;
    std::optional<QFont> font; // the warning's text, as shown
    QtServices services;
    const bool answered = answerMessageBox(
        [&] {
            if (about)
                services.about(QStringLiteral("Informazioni su Codifica Hamming"),
                               QStringLiteral("Codifica Hamming\n\nLicenza: GPL-3.0-or-later"));
            else
                services.warn(QStringLiteral("Attenzione nessuna codeword trasmessa"));
        },
        [&](QMessageBox& box) {
            auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            if (!label || !QTest::qWaitForWindowExposed(&box)) return;
            // The window manager may show the box a moment after Qt has it exposed.
            if (!QTest::qWaitFor([&] { return (warning = firstLineHeight(shown(label, 0))) > 0; },
                                 5000))
                return;
            font = label->font();
        });
    QVERIFY2(answered, "the box never came up");
    QVERIFY2(font, "the box never reached the screen with its text");
    qInfo("at scale %.3f: the box's first line %d device px high, a box's digit %d",
          form_->layoutScale(), warning, digit);
    if (form_->layoutScale() > 1)
        QVERIFY2(warning >= digit, qPrintable(QString::number(warning)));
    else
        QCOMPARE(*font, QApplication::font("QMessageBox"));
}

// A box's tooltip, shown as the pointer resting on the box shows it: zoomed
// in, its text grows with the zoom.
void TestGlyphs::tooltipFollowsTheZoom() {
    // Shown at once, without fading in.
    QApplication::setEffectEnabled(Qt::UI_FadeTooltip, false);
    QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, false);
    auto* box = form_->findChild<QLineEdit*>(QStringLiteral("Text5(4)"));
    const auto tipHeight = [&] {
        const QPoint middle = box->rect().center();
        QHelpEvent help(QEvent::ToolTip, middle, box->mapToGlobal(middle));
        QApplication::sendEvent(box, &help);
        QPointer<QWidget> tip; // the toolkit deletes a tooltip once hidden
        // The toolkit's tooltip, a window that the box holds while it shows.
        const auto shownTip = [&] {
            tip = box->findChild<QWidget*>(QStringLiteral("qtooltip_label"),
                                           Qt::FindDirectChildrenOnly);
            return tip && tip->isVisible() && tip->windowHandle() &&
                   tip->windowHandle()->isExposed();
        };
        if (!QTest::qWaitFor(shownTip, 2000)) return 0;
        // As the screen shows it: a tooltip is a window of its own over the
        // others. Inside its frame. A compositing window manager shows it a
        // frame later: until then the screen there shows the window below.
        tip->repaint();
        const int frame = static_cast<QFrame*>(tip.data())->frameWidth() + 1;
        const QRect place = QRect(tip->mapToGlobal(QPoint(0, 0)), tip->size())
                                .adjusted(frame, frame, -frame, -frame);
        const QRgb background = mostCommonColour(tip->grab().toImage());
        QScreen* screen = tip->screen();
        QImage onScreen;
        const auto tipOnScreen = [&] {
            onScreen = screen->grabWindow(0, place.x(), place.y(), place.width(), place.height())
                           .toImage();
            return !onScreen.isNull() && mostCommonColour(onScreen) == background;
        };
        // Gone meanwhile, as a tooltip goes when it will: again.
        if (!QTest::qWaitFor([&] { return !tip || tipOnScreen(); }, 2000) || !tip) return 0;
        const int height = firstLineHeight(onScreen);
        QToolTip::hideText();
        return QTest::qWaitFor([&] { return !tip || !tip->isVisible(); }, 5000) ? height : 0;
    };
    zoomOutFully(*form_);
    const double fitted = std::min(1.0, form_->layoutScale());
    // A tooltip shown as a box loses the pointer may go at once: again.
    int atOne = 0, zoomed = 0;
    QTRY_VERIFY_WITH_TIMEOUT((atOne = tipHeight()) > 0, 20000);
    while (zoomStep(*form_, true)) {
    }
    const double scale = form_->layoutScale();
    QTRY_VERIFY_WITH_TIMEOUT((zoomed = tipHeight()) > 0, 20000);
    qInfo("the tooltip's first line %d device px high, %d at scale %.3f", atOne, zoomed, scale);
    QVERIFY(zoomed >= atOne);
    // Each size of a face rounds and hints its glyphs its own way: within
    // a few pixels of the zoom's ratio, where the zoom is large enough to
    // tell it from the system's size.
    if (scale / fitted >= 1.2)
        QVERIFY2(zoomed >= 0.85 * atOne * scale / fitted, qPrintable(QString::number(zoomed)));
}

// The ink that a box shows for a text, in device pixels.
QRect TestGlyphs::inkIn(QLineEdit* box, const QString& text) {
    box->clear();
    const QImage empty = shown(box);
    box->setText(text);
    const QRect ink = changed(empty, shown(box));
    box->clear();
    return ink;
}

// The character box fits the character it holds: "A" as high as a bit's
// digit, or as wide as the box lets it be; "W" stands taller than "w" by two
// device pixels at least, so that it never reads like it, at every zoom.
void TestGlyphs::characterAsLargeAsTheBits() {
    constexpr int legible = 6;               // device pixels of a digit's height
    const int slack = fractionSlack(*form_); // the two boxes' glyphs
    auto* character = form_->findChild<QLineEdit*>(QStringLiteral("Text1"));
    auto* bit = form_->findChild<QLineEdit*>(QStringLiteral("Text2(0)"));
    zoomOutFully(*form_);
    do {
        const QRect a = inkIn(character, QStringLiteral("A")),
                    digit = inkIn(bit, QStringLiteral("0")),
                    capital = inkIn(character, QStringLiteral("W")),
                    small = inkIn(character, QStringLiteral("w"));
        const QRect inside = plainAroundCentre(shown(character));
        const QString where =
            QStringLiteral("at scale %1: A %2x%3, 0 %4x%5, W %6 high, w %7, inside %8 wide")
                .arg(form_->layoutScale())
                .arg(a.width())
                .arg(a.height())
                .arg(digit.width())
                .arg(digit.height())
                .arg(capital.height())
                .arg(small.height())
                .arg(inside.width());
        qInfo("%s", qPrintable(where));
        // Where a bit's digit is a smudge of a few pixels (a box 8 pixels
        // wide inside, at 640x480 and 200 % under a taskbar), no letter
        // reads as either case.
        if (digit.height() >= legible)
            QVERIFY2(capital.height() - small.height() >= 2, qPrintable(where));
        // As high as the digit (whose round shape stands a little above a
        // capital's height), else only a margin's pixels narrower than the room.
        QVERIFY2(a.height() >= 0.95 * digit.height() - 1 - slack || a.width() >= inside.width() - 6,
                 qPrintable(where));
    } while (zoomStep(*form_, true));
}

// The caret that an empty box shows with the focus, in device pixels, and
// the plain inside of its frame, as drawn without the focus's soft ring.
QRect TestGlyphs::caretIn(QLineEdit* box, QRect* inside) {
    form_->findChild<QPushButton*>(QStringLiteral("Command1"))->setFocus();
    *inside = plainAroundCentre(shown(box));
    box->setFocus();
    if (!QTest::qWaitFor([&] { return box->hasFocus(); })) return {};
    const QImage caret = shown(box);
    // Read-only, the box draws no caret and keeps its look.
    box->setReadOnly(true);
    const QImage none = shown(box);
    box->setReadOnly(false);
    return changed(none, caret);
}

void TestGlyphs::emptyCaretAsTheBits_data() {
    QTest::addColumn<QString>("held"); // what the character box held before it was emptied
    QTest::newRow("empty from the start") << "";
    QTest::newRow("emptied after a W") << "W";
}

// The empty character box shows its caret in the boxes' font, as a bit box
// of its size does, and inside its frame, at every zoom.
void TestGlyphs::emptyCaretAsTheBits() {
    QFETCH(QString, held);
    QApplication::setCursorFlashTime(0); // a caret that does not blink
    // A caret shows in the active window only. The boxes closed before may
    // leave none active: fluxbox gives the focus back to no window.
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    auto* character = form_->findChild<QLineEdit*>(QStringLiteral("Text1"));
    auto* bit = form_->findChild<QLineEdit*>(QStringLiteral("Text2(0)"));
    // The boxes stand at other heights: their carets too.
    const int slack = fractionSlack(*form_);
    zoomOutFully(*form_);
    do {
        if (!held.isEmpty()) {
            character->setText(held);
            character->clear();
        }
        QRect inside, bitInside;
        const QRect caret = caretIn(character, &inside), bitCaret = caretIn(bit, &bitInside);
        const QString where =
            QStringLiteral("at scale %1: caret %2 inside the frame %3, a bit's %4")
                .arg(form_->layoutScale())
                .arg(text(caret), text(inside), text(bitCaret));
        QVERIFY2(!caret.isEmpty() && !bitCaret.isEmpty(), qPrintable(where));
        QVERIFY2(inside.contains(caret) && bitInside.contains(bitCaret), qPrintable(where));
        QVERIFY2(std::abs(caret.height() - bitCaret.height()) <= slack &&
                     std::abs((caret.top() - inside.top()) - (bitCaret.top() - bitInside.top())) <=
                         slack,
                 qPrintable(where));
    } while (zoomStep(*form_, true));
    // No caret in the pictures of the other tests.
    form_->findChild<QPushButton*>(QStringLiteral("Command1"))->setFocus();
}

QTEST_MAIN(TestGlyphs)
#include "tst_glyphs.moc"
