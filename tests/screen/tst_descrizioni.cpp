// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears, read back over the accessibility bus: every
// bit box's description, the flipped bit, the check's sums and the guide.

#include "form1.h"
#include "recording_services.h"

#include <QAction>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

struct Seen {
    QString role, name, description, text;
};

QString unescaped(QString field) {
    return field.replace(QStringLiteral("\\n"), QStringLiteral("\n"))
        .replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
}

} // namespace

class TestDescrizioni : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void everyBitBoxIsDescribed();
    void flippedBitAndSums();
    void guideIsReadable();
    void earlierFlightSaysSo();

  private:
    // What the bus shows now, by accessible name; waits for `wanted` to appear.
    QHash<QString, Seen> readBus(const QString& wanted = {});
    QLineEdit* box(const QString& name) { return form_->findChild<QLineEdit*>(name); }

    RecordingServices services_;
    std::unique_ptr<Form1> form_;
    QList<Seen> all_; // everything the last reading found, in the bus's order
};

void TestDescrizioni::initTestCase() {
    QVERIFY(qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"));
    form_ = std::make_unique<Form1>(services_);
    form_->showAtStart();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

QHash<QString, Seen> TestDescrizioni::readBus(const QString& wanted) {
    QProcess dump;
    dump.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PYTHONIOENCODING"), QStringLiteral("utf-8"));
    dump.setProcessEnvironment(env);
    QSignalSpy finished(&dump, &QProcess::finished);
    QStringList arguments{QStringLiteral(ATSPI_DUMP),
                          QString::number(QCoreApplication::applicationPid())};
    if (!wanted.isEmpty()) arguments << wanted;
    dump.start(QStringLiteral("/usr/bin/python3"), arguments);
    // The program answers the bus while the reader asks.
    if (!finished.wait(30000)) return {};
    QHash<QString, Seen> seen;
    all_.clear();
    if (dump.exitCode() != 0) return seen;
    const QStringList lines = QString::fromUtf8(dump.readAllStandardOutput()).split(u'\n');
    for (const QString& line : lines) {
        const QStringList f = line.split(u'\t');
        // A box shares its name with its label, the guide with its menu item:
        // the object with a text is the one read here.
        if (f.size() != 4) continue;
        all_.append({f[0], unescaped(f[1]), unescaped(f[2]), unescaped(f[3])});
        if (!f[3].isEmpty() || !seen.contains(unescaped(f[1])))
            seen.insert(all_.back().name, all_.back());
    }
    return seen;
}

// Each box by the name it is announced with, and the description of its role.
void TestDescrizioni::everyBitBoxIsDescribed() {
    box(QStringLiteral("Text1"))->setText(QStringLiteral("A"));
    form_->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    const QHash<QString, Seen> seen = readBus();
    QVERIFY(!seen.isEmpty());
    QCOMPARE(seen.value(QStringLiteral("Codifica Hamming, posizione 4 di 11")).description,
             QStringLiteral("posizione 4: bit di parità, controlla le posizioni 4, 5, 6, 7\n"
                            "uni nel gruppo: 2"));
    QCOMPARE(seen.value(QStringLiteral("Codeword da trasmettere, posizione 6 di 11")).description,
             QStringLiteral("posizione 6: bit di dati di peso 16, controllato dalle parità 2 e 4"));
    QCOMPARE(
        seen.value(QStringLiteral("Codice Attribuito, posizione 1 di 7")).description,
        QStringLiteral("bit di peso 64 del codice attribuito: va nella posizione 3 della parola"));
    // Every bit box says on the bus what its tooltip shows.
    int described = 0;
    for (QLineEdit* b : form_->findChildren<QLineEdit*>()) {
        if (b->objectName() == QLatin1String("Text1")) continue;
        const Seen s = seen.value(b->accessibleName());
        QCOMPARE(s.role, QStringLiteral("text"));
        QVERIFY2(!s.description.isEmpty() && s.description == b->toolTip(),
                 qPrintable(b->objectName()));
        ++described;
    }
    QCOMPARE(described, 7 + 4 * 11 + 4 + 1);
}

void TestDescrizioni::flippedBitAndSums() {
    services_.drawPosition(4);
    form_->findChild<QPushButton*>(QStringLiteral("Command3"))->click();
    QTRY_COMPARE_WITH_TIMEOUT(services_.beeps, 1, 20000);
    form_->findChild<QPushButton*>(QStringLiteral("Command4"))->click();
    const QHash<QString, Seen> seen = readBus();
    QCOMPARE(seen.value(QStringLiteral("Codeword ricevuto, posizione 5 di 11")).description,
             QStringLiteral("posizione 5: bit di dati di peso 32, controllato dalle parità 1 e 4\n"
                            "Bit arrivato invertito"));
    QVERIFY(!seen.value(QStringLiteral("Codeword ricevuto, posizione 4 di 11"))
                 .description.contains(QLatin1String("invertito")));
    QCOMPARE(seen.value(QStringLiteral("Posizione errore (binario), posizione 2 di 4")).description,
             QStringLiteral("bit di peso 4 della sindrome: il controllo della parità 4, posizioni "
                            "4, 5, 6, 7\nposizioni 4, 5, 6, 7: 1 + 0 + 0 + 0 = 1, dispari → 1"));
    QCOMPARE(seen.value(QStringLiteral("Posizione errore (binario), posizione 1 di 4")).description,
             QStringLiteral("bit di peso 8 della sindrome: il controllo della parità 8, posizioni "
                            "8, 9, 10, 11\nposizioni 8, 9, 10, 11: 0 + 0 + 0 + 0 = 0, pari → 0"));
}

// A panel named Guida in the one window, whose text reads as lines.
void TestDescrizioni::guideIsReadable() {
    form_->findChild<QAction*>(QStringLiteral("mnuGuida"))->trigger();
    const QHash<QString, Seen> seen = readBus(QStringLiteral("Guida"));
    const QString text = seen.value(QStringLiteral("Guida")).text;
    QVERIFY2(text.contains(QStringLiteral("Dopo «Verifica errori»")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("formano 0101 in binario: 4 + 1 = 5 in decimale.")));
    QStringList roles;
    for (const Seen& s : all_)
        if (s.name == QLatin1String("Guida")) roles << s.role;
    QVERIFY2(roles.contains(QLatin1String("panel")), qPrintable(roles.join(u',')));
    QVERIFY2(!roles.contains(QLatin1String("filler")) && !roles.contains(QLatin1String("frame")),
             qPrintable(roles.join(u',')));
    // The frames the bus lists are the windows: one.
    QStringList frames;
    for (const Seen& s : all_)
        if (s.role == QLatin1String("frame")) frames << s.name;
    QCOMPARE(frames, QStringList{QStringLiteral("Codifica Hamming  Quorvane")});
    // The eleven positions read as lines, without the toolkit's frame characters.
    for (const QChar internal : {QChar(0xfdd0), QChar(0xfdd1), QChar(0x2028), QChar(0x2029)})
        QVERIFY2(!text.contains(internal), qPrintable(QString::number(internal.unicode(), 16)));
    const QStringList lines = text.split(u'\n');
    QVERIFY2(lines.contains(QStringLiteral("        5  0101     dato 32   0")), qPrintable(text));
    form_->findChild<QAction*>(QStringLiteral("mnuGuida"))->trigger();
}

// A box still red from an earlier flight does not say that it arrived
// inverted, now that another one has.
void TestDescrizioni::earlierFlightSaysSo() {
    box(QStringLiteral("Text1"))->setText(QStringLiteral("A"));
    form_->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    services_.drawPosition(8);
    const int beeps = services_.beeps;
    form_->findChild<QPushButton*>(QStringLiteral("Command3"))->click();
    QTRY_COMPARE_WITH_TIMEOUT(services_.beeps, beeps + 1, 20000);
    const QHash<QString, Seen> seen = readBus();
    const QString earlier =
        seen.value(QStringLiteral("Codeword ricevuto, posizione 5 di 11")).description;
    QCOMPARE(earlier.section(u'\n', -1),
             QStringLiteral("Rosso da un invio precedente, non da quest'ultimo"));
    QVERIFY2(!earlier.contains(QLatin1String("invertito")), qPrintable(earlier));
    QCOMPARE(seen.value(QStringLiteral("Codeword ricevuto, posizione 9 di 11"))
                 .description.section(u'\n', -1),
             QStringLiteral("Bit arrivato invertito"));
    int inverted = 0;
    for (const Seen& s : all_)
        inverted += s.description.contains(QLatin1String("invertito"));
    QCOMPARE(inverted, 1);
}

QTEST_MAIN(TestDescrizioni)
#include "tst_descrizioni.moc"
