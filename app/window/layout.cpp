// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout.h"

#include "boxstyle.h"
#include "colori.h"
#include "freccia.h"
#include "pulsante.h"
#include "twips.h"
#include "volo.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>
#include <limits>
#include <map>
#include <type_traits>

namespace {

using colori::facciaPulsante, colori::testoPulsante;
using enum Kind;
using enum FontKind;
using enum Sizing;
using C = Controlli;

// clang-format off
constexpr std::array table{
    Control{.kind = Label, .name = "Label1", .target = &C::Label1, .left = 680, .top = 600, .width = 1455, .height = 495,
            .font = Heading, .caption = "Carattere da codificare", .sizing = Wrap, .fore = colori::verde, .back = facciaPulsante},
    Control{.kind = TextBox, .name = "Text1", .target = &C::Text1, .left = 3000, .top = 600, .width = 280, .height = 420,
            .font = Box, .caption = "Carattere da codificare", .shows = Shows::Character},
    Control{.kind = Label, .name = "Label2", .target = &C::Label2, .left = 680, .top = 1320, .width = 1575, .height = 495,
            .font = Heading, .caption = "Codice Attribuito", .sizing = Wrap, .fore = colori::verde, .back = facciaPulsante},
    Control{.kind = Label, .name = "Label3", .target = &C::Label3, .left = 680, .top = 2040, .width = 1575, .height = 495,
            .font = Heading, .caption = "Codice ridondante", .sizing = Wrap, .fore = colori::verde, .back = facciaPulsante},
    Control{.kind = Label, .name = "Label4", .target = &C::Label4, .left = 680, .top = 2760, .width = 1575, .height = 495,
            .font = Heading, .caption = "Codifica Hamming", .sizing = Wrap, .fore = colori::verde, .back = facciaPulsante},
    Control{.kind = TextBox, .name = "Text2", .target = &C::Text2, .left = 3000, .top = 1440, .width = 280, .height = 420,
            .font = Box, .caption = "Codice Attribuito"},
    Control{.kind = TextBox, .name = "Text3", .target = &C::Text3, .left = 3000, .top = 2160, .width = 280, .height = 420,
            .font = Box, .caption = "Codice ridondante"},
    Control{.kind = TextBox, .name = "Text4", .target = &C::Text4, .left = 3000, .top = 2880, .width = 280, .height = 420,
            .font = Box, .caption = "Codifica Hamming"},
    Control{.kind = Button, .name = "Command1", .target = &C::Command1, .left = 7200, .top = 480, .width = 1575, .height = 375,
            .font = Small, .caption = "Codifica"},
    Control{.kind = Button, .name = "Command2", .target = &C::Command2, .left = 7200, .top = 1200, .width = 1575, .height = 375,
            .font = Small, .caption = "Nuovo"},
    Control{.kind = Frame, .name = "Frame1", .target = &C::Frame1, .left = 600, .top = 3720, .width = 10335, .height = 375,
            .font = Small, .back = colori::bordoAttivo},
    Control{.kind = TextBox, .name = "Text5", .target = &C::Text5, .left = 960, .top = 5760, .width = 280, .height = 420,
            .font = Box, .caption = "Codeword da trasmettere"},
    Control{.kind = TextBox, .name = "Text6", .target = &C::Text6, .left = 7320, .top = 5760, .width = 280, .height = 420,
            .font = Box, .caption = "Codeword ricevuto"},
    Control{.kind = Button, .name = "Command3", .target = &C::Command3, .left = 2160, .top = 4560, .width = 1800, .height = 325,
            .font = Small, .caption = "Spedisci"},
    Control{.kind = TextBox, .name = "Text7", .target = &C::Text7, .left = 2280, .top = 7200, .width = 280, .height = 420,
            .font = Box, .caption = "Posizione errore (binario)"},
    Control{.kind = Button, .name = "Command4", .target = &C::Command4, .left = 5400, .top = 4560, .width = 1800, .height = 325,
            .font = Small, .caption = "Verifica errori"},
    Control{.kind = TextBox, .name = "Text8", .target = &C::Text8, .left = 6240, .top = 7200, .width = 435, .height = 420,
            .font = Box, .caption = "Posizione errore (decimale)", .shows = Shows::Number},
    Control{.kind = Label, .name = "Label5", .target = &C::Label5, .left = 2040, .top = 7800, .width = 1755, .height = 195,
            .font = Small, .caption = "Posizione errore (binario)", .sizing = ToCaption, .centred = true,
            .fore = testoPulsante, .back = facciaPulsante},
    Control{.kind = Label, .name = "Label6", .target = &C::Label6, .left = 5400, .top = 7800, .width = 2295, .height = 255,
            .font = Small, .caption = "Posizione errore (decimale)", .sizing = Wrap, .centred = true,
            .fore = testoPulsante, .back = facciaPulsante},
    Control{.kind = Label, .name = "Label7", .target = &C::Label7, .left = 1920, .top = 5400, .width = 1770, .height = 195,
            .font = Small, .caption = "Codeword da trasmettere", .sizing = ToCaption, .fore = testoPulsante, .back = facciaPulsante},
    Control{.kind = Picture, .name = "Picture1", .target = &C::Picture1, .left = 2640, .top = 6360, .width = 480, .height = 480,
            .font = Small, .caption = "Computer che trasmette", .back = colori::barraMenu},
    Control{.kind = Picture, .name = "Picture2", .target = &C::Picture2, .left = 9120, .top = 6360, .width = 480, .height = 480,
            .font = Small, .caption = "Computer che riceve", .back = colori::barraMenu},
    Control{.kind = Label, .name = "Label8", .target = &C::Label8, .left = 8640, .top = 5400, .width = 1335, .height = 195,
            .font = Small, .caption = "Codeword ricevuto", .sizing = ToCaption, .fore = testoPulsante, .back = facciaPulsante},
    Control{.kind = Button, .name = "Command5", .target = &C::Command5, .left = 8880, .top = 4560, .width = 1800, .height = 325,
            .font = Small, .caption = "Correggi"},
    // Not in the tab order: it never takes the focus.
    Control{.kind = Image, .name = "Image1", .target = &C::Image1, .left = int(partenzaVolo), .top = 6600, .width = 750, .height = 195,
            .font = Small, .caption = "Freccia della trasmissione"},
};
// clang-format on

template <typename Member> struct HeldBy;
// Takes the member's type out of a pointer to member: &Controlli::Label1 gives QLabel*,
// &Controlli::Text2 gives std::array<QLineEdit*, 7>. Widget classes and row lengths are derived
// from it at compile time.
template <typename T> struct HeldBy<T Controlli::*> { using type = T; };

// A control array: a row of boxes.
template <typename Held> constexpr bool isRow = requires {
    std::tuple_size<Held>::value;
};

// Every row's kind is the kind of control its target holds.
constexpr bool kindsMatchTargets() {
    for (const Control& row : table) {
        const bool fits = std::visit(
            [&](auto member) {
                using Held = typename HeldBy<decltype(member)>::type;
                switch (row.kind) {
                case Label:
                case Picture:
                    return std::is_same_v<Held, QLabel*>;
                // A text box may be a single field or an array; the other kinds accept a single
                // pointer, so an array under one of them is refused.
                case TextBox:
                    return std::is_same_v<Held, QLineEdit*> || isRow<Held>;
                case Button:
                    return std::is_same_v<Held, QPushButton*>;
                case Frame:
                    return std::is_same_v<Held, QGroupBox*>;
                case Image:
                    return std::is_same_v<Held, Freccia*>;
                }
                // Reached when kind is none of the values above, which counts as a mismatch.
                return false;
            },
            row.target);
        if (!fits) return false;
    }
    return true;
}
// create picks the widget's class from the target's type, while place casts by kind, to QLabel for
// a Picture and to Freccia for an Image. A row where the two disagree must therefore stop the
// build, or those casts would be wrong.
static_assert(kindsMatchTargets());

// Calls f(widget, index) for each control of the row, in index order.
template <typename Controls, typename F>
void forEachOf(Controls& controls, const Control& row, F f) {
    // The target is a variant of pointers to members, so the visit settles at compile time whether
    // the field is an array or a single pointer. A single control gets index 0.
    std::visit(
        [&](auto member) {
            // A reference, so that f receives the field itself and not a copy of the pointer:
            // create relies on this to store the new widgets.
            auto& held = controls.*member;
            if constexpr (requires { held.size(); }) {
                for (std::size_t i = 0; i < held.size(); ++i)
                    f(held[i], int(i));
            } else {
                f(held, 0);
            }
        },
        row.target);
}

int countOf(const Control& row) {
    // The length comes from the array's type, so no Controlli object is needed: 7 for Text2, 4 for
    // Text7, 1 for Label1.
    return std::visit(
        [](auto member) {
            using Held = typename HeldBy<decltype(member)>::type;
            if constexpr (isRow<Held>)
                return int(std::tuple_size_v<Held>);
            else
                return 1;
        },
        row.target);
}

QLabel* makeLabel(const Control& row, QWidget* client) {
    auto* l = new QLabel(QString::fromUtf8(row.caption), client);
    l->setTextFormat(Qt::PlainText);
    // A label does not paint its own background by default; without this the colour that describe
    // gives it would not show.
    l->setAutoFillBackground(true);
    l->setWordWrap(row.sizing == Wrap);
    l->setAlignment((row.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    return l;
}

QLabel* makePicture(QWidget* client) {
    auto* p = new QLabel(client);
    p->setAutoFillBackground(true);
    return p;
}

QLineEdit* makeBox(QWidget* client, BoxStyle* style) {
    auto* e = new QLineEdit(client);
    // QWidget::setStyle does not take ownership: the one style serves every box and has to outlive
    // them, which buildControls arranges.
    e->setStyle(style);
    // Lifts QLineEdit's default limit of 32767 characters.
    e->setMaxLength(std::numeric_limits<int>::max());
    e->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return e;
}

QPushButton* makeButton(const Control& row, QWidget* client) {
    auto* b = new Pulsante(QString::fromUtf8(row.caption), client);
    // In a dialog an auto-default button can answer the Enter key pressed in another field; this
    // turns that off.
    b->setAutoDefault(false);
    return b;
}

QGroupBox* makeFrame(QWidget* client) {
    auto* f = new QGroupBox(client);
    f->setAutoFillBackground(true);
    return f;
}

template <typename T> T* make(const Control& row, QWidget* client, BoxStyle* style) {
    // The class follows from the field's type, but labels and pictures are both QLabel, so these
    // two are told apart by the row's kind at run time. A type that matches no branch ends as a
    // Freccia.
    if constexpr (std::is_same_v<T, QLabel>)
        return row.kind == Picture ? makePicture(client) : makeLabel(row, client);
    else if constexpr (std::is_same_v<T, QLineEdit>)
        return makeBox(client, style);
    else if constexpr (std::is_same_v<T, QPushButton>)
        return makeButton(row, client);
    else if constexpr (std::is_same_v<T, QGroupBox>)
        return makeFrame(client);
    else
        return new Freccia(client);
}

void create(Controlli& controls, const Control& row, QWidget* client, BoxStyle* style) {
    // slot is a reference to a pointer, such as QLabel*&; removing the reference and then the
    // pointer leaves the class that make expects. For an array this runs once per element, so each
    // field gets a widget of its own.
    forEachOf(controls, row, [&](auto& slot, int) {
        slot = make<std::remove_pointer_t<std::remove_reference_t<decltype(slot)>>>(row, client,
                                                                                    style);
    });
}

QString accessibleName(const Control& row, int index) {
    const QString caption = QString::fromUtf8(row.caption);
    const int n = countOf(row);
    if (n == 1) return caption;
    // Positions are spoken from 1 while indexes start at 0: the first box of Text2 reads "Codice
    // Attribuito, posizione 1 di 7". The three texts are put in by one call, so a percent sign in
    // a caption would not be taken for a place marker.
    return QStringLiteral("%1, posizione %2 di %3")
        .arg(caption, QString::number(index + 1), QString::number(n));
}

// The band divides the window: it must stand out from the client area as a
// graphic does, at 3:1. The style shades the inside of a frame a little
// (Fusion by 1 to 3 %): what shows keeps 3:1 when the colour is set at this.
constexpr double bandRatio = 3.2;

// Reads row.back without a test, so callers check first that the row has one. The widget must
// already have its parent, because coloraRisalto measures the contrast against the parent's
// background.
void colouredBackground(const Control& row, QWidget* w) {
    if (row.kind == Frame)
        colori::coloraRisalto(w, *row.back, bandRatio);
    else
        colori::coloraSfondo(w, *row.back);
}

void describe(const Control& row, int index, QWidget* w) {
    w->setObjectName(countOf(row) == 1 ? QString::fromLatin1(row.name)
                                       : arrayName(row.name, index));
    // Labels and buttons are read out by their own text; these kinds have no caption on screen, so
    // the table's caption becomes their name.
    if (row.kind == TextBox || row.kind == Picture || row.kind == Image)
        w->setAccessibleName(accessibleName(row, index));
    // The background goes first: coloraTesto reads the widget's current background to decide how
    // far a fixed text colour must be lightened. In the other order the green headings would be
    // fitted to the wrong surface.
    if (row.back) colouredBackground(row, w);
    if (row.fore) colori::coloraTesto(w, *row.fore);
}

void place(const Control& row, int index, QWidget* w, double scale, const QPixmap& computer,
           const QString& family) {
    // The font has to be set before the sizes below are worked out, since sizeHint and
    // heightForWidth measure the caption in it.
    if (row.font != Box) // the boxes take theirs from the client area
        w->setFont(fontOf(row.font, family, scale));
    // The step is added in layout units and the sum converted once, so rounding does not build up
    // from box to box along a row.
    w->move(pixels(row.left + arrayStep * index, scale), pixels(row.top, scale));
    // Set before sizeHint is asked for below, because a picture takes its size from the pixmap.
    if (row.kind == Picture) static_cast<QLabel*>(w)->setPixmap(computer);
    const int width = pixels(row.width, scale), height = pixels(row.height, scale);
    // Fonts do not shrink in step with the layout: at the smallest scales a
    // caption needs more room than the layout has. What it takes never goes
    // beyond the layout's right and bottom edges, the client area's.
    const QSize room(pixels(layoutWidth, scale) - w->x(), pixels(layoutHeight, scale) - w->y());
    // These kinds ignore the row's width and height. The room is measured from the position just
    // set, so the move has to come first.
    if (row.kind == Picture || row.sizing == ToCaption)
        // The picture's size, or the caption's in its font.
        w->resize(w->sizeHint().boundedTo(room));
    else if (row.sizing == Wrap)
        // A font with a larger line spacing needs more room for two lines:
        // the label grows downwards, into the gap below it.
        w->resize(width, std::min(std::max(height, w->heightForWidth(width)), room.height()));
    else
        w->resize(width, height);
    // Has to follow the move: setScale places the arrow again from the left edge it keeps in
    // twips, at the height set above. A zoom during the flight thus leaves it where it was on its
    // path instead of at the row's starting point.
    if (row.kind == Image) static_cast<Freccia*>(w)->setScale(scale);
}

// The box takes this font, or inherits the client area's where it is that.
void setBoxFont(QLineEdit* box, const QFont& font, const QFont& boxFont) {
    // A box with a font of its own no longer follows its parent's. When the wanted font is the
    // client area's, an empty QFont drops the box's own and restores the inheritance; the
    // attribute test skips this where there is nothing to drop.
    if (font != boxFont)
        box->setFont(font);
    else if (box->testAttribute(Qt::WA_SetFont))
        box->setFont(QFont());
}

// The scale at which the layout placed the character box, for fitting it
// again as its text changes.
const char* const scaleProperty = "layoutScale";

// Frame, margins and font inside every box; boxes fitted alike and of one
// width share them, and a box whose font is the client area's inherits it.
// The character box fits what it holds.
void fitBoxes(const Controlli& controls, double scale, const QFont& boxFont) {
    // The cast holds because makeBox gives every box this style, Text1 included.
    auto* style = static_cast<BoxStyle*>(controls.Text1->style());
    // Keyed by what the box is fitted for and by its width in layout units. Text2 to Text7 are all
    // 280 wide and leave shows at its default, so one calculation serves them; Text8, at 435,
    // needs another.
    std::map<std::pair<Shows, int>, BoxInside> fitted;
    for (const Control& row : table) {
        if (row.kind != TextBox) continue;
        QWidget* first = nullptr;
        // One box stands for its row: place gave the others the same size.
        forEachOf(controls, row, [&](QWidget* w, int) { first = first ? first : w; });
        const bool character = row.shows == Shows::Character;
        const QString held = character ? static_cast<QLineEdit*>(first)->text() : QString();
        const Shows shows = fittedAs(row.shows, held);
        // The key uses the answer of fittedAs and not the row's own value, so the character box
        // can share an entry with other boxes when its text is fitted like theirs.
        auto [kind, fresh] = fitted.try_emplace({shows, row.width});
        // A fit made for a character depends on the text held, so it is worked out again even if
        // an entry is already there.
        if (fresh || shows == Shows::Character)
            kind->second = insideOf(row.shows, first->size(), scale, style->naturalFrame(), boxFont,
                                    first, held);
        const BoxInside& inside = kind->second;
        // The style is shared, so this thickness applies to all the boxes and not to this row
        // alone.
        style->setFrame(inside.frame);
        // refitCharacterBox receives just the widget when the text changes, and reads the scale
        // back from here.
        if (character) first->setProperty(scaleProperty, scale);
        forEachOf(controls, row, [&](QWidget* w, int) {
            auto* box = static_cast<QLineEdit*>(w);
            box->setTextMargins(inside.textMargin, 0, inside.textMargin, 0);
            setBoxFont(box, inside.font, boxFont);
        });
    }
}

// The character box again, for the text it holds now.
void refitCharacterBox(QLineEdit* box) {
    // Relies on fitBoxes having stored the property, which is why buildControls connects this
    // after the first placement; a property that was never set would read as 0.
    const double scale = box->property(scaleProperty).toDouble();
    const auto* style = static_cast<const BoxStyle*>(box->style());
    // placeControls sets the boxes' common font on the client area, so the parent's font is the
    // one for the current scale.
    const QFont boxFont = box->parentWidget()->font();
    // Only the font is taken from this result: the frame and the text margins depend on the
    // layout's scale and stay as fitBoxes left them.
    const BoxInside inside = insideOf(Shows::Character, box->size(), scale, style->naturalFrame(),
                                      boxFont, box, box->text());
    setBoxFont(box, inside.font, boxFont);
}

// The computer picture at the layout's scale; whole pixels stay whole, so
// nearest-neighbour keeps its edges sharp.
QPixmap computerAt(double scale) {
    const QPixmap drawn(QStringLiteral(":/assets/computer.xpm"));
    // An exact comparison is enough, as buildControls passes the literal 1.0; a scale merely close
    // to it takes the scaling path.
    if (scale == 1.0) return drawn;
    // 480 is the width and height of both Picture rows in the table. The widget is later sized
    // from this pixmap, so a change there has to be made here too.
    const int side = pixels(480, scale);
    return drawn.scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace

// Needs the QApplication to exist at the first call, because the answer found then is kept for the
// rest of the run.
QString faceFamily() {
    // Asking for a missing family costs a search for a stand-in at every size:
    // the default sans-serif face, already found for the menu bar, serves.
    // Looked up once: the fonts installed stay as they are while the window
    // is built and zoomed.
    static const QString family = [] {
        const QString wanted = QStringLiteral("MS Sans Serif");
        // QFontInfo reports the family actually in use, where QFont::family would give the one
        // requested, which may itself be missing.
        return QFontDatabase::hasFamily(wanted) ? wanted : QFontInfo(QApplication::font()).family();
    }();
    return family;
}

QFont fontOf(FontKind kind, const QString& family, double scale) {
    struct Face {
        qreal points;
        QFont::Weight weight;
    };
    static constexpr Face faces[] = {{12, QFont::Bold}, {9.75, QFont::Bold}, {8.25, QFont::Normal}};
    // The kind's numeric value is the index, so the faces must stand in the order of the
    // enumerators and a new kind needs an entry here.
    const Face& face = faces[int(kind)];
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    // Fractions are kept: 9.75 points at a scale of 2 become 19.5. The scale must be above zero,
    // as Qt refuses a point size that is not.
    font.setPointSizeF(face.points * scale);
    font.setWeight(face.weight);
    return font;
}

QString captionOf(std::string_view name) {
    // Looks for the table's bare name, "Text2" and not "Text2(0)". The first match wins, and an
    // unknown name gives a null string.
    const auto* row =
        std::ranges::find(table, name, [](const Control& c) { return std::string_view(c.name); });
    return row == table.end() ? QString() : QString::fromUtf8(row->caption);
}

QString arrayName(const char* name, int index) {
    // Indexes are written from 0, so the fourth box of Text2 is "Text2(3)"; the spoken names count
    // from 1.
    return QLatin1StringView(name) + u'(' + QString::number(index) + u')';
}

Controlli buildControls(QWidget* client) {
    Controlli controls;
    // Owned by the window, which deletes its children in the order they were
    // made: the boxes go before their style.
    auto* style = new BoxStyle;
    // The client area must already be inside its window. Were it the window itself, the style
    // would be made a child ahead of the boxes and be deleted before them.
    style->setParent(client->window());
    QWidget* previous = nullptr;
    for (const Control& row : table) {
        create(controls, row, client, style);
        forEachOf(controls, row, [&](QWidget* w, int index) {
            describe(row, index, w);
            // Links each control to the one before it, so the table's order is also the
            // keyboard's: Text2(6) is followed by Text3(0). Moving a row in the table changes the
            // tab order.
            if (previous) QWidget::setTabOrder(previous, w);
            previous = w;
        });
    }
    // Must come before the placement, which positions the arrow from its stored left edge; that
    // edge starts at 0, and the arrow would land at the far left.
    controls.Image1->setLeft(partenzaVolo);
    placeControls(controls, 1.0);
    QLineEdit* character = controls.Text1;
    // Naming the box as context ends the connection when the box is destroyed. The handler changes
    // the font and not the text, so it does not set itself off again.
    QObject::connect(character, &QLineEdit::textChanged, character,
                     [character] { refitCharacterBox(character); });
    return controls;
}

void recolourControls(const Controlli& controls) {
    for (const Control& row : table) {
        // Only colours computed from the palette need this call. The band's was measured against
        // the surface around it; the other backgrounds in the table are tied to palette roles and
        // follow by themselves.
        if (row.kind == Frame && row.back)
            forEachOf(controls, row, [&](QWidget* w, int) { colouredBackground(row, w); });
        // The headings' green, 0x00008000, passes this test and is fitted again to the new
        // background; testoPulsante, 0x80000012, has the high bit set and is skipped. Each call
        // starts from the table's value, so repeated calls do not lighten a colour further.
        if (row.fore && !colori::diSistema(*row.fore))
            forEachOf(controls, row, [&](QWidget* w, int) { colori::coloraTesto(w, *row.fore); });
    }
}

void placeControls(const Controlli& controls, double scale) {
    const QString family = faceFamily();
    const QFont boxFont = fontOf(Box, family, scale);
    // Text1's parent is the client area. Its font is set first so that the boxes inherit it.
    controls.Text1->parentWidget()->setFont(boxFont);
    // Scaled once here and shared by both pictures.
    const QPixmap computer = computerAt(scale);
    for (const Control& row : table)
        forEachOf(controls, row,
                  [&](QWidget* w, int index) { place(row, index, w, scale, computer, family); });
    // Comes after every control is placed, because the fit is worked out from the boxes' new
    // sizes.
    fitBoxes(controls, scale, boxFont);
}
