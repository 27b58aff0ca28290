// SPDX-License-Identifier: GPL-3.0-or-later
// The syndrome decoder.

#include "bin_dec.h"
#include "core_support.h"
#include "decodifica.h"
#include "scelta.h"

#include <QTest>

// Checks decodifica and bin_dec through the global arrays they share: a word is loaded into
// ricevuto, decodifica fills the four cells of sindrome, and bin_dec is expected to give the
// number those cells spell, cell 0 being the 8. Expected values rest on one rule, that the
// syndrome is the XOR of the 1-based positions holding odd values. The arrays outlive a test, so
// the slot that wants them untouched must stay first, and the others fill ricevuto before each
// check.
Q_DECLARE_METATYPE(Word)

namespace {

QString syndromeText() {
    return QStringLiteral("%1 %2 %3 %4")
        .arg(sindrome[0])
        .arg(sindrome[1])
        .arg(sindrome[2])
        .arg(sindrome[3]);
}

} // namespace

class TestDecodifica : public QObject {
    Q_OBJECT
  private slots:
    // Runs first, in a fresh process: nothing has called decodifica yet.
    void binDecBeforeAnyCheckIsZero();
    void checksAWord_data();
    void checksAWord();
    void everyEntryAndEverySingleFlip();
    void binDecIsXorOfOnePositions();
};

void TestDecodifica::binDecBeforeAnyCheckIsZero() {
    QCOMPARE(bin_dec(), std::int16_t(0));
}

void TestDecodifica::checksAWord_data() {
    QTest::addColumn<Word>("before"); // what sindrome's word held before the check
    QTest::addColumn<Word>("received");
    QTest::addColumn<QString>("syndrome");
    QTest::addColumn<int>("value");
    const Word a = bits<11>("1 0 0 1 1 0 0 0 0 0 0");
    const Word ones = bits<11>("1 1 1 1 1 1 1 1 1 1 1");
    QTest::newRow("codeword of A") << ones << a << "0 0 0 0" << 0;
    // Entry k spells k + 1 in binary, the 1-based position of the inverted cell: cell 4 is
    // position 5, so 0 1 0 1.
    const char* syndromes[] = {"0 0 0 1", "0 0 1 0", "0 0 1 1", "0 1 0 0", "0 1 0 1", "0 1 1 0",
                               "0 1 1 1", "1 0 0 0", "1 0 0 1", "1 0 1 0", "1 0 1 1"};
    for (int k = 0; k < 11; ++k) {
        Word w = a;
        w[std::size_t(k)] = std::int16_t(1 - w[std::size_t(k)]);
        QTest::addRow("A, cell %d inverted", k) << Word{} << w << syndromes[k] << k + 1;
    }
    QTest::newRow("A, cells 3 and 7 inverted")
        << Word{} << bits<11>("1 0 0 0 1 0 0 1 0 0 0") << "1 1 0 0" << 12;
    QTest::newRow("A, cells 0 and 1 inverted")
        << Word{} << bits<11>("0 1 0 1 1 0 0 0 0 0 0") << "0 0 1 1" << 3;
    QTest::newRow("cells 6 and 7 in zeros")
        << Word{} << bits<11>("0 0 0 0 0 0 1 1 0 0 0") << "1 1 1 1" << 15;
    QTest::newRow("all zeros after a nonzero syndrome")
        << bits<11>("0 0 0 0 0 0 1 1 0 0 0") << Word{} << "0 0 0 0" << 0;
    QTest::newRow("A, cell 4 holds 2")
        << Word{} << bits<11>("1 0 0 1 2 0 0 0 0 0 0") << "0 1 0 1" << 5;
    QTest::newRow("A, cell 4 holds -1 (odd)")
        << Word{} << bits<11>("1 0 0 1 -1 0 0 0 0 0 0") << "0 0 0 0" << 0;
    QTest::newRow("A, cell 2 holds -3 (odd)")
        << Word{} << bits<11>("1 0 -3 1 1 0 0 0 0 0 0") << "0 0 1 1" << 3;
    QTest::newRow("A, cell 2 holds -2 (even)")
        << Word{} << bits<11>("1 0 -2 1 1 0 0 0 0 0 0") << "0 0 0 0" << 0;
    Word max;
    // Each value is odd and the groups have 6, 6, 4 and 4 members, so the sums are even, although
    // 6 * 32767 = 196602 is far beyond 16 bits. Clearing cell 4, position 5, leaves 5 and 3 odd
    // values in the groups of 1 and 4: syndrome 5.
    max.fill(32767);
    QTest::newRow("32767 everywhere") << Word{} << max << "0 0 0 0" << 0;
    Word maxBut4 = max;
    maxBut4[4] = 0;
    QTest::newRow("32767 everywhere but cell 4") << Word{} << maxBut4 << "0 1 0 1" << 5;
    Word min;
    min.fill(-32768);
    QTest::newRow("-32768 everywhere") << ones << min << "0 0 0 0" << 0;
    Word mixed{};
    mixed[0] = 32767;
    mixed[2] = 32767;
    mixed[4] = -32768;
    mixed[6] = -32767;
    // Odd cells 0, 2 and 6: checks 1 and 4 fail, check 2 sees two odd cells.
    QTest::newRow("large odd and even values") << Word{} << mixed << "0 1 0 1" << 5;
}

void TestDecodifica::checksAWord() {
    QFETCH(Word, before);
    QFETCH(Word, received);
    QFETCH(QString, syndrome);
    QFETCH(int, value);
    // A first check on another word leaves its syndrome in the cells, so a decodifica that failed
    // to overwrite one of them would show up in the second.
    load(ricevuto, before);
    decodifica();
    load(ricevuto, received);
    decodifica();
    QCOMPARE(syndromeText(), syndrome);
    QCOMPARE(int(bin_dec()), value);
    // The check must leave the received word as it was.
    QCOMPARE(toWord(ricevuto), received);
}

void TestDecodifica::everyEntryAndEverySingleFlip() {
    int entries = 0;
    for (char32_t cp = 0; cp < 0x100; ++cp) {
        const auto column = scelta(std::u32string(1, cp));
        if (!column) continue;
        ++entries;
        const Word word = encode(QString::fromUcs4(&cp, 1)).hamming;
        load(ricevuto, word);
        decodifica();
        QVERIFY2(bin_dec() == 0, qPrintable(QString::number(cp)));
        for (int k = 0; k < 11; ++k) {
            Word flipped = word;
            flipped[std::size_t(k)] = std::int16_t(1 - flipped[std::size_t(k)]);
            load(ricevuto, flipped);
            decodifica();
            QCOMPARE(int(bin_dec()), k + 1);
        }
    }
    QCOMPARE(entries, 92); // every character of the table, "£" among them
}

void TestDecodifica::binDecIsXorOfOnePositions() {
    // 2048 is 2 to the 11th: bit k of n fills cell k, so each possible word of zeros and ones is
    // tried. n = 24 sets cells 3 and 4, and 4 XOR 5 = 1.
    for (int n = 0; n < 2048; ++n) {
        int expected = 0;
        for (int k = 0; k < 11; ++k) {
            ricevuto[k] = std::int16_t((n >> k) & 1);
            if (ricevuto[k] == 1) expected ^= k + 1;
        }
        decodifica();
        for (int i = 0; i < 4; ++i)
            QVERIFY(sindrome[i] == 0 || sindrome[i] == 1);
        QCOMPARE(int(bin_dec()), expected);
    }
}

QTEST_GUILESS_MAIN(TestDecodifica)
#include "tst_decodifica.moc"
