#pragma once
// What the X server and the window manager report about a window, read with
// the desktop's own tools (xwininfo, xprop), in the screen's pixels.

#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QWindow>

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

} // namespace desktop
