#include "boxfit.h"

#include "scelta.h"

#include <QFontMetricsF>
#include <QRectF>

#include <algorithm>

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

// Whether every text keeps its ink inside the frame, placed as QLineEdit
// places it: left, after its indent, on a line centred in height.
bool fits(const QFont& font, const QStringList& texts, const Room& room,
          const QPaintDevice* device) {
    const QFontMetricsF metrics(font, device);
    const QFontMetrics whole(font, device);
    const QRect inner(room.frame, room.frame, room.box.width() - 2 * room.frame,
                      room.box.height() - 2 * room.frame);
    const int lineWidth = inner.width() - 2 * room.indent;
    for (const QString& text : texts) {
        if (qRound(metrics.horizontalAdvance(text)) + cursorRoom > lineWidth) return false;
        const int lineHeight = std::max(whole.boundingRect(text).height(), whole.height());
        const int top = inner.y() + (inner.height() - lineHeight + 1) / 2;
        const QRectF ink = metrics.tightBoundingRect(text).translated(inner.x() + room.indent,
                                                                      top + whole.ascent());
        if (!QRectF(inner).contains(ink)) return false;
    }
    return true;
}

// The largest size, up to the font's own, at which the texts fit.
QFont fitted(const QFont& font, const QStringList& texts, const Room& room,
             const QPaintDevice* device) {
    if (fits(font, texts, room, device)) return font;
    QFont trial = font;
    qreal low = 1, high = font.pointSizeF();
    while (high - low > 0.05) {
        const qreal middle = (low + high) / 2;
        trial.setPointSizeF(middle);
        (fits(trial, texts, room, device) ? low : high) = middle;
    }
    trial.setPointSizeF(low);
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
