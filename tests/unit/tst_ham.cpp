// SPDX-License-Identifier: GPL-3.0-or-later
// The Hamming encoder.

#include "Ham.h"
#include "core_support.h"
#include "scelta.h"

#include <QTest>

Q_DECLARE_METATYPE(Word)

class TestHam : public QObject {
    Q_OBJECT
  private slots:
    void encodesTheExamples_data();
    void encodesTheExamples();
    void finishedCodewordIsLeftAlone_data();
    void finishedCodewordIsLeftAlone();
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

// Ham run again on a finished codeword changes nothing. For "~", ";", "N",
// "W" and "g" the word with zero parity is even already, so it is the codeword.
void TestHam::finishedCodewordIsLeftAlone_data() {
    QTest::addColumn<QString>("text");
    for (const char* t : {"~", ";", "N", "W", "g", "A", "C", "!"})
        QTest::newRow(t) << QString::fromLatin1(t);
}

void TestHam::finishedCodewordIsLeftAlone() {
    QFETCH(QString, text);
    const Codifica passi = encode(text);
    Ham();
    QCOMPARE(toWord(codeword), passi.hamming);
    if (text == "~" || text == ";" || text == "N" || text == "W" || text == "g")
        QCOMPARE(passi.hamming, passi.ridondante);
}

void TestHam::parityOneOnEntryIsKept() {
    // "A" with zero parity, but position 1 (whose group is even) holds 1.
    load(codeword, bits<11>("0 1 0 0 1 0 0 0 0 0 0"));
    Ham();
    QCOMPARE(toWord(codeword), bits<11>("1 1 0 1 1 0 0 0 0 0 0"));
    // Every parity position 1 on entry over an all-zero data word.
    load(codeword, bits<11>("1 1 0 1 0 0 0 1 0 0 0"));
    Ham();
    QCOMPARE(toWord(codeword), bits<11>("1 1 0 1 0 0 0 1 0 0 0"));
}

QTEST_GUILESS_MAIN(TestHam)
#include "tst_ham.moc"
