/*
 * Listens to Qt's messages while the guard is active and turns a start-up that ends in Qt's fatal
 * platform message into one line on stderr. handleMessage stands in front of the previous handler:
 * it stores platform messages, and noteFailure reads from their text which plugins failed. On the
 * fatal message failStartup has diagnose explain each recorded failure, then ends the process. On
 * success release() puts the previous handler back and replays what was held. The state is global
 * because a Qt message handler is a plain function, so it serves one guard at a time.
 */
#include "startupfaults.h"

#include <QByteArray>
#include <QList>
#include <QMessageLogContext>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <mutex>
#include <unistd.h>

namespace {

// The pointers in a QMessageLogContext need not outlive the handler call, so the strings are
// copied for the replay.
struct HeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};

// A platform that Qt tried: not there at all, or there but unable to start.
struct Failure {
    QString platform;
    bool missing;
};

// Messages can come from any thread that logs, so the flag and both lists are touched under this
// lock.
std::mutex guardMutex;
bool guarding = false;
QtMessageHandler previousHandler = nullptr;
QList<HeldMessage> held;
QList<Failure> failures;

bool isPlatformMessage(const QMessageLogContext& context, const QString& text) {
    const QByteArray category(context.category ? context.category : "");
    return category.startsWith("qt.qpa") ||
           text.startsWith(QLatin1String("Failed to create wl_display"));
}

// A text starting with "Could not find" that quotes platform plugin "xcb" records xcb as missing;
// another wording that quotes it records xcb as found but not started. Without a quoted plugin
// nothing is recorded, though the message is still held.
void noteFailure(const QString& text) {
    static const QRegularExpression plugin(QStringLiteral("platform plugin \"([^\"]*)\""));
    const auto match = plugin.match(text);
    if (match.hasMatch())
        failures.append({match.captured(1), text.startsWith(QLatin1String("Could not find"))});
}

// A prefix test, so that names such as wayland-egl count too.
bool isWayland(const QString& platform) {
    return platform.startsWith(QLatin1String("wayland"));
}

// What went wrong with one platform, as the user can check it, and what to do.
struct Diagnosis {
    QString problem, remedy;
    bool display; // a display that is not there or does not answer
};

Diagnosis diagnose(const Failure& failure) {
    const QString& p = failure.platform;
    if (failure.missing) {
        if (isWayland(p))
            return {QStringLiteral("manca il modulo di Qt per Wayland"),
                    QStringLiteral("su Wayland si installa con: apt install qt6-wayland"), false};
        if (p == QLatin1String("xcb"))
            return {QStringLiteral("manca il modulo di Qt per X11"),
                    QStringLiteral("su X11 si installa con: apt install qt6-qpa-plugins"), false};
        return {QStringLiteral("Qt non ha la piattaforma grafica «%1» chiesta da QT_QPA_PLATFORM")
                    .arg(p),
                QStringLiteral("si toglie QT_QPA_PLATFORM o si sceglie xcb (X11) o wayland"),
                false};
    }
    // From here on the plugin was found but did not start, so for X11 and Wayland the display it
    // was pointed at is what gets reported.
    if (p == QLatin1String("xcb")) {
        const QString display = qEnvironmentVariable("DISPLAY");
        if (display.isEmpty())
            return {QStringLiteral("DISPLAY non è impostato"),
                    QStringLiteral("su X11 si imposta DISPLAY"), true};
        return {
            QStringLiteral("il server X11 di DISPLAY=%1 non risponde").arg(display),
            QStringLiteral("si controlla che il server X11 sia avviato e che DISPLAY sia giusto"),
            true};
    }
    if (isWayland(p)) {
        const QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
        return {display.isEmpty()
                    ? QStringLiteral("il display Wayland predefinito (wayland-0) non risponde")
                    : QStringLiteral("il display Wayland di WAYLAND_DISPLAY=%1 non risponde")
                          .arg(display),
                QStringLiteral("si controlla che il compositore Wayland sia avviato e che "
                               "WAYLAND_DISPLAY sia giusto"),
                true};
    }
    return {QStringLiteral("la piattaforma grafica «%1» non si avvia").arg(p),
            QStringLiteral("si sceglie xcb (X11) o wayland con QT_QPA_PLATFORM"), false};
}

