// SPDX-License-Identifier: GPL-3.0-or-later
// The window as it is built: every control against the layout's numbers.

#include "colori.h"
#include "form1.h"
#include "freccia.h"
#include "recording_services.h"

#include <QAccessible>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QTimer>

namespace {

// Builds the real main window and holds it against a table of expected controls, whose places are
// in twips and are turned into pixels here at 15 to one: 680 gives 45.33, so 45. The table drives
// one test row per control and also the count of the window's children; the remaining tests cover
// colours, window settings, focus order, menu and keyboard. Each test row gets a new Form1 from
// init, but all rows share one RecordingServices. Tests that depend on focus must first show the
// window and wait until it is active.
int px(int twips) {
    return qRound(twips / 15.0);
}

// The values index the size and weight arrays in everyControl, so the order here and there must
// agree.
enum Font { BoxFont, HeadingFont, SmallFont };

// An empty caption on a label means that its text, alignment and wrapping are not checked, as with
// Picture1. The group box ignores the caption, since its title must be empty.
struct Expected {
    QString name, kind;
    QRect place; // pixels; an empty size means "sized to its caption"
    Font font;
    QString caption;
    Qt::Alignment align;
};

} // namespace

// This has to stand at global scope, so the unnamed namespace is closed before it and opened again
// after. It lets the struct travel as a test data column.
Q_DECLARE_METATYPE(Expected)

namespace {

QList<Expected> expectedControls() {
    QList<Expected> all;
    // Each of the four numbers is rounded by itself, so a width never depends on where the control
    // stands: 280 twips are 19 pixels in every box. A width and height of 0 give the empty size
    // that stands for "sized to its caption".
    auto add = [&](const QString& name, const char* kind, int l, int t, int w, int h, Font f,
                   const QString& caption = {}, Qt::Alignment align = {}) {
        all.append({name, QString::fromLatin1(kind), QRect(px(l), px(t), px(w), px(h)), f, caption,
                    align});
    };
    // A row of boxes, with the places of its first and last box.
    auto row = [&](const char* name, int n, int l, int t, int last, int w = 280) {
        // Cross-checks the table itself: for Text2, 3000 + 360 * 6 = 5160. On a mismatch the macro
        // leaves only this lambda, so the test is marked as failed and the row's boxes are not
        // added.
        QCOMPARE(l + 360 * (n - 1), last);
        // Indices start at 0, as in "Text2(0)". The step of 360 twips is 24 pixels, which leaves 5
        // between boxes 19 wide.
        for (int i = 0; i < n; ++i)
            add(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i), "QLineEdit", l + 360 * i,
                t, w, 420, BoxFont, {}, Qt::AlignLeft);
    };
    const Qt::Alignment left = Qt::AlignLeft, centre = Qt::AlignHCenter;
    add("Label1", "QLabel", 680, 600, 1455, 495, HeadingFont, "Carattere da codificare", left);
    add("Text1", "QLineEdit", 3000, 600, 280, 420, BoxFont, {}, left);
    // The kind is the exact class name from the meta-object, so a plain QPushButton would not do
    // here.
    add("Command1", "Pulsante", 7200, 480, 1575, 375, SmallFont, "Codifica");
    add("Command2", "Pulsante", 7200, 1200, 1575, 375, SmallFont, "Nuovo");
    add("Label2", "QLabel", 680, 1320, 1575, 495, HeadingFont, "Codice Attribuito", left);
    add("Label3", "QLabel", 680, 2040, 1575, 495, HeadingFont, "Codice ridondante", left);
    add("Label4", "QLabel", 680, 2760, 1575, 495, HeadingFont, "Codifica Hamming", left);
    row("Text2", 7, 3000, 1440, 5160);
    row("Text3", 11, 3000, 2160, 6600);
    row("Text4", 11, 3000, 2880, 6600);
    add("Frame1", "QGroupBox", 600, 3720, 10335, 375, SmallFont);
    add("Command3", "Pulsante", 2160, 4560, 1800, 325, SmallFont, "Spedisci");
    add("Command4", "Pulsante", 5400, 4560, 1800, 325, SmallFont, "Verifica errori");
    add("Command5", "Pulsante", 8880, 4560, 1800, 325, SmallFont, "Correggi");
    // Size 0 by 0: this label must take its size hint instead of a fixed rectangle, and must not
    // wrap.
    add("Label7", "QLabel", 1920, 5400, 0, 0, SmallFont, "Codeword da trasmettere", left);
    add("Label8", "QLabel", 8640, 5400, 0, 0, SmallFont, "Codeword ricevuto", left);
    row("Text5", 11, 960, 5760, 4560);
    row("Text6", 11, 7320, 5760, 10920);
    add("Picture1", "QLabel", 2640, 6360, 480, 480, SmallFont);
    add("Image1", "Freccia", 3480, 6600, 750, 195, SmallFont);
    add("Picture2", "QLabel", 9120, 6360, 480, 480, SmallFont);
    row("Text7", 4, 2280, 7200, 3360);
    add("Text8", "QLineEdit", 6240, 7200, 435, 420, BoxFont, {}, left);
    add("Label5", "QLabel", 2040, 7800, 0, 0, SmallFont, "Posizione errore (binario)", centre);
    add("Label6", "QLabel", 5400, 7800, 2295, 255, SmallFont, "Posizione errore (decimale)",
        centre);
    return all;
}

} // namespace

