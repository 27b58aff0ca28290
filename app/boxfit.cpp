#include "boxfit.h"

#include "scelta.h"

#include <QFontMetricsF>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <utility>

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
std::pair<qreal, QRectF> extentOf(const QString& text, const QFontMetricsF& metrics) {
    if (text.size() == 1)
        return {metrics.horizontalAdvance(text.front()), metrics.boundingRect(text.front())};
    return {metrics.horizontalAdvance(text), metrics.tightBoundingRect(text)};
}

// Whether every text keeps its ink inside the frame, placed as QLineEdit
// places it: left, after its indent, on a line centred in height. The
// line's height comes from the font, the same for every text of one line.
bool fits(const QFont& font, const QStringList& texts, const Room& room,
          const QPaintDevice* device) {
    const QFontMetricsF metrics(font, device);
    const QFontMetrics whole(font, device);
    const QRect inner(room.frame, room.frame, room.box.width() - 2 * room.frame,
                      room.box.height() - 2 * room.frame);
    const int lineWidth = inner.width() - 2 * room.indent;
    const int lineHeight = std::max(whole.boundingRect(texts.front()).height(), whole.height());
    const int top = inner.y() + (inner.height() - lineHeight + 1) / 2;
    const QPointF origin(inner.x() + room.indent, top + whole.ascent());
    for (const QString& text : texts) {
        const auto [advance, ink] = extentOf(text, metrics);
        if (qRound(advance) + cursorRoom > lineWidth) return false;
        if (!QRectF(inner).contains(ink.translated(origin))) return false;
    }
    return true;
}

// The largest size, up to the font's own and to a tenth of a point, at
// which the texts fit. Every size tried costs the metrics of every text at
// that size: start from the size that leaves the widest text just its room,
// then step.
QFont fitted(const QFont& font, const QStringList& texts, const Room& room,
             const QPaintDevice* device) {
    if (fits(font, texts, room, device)) return font;
    const QFontMetricsF metrics(font, device);
    qreal widest = 0;
    for (const QString& text : texts)
        widest = std::max(widest, extentOf(text, metrics).first);
    const qreal lineWidth = room.box.width() - 2 * (room.frame + room.indent) - cursorRoom;
    constexpr qreal step = 0.1, smallest = 1;
    const qreal points = font.pointSizeF();
    QFont trial = font;
    const auto fitsAt = [&](qreal size) {
        trial.setPointSizeF(size);
        return fits(trial, texts, room, device);
    };
    qreal size =
        std::clamp(std::floor(points * lineWidth / widest / step) * step, smallest, points);
    if (fitsAt(size)) {
        while (size + step < points && fitsAt(size + step))
            size += step;
    } else {
        while (size > smallest && !fitsAt(size))
            size = std::max(smallest, size - step);
    }
    trial.setPointSizeF(size);
    return trial;
}

} // namespace

QStringList textsShown(Shows shows) {
    QStringList texts;
    switch (shows) {
    case Shows::Bit:
        texts = {QStringLiteral("0"), QStringLiteral("1")};
        break;
    case Shows::Character:
        for (char32_t c : caratteriInTabella())
            texts << QString::fromUcs4(&c, 1);
        break;
    case Shows::Number:
        for (int n = 0; n <= 15; ++n)
            texts << QString::number(n);
        break;
    }
    return texts;
}

BoxInside insideOf(Shows shows, QSize box, double scale, int naturalFrame, const QFont& font,
                   const QPaintDevice* device) {
    const int frame = std::max(1, qRound(naturalFrame * scale));
    // Rounded down, for the glyphs' sake: below 1:1 the indent shrinks into
    // the box's own margin, but the text never starts on the frame.
    const int indent = std::max(1, int(lineEditIndent * scale));
    const Room room{box, frame, indent};
    return {frame, indent - lineEditIndent, fitted(font, textsShown(shows), room, device)};
}
