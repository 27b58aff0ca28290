// SPDX-License-Identifier: GPL-3.0-or-later
#include "stock.h"

#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>

namespace {

// Builds a fixed window layout by creating child widgets at absolute pixel positions, with no
// layout manager. Small helpers each make one label, button or picture, or a row of boxes, and
// buildStockControls calls them in sequence. The helpers for labels and buttons read the
// file-level faces, so buildStockControls must set it before the first of them runs. Every widget
// gets client as its parent, which then owns and deletes it.
constexpr int boxStep = 24; // pixels between the boxes of one row

// A width of 19 leaves 5 pixels between boxes. Eleven boxes from left 200 put the last one at 200
// + 24 * 10 = 440. Returns null when count is 0.
QLineEdit* boxes(QWidget* client, int left, int top, int count, int width = 19) {
    QLineEdit* first = nullptr;
    for (int i = 0; i < count; ++i) {
        auto* box = new QLineEdit(client);
        box->setGeometry(left + boxStep * i, top, width, 28);
        if (!first) first = box;
    }
    return first;
}

// The program's faces: what a label or button is drawn in, where they count.
struct Faces {
    // While false, heading and small are not read, so they may be left unset.
    bool on = false;
    QFont heading, small;
};
Faces faces;

// QFontInfo reports the family really in use, which can differ from the one the application font
// requests.
QFont face(qreal points, QFont::Weight weight) {
    QFont font(QFontInfo(QApplication::font()).family());
    font.setPointSizeF(points);
    font.setWeight(weight);
    return font;
}

enum class Caption { Heading, Wrapped, Sized };

// With the faces, as the program sizes its captions: a heading or a wrapped
// caption grows downwards where its lines need it, another takes the size of
// its text.
void label(QWidget* client, const char* text, int left, int top, int width, int height,
           Caption caption = Caption::Sized) {
    auto* l = new QLabel(QString::fromUtf8(text), client);
    l->setGeometry(left, top, width, height);
    if (!faces.on) return;
    // Font and wrapping come before the measuring below, since sizeHint and heightForWidth depend
    // on both.
    l->setFont(caption == Caption::Heading ? faces.heading : faces.small);
    l->setWordWrap(caption != Caption::Sized);
    // A Sized caption drops the width and height passed in; the others keep the width and treat
    // the height as a minimum.
    if (caption == Caption::Sized)
        l->resize(l->sizeHint());
    else
        l->resize(width, std::max(height, l->heightForWidth(width)));
}

void button(QWidget* client, const char* text, int left, int top, int width, int height) {
    auto* b = new QPushButton(QString::fromUtf8(text), client);
    b->setGeometry(left, top, width, height);
    if (faces.on) b->setFont(faces.small);
}

void picture(QWidget* client, const QPixmap& pixmap, int left, int top) {
    auto* p = new QLabel(client);
    p->setPixmap(pixmap);
    p->setGeometry(left, top, 32, 32);
}

} // namespace

QLineEdit* buildStockControls(QWidget* client, bool withFaces) {
    // Set on every call, because faces outlives the call and would otherwise keep the choice of
    // the previous one.
    faces.on = withFaces;
    if (withFaces) {
        client->setFont(face(12, QFont::Bold)); // the boxes take it from the client
        faces.heading = face(9.75, QFont::Bold);
        faces.small = face(8.25, QFont::Normal);
    }
    label(client, "Carattere da codificare", 45, 40, 97, 33, Caption::Heading);
    // Qt's default tab order follows creation order, so moving these calls changes how the focus
    // travels.
    QLineEdit* first = boxes(client, 200, 40, 1);
    label(client, "Codice Attribuito", 45, 88, 105, 33, Caption::Heading);
    label(client, "Codice ridondante", 45, 136, 105, 33, Caption::Heading);
    label(client, "Codifica Hamming", 45, 184, 105, 33, Caption::Heading);
    boxes(client, 200, 96, 7);
    boxes(client, 200, 144, 11);
    boxes(client, 200, 192, 11);
    button(client, "Codifica", 480, 32, 105, 25);
    button(client, "Nuovo", 480, 80, 105, 25);
    (new QGroupBox(client))->setGeometry(40, 248, 689, 25);
    boxes(client, 64, 384, 11);
    boxes(client, 488, 384, 11);
    button(client, "Spedisci", 144, 304, 120, 22);
    boxes(client, 152, 480, 4);
    button(client, "Verifica errori", 360, 304, 120, 22);
    boxes(client, 416, 480, 1, 29);
    label(client, "Posizione errore (binario)", 136, 520, 117, 13);
    label(client, "Posizione errore (decimale)", 360, 520, 153, 17, Caption::Wrapped);
    label(client, "Codeword da trasmettere", 128, 360, 118, 13);
    // A new QPixmap has undefined content until it is filled.
    QPixmap computer(32, 32);
    computer.fill(Qt::gray);
    picture(client, computer, 176, 424);
    picture(client, computer, 608, 424);
    label(client, "Codeword ricevuto", 576, 360, 89, 13);
    button(client, "Correggi", 592, 304, 120, 22);
    return first;
}