class TestLayout : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void everyControl_data();
    void everyControl();
    void nothingElseOnTheClientArea();
    void colours();
    void windowSettings();
    void startState();
    void tabOrderGoesRound();
    void menu();
    void menuAccessKeys_data();
    void menuAccessKeys();
    void accessibleNames();
    void keysPressTheFocusedButton_data();
    void keysPressTheFocusedButton();

  private:
    // Declared before the form, which is built on it, and therefore destroyed after it. What it
    // records stays from one test row to the next.
    RecordingServices services_;
    std::unique_ptr<Form1> form_;
};

void TestLayout::init() {
    // Qt Test calls init before every data row as well, so no row sees text, focus or progress
    // left by another.
    form_ = std::make_unique<Form1>(services_);
}
void TestLayout::cleanup() {
    form_.reset();
}

void TestLayout::everyControl_data() {
    QTest::addColumn<Expected>("e");
    // Rows carry the control's name, so a failure report says at once which control is out of
    // place.
    for (const Expected& e : expectedControls())
        QTest::newRow(qPrintable(e.name)) << e;
}

void TestLayout::everyControl() {
    QFETCH(Expected, e);
    auto* w = form_->centralWidget()->findChild<QWidget*>(e.name);
    QVERIFY(w);
    QCOMPARE(QString::fromLatin1(w->metaObject()->className()), e.kind);
    QCOMPARE(w->pos(), e.place.topLeft());
    // Three cases follow. A label sized to its caption must match its size hint. A wrapping label
    // keeps its width but may grow: Label1 is 97 x 33, and would be 97 x 40 if the font needed 40
    // for its lines. Everything else must match exactly.
    auto* wrapping = qobject_cast<QLabel*>(w);
    if (e.place.isEmpty())
        QCOMPARE(w->size(), w->sizeHint());
    else if (wrapping && wrapping->wordWrap())
        // Taller only where the font in use needs it for its lines.
        QCOMPARE(w->size(), QSize(e.place.width(),
                                  std::max(e.place.height(), w->heightForWidth(e.place.width()))));
    else
        QCOMPARE(w->size(), e.place.size());

    const QFont f = w->font();
    // "MS Sans Serif" where it is installed, else the default sans-serif face.
    const QString standIn = QFontDatabase::hasFamily(QStringLiteral("MS Sans Serif"))
                                ? QStringLiteral("MS Sans Serif")
                                : QFontInfo(QApplication::font()).family();
    // QFontInfo gives the family really in use, while QFont only repeats what was asked for. Size
    // and weight below are compared as requested, so a font that lacks them does not fail the
    // test.
    QCOMPARE(QFontInfo(f).family(), standIn);
    QCOMPARE(f.styleHint(), QFont::SansSerif);
    QVERIFY(!f.italic() && !f.underline() && !f.strikeOut());
    const qreal size[] = {12, 9.75, 8.25};
    const int weight[] = {QFont::Bold, QFont::Bold, QFont::Normal};
    // The character box too, empty: its caret stands as the bits' do.
    QCOMPARE(f.pointSizeF(), size[e.font]);
    QCOMPARE(f.weight(), weight[e.font]);

    // Picture1 and Picture2 are labels too, but have no caption and skip this block.
    if (auto* label = qobject_cast<QLabel*>(w); label && !e.caption.isEmpty()) {
        QCOMPARE(label->text(), e.caption);
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, e.align);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        // Labels with a fixed rectangle wrap, those sized to their caption stay on one line.
        QCOMPARE(label->wordWrap(), !e.place.isEmpty());
        QVERIFY(label->autoFillBackground());
    }
    if (auto* button = qobject_cast<QPushButton*>(w)) QCOMPARE(button->text(), e.caption);
    if (auto* box = qobject_cast<QLineEdit*>(w)) {
        QCOMPARE(box->alignment() & Qt::AlignHorizontal_Mask, e.align);
        QVERIFY(box->text().isEmpty());
        QVERIFY(!box->isReadOnly() && box->isEnabled() && box->hasFrame());
        // QLineEdit's own default is 32767, so the form has to raise the limit itself.
        QCOMPARE(box->maxLength(), std::numeric_limits<int>::max());
        // At 1:1 the frame and the margins are the style's own.
        QCOMPARE(box->textMargins(), QMargins());
        QCOMPARE(box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box),
                 QApplication::style()->pixelMetric(QStyle::PM_DefaultFrameWidth));
    }
    if (auto* frame = qobject_cast<QGroupBox*>(w)) QVERIFY(frame->title().isEmpty());
}

