// The Hamming encoder.

#include "core_support.h"
#include "scelta.h"

#include <QTest>

// Checks that Ham() completes the parity positions of the shared codeword from the data bits
// already in it. Each test puts a word there, through load or encodeColumn, calls Ham() and
// compares what toWord reads back. Because codeword is shared, a test has to set its own word
// before the call. The macro lets Word travel through the QTest data columns.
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

void TestHam::encodesTheExamples_data()
{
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
    // Column 31 because the list starts at "!" (65 - 33 = 32) and skips "?". The single 1 is at
    // index 4, position 5 = 1 + 4, so the parities at indexes 0 and 3 become 1.
    row("A", "A", 31, "0 0 0 0 1 0 0 0 0 0 0", "1 0 0 1 1 0 0 0 0 0 0");
    row("C", "C", 33, "0 0 0 0 1 0 0 0 0 1 0", "1 1 0 1 1 0 0 1 0 1 0");
    row("apostrophe", "'", 62, "0 0 0 0 1 1 1 0 1 1 1", "0 0 0 1 1 1 1 1 1 1 1");
    row("a", "a", 63, "0 0 1 0 0 0 0 0 0 0 0", "1 1 1 0 0 0 0 0 0 0 0");
    row("~", "~", 92, "0 0 1 0 0 1 1 0 1 0 1", "0 0 1 0 0 1 1 0 1 0 1");
}

void TestHam::encodesTheExamples()
{
    QFETCH(QString, text);
    QFETCH(int, column);
    QFETCH(Word, zeroParity);
    QFETCH(Word, expected);
    const int c = scelta(text.toStdU32String()).value_or(0);
    QCOMPARE(c, column);
    fillmat();
    // Starts from zeros, so the parity positions stay 0 once the seven data rows are spread.
    Word spread{};
    for (int r = 0; r < 7; ++r)
        spread[std::size_t(dataPositions[std::size_t(r)])] = mat[r][c];
    QCOMPARE(spread, zeroParity);
    load(codeword, zeroParity);
    Ham();
    QCOMPARE(toWord(codeword), expected);
}

// Every group of these is even already: Ham must not touch them.
void TestHam::finishedCodewordIsLeftAlone_data()
{
    QTest::addColumn<QString>("text");
    for (const char* t : {"~", ";", "N", "W", "g", "A", "C", "!"})
        QTest::newRow(t) << QString::fromLatin1(t);
}

void TestHam::finishedCodewordIsLeftAlone()
{
    QFETCH(QString, text);
    const Word once = encodeColumn(scelta(text.toStdU32String()).value_or(0));
    // A second pass over the word encodeColumn left in codeword.
    Ham();
    QCOMPARE(toWord(codeword), once);
    // The data bits of these five already make every group even, so all four parities must be 0.
    if (text == "~" || text == ";" || text == "N" || text == "W" || text == "g") {
        for (int p : {0, 1, 3, 7})
            QCOMPARE(once[std::size_t(p)], std::int16_t(0));
    }
}

void TestHam::parityOneOnEntryIsKept()
{
    // "A" with zero parity, but position 1 (whose group is even) holds 1.
    load(codeword, bits<11>("0 1 0 0 1 0 0 0 0 0 0"));
    // The 1 at index 4 turns indexes 0 and 3 to 1; the one at index 1 stays.
    Ham();
    QCOMPARE(toWord(codeword), bits<11>("1 1 0 1 1 0 0 0 0 0 0"));
    // Every parity position 1 on entry over an all-zero data word.
    load(codeword, bits<11>("1 1 0 1 0 0 0 1 0 0 0"));
    Ham();
    QCOMPARE(toWord(codeword), bits<11>("1 1 0 1 0 0 0 1 0 0 0"));
}

QTEST_GUILESS_MAIN(TestHam)
#include "tst_ham.moc"
