// SPDX-License-Identifier: GPL-3.0-or-later
// The code table and the character lookup.

#include "dati.h"
#include "fillmat.h"
#include "scelta.h"

#include <QTest>
#include <string>

namespace {

// Checks the way from a text to its column with scelta, and from the column to seven bits in the
// matrix mat, which fillmat fills. columnOf turns a missing entry into column 0, which is also the
// column of "!", so the test for texts without an entry asks scelta itself. mat is shared by the
// tests, so those that read bits call fillmat first. Two further tests go through all code points
// and through the characters listed by caratteriInTabella.
std::int16_t columnOf(const std::u32string& text) {
    return scelta(text).value_or(0);
}

// Joins rows 0 to 6 of one column, highest bit first: column 31 gives "0 1 0 0 0 0 0", which is
// 32. Call fillmat before it.
QString sevenBits(int column) {
    QStringList out;
    for (int r = 0; r < 7; ++r)
        out << QString::number(mat[r][column]);
    return out.join(u' ');
}

} // namespace

class TestScelta : public QObject {
    Q_OBJECT
  private slots:
    void everyEntryYieldsItsColumn_data();
    void everyEntryYieldsItsColumn();
    void textsWithoutEntryYieldColumnZero_data();
    void textsWithoutEntryYieldColumnZero();
    void poundSignFromUtf8Bytes();
    void noCharacterSelectsColumnOneOrNinetyThree();
    void assignedCodes_data();
    void assignedCodes();
    void fillmatOverwritesAndStaysInside();
    void charactersOfTheTableInColumnOrder();
};

// Built from the ranges of the lookup list: most entries sit at their code
// point minus 33 or 34, with the pound sign and the apostrophe moved.
void TestScelta::everyEntryYieldsItsColumn_data() {
    QTest::addColumn<uint>("codePoint");
    QTest::addColumn<int>("column");
    // Both ends are included, and offset is what to take from the code point to get the column:
    // "#" is 35, so with 33 its row expects column 2.
    auto range = [](char32_t first, char32_t last, int offset) {
        for (char32_t cp = first; cp <= last; ++cp)
            QTest::addRow("U+%04X", unsigned(cp)) << uint(cp) << int(cp) - offset;
    };
    range(U'!', U'!', 33);
    range(U'#', U'&', 33);
    // Column 6 would fall to the apostrophe, 39 - 33. The pound sign has it instead, and the
    // apostrophe gets 62, where the back-quote, 96 - 34, would have been.
    QTest::newRow("pound sign") << uint(0xA3) << 6;
    range(U'(', U'>', 33);
    // "?" has no entry, so the offset grows by one and no column is skipped: ">" is 62 - 33 = 29
    // and "@" is 64 - 34 = 30.
    range(U'@', U'_', 34);
    QTest::newRow("apostrophe") << uint('\'') << 62;
    range(U'a', U'~', 34);
}

void TestScelta::everyEntryYieldsItsColumn() {
    QFETCH(uint, codePoint);
    QFETCH(int, column);
    const std::u32string text(1, char32_t(codePoint));
    const auto result = scelta(text);
    QVERIFY(result.has_value());
    QCOMPARE(int(*result), column);
}

void TestScelta::textsWithoutEntryYieldColumnZero_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("question mark") << QStringLiteral("?");
    QTest::newRow("double quote") << QStringLiteral("\"");
    QTest::newRow("back-quote") << QStringLiteral("`");
    QTest::newRow("blank") << QStringLiteral(" ");
    QTest::newRow("two entries AB") << QStringLiteral("AB");
    QTest::newRow("letter then blank") << QStringLiteral("A ");
    QTest::newRow("blank then letter") << QStringLiteral(" A");
    QTest::newRow("e grave U+00E8") << QString(QChar(0xE8));
    // QString holds this character as two surrogates, and toStdU32String joins them again, so
    // scelta gets a single code point that is not in the table.
    QTest::newRow("outside the BMP U+1F600") << QString::fromUcs4(U"\U0001F600", 1);
    QTest::newRow("NUL character") << QString(QChar(0));
}

void TestScelta::textsWithoutEntryYieldColumnZero() {
    QFETCH(QString, text);
    QVERIFY(!scelta(text.toStdU32String()).has_value());
}

void TestScelta::poundSignFromUtf8Bytes() {
    // The two bytes are the UTF-8 form of U+00A3. They must decode to one code point, as a text of
    // two characters would find no entry.
    const QByteArray utf8("\xC2\xA3");
    QCOMPARE(utf8.size(), 2);
    const std::u32string decoded = QString::fromUtf8(utf8).toStdU32String();
    QCOMPARE(decoded.size(), std::size_t(1));
    QCOMPARE(columnOf(decoded), 6);
}