// Called with guardMutex held, so the failures cannot change while they are read. It ends the
// process, and the lock is never given back.
[[noreturn]] void failStartup() {
    QStringList problems, remedies;
    bool display = false, triedX11 = false, waylandMissing = false;
    for (const Failure& failure : failures) {
        const Diagnosis d = diagnose(failure);
        problems.append(d.problem);
        // Two missing Wayland plugins share one remedy, which is then named once.
        if (!remedies.contains(d.remedy)) remedies.append(d.remedy);
        display = display || d.display;
        triedX11 = triedX11 || failure.platform == QLatin1String("xcb");
        waylandMissing = waylandMissing || (failure.missing && isWayland(failure.platform));
    }
    // The fatal message can arrive with no plugin recorded; the line still needs a problem and a
    // remedy.
    if (problems.isEmpty()) {
        problems.append(QStringLiteral("nessuna piattaforma grafica di Qt si avvia"));
        remedies.append(QStringLiteral("si sceglie xcb (X11) o wayland con QT_QPA_PLATFORM"));
    }
    // With xcb already among the failures, advice to start on it would be useless.
    if (waylandMissing && !triedX11)
        remedies.append(
            QStringLiteral("su X11 si avvia con: QT_QPA_PLATFORM=xcb codifica-hamming"));
    if (display)
        remedies.append(QStringLiteral("senza schermo si avvia con: xvfb-run codifica-hamming"));
    // Passing both strings to one arg call replaces them in a single pass, so a "%2" inside a
    // problem, which may quote DISPLAY, stays as it is.
    const QByteArray line =
        QStringLiteral("codifica-hamming: non si apre la finestra: %1; %2\n")
            .arg(problems.join(QStringLiteral(", ")), remedies.join(QStringLiteral("; ")))
            .toLocal8Bit();
    std::fwrite(line.constData(), 1, std::size_t(line.size()), stderr);
    std::fflush(stderr);
    // Leaves without running exit handlers or static destructors while Qt is half started; stdio
    // is not flushed either, hence the fflush before it.
    _exit(1);
}

void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    {
        const std::lock_guard lock(guardMutex);
        if (guarding) {
            // Tested before anything is held or passed on: once a handler returns from a fatal
            // message, Qt aborts.
            if (type == QtFatalMsg && text.contains(QLatin1String("platform plugin")))
                failStartup();
            if (isPlatformMessage(context, text)) {
                noteFailure(text);
                held.append(
                    {type, context.file, context.function, context.category, context.line, text});
                return;
            }
        }
    }
    previousHandler(type, context, text);
}

} // namespace

StartupFaultGuard::StartupFaultGuard() {
    // Held across the installation, so a message from another thread waits until previousHandler
    // is set.
    const std::lock_guard lock(guardMutex);
    guarding = true;
    previousHandler = qInstallMessageHandler(handleMessage);
}

StartupFaultGuard::~StartupFaultGuard() {
    release();
}

void StartupFaultGuard::release() {
    QList<HeldMessage> messages;
    {
        const std::lock_guard lock(guardMutex);
        // The destructor calls this again after an explicit release; the lowered flag makes that
        // call do nothing, so no message is replayed twice.
        if (!guarding) return;
        guarding = false;
        qInstallMessageHandler(previousHandler);
        messages.swap(held);
        failures.clear();
    }
    // Replayed from a local list after the lock is dropped, so a slow handler does not block
    // threads waiting in handleMessage.
    for (const HeldMessage& m : messages) {
        // A null pointer was stored as a null QByteArray, and is handed on as null again rather
        // than as an empty string.
        const QMessageLogContext context(m.file.isNull() ? nullptr : m.file.constData(), m.line,
                                         m.function.isNull() ? nullptr : m.function.constData(),
                                         m.category.isNull() ? nullptr : m.category.constData());
        previousHandler(m.type, context, m.text);
    }
}
