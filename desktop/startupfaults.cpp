// SPDX-License-Identifier: GPL-3.0-or-later
#include "startupfaults.h"

#include <QByteArray>
#include <QList>
#include <QMessageLogContext>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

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

std::mutex guardMutex;
bool guarding = false;
DesktopEnvironment environment;
QtMessageHandler previousHandler = nullptr;
QList<HeldMessage> held;
QList<Failure> failures;

const QString withoutScreen =
    QStringLiteral("senza schermo avviarlo con: xvfb-run codifica-hamming");
#ifdef Q_OS_WIN
constexpr bool onWindows = true;
const QString chooseAPlatform = QStringLiteral("reinstallare il programma");
#else
constexpr bool onWindows = false;
const QString chooseAPlatform = QStringLiteral("scegliere xcb (X11) o wayland con QT_QPA_PLATFORM");
#endif

// The plugin loader names each platform it tries in its own category: a
// warning for one it cannot find, a note for one found that did not start.
void noteFailure(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (qstrcmp(context.category, "qt.qpa.plugin") != 0) return;
    static const QRegularExpression quoted(QStringLiteral("\"([^\"]+)\""));
    const auto match = quoted.match(text);
    if (match.hasMatch()) failures.append({match.captured(1), type == QtWarningMsg});
}

bool isWayland(const QString& platform) {
    return platform.startsWith(QLatin1String("wayland"));
}

// What went wrong with one platform, as the user can check it, and what to do.
struct Diagnosis {
    QString problem, remedy;
    bool display; // a display that is not there or does not answer
};

#ifdef Q_OS_WIN
// On Windows the one platform travels beside the program, in its platforms
// folder: a copy without it, or a broken one, is what keeps it from starting.
Diagnosis diagnose(const Failure& failure) {
    const QString& p = failure.platform;
    if (p != QLatin1String("windows"))
        return {QStringLiteral("Qt non ha la piattaforma grafica «%1» chiesta da QT_QPA_PLATFORM")
                    .arg(p),
                QStringLiteral("togliere la variabile d'ambiente QT_QPA_PLATFORM"), false};
    if (failure.missing)
        return {QStringLiteral("manca platforms\\qwindows.dll accanto al programma"),
                QStringLiteral("copiare la cartella del programma intera, o reinstallarlo"), false};
    return {QStringLiteral("platforms\\qwindows.dll accanto al programma non si avvia"),
            chooseAPlatform, false};
}
#else
Diagnosis diagnoseMissing(const QString& p) {
    if (isWayland(p))
        return {QStringLiteral("manca il modulo di Qt per Wayland"),
                QStringLiteral("per Wayland installare qt6-wayland (apt install qt6-wayland)"),
                false};
    if (p == QLatin1String("xcb"))
        return {QStringLiteral("manca il modulo di Qt per X11"),
                // Debian 12 ships the X11 plugin inside the GUI library itself.
                QStringLiteral("per X11 reinstallare libqt6gui6 (apt install --reinstall "
                               "libqt6gui6)"),
                false};
    return {
        QStringLiteral("Qt non ha la piattaforma grafica «%1» chiesta da QT_QPA_PLATFORM").arg(p),
        QStringLiteral("togliere QT_QPA_PLATFORM o porlo a xcb (X11) o a wayland"), false};
}

Diagnosis diagnose(const Failure& failure) {
    const QString& p = failure.platform;
    if (failure.missing) return diagnoseMissing(p);
    if (p == QLatin1String("xcb")) {
        const QString display = QString::fromLocal8Bit(environment.display);
        if (display.isEmpty())
            return {QStringLiteral("DISPLAY non è impostato"),
                    QStringLiteral("per X11 impostare DISPLAY"), true};
        return {QStringLiteral("il server X11 di DISPLAY=%1 non risponde").arg(display),
                QStringLiteral("avviare il server X11 o correggere DISPLAY"), true};
    }
    if (isWayland(p)) {
        const QString display = QString::fromLocal8Bit(environment.waylandDisplay);
        return {display.isEmpty()
                    ? QStringLiteral("il display Wayland predefinito (wayland-0) non risponde")
                    : QStringLiteral("il display Wayland di WAYLAND_DISPLAY=%1 non risponde")
                          .arg(display),
                QStringLiteral("avviare il compositore Wayland o correggere WAYLAND_DISPLAY"),
                true};
    }
    return {QStringLiteral("la piattaforma grafica «%1» non si avvia").arg(p), chooseAPlatform,
            false};
}
#endif

