// SPDX-License-Identifier: GPL-3.0-or-later
// The Hamming encoder.

#include "Ham.h"
#include "core_support.h"
#include "scelta.h"

#include <QTest>

// Checks the Hamming encoder against worked examples: data functions list the inputs with the
// words they must give, and the tests run encode or Ham and compare. Both work on the shared array
// codeword, so a test fills it first or relies on what encode has just left there. Positions count
// from 1, with parity at 1, 2, 4 and 8.
Q_DECLARE_METATYPE(Word)

class TestHam : public QObject {
    Q_OBJECT
  private slots:
    void encodesTheExamples_data();
    void encodesTheExamples();
    void finishedCodewordIsLeftAlone_data();
    void finishedCodewordIsLeftAlone();
    void parityOneOnEntryIsKept_data();
    void parityOneOnEntryIsKept();
};

void TestHam::encodesTheExamples_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("column");
    QTest::addColumn<Word>("zeroParity");
    QTest::addColumn<Word>("expected");
    auto row = [](const char* name, const QString& text, int column, const char* zero,
                  const char* full) {
        QTest::newRow(name) << text << column << bits<11>(zero) << bits<11>(full);
    };
    row("!", "!", 0, "0 0 0 0 0 0 0 0 0 0 1", "1 1 0 0 0 0 0 1 0 0 1");
    row("empty text", "", 0, "0 0 0 0 0 0 0 0 0 0 1", "1 1 0 0 0 0 0 1 0 0 1");
    row("?", "?", 0, "0 0 0 0 0 0 0 0 0 0 1", "1 1 0 0 0 0 0 1 0 0 1");
    row("0", "0", 15, "0 0 0 0 0 1 0 0 0 0 0", "0 1 0 1 0 1 0 0 0 0 0");
    // Column 31 gives code 32, or 0100000, spread over data positions 3, 5, 6, 7, 9, 10 and 11, so
    // only position 5 is 1. As 5 = 4 + 1, parities 4 and 1 become 1.
    row("A", "A", 31, "0 0 0 0 1 0 0 0 0 0 0", "1 0 0 1 1 0 0 0 0 0 0");
    row("C", "C", 33, "0 0 0 0 1 0 0 0 0 1 0", "1 1 0 1 1 0 0 1 0 1 0");
    row("apostrophe", "'", 62, "0 0 0 0 1 1 1 0 1 1 1", "0 0 0 1 1 1 1 1 1 1 1");
    row("a", "a", 63, "0 0 1 0 0 0 0 0 0 0 0", "1 1 1 0 0 0 0 0 0 0 0");
    row("~", "~", 92, "0 0 1 0 0 1 1 0 1 0 1", "0 0 1 0 0 1 1 0 1 0 1");
}

void TestHam::encodesTheExamples() {
    QFETCH(QString, text);
    QFETCH(int, column);
    QFETCH(Word, zeroParity);
    QFETCH(Word, expected);
    QCOMPARE(int(scelta(text.toStdU32String()).value_or(0)), column);
    // Ones left from an earlier run must not leak into the result: Ham keeps a parity that is 1 on
    // entry, so encode has to reset the array.
    std::fill(std::begin(codeword), std::end(codeword), std::int16_t(1));
    const Codifica passi = encode(text);
    QCOMPARE(passi.ridondante, zeroParity);
    QCOMPARE(passi.hamming, expected);
    QCOMPARE(toWord(codeword), expected);
    // The assigned code is the column plus one in seven bits, weight 64 first.
    int value = 0;
    for (std::int16_t bit : passi.codice)
        value = value * 2 + bit;
    QCOMPARE(value, column + 1);
}

// Ham run again on a finished codeword changes nothing. For some characters
// the word with zero parity is even already, so it is the codeword.
void TestHam::finishedCodewordIsLeftAlone_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("evenWithZeroParity");
    for (const char* t : {"~", ";", "N", "W", "g"})
        QTest::newRow(t) << QString::fromLatin1(t) << true;
    for (const char* t : {"A", "C", "!"})
        QTest::newRow(t) << QString::fromLatin1(t) << false;
}

void TestHam::finishedCodewordIsLeftAlone() {
    QFETCH(QString, text);
    QFETCH(bool, evenWithZeroParity);
    const Codifica passi = encode(text);
    Ham();
    QCOMPARE(toWord(codeword), passi.hamming);
    // In "~" the ones at 3, 6, 7, 9 and 11 make every group even already; in "A" the single one at
    // 5 does not.
    QCOMPARE(passi.hamming == passi.ridondante, evenWithZeroParity);
}

void TestHam::parityOneOnEntryIsKept_data() {
    QTest::addColumn<Word>("entry");
    QTest::addColumn<Word>("expected");
    // Group 2 is positions 2, 3, 6, 7, 10 and 11, all 0 here but its own parity, which stays 1.
    // Parities 1 and 4 are set for position 5.
    QTest::newRow("A with zero parity, but position 2 (whose group is even) holds 1")
        << bits<11>("0 1 0 0 1 0 0 0 0 0 0") << bits<11>("1 1 0 1 1 0 0 0 0 0 0");
    QTest::newRow("every parity position 1 over an all-zero data word")
        << bits<11>("1 1 0 1 0 0 0 1 0 0 0") << bits<11>("1 1 0 1 0 0 0 1 0 0 0");
}

void TestHam::parityOneOnEntryIsKept() {
    QFETCH(Word, entry);
    QFETCH(Word, expected);
    load(codeword, entry);
    Ham();
    QCOMPARE(toWord(codeword), expected);
}

QTEST_GUILESS_MAIN(TestHam)
#include "tst_ham.moc"
