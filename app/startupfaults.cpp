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
QtMessageHandler previousHandler = nullptr;
QList<HeldMessage> held;
QList<Failure> failures;

bool isPlatformMessage(const QMessageLogContext& context, const QString& text)
{
    const QByteArray category(context.category ? context.category : "");
    return category.startsWith("qt.qpa") || text.startsWith(QLatin1String("Failed to create wl_display"));
}

void noteFailure(const QString& text)
{
    static const QRegularExpression plugin(QStringLiteral("platform plugin \"([^\"]*)\""));
    const auto match = plugin.match(text);
    if (match.hasMatch())
        failures.append({match.captured(1), text.startsWith(QLatin1String("Could not find"))});
}

QString environment(const char* name)
{
    return qEnvironmentVariable(name);
}

// What went wrong with one platform, as the user can check it.
QString describe(const Failure& failure)
{
    const QString& p = failure.platform;
    if (failure.missing) {
        if (p == QLatin1String("wayland"))
            return QStringLiteral("manca il modulo di Qt per Wayland");
        if (p == QLatin1String("xcb"))
            return QStringLiteral("manca il modulo di Qt per X11");
        return QStringLiteral("Qt non ha la piattaforma grafica «%1» chiesta da QT_QPA_PLATFORM").arg(p);
    }
    if (p == QLatin1String("xcb")) {
        const QString display = environment("DISPLAY");
        return display.isEmpty() ? QStringLiteral("DISPLAY non è impostato")
                                 : QStringLiteral("il server X11 di DISPLAY=%1 non risponde").arg(display);
    }
    if (p.startsWith(QLatin1String("wayland"))) {
        const QString display = environment("WAYLAND_DISPLAY");
        return QStringLiteral("il display Wayland %1 non risponde")
            .arg(display.isEmpty() ? QStringLiteral("predefinito (wayland-0)")
                                   : QStringLiteral("di WAYLAND_DISPLAY=%1").arg(display));
    }
    return QStringLiteral("la piattaforma grafica «%1» non si avvia").arg(p);
}

// What to do: installing what is missing comes first.
QString advise()
{
    for (const Failure& failure : failures) {
        if (!failure.missing)
            continue;
        if (failure.platform == QLatin1String("wayland"))
            return QStringLiteral("si installa con: apt install qt6-wayland, oppure si avvia su X11 con: "
                                  "QT_QPA_PLATFORM=xcb codifica-hamming");
        if (failure.platform == QLatin1String("xcb"))
            return QStringLiteral("si installa con: apt install qt6-qpa-plugins");
        return QStringLiteral("si toglie QT_QPA_PLATFORM o si sceglie xcb (X11) o wayland");
    }
    return QStringLiteral("si controlla che il desktop grafico sia avviato e che DISPLAY o WAYLAND_DISPLAY "
                          "siano giusti; senza schermo si avvia con: xvfb-run codifica-hamming");
}

[[noreturn]] void failStartup()
{
    QStringList what;
    for (const Failure& failure : failures)
        what.append(describe(failure));
    if (what.isEmpty())
        what.append(QStringLiteral("nessuna piattaforma grafica di Qt si avvia"));
    const QByteArray line = QStringLiteral("codifica-hamming: non si apre la finestra: %1; %2\n")
                                .arg(what.join(QStringLiteral(", ")), advise())
                                .toLocal8Bit();
    std::fwrite(line.constData(), 1, std::size_t(line.size()), stderr);
    std::fflush(stderr);
    _exit(1);
}

void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    {
        const std::lock_guard lock(guardMutex);
        if (guarding) {
            if (type == QtFatalMsg && text.contains(QLatin1String("platform plugin")))
                failStartup();
            if (isPlatformMessage(context, text)) {
                noteFailure(text);
                held.append({type, context.file, context.function, context.category, context.line, text});
                return;
            }
        }
    }
    previousHandler(type, context, text);
}

} // namespace

StartupFaultGuard::StartupFaultGuard()
{
    const std::lock_guard lock(guardMutex);
    guarding = true;
    previousHandler = qInstallMessageHandler(handleMessage);
}

StartupFaultGuard::~StartupFaultGuard() { release(); }

void StartupFaultGuard::release()
{
    QList<HeldMessage> messages;
    {
        const std::lock_guard lock(guardMutex);
        if (!guarding)
            return;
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
