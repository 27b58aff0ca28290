// SPDX-License-Identifier: GPL-3.0-or-later
#include "boxfit.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// QLineEdit starts its text this many pixels inside its margins, and
// scrolls a text that leaves it no pixel for the cursor.
constexpr int lineEditIndent = 2;
constexpr int cursorRoom = 1;

struct Room {
    QSize box;
    int frame;
    int indent; // from the frame to where the text starts
};

// A text's advance and its ink from the origin on the baseline. A single
// character is measured as a glyph, without laying out a text: much
// quicker, and the glyph's box is its ink.
struct Extent {
    qreal advance;
    QRectF ink;
};

Extent extentOf(const QString& text, const QFontMetricsF& metrics) {
    if (text.size() == 1)
        return {metrics.horizontalAdvance(text.front()), metrics.boundingRect(text.front())};
    return {metrics.horizontalAdvance(text), metrics.tightBoundingRect(text)};
}

// A font's line as QLineEdit lays it out: its height and its ascent.
struct Line {
    qreal height, ascent;
};

// Whether texts of these extents keep their ink inside the frame, placed as
// QLineEdit places them: left, after its indent, on a line centred in
// height; each extent and the line scaled by a factor.
//
// QLineEdit draws nothing left of its indent's start: ink that a glyph has
// further left of where it starts ("j", "J", "_" at large sizes) is cut off
// whatever the margin, since the text moves with the cut. With the box's
// own indent, that cut is the frame's inside: what is drawn stays inside.
bool fitsScaled(const QList<Extent>& extents, Line line, qreal factor, const Room& room) {
    const QRect inner(room.frame, room.frame, room.box.width() - 2 * room.frame,
                      room.box.height() - 2 * room.frame);
    const int lineWidth = inner.width() - 2 * room.indent;
    const int top = inner.y() + (inner.height() - qRound(line.height * factor) + 1) / 2;
    const QPointF origin(inner.x() + room.indent, top + qRound(line.ascent * factor));
    const bool cutAtTheFrame = room.indent == lineEditIndent;
    for (const Extent& e : extents) {
        if (qRound(e.advance * factor) + cursorRoom > lineWidth) return false;
        QRectF ink = QRectF(e.ink.topLeft() * factor, e.ink.size() * factor).translated(origin);
        if (cutAtTheFrame) ink.setLeft(std::max(ink.left(), qreal(inner.left())));
        if (!QRectF(inner).contains(ink)) return false;
    }
    return true;
}

QList<Extent> extentsOf(const QStringList& texts, const QFontMetricsF& metrics) {
    QList<Extent> extents;
    for (const QString& text : texts)
        extents << extentOf(text, metrics);
    return extents;
}

Line lineOf(const QString& text, const QFont& font, const QPaintDevice* device) {
    const QFontMetrics metrics(font, device);
    return {qreal(std::max(metrics.boundingRect(text).height(), metrics.height())),
            qreal(metrics.ascent())};
}

// Whether every text fits at this font, measured at its size.
bool fits(const QFont& font, const QStringList& texts, const Room& room,
          const QPaintDevice* device) {
    return fitsScaled(extentsOf(texts, QFontMetricsF(font, device)),
                      lineOf(texts.front(), font, device), 1, room);
}

// The largest size, up to the font's own, at which the texts fit. Each size
// measured costs a font engine and the metrics of the texts measured: the
// size is foreseen from the texts measured at the font's own size and
// scaled down; then they are measured at it, and it is made smaller in
// small steps until they fit.
QFont fitted(const QFont& font, const QStringList& texts, const Room& room,
             const QPaintDevice* device) {
    const QList<Extent> extents = extentsOf(texts, QFontMetricsF(font, device));
    const Line line = lineOf(texts.front(), font, device);
    // Steps of a third of a pixel: 0.75 points make one at 96 dots per inch.
    constexpr qreal smallest = 1, step = 0.25;
    const qreal points = font.pointSizeF();
    qreal size = points;
    if (!fitsScaled(extents, line, 1, room)) {
        qreal low = smallest / points, high = 1;
        while ((high - low) * points > 0.05) {
            const qreal middle = (low + high) / 2;
            (fitsScaled(extents, line, middle, room) ? low : high) = middle;
        }
        size = std::max(smallest, std::floor(low * points * 20) / 20);
    }
    QFont trial = font;
    for (;; size = std::max(smallest, size - step)) {
        trial.setPointSizeF(size);
        if (size == smallest || fits(trial, texts, room, device)) return trial;
    }
}

