// SPDX-License-Identifier: GPL-3.0-or-later
// The parity groups against the rule they come from: parity p covers the
// positions whose number, written in binary, has the bit of value p set.

#include "gruppi.h"

#include <QTest>

#include <algorithm>

class TestGruppi : public QObject {
    Q_OBJECT
  private slots:
    void everyPosition_data();
    void everyPosition();
};

void TestGruppi::everyPosition_data() {
    QTest::addColumn<int>("position"); // 0-based
    for (int k = 0; k < lunghezzaParola; ++k)
        QTest::addRow("position %d (binary %s)", k + 1,
                      qPrintable(QString::number(k + 1, 2).rightJustified(4, u'0')))
            << k;
}

void TestGruppi::everyPosition() {
    QFETCH(int, position);
    const int number = position + 1;
    const bool parity = (number & (number - 1)) == 0; // a power of two
    const GruppoParita* own = gruppoDellaParita(std::int16_t(position));
    QCOMPARE(own != nullptr, parity);
    if (own) {
        QCOMPARE(own->posizioneParita, position);
        // Its group: every position with the bit of value `number` set.
        QList<int> expected, got;
        for (int q = 1; q <= lunghezzaParola; ++q)
            if (q & number) expected << q - 1;
        for (std::int16_t q : own->posizioni)
            got << q;
        QCOMPARE(got, expected);
        // Its check: the syndrome cell of that weight, index 0 weighing 8.
        QCOMPARE(8 >> own->indiceSindrome, number);
        QCOMPARE(&gruppoDellaSindrome(own->indiceSindrome), own);
    }
    // The groups holding the position: one for each bit j set in its number.
    QList<int> expectedParities, gotParities;
    for (int j = 0; j < 4; ++j)
        if (number >> j & 1) expectedParities << (1 << j);
    for (const GruppoParita* g : gruppiCheControllano(std::int16_t(position)))
        gotParities << g->posizioneParita + 1;
    QCOMPARE(gotParities, expectedParities);
    QCOMPARE(gotParities.size() == 1, parity);
}

QTEST_MAIN(TestGruppi)
#include "tst_gruppi.moc"
