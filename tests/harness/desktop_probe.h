// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the X server and the window manager report about a window, read with
// the desktop's own tools (xwininfo, xprop), in the screen's pixels.

#include <QDeadlineTimer>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QWindow>

#include <cmath>
#include <optional>

namespace desktop {

inline QString run(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(10000)) return {};
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

inline QString hex(WId window) {
    return QStringLiteral("0x%1").arg(window, 0, 16);
}

inline std::optional<int> field(const QString& text, const char* label) {
    const QRegularExpression re(QString::fromLatin1(label) + QStringLiteral(":\\s*(-?\\d+)"));
    const auto m = re.match(text);
    if (!m.hasMatch()) return std::nullopt;
    return m.captured(1).toInt();
}

struct WindowFacts {
    QRect geometry; // absolute, inside the border that X draws (none here)
    bool viewable = false;
};

inline WindowFacts facts(WId window) {
    const QString out = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), hex(window)});
    const auto x = field(out, "Absolute upper-left X"), y = field(out, "Absolute upper-left Y");
    const auto w = field(out, "Width"), h = field(out, "Height");
    if (!x || !y || !w || !h) return {};
    return {QRect(*x, *y, *w, *h), out.contains(QLatin1String("Map State: IsViewable"))};
}

// The window manager's frame: the ancestor of the client that is a child of
// the root window (the client itself without a window manager).
inline WId frameOf(WId client) {
    WId window = client;
    for (int depth = 0; depth < 8; ++depth) {
        const QString out = run(QStringLiteral("xwininfo"),
                                {QStringLiteral("-children"), QStringLiteral("-id"), hex(window)});
        const auto root =
            QRegularExpression(QStringLiteral("Root window id: (0x[0-9a-f]+)")).match(out);
        const auto parent =
            QRegularExpression(QStringLiteral("Parent window id: (0x[0-9a-f]+)")).match(out);
        if (!root.hasMatch() || !parent.hasMatch()) return 0;
        if (parent.captured(1) == root.captured(1)) return window;
        window = WId(parent.captured(1).toULongLong(nullptr, 16));
    }
    return 0;
}

// The value part of one property, "" when it is not set.
inline QString property(const QStringList& where, const char* name) {
    const QString out =
        run(QStringLiteral("xprop"), where + QStringList{QString::fromLatin1(name)}).trimmed();
    const qsizetype eq = out.indexOf(QLatin1String(" = "));
    return eq < 0 ? QString() : out.mid(eq + 3);
}

inline QString windowProperty(WId window, const char* name) {
    return property({QStringLiteral("-id"), hex(window)}, name);
}

inline QList<int> numbers(const QString& list) {
    QList<int> result;
    for (const QString& part : list.split(u','))
        result.append(part.trimmed().toInt());
    return result;
}

inline QSize rootSize() {
    const QString out = run(QStringLiteral("xwininfo"), {QStringLiteral("-root")});
    return {field(out, "Width").value_or(0), field(out, "Height").value_or(0)};
}

// _NET_WORKAREA of the first desktop; the whole root where the window
// manager publishes none.
inline QRect workArea() {
    const QList<int> n = numbers(property({QStringLiteral("-root")}, "_NET_WORKAREA"));
    if (n.size() >= 4) return QRect(n[0], n[1], n[2], n[3]);
    return QRect(QPoint(0, 0), rootSize());
}

