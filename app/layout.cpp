/*
 * Builds the window's controls from one table, a row for each control or array of controls. For
 * every copy a row asks for, buildControls makes the widget, names it, places it and links it into
 * the tab order, so the order of the rows is also the order of creation and of tabbing. Positions
 * and sizes are in twips and become pixels only when a control is placed.
 */
#include "layout.h"

#include "colori.h"
#include "freccia.h"
#include "twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>
#include <limits>

namespace {

using colori::facciaPulsante, colori::sfondoFinestra, colori::testoFinestra;

constexpr auto label = Kind::Label;
constexpr auto box = Kind::TextBox;
constexpr auto button = Kind::Button;

// clang-format off
const std::array table{
//  kind    name        n  left  top   width  height font               caption
    Control{label, "Label1", 1, 680, 600, 1455, 495, FontKind::Heading, "Carattere da codificare", Sizing::Wrap, false, colori::verde, facciaPulsante},
    Control{box, "Text1", 1, 3000, 600, 280, 420, FontKind::Box, "Carattere da codificare", Sizing::Fixed, false, testoFinestra, sfondoFinestra},
    Control{label, "Label2", 1, 680, 1320, 1575, 495, FontKind::Heading, "Codice Attribuito", Sizing::Wrap, false, colori::verde, facciaPulsante},
    Control{label, "Label3", 1, 680, 2040, 1575, 495, FontKind::Heading, "Codice ridondante", Sizing::Wrap, false, colori::verde, facciaPulsante},
    Control{label, "Label4", 1, 680, 2760, 1575, 495, FontKind::Heading, "Codifica Hamming", Sizing::Wrap, false, colori::verde, facciaPulsante},
    Control{box, "Text2", 7, 3000, 1440, 280, 420, FontKind::Box, "Codice Attribuito", Sizing::Fixed, false, testoFinestra, sfondoFinestra},
    Control{box, "Text3", 11, 3000, 2160, 280, 420, FontKind::Box, "Codice ridondante", Sizing::Fixed, false, testoFinestra, sfondoFinestra},
    Control{box, "Text4", 11, 3000, 2880, 280, 420, FontKind::Box, "Codifica Hamming", Sizing::Fixed, false, testoFinestra, sfondoFinestra},
    Control{button, "Command1", 1, 7200, 480, 1575, 375, FontKind::Small, "Codifica"},
    Control{button, "Command2", 1, 7200, 1200, 1575, 375, FontKind::Small, "Nuovo"},
    Control{Kind::Frame, "Frame1", 1, 600, 3720, 10335, 375, FontKind::Small, "", Sizing::Fixed, false, std::nullopt, colori::bordoAttivo},
    Control{box, "Text5", 11, 960, 5760, 280, 420, FontKind::Box, "Codeword da trasmettere", Sizing::Fixed, false, testoFinestra, sfondoFinestra},
    Control{box, "Text6", 11, 7320, 5760, 280, 420, FontKind::Box, "Codeword ricevuto", Sizing::Fixed, false, testoFinestra, sfondoFinestra},
    Control{button, "Command3", 1, 2160, 4560, 1800, 325, FontKind::Small, "Spedisci"},
    Control{box, "Text7", 4, 2280, 7200, 280, 420, FontKind::Box, "Posizione errore (binario)", Sizing::Fixed, false, testoFinestra, sfondoFinestra},
    Control{button, "Command4", 1, 5400, 4560, 1800, 325, FontKind::Small, "Verifica errori"},
    Control{box, "Text8", 1, 6240, 7200, 435, 420, FontKind::Box, "Posizione errore (decimale)", Sizing::Fixed, false, testoFinestra, sfondoFinestra},
    Control{label, "Label5", 1, 2040, 7800, 1755, 195, FontKind::Small, "Posizione errore (binario)", Sizing::ToCaption, true, std::nullopt, facciaPulsante},
    Control{label, "Label6", 1, 5400, 7800, 2295, 255, FontKind::Small, "Posizione errore (decimale)", Sizing::Wrap, true, std::nullopt, facciaPulsante},
    Control{label, "Label7", 1, 1920, 5400, 1770, 195, FontKind::Small, "Codeword da trasmettere", Sizing::ToCaption, false, std::nullopt, facciaPulsante},
    Control{Kind::Picture, "Picture1", 1, 2640, 6360, 480, 480, FontKind::Small, "Computer che trasmette", Sizing::Fixed, false, std::nullopt, colori::barraMenu},
    Control{Kind::Picture, "Picture2", 1, 9120, 6360, 480, 480, FontKind::Small, "Computer che riceve", Sizing::Fixed, false, std::nullopt, colori::barraMenu},
    Control{label, "Label8", 1, 8640, 5400, 1335, 195, FontKind::Small, "Codeword ricevuto", Sizing::ToCaption, false, std::nullopt, facciaPulsante},
    Control{button, "Command5", 1, 8880, 4560, 1800, 325, FontKind::Small, "Correggi"},
    // Not in the tab order.
    Control{Kind::Image, "Image1", 1, int(partenzaFreccia), 6600, 750, 195, FontKind::Small, "Freccia della trasmissione"},
};
// clang-format on

QWidget* makeLabel(const Control& c, QWidget* client)
{
    // Plain text keeps a caption from being read as markup, and the label must fill its own
    // background for the colour set in place to show. Without wrapping, its size hint is that of a
    // single line, which Sizing::ToCaption relies on.
    auto* l = new QLabel(QString::fromUtf8(c.caption), client);
    l->setTextFormat(Qt::PlainText);
    l->setAutoFillBackground(true);
    l->setWordWrap(c.sizing == Sizing::Wrap);
    l->setAlignment((c.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    return l;
}

QWidget* makeBox(QWidget* client)
{
    auto* e = new QLineEdit(client);
    // Lifts the default limit of QLineEdit, 32767 characters, so that longer text is not cut.
    e->setMaxLength(std::numeric_limits<int>::max());
    e->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return e;
}

QWidget* makePicture(QWidget* client)
{
    auto* p = new QLabel(client);
    // The pixmap is set here, before place runs, because place takes the picture's size from the
    // label's size hint.
    p->setPixmap(QPixmap(QStringLiteral(":/assets/computer.xpm")));
    p->setAutoFillBackground(true);
    return p;
}

QWidget* makeFrame(QWidget* client)
{
    auto* f = new QGroupBox(client);
    f->setAutoFillBackground(true);
    return f;
}

// Null is reached only by a kind without a case. The caller uses the result unchecked, so a new
// kind needs its case here.
QWidget* make(const Control& c, QWidget* client)
{
    switch (c.kind) {
    case Kind::Label: return makeLabel(c, client);
    case Kind::TextBox: return makeBox(client);
    case Kind::Button: {
        auto* b = new QPushButton(QString::fromUtf8(c.caption), client);
        b->setAutoDefault(false);
        return b;
    }
    case Kind::Frame: return makeFrame(client);
    case Kind::Picture: return makePicture(client);
    case Kind::Image: return new Freccia(client);
    }
    return nullptr;
}

// Copies of an array share a caption, so each adds its place, counted from 1: the first Text7 box
// is "Posizione errore (binario), posizione 1 di 4". A single control uses the caption alone.
QString accessibleName(const Control& c, int index)
{
    const QString row = QString::fromUtf8(c.caption);
    if (c.count == 1)
        return row;
    return QStringLiteral("%1, posizione %2 di %3").arg(row).arg(index + 1).arg(c.count);
}

// Works at scale 1, where 15 twips make a pixel: Command1, at 7200 by 480 twips and 1575 by 375 in
// size, lands at 480, 32 and measures 105 by 25. Copies of an array differ only in their left
// edge, arrayStep further on for each index.
void place(const Control& c, int index, QWidget* w)
{
    // The font comes before the size, since a label sized to its caption measures the text in it.
    w->setFont(fontOf(c.font));
    w->move(pixels(c.left + arrayStep * index), pixels(c.top));
    // For these the table's width and height are not used: Label5 ignores its 1755 by 195, and the
    // pictures their 480 by 480, although they are marked Fixed.
    if (c.kind == Kind::Picture || c.sizing == Sizing::ToCaption)
        w->resize(w->sizeHint()); // the picture's size, or the caption's in its font
    else
        w->resize(pixels(c.width), pixels(c.height));
    // A text box paints with the Text and Base roles, the other kinds with WindowText and Window;
    // colours set on the wrong pair would not show.
    const bool box = c.kind == Kind::TextBox;
    const auto foreRole = box ? QPalette::Text : QPalette::WindowText;
    const auto backRole = box ? QPalette::Base : QPalette::Window;
    // The branch below dereferences both colours, so a row with a text colour must give a
    // background too. A row with neither keeps the palette it has.
    Q_ASSERT(!c.fore || c.back); // every coloured text stands on a given background
    if (c.fore)
        colori::setColours(w, {{foreRole, *c.fore}, {backRole, *c.back}});
    else if (c.back)
        colori::setColours(w, {{backRole, *c.back}});
}

} // namespace

QFont fontOf(FontKind kind)
{
    struct Face {
        qreal points;
        QFont::Weight weight;
    };
    // Indexed by the value of FontKind, so the rows must keep the order of its enumerators, and a
    // new kind needs a row here.
    static constexpr Face faces[] = {
        {12, QFont::Bold}, {9.75, QFont::Bold}, {8.25, QFont::Normal}, {13.5, QFont::Bold}};
    const Face& face = faces[int(kind)];
    QFont font(QStringLiteral("MS Sans Serif"));
    // Guides the choice of a substitute where the named family is not installed.
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(face.points);
    font.setWeight(face.weight);
    return font;
}

// Gives each copy a distinct object name: "Text4" and 3 make "Text4(3)".
QString arrayName(const char* name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1StringView(name)).arg(index);
}

// The client becomes the parent of every control and so deletes them with itself.
void buildControls(QWidget* client)
{
    QWidget* previous = nullptr;
    for (const Control& c : table) {
        for (int i = 0; i < c.count; ++i) {
            QWidget* w = make(c, client);
            // A single control keeps the bare name from the table; only arrays carry an index,
            // which starts at 0, unlike the spoken position.
            w->setObjectName(c.count == 1 ? QString::fromLatin1(c.name) : arrayName(c.name, i));
            // Labels and buttons already show their caption as text. Boxes, pictures and the arrow
            // do not, so the caption reaches a screen reader as their name.
            if (c.kind == Kind::TextBox || c.kind == Kind::Picture || c.kind == Kind::Image)
                w->setAccessibleName(accessibleName(c, i));
            place(c, i, w);
            // The move in place does not tell the arrow its position in twips. Without this call a
            // later change of scale would start from another left edge, and the arrow would have
            // no description yet.
            if (c.kind == Kind::Image)
                static_cast<Freccia*>(w)->setLeft(float(c.left));
            // Links each control behind the one made just before it; the first has none to follow.
            if (previous)
                QWidget::setTabOrder(previous, w);
            previous = w;
        }
    }
}