void TestScelta::noCharacterSelectsColumnOneOrNinetyThree() {
    int entries = 0;
    // Tries each value up to the last Unicode code point, so the count after the loop covers any
    // text of one character.
    for (char32_t cp = 0; cp <= 0x10FFFF; ++cp) {
        const auto result = scelta(std::u32string(1, cp));
        if (!result) continue;
        ++entries;
        QVERIFY2(*result >= 0 && *result <= 92 && *result != 1, qPrintable(QString::number(cp)));
    }
    // Columns 0 to 92 are 93 in number, and leaving out column 1 makes 92.
    QCOMPARE(entries, 92);
}

void TestScelta::assignedCodes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("code");
    QTest::newRow("!") << "!" << 0 << "0 0 0 0 0 0 1";
    QTest::newRow("#") << "#" << 2 << "0 0 0 0 0 1 1";
    QTest::newRow("pound") << QString(QChar(0xA3)) << 6 << "0 0 0 0 1 1 1";
    QTest::newRow("0") << "0" << 15 << "0 0 1 0 0 0 0";
    QTest::newRow(">") << ">" << 29 << "0 0 1 1 1 1 0";
    QTest::newRow("@") << "@" << 30 << "0 0 1 1 1 1 1";
    QTest::newRow("A") << "A" << 31 << "0 1 0 0 0 0 0";
    QTest::newRow("C") << "C" << 33 << "0 1 0 0 0 1 0";
    QTest::newRow("c") << "c" << 65 << "1 0 0 0 0 1 0";
    QTest::newRow("Z") << "Z" << 56 << "0 1 1 1 0 0 1";
    QTest::newRow("'") << "'" << 62 << "0 1 1 1 1 1 1";
    QTest::newRow("a") << "a" << 63 << "1 0 0 0 0 0 0";
    QTest::newRow("z") << "z" << 88 << "1 0 1 1 0 0 1";
    QTest::newRow("~") << "~" << 92 << "1 0 1 1 1 0 1";
    // The fallback of columnOf at work: "?" ends up with column 0 and so with the code of "!".
    QTest::newRow("no entry: ?") << "?" << 0 << "0 0 0 0 0 0 1";
}

void TestScelta::assignedCodes() {
    QFETCH(QString, text);
    QFETCH(int, column);
    QFETCH(QString, code);
    fillmat();
    const int c = columnOf(text.toStdU32String());
    QCOMPARE(c, column);
    QCOMPARE(sevenBits(c), code);
}

void TestScelta::fillmatOverwritesAndStaysInside() {
    // Presets the cells that fillmat should write to -5, which no code contains, so one it misses
    // fails the check for 0 or 1 below. Row 7 and column 94 start at 0 and must still be 0
    // afterwards.
    for (int r = 0; r < matRighe; ++r)
        for (int c = 0; c < matColonne; ++c)
            mat[r][c] = (r == 7 || c == 94) ? 0 : -5;
    fillmat();
    QCOMPARE(sevenBits(0), QStringLiteral("0 0 0 0 0 0 1"));
    QCOMPARE(sevenBits(31), QStringLiteral("0 1 0 0 0 0 0"));
    QCOMPARE(sevenBits(92), QStringLiteral("1 0 1 1 1 0 1"));
    // This column is filled too, although no character leads to it; its bits make 94.
    QCOMPARE(sevenBits(93), QStringLiteral("1 0 1 1 1 1 0"));
    for (int c = 0; c < matColonne; ++c)
        QCOMPARE(mat[7][c], std::int16_t(0));
    for (int r = 0; r < matRighe; ++r)
        QCOMPARE(mat[r][94], std::int16_t(0));
    int value = 0;
    for (int c = 0; c <= 93; ++c) {
        value = 0;
        for (int r = 0; r < 7; ++r) {
            QVERIFY(mat[r][c] == 0 || mat[r][c] == 1);
            // Builds the number from the highest bit down, doubling before each new bit: column 31
            // with 0100000 comes to 32, the column plus one.
            value = value * 2 + mat[r][c];
        }
        QCOMPARE(value, c + 1);
    }
}

// What the character box can show as a character of its own: the 92
// entries, each once, in the order of their columns (column 1 has none).
void TestScelta::charactersOfTheTableInColumnOrder() {
    const std::u32string all = caratteriInTabella();
    QCOMPARE(int(all.size()), 92);
    int previous = -1;
    for (char32_t c : all) {
        const int column = columnOf(std::u32string(1, c));
        // A strict rise from -1 rules out repeats. With 92 characters, column 1 barred and the
        // last one at 92, each other column is met exactly once.
        QVERIFY(column > previous && column != 1);
        previous = column;
    }
    QCOMPARE(previous, 92);
}

QTEST_GUILESS_MAIN(TestScelta)
#include "tst_scelta.moc"