void TestLayout::nothingElseOnTheClientArea() {
    auto children = form_->centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Beside the controls, only the parity groups' outline, hidden until a
    // parity box is pointed at or focused.
    const auto outline =
        children.removeIf([](QWidget* w) { return w->objectName() == QLatin1String("contorno"); });
    QCOMPARE(outline, 1);
    QVERIFY(form_->centralWidget()->findChild<QWidget*>(QStringLiteral("contorno"))->isHidden());
    // everyControl finds each listed name; an equal count here means that there is nothing beside
    // them.
    QCOMPARE(children.size(), expectedControls().size());
    // Starts as a null rectangle, which a union ignores, and grows to enclose all the controls.
    // Text6(10), for one, ends at 728 + 19 = 747 of the 775 pixels.
    QRect all;
    for (QWidget* w : children)
        all |= w->geometry();
    // Everything inside the client area of the normal window, 775 x 560.
    QVERIFY(QRect(0, 0, 775, 560).contains(all));
}

void TestLayout::colours() {
    const QPalette app = QApplication::palette();
    auto* client = form_->centralWidget();
    // Asks for the colour through the widget's own role, so the check holds whether the form
    // changed the role or the palette.
    auto shownBack = [](QWidget* w) { return w->palette().color(w->backgroundRole()); };
    auto shownText = [](QWidget* w) { return w->palette().color(w->foregroundRole()); };
    QVERIFY(client->autoFillBackground());
    QCOMPARE(shownBack(client), app.color(QPalette::Button));
    for (int i = 1; i <= 8; ++i) {
        auto* l = client->findChild<QLabel*>(QStringLiteral("Label%1").arg(i));
        // Labels 1 to 4 are the green headings; 5 to 8 follow the desktop's button text colour.
        QCOMPARE(shownText(l), i <= 4 ? QColor(0, 128, 0) : app.color(QPalette::ButtonText));
        QCOMPARE(shownBack(l), app.color(QPalette::Button));
    }
    auto* frame = client->findChild<QWidget*>(QStringLiteral("Frame1"));
    QCOMPARE(frame->backgroundRole(), QPalette::Mid); // active border: the nearest frame tone
    QCOMPARE(shownBack(frame), app.color(QPalette::Mid));
    QVERIFY(frame->autoFillBackground());
    for (const char* name : {"Picture1", "Picture2"}) {
        auto* p = client->findChild<QWidget*>(QLatin1String(name));
        QCOMPARE(p->backgroundRole(), QPalette::Window); // menu bar
        QCOMPARE(shownBack(p), app.color(QPalette::Window));
    }
    for (QLineEdit* box : client->findChildren<QLineEdit*>()) {
        // The palette is asked for with the box as argument because an application may have
        // separate colours for a widget class. The boxes must keep those.
        QCOMPARE(box->palette().color(QPalette::Text),
                 QApplication::palette(box).color(QPalette::Text));
        QCOMPARE(box->palette().color(QPalette::Base),
                 QApplication::palette(box).color(QPalette::Base));
    }
}