// Below this size a capital letter stands less than two device pixels
// taller than its small one, and "W" reads like "w". Foreseen from the
// font's own size, then made larger in small steps until it holds as the
// glyphs are hinted at it.
qreal distinctSize(const QFont& font, const QPaintDevice* device) {
    const qreal dpr = device ? device->devicePixelRatioF() : 1;
    const auto difference = [&](const QFont& f) {
        const QFontMetricsF metrics(f, device);
        return (metrics.boundingRect(u'W').height() - metrics.boundingRect(u'w').height()) * dpr;
    };
    constexpr qreal wanted = 2, step = 0.25;
    const qreal points = font.pointSizeF(), atPoints = difference(font);
    if (atPoints <= 0) return 0; // a face without the difference: nothing to keep
    QFont trial = font;
    for (qreal size = std::floor(points * wanted / atPoints * 4) / 4; size < points; size += step) {
        trial.setPointSizeF(std::max(step, size));
        if (difference(trial) >= wanted) return trial.pointSizeF();
    }
    return points;
}

// The font at its size, narrowed as little as the texts need to fit; none
// where even the narrowest does not.
std::optional<QFont> narrowed(QFont font, const QStringList& texts, const Room& room,
                              const QPaintDevice* device) {
    int low = 25, high = 100; // percent of the font's own width
    font.setStretch(low);
    if (!fits(font, texts, room, device)) return std::nullopt;
    while (high - low > 1) {
        const int middle = (low + high) / 2;
        font.setStretch(middle);
        (fits(font, texts, room, device) ? low : high) = middle;
    }
    font.setStretch(low);
    return font;
}

} // namespace

Shows fittedAs(Shows shows, const QString& held) {
    return shows == Shows::Character && held.isEmpty() ? Shows::Bit : shows;
}

QStringList textsShown(Shows shows, const QString& held) {
    QStringList texts;
    switch (shows) {
    case Shows::Bit:
        texts = {QStringLiteral("0"), QStringLiteral("1")};
        break;
    case Shows::Character:
        // A letter with its other case: the two show at one size, so that
        // "w" never grows to the height of "W".
        for (char32_t c : held.toUcs4()) {
            const QString one = QString::fromUcs4(&c, 1);
            for (const QString& t : {one, one.toUpper(), one.toLower()})
                if (t.toUcs4().size() == 1 && !texts.contains(t)) texts << t;
        }
        break;
    case Shows::Number:
        for (int n = 0; n <= 15; ++n)
            texts << QString::number(n);
        break;
    }
    return texts;
}

BoxInside insideOf(Shows shows, QSize box, double scale, int naturalFrame, const QFont& font,
                   const QPaintDevice* device, const QString& held) {
    shows = fittedAs(shows, held);
    const int frame = std::max(1, qRound(naturalFrame * scale));
    // Below 1:1 the indent shrinks, rounded down for the glyphs' sake, into
    // the box's own margin, but the text never starts on the frame. It does
    // not grow past the box's own: a wider margin would also clip the ink
    // that some glyphs ("j", "J", "_") have left of where they start.
    const int indent = std::clamp(int(lineEditIndent * scale), 1, lineEditIndent);
    const Room room{box, frame, indent};
    const QStringList texts = textsShown(shows, held);
    QFont inside = fitted(font, texts, room, device);
    const bool cased = std::any_of(texts.begin(), texts.end(),
                                   [](const QString& t) { return t.toUpper() != t.toLower(); });
    if (shows == Shows::Character && cased) {
        const qreal least = std::min(font.pointSizeF(), distinctSize(font, device));
        QFont large = font;
        large.setPointSizeF(least);
        if (inside.pointSizeF() < least)
            if (const auto narrow = narrowed(large, texts, room, device)) inside = *narrow;
    }
    return {frame, indent - lineEditIndent, inside};
}