[[noreturn]] void exitWith(const QString& problem, const QString& remedy) {
    const QByteArray line =
        QStringLiteral("codifica-hamming: %1; %2\n").arg(problem, remedy).toLocal8Bit();
    std::fwrite(line.constData(), 1, std::size_t(line.size()), stderr);
    std::fflush(stderr);
#ifdef Q_OS_WIN
    // A program started from the Start menu has no console to read: the
    // same words in a box of the system's own, as Qt cannot show one
    // without its platform.
    const auto sentence = [](QString text) { return text.replace(0, 1, text.at(0).toUpper()); };
    const QString text =
        sentence(problem) + QStringLiteral(".\n\n") + sentence(remedy) + QLatin1Char('.');
    MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(text.utf16()), L"Codifica Hamming",
                MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
#endif
    std::_Exit(1);
}

[[noreturn]] void failStartup() {
    QStringList problems, remedies;
    bool display = false, triedX11 = false, waylandMissing = false;
    for (const Failure& failure : failures) {
        const Diagnosis d = diagnose(failure);
        problems.append(d.problem);
        if (!remedies.contains(d.remedy)) remedies.append(d.remedy);
        display = display || d.display;
        triedX11 = triedX11 || failure.platform == QLatin1String("xcb");
        waylandMissing = waylandMissing || (failure.missing && isWayland(failure.platform));
    }
    if (problems.isEmpty()) {
        problems.append(QStringLiteral("nessuna piattaforma grafica di Qt si avvia"));
        remedies.append(chooseAPlatform);
    }
    if (waylandMissing && !triedX11 && !onWindows)
        remedies.append(
            QStringLiteral("per X11 avviarlo con: QT_QPA_PLATFORM=xcb codifica-hamming"));
    if (display) remedies.append(withoutScreen);
    exitWith(QStringLiteral("non si apre la finestra: ") + problems.join(QStringLiteral(", ")),
             remedies.join(QStringLiteral("; ")));
}

void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    {
        const std::lock_guard lock(guardMutex);
        if (guarding) {
            // While the guard stands, only the platform's start can fail.
            if (type == QtFatalMsg) failStartup();
            noteFailure(type, context, text);
            held.append(
                {type, context.file, context.function, context.category, context.line, text});
            return;
        }
    }
    previousHandler(type, context, text);
}

#ifdef Q_OS_WIN
// Whether Qt's windows platform is where the program's qt.conf has Qt look
// for it: beside the program, in platforms.
bool windowsPlatformBeside() {
    std::wstring path(32768, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
    path.resize(length);
    path.erase(path.find_last_of(L'\\') + 1);
    return GetFileAttributesW((path + L"platforms\\qwindows.dll").c_str()) !=
           INVALID_FILE_ATTRIBUTES;
}
#endif

} // namespace

StartupFaultGuard::StartupFaultGuard(const DesktopEnvironment& desktop) {
    const std::lock_guard lock(guardMutex);
    environment = desktop;
#ifdef Q_OS_WIN
    // Measured: without its windows platform, Qt 6.4 shows a box of its own,
    // in English, before its fatal message reaches the guard. The guard looks
    // for the platform first.
    if (desktop.qpaPlatform.isEmpty() && !windowsPlatformBeside()) {
        failures.append({QStringLiteral("windows"), true});
        failStartup();
    }
#endif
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
        if (!guarding) return;
        guarding = false;
        qInstallMessageHandler(previousHandler);
        messages.swap(held);
        failures.clear();
    }
    for (const HeldMessage& m : messages) {
        const QMessageLogContext context(m.file.isNull() ? nullptr : m.file.constData(), m.line,
                                         m.function.isNull() ? nullptr : m.function.constData(),
                                         m.category.isNull() ? nullptr : m.category.constData());
        previousHandler(m.type, context, m.text);
    }
}

void failWithoutDisplay() {
    exitWith(QStringLiteral("serve un desktop grafico (né DISPLAY né WAYLAND_DISPLAY sono "
                            "impostati)"),
             withoutScreen);
}
