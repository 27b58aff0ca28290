// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader learns of this process over the accessibility bus
// (run inside with_accessibility.sh), through tests/atspi_probe.py.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QString>
#include <QStringList>

namespace accessibility {

// What a screen reader hears of a window of this process: whether it is the
// active one, and which objects hold the focus.
struct Heard {
    bool active = false;
    QStringList focused;
    QString error;
};

// Asks the bus while this process goes on answering it.
inline Heard hearFocus(qint64 pid, const QString& title) {
    QProcess probe;
    QSignalSpy finished(&probe, &QProcess::finished);
    probe.start(QStringLiteral("/usr/bin/python3"),
                {QStringLiteral(ATSPI_PROBE), QString::number(pid), title});
    if (!finished.wait(20000)) return {false, {}, QStringLiteral("the probe did not answer")};
    const QJsonObject said = QJsonDocument::fromJson(probe.readAllStandardOutput()).object();
    Heard heard;
    heard.active = said.value(QLatin1String("active")).toBool();
    for (const QJsonValue& name : said.value(QLatin1String("focused")).toArray())
        heard.focused << name.toString();
    heard.error = said.value(QLatin1String("error")).toString();
    if (said.isEmpty()) heard.error = QString::fromLocal8Bit(probe.readAllStandardError());
    return heard;
}

} // namespace accessibility