void TestLayout::windowSettings() {
    QCOMPARE(form_->windowTitle(), QStringLiteral("Codifica Hamming  Quorvane"));
    const Qt::WindowFlags flags = form_->windowFlags();
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(flags & Qt::WindowTitleHint);
    // The window has not been shown yet, so its layout must be run by hand before the central
    // widget has its final size.
    form_->layout()->activate();
    QCOMPARE(form_->centralWidget()->size(), QSize(775, 560));
    // Both images are brought to one pixel format, so that the comparison is about the picture and
    // not about how it is stored.
    QCOMPARE(
        form_->windowIcon().pixmap(32).toImage().convertToFormat(QImage::Format_ARGB32),
        QImage(QStringLiteral(":/assets/computer.xpm")).convertToFormat(QImage::Format_ARGB32));

    form_->showAtStart();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    // The window system may resize the window some time after it is exposed, hence the repeated
    // comparison. The frame, not just the client area, must fill the screen's available area.
    QTRY_COMPARE(form_->frameGeometry(), form_->screen()->availableGeometry());
    // The controls keep their places on a larger client area.
    QCOMPARE(form_->findChild<QWidget*>(QStringLiteral("Text1"))->pos(), QPoint(200, 40));
}

void TestLayout::startState() {
    form_->showAtStart();
    // Without an active window there is no focus widget to compare below.
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    for (QLineEdit* box : form_->findChildren<QLineEdit*>())
        QVERIFY2(box->text().isEmpty(), qPrintable(box->objectName()));
    // One box each for Text1 and Text8, 7 for Text2, 4 for Text7 and 11 for each of Text3 to
    // Text6: 57.
    QCOMPARE(form_->findChildren<QLineEdit*>().size(), 57);
    auto* timer = form_->findChild<QTimer*>(QStringLiteral("Timer1"));
    QVERIFY(timer && !timer->isActive());
    QCOMPARE(timer->interval(), 10);
    // A coarse timer, Qt's default, may be off by some 5 percent; the form must ask for the
    // precise kind.
    QCOMPARE(timer->timerType(), Qt::PreciseTimer);
    auto* arrow = form_->findChild<Freccia*>(QStringLiteral("Image1"));
    // The arrow keeps its place in twips as a float, here the table's 3480, which is pixel 232.
    QCOMPARE(arrow->left(), 3480.0f);
    QCOMPARE(QApplication::focusWidget(), form_->findChild<QWidget*>(QStringLiteral("Text1")));
    const Progresso& p = form_->contesto().progresso;
    QVERIFY(p.pronta == 0 && p.trasmessa == 0 && p.verificata == 0 && p.poserr == 0);
}

void TestLayout::tabOrderGoesRound() {
    form_->showAtStart();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    // Text1 stands at both ends of the list, which proves that the order closes into a ring.
    // Between them every box and button comes once: 57 + 5 = 62 stops, so 62 presses of Tab.
    QStringList expected{QStringLiteral("Text1")};
    auto boxes = [&](const char* name, int n) {
        for (int i = 0; i < n; ++i)
            expected << QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i);
    };
    boxes("Text2", 7);
    boxes("Text3", 11);
    boxes("Text4", 11);
    expected << "Command1"
             << "Command2";
    boxes("Text5", 11);
    boxes("Text6", 11);
    expected << "Command3";
    boxes("Text7", 4);
    expected << "Command4"
             << "Text8"
             << "Command5"
             << "Text1";
    QStringList walked{QApplication::focusWidget()->objectName()};
    for (int i = 1; i < expected.size(); ++i) {
        // The key goes to whichever widget has the focus now, since each press moves it on.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(walked, expected);
}

