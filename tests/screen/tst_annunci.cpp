// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader speaks when the word arrives, after the check and
// after the correction, heard over the accessibility bus: one notification
// with its short sentence, and the focus where the user left it.

#include "form1.h"
#include "on_screen.h"
#include "scenario.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

namespace {

struct Heard {
    QString type, role, name, description;
    int detail1;
};

// The events of this process on the bus, as atspi_events.py hears them.
class Listener {
  public:
    bool start() {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(
            QStringLiteral("/usr/bin/python3"),
            {QStringLiteral(ATSPI_EVENTS), QString::number(QCoreApplication::applicationPid())});
        return QTest::qWaitFor([&] { return read(), ready_; }, 20000);
    }
    ~Listener() {
        process_.closeWriteChannel();
        if (!process_.waitForFinished(5000)) process_.kill();
    }
    const QList<Heard>& heard() {
        read();
        return heard_;
    }
    void clear() {
        read();
        heard_.clear();
    }
    // The notifications that started to show: what a screen reader speaks.
    QStringList spoken() {
        QStringList said;
        for (const Heard& h : heard())
            if (h.type == QLatin1String("object:state-changed:showing") && h.detail1 == 1 &&
                h.role == QLatin1String("notification"))
                said << h.name;
        return said;
    }
    bool focusMoved() {
        for (const Heard& h : heard())
            if (h.type.startsWith(QLatin1String("focus:")) ||
                (h.type == QLatin1String("object:state-changed:focused") && h.detail1 == 1))
                return true;
        return false;
    }

  private:
    void read() {
        while (process_.canReadLine()) {
            const QByteArray line = process_.readLine().trimmed();
            if (line == "ready") {
                ready_ = true;
                continue;
            }
            const QJsonObject o = QJsonDocument::fromJson(line).object();
            heard_.append({o.value(QLatin1String("type")).toString(),
                           o.value(QLatin1String("role")).toString(),
                           o.value(QLatin1String("name")).toString(),
                           o.value(QLatin1String("description")).toString(),
                           o.value(QLatin1String("detail1")).toInt()});
        }
    }

    QProcess process_;
    bool ready_ = false;
    QList<Heard> heard_;
};

} // namespace

class TestAnnunci : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void spokenWithoutMovingTheFocus_data();
    void spokenWithoutMovingTheFocus();

  private:
    void flush();

    Scenario s_;
    Listener listener_;
    int flushes_ = 0;
};

void TestAnnunci::initTestCase() {
    QVERIFY(qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"));
    QVERIFY(onscreen::shownAndSettled(*s_.form));
    s_.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s_.form.get()));
    QVERIFY(listener_.start());
    // The program hears of the listener over the bus, a little later.
    QLineEdit* probe = s_.c().Text8;
    const QString description = probe->accessibleDescription();
    const auto heardAny = [&] {
        probe->setAccessibleDescription(description + u'.');
        probe->setAccessibleDescription(description);
        for (const Heard& h : listener_.heard())
            if (h.type == QLatin1String("object:property-change:accessible-description"))
                return true;
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(heardAny(), 20000);
}

void TestAnnunci::spokenWithoutMovingTheFocus_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("button"); // pressed with Space, the focus on it
    QTest::addColumn<QString>("spoken");
    const QStringList sent{"Nuovo", "Text1 = A", "Codifica", "draw 4"};
    QTest::newRow("arrival") << sent << "Command3"
                             << "Arrivato: bit invertito in posizione 5";
    QTest::newRow("check") << sent + QStringList{"Spedisci", "flight"} << "Command4"
                           << "Sindrome 0101: posizione 5";
    QTest::newRow("correction") << sent + QStringList{"Spedisci", "flight", "Verifica errori"}
                                << "Command5"
                                << "Corretto il bit in posizione 5";
    // Two flipped bits: the syndrome names a third one, which Correggi does not touch.
    QTest::newRow("correction of one of two")
        << sent + QStringList{"Spedisci", "flight", "Text6(9) = 1", "Verifica errori"} << "Command5"
        << "Invertito il bit in posizione 5: la parola ricevuta è ancora diversa da quella "
           "trasmessa";
    QTest::newRow("an empty word") << QStringList{"Nuovo", "draw 4"} << "Command3"
                                   << "Arrivato: parola vuota, nessun bit invertito";
    QTest::newRow("a check that finds nothing")
        << sent + QStringList{"Spedisci", "flight", "repair 4"} << "Command4"
        << "Sindrome 0000: nessun errore rilevato";
}

void TestAnnunci::spokenWithoutMovingTheFocus() {
    QFETCH(QStringList, before);
    QFETCH(QString, button);
    QFETCH(QString, spoken);
    for (const QString& step : before) {
        const int box = step.section(u' ', 1).toInt();
        if (step.startsWith(QLatin1String("draw ")))
            s_.services.drawPosition(box);
        else if (step.startsWith(QLatin1String("repair ")))
            s_.c().Text6[std::size_t(box)]->setText(s_.c().Text5[std::size_t(box)]->text());
        else
            QVERIFY2(s_.run(step), qPrintable(step));
    }
    // The focus on the button, as a keyboard user puts it, heard on the bus.
    auto* pressed = s_.form->findChild<QPushButton*>(button);
    if (!pressed->hasFocus()) {
        listener_.clear();
        pressed->setFocus();
        const auto focused = [&] {
            for (const Heard& h : listener_.heard())
                if (h.type == QLatin1String("object:state-changed:focused") && h.detail1 == 1 &&
                    h.name == pressed->text())
                    return true;
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(focused(), 20000);
    }
    flush();
    listener_.clear();
    QTest::keyClick(pressed, Qt::Key_Space);
    QTRY_VERIFY_WITH_TIMEOUT(!s_.c().Timer1->isActive(), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!listener_.spoken().isEmpty(), 20000);
    // One sentence, and nothing else the reader would speak.
    flush();
    QCOMPARE(listener_.spoken(), QStringList{spoken});
    QVERIFY(!listener_.focusMoved());
    QVERIFY(pressed->hasFocus());
}

// Everything the program has said on the bus so far has been heard: the bus
// keeps the order of one program's events, and a last one is waited for.
void TestAnnunci::flush() {
    QLineEdit* probe = s_.c().Text8;
    const QString description = probe->accessibleDescription();
    const QString marker = description + QStringLiteral(" %1").arg(++flushes_);
    probe->setAccessibleDescription(marker);
    const auto seen = [&] {
        for (const Heard& h : listener_.heard())
            if (h.type == QLatin1String("object:property-change:accessible-description") &&
                h.description == marker)
                return true;
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(seen(), 20000);
    probe->setAccessibleDescription(description);
}

QTEST_MAIN(TestAnnunci)
#include "tst_annunci.moc"