// "x,y wxh", as xwininfo gives a place.
inline QString placeText(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

inline bool rolledUp(WId client) {
    return windowProperty(client, "_NET_WM_STATE").contains(QLatin1String("SHADED"));
}

// The frame that the user sees: the client and the extents that the window
// manager reports around it. (The frame window of some window managers is
// larger, by invisible borders and shadows.) A maximized window's borders
// may lie off the screen (fluxbox): then only its client and title bar are
// seen.
inline WindowFacts visibleFrame(WId client) {
    WindowFacts f = facts(client);
    const QList<int> e = numbers(windowProperty(client, "_NET_FRAME_EXTENTS"));
    const bool maximized =
        windowProperty(client, "_NET_WM_STATE").contains(QLatin1String("MAXIMIZED_HORZ"));
    if (e.size() == 4)
        f.geometry = f.geometry.marginsAdded(maximized ? QMargins(0, e[2], 0, 0)
                                                       : QMargins(e[0], e[2], e[1], e[3]));
    return f;
}

// Why the window is not whole inside the area, or (mustFill) does not
// cover it; empty when it is as asked. dpr is the window's device pixel
// ratio.
inline QString notWhole(WId client, const QRect& area, qreal dpr, bool mustFill) {
    const WindowFacts f = visibleFrame(client);
    if (!f.viewable) return QStringLiteral("not viewable");
    if (rolledUp(client)) return QStringLiteral("rolled up to the title bar");
    if (!area.contains(f.geometry))
        return QStringLiteral("frame %1 outside the work area %2")
            .arg(placeText(f.geometry), placeText(area));
    if (!mustFill) return {};
    if (windowProperty(client, "_NET_FRAME_EXTENTS").isEmpty()) {
        // Where the window manager tells nothing of its frame (weston's), the
        // window covers the work area only when it maximizes the window;
        // there its frame window holds invisible shadows, and covers the
        // work area.
        if (!windowProperty(client, "_NET_WM_STATE").contains(QLatin1String("MAXIMIZED")))
            return {};
        const QRect frameWindow = facts(frameOf(client)).geometry;
        if (!frameWindow.contains(area))
            return QStringLiteral("frame window %1 does not cover the work area %2")
                .arg(placeText(frameWindow), placeText(area));
        return {};
    }
    // At a fractional scale each edge rounds to a whole screen pixel, and the
    // window keeps clear of the right and bottom edges.
    const int slack = dpr == std::floor(dpr) ? 3 : int(std::ceil(3 * dpr));
    if (f.geometry.width() < area.width() - slack || f.geometry.height() < area.height() - slack)
        return QStringLiteral("frame %1 does not fill the work area %2")
            .arg(placeText(f.geometry), placeText(area));
    return {};
}

// Changes the size of the screen as a new resolution would (Xvfb offers
// only its first size as a mode: this one is added).
inline bool setScreenSize(QSize size) {
    const QString output =
        run(QStringLiteral("xrandr"), {}).section(u'\n', 1, 1).section(u' ', 0, 0);
    const QString name = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    const QString w = QString::number(size.width()), h = QString::number(size.height());
    const auto xrandr = [](const QStringList& arguments) {
        QProcess p;
        p.start(QStringLiteral("xrandr"), arguments);
        return p.waitForFinished(10000) && p.exitCode() == 0;
    };
    return xrandr(
               {QStringLiteral("--newmode"), name, QStringLiteral("60"), w, w, w, w, h, h, h, h}) &&
           xrandr({QStringLiteral("--addmode"), output, name}) &&
           xrandr({QStringLiteral("--output"), output, QStringLiteral("--mode"), name});
}

// Watches what the X server and the window manager do to a window's
// structure (xev): how often it is unmapped, and the places the window
// manager tells it (its synthetic ConfigureNotify, in root coordinates). A
// property change of the watch's own marks where it starts and where it
// ends, so no event in between is missed.
class StructureWatch {
  public:
    explicit StructureWatch(WId window) : window_(window) {
        xev_.start(QStringLiteral("xev"), {QStringLiteral("-id"), hex(window),
                                           QStringLiteral("-event"), QStringLiteral("structure"),
                                           QStringLiteral("-event"), QStringLiteral("property")});
        watching_ = xev_.waitForStarted(5000) && mark();
    }
    ~StructureWatch() {
        xev_.kill();
        xev_.waitForFinished(5000);
    }
    struct Seen {
        int unmaps = 0;
        QList<QPoint> places;
    };
    // What happened since the watch started; none when xev did not show the
    // watch's own marks around that time.
    std::optional<Seen> seen() {
        if (!watching_ || !mark()) return std::nullopt;
        Seen s{int(seen_.count(QLatin1String("UnmapNotify"))), {}};
        static const QRegularExpression told(QStringLiteral(
            "ConfigureNotify event, [^\\n]*synthetic YES,[^(]*\\((-?\\d+),(-?\\d+)\\)"));
        for (auto m = told.globalMatch(seen_); m.hasNext();) {
            const auto place = m.next();
            s.places.append(QPoint(place.captured(1).toInt(), place.captured(2).toInt()));
        }
        return s;
    }

  private:
    // Each mark has a property of its own: its change is the last event
    // before the mark returns. False when xev does not show it.
    bool mark() {
        const QString name = QStringLiteral("HAMMING_WATCH_%1").arg(++marks_);
        const QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired() && xev_.state() == QProcess::Running) {
            run(QStringLiteral("xprop"),
                {QStringLiteral("-id"), hex(window_), QStringLiteral("-f"), name,
                 QStringLiteral("32c"), QStringLiteral("-set"), name, QStringLiteral("1")});
            xev_.waitForReadyRead(200);
            seen_ += QString::fromLocal8Bit(xev_.readAllStandardOutput());
            if (seen_.contains(QStringLiteral("(%1)").arg(name))) return true;
        }
        return false;
    }

    WId window_;
    QProcess xev_;
    QString seen_;
    int marks_ = 0;
    bool watching_ = false;
};

} // namespace desktop