void TestLayout::menu() {
    auto* file = form_->menuBar()->findChild<QMenu*>(QStringLiteral("mnuFile"));
    QVERIFY(file);
    QCOMPARE(file->title(), QStringLiteral("&File"));
    // "&File" first, then "&?".
    QCOMPARE(form_->menuBar()->actions().size(), 2);
    QCOMPARE(form_->menuBar()->actions().first(), file->menuAction());
    const auto items = file->actions();
    QCOMPARE(items.size(), 2);
    const QStringList names{"mnuPrint", "mnuend"}, captions{"&Stampa", "&Esci"};
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(items[i]->objectName(), names[i]);
        QCOMPARE(items[i]->text(), captions[i]);
        // The items are reached by their access letters only; a shortcut of their own would work
        // without opening the menu.
        QVERIFY(items[i]->shortcut().isEmpty());
        QVERIFY(!items[i]->isCheckable() && !items[i]->isSeparator());
        QVERIFY(items[i]->isEnabled() && items[i]->isVisible());
    }
}

void TestLayout::menuAccessKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("item");
    QTest::newRow("Alt+F, S") << int(Qt::Key_S) << "mnuPrint";
    QTest::newRow("Alt+F, E") << int(Qt::Key_E) << "mnuend";
}

void TestLayout::menuAccessKeys() {
    QFETCH(int, key);
    QFETCH(QString, item);
    form_->showAtStart();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    auto* file = form_->findChild<QMenu*>(QStringLiteral("mnuFile"));
    // The spy must be connected before the keys are sent, or the signal would be missed.
    QSignalSpy triggered(form_->findChild<QAction*>(item), &QAction::triggered);
    QTest::keyClick(form_.get(), Qt::Key_F, Qt::AltModifier);
    // The second key goes to the popup itself, so the menu has to be open first.
    QTRY_VERIFY(file->isVisible());
    QTest::keyClick(file, Qt::Key(key));
    QTRY_COMPARE(triggered.size(), 1);
}

void TestLayout::accessibleNames() {
    QSet<QString> names;
    for (QLineEdit* box : form_->findChildren<QLineEdit*>()) {
        const QString name = box->accessibleName();
        QVERIFY2(!name.isEmpty(), qPrintable(box->objectName()));
        names.insert(name);
    }
    // A set drops duplicates, so 57 entries mean that no two boxes are announced alike.
    QCOMPARE(names.size(), 57);
    // The object name counts from 0 and the spoken position from 1, so index 3 is position 4.
    QCOMPARE(form_->findChild<QWidget*>(QStringLiteral("Text6(3)"))->accessibleName(),
             QStringLiteral("Codeword ricevuto, posizione 4 di 11"));
    QCOMPARE(form_->findChild<QWidget*>(QStringLiteral("Text1"))->accessibleName(),
             QStringLiteral("Carattere da codificare"));
    for (const char* name : {"Picture1", "Picture2", "Image1"})
        QVERIFY(!form_->findChild<QWidget*>(QLatin1String(name))->accessibleName().isEmpty());
    for (QPushButton* b : form_->findChildren<QPushButton*>()) {
        // The buttons are asked through the accessibility interface, because Qt derives their name
        // from the caption when none is set. The boxes have no caption and need an explicit name.
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(b);
        QVERIFY(iface);
        QCOMPARE(iface->text(QAccessible::Name), b->text());
    }
}

void TestLayout::keysPressTheFocusedButton_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
    // The keypad's Enter has a key code of its own, different from Return, so it needs its own
    // row.
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
}

// Reached with Tab, a button is pressed from the keyboard: "Correggi" at
// start warns.
void TestLayout::keysPressTheFocusedButton() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    form_->showAtStart();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    QWidget* correggi = form_->contesto().controlli.Command5;
    QWidget* previous = form_->contesto().controlli.Text8;
    // Focus is set one stop earlier and moved by a real Tab, so the button must accept focus from
    // the keyboard.
    previous->setFocus();
    QTest::keyClick(previous, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), correggi);
    // The services outlive each form, so warnings from earlier rows are dropped first.
    services_.warnings.clear();
    QTest::keyClick(correggi, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // The whole list is compared: one key press must give exactly one warning, not two.
    QCOMPARE(services_.warnings, QStringList{QStringLiteral("Attenzione codeword già corretta !")});
}

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
