// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a box's text as a 16-bit signed integer.

#include "numero.h"

#include <QTest>

// Checks how leggiIntero turns a text into an optional 16-bit integer. reads_data fills a table of
// texts, each with whether it counts as a number and which one, and Qt Test runs reads once for
// each row. The accepted rows cover surrounding blanks, a sign and leading zeros, out to both ends
// of the range; the others must give an empty result.
class TestNumero : public QObject {
    Q_OBJECT
  private slots:
    void reads_data();
    void reads();
};

void TestNumero::reads_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<int>("value");
    auto yes = [](const char* name, const QString& text, int value) {
        QTest::newRow(name) << text << true << value;
    };
    auto no = [](const char* name, const QString& text) {
        // The 0 only fills the column: reads compares the value solely where isNumber is true.
        QTest::newRow(name) << text << false << 0;
    };
    yes("0", "0", 0);
    yes("1", "1", 1);
    yes("blanks around", "  1  ", 1);
    yes("tab before", "\t7", 7);
    yes("plus sign", "+5", 5);
    yes("minus sign", "-1", -1);
    yes("leading zeros", "0007", 7);
    yes("largest", "32767", 32767);
    yes("smallest", "-32768", -32768);
    // 1001 characters for the value 1: length alone must not make a text too large.
    yes("many leading zeros", QString(1000, u'0') + "1", 1);
    no("empty", "");
    no("blanks only", "   ");
    no("sign only", "-");
    no("blank after sign", "- 1");
    no("two signs", "+-1");
    no("one above the largest", "32768");
    no("one below the smallest", "-32769");
    no("far too long", "99999999999999999999999");
    no("letter", "a");
    no("digit then letter", "1a");
    no("inner blank", "1 0");
    no("fraction", "1.5");
    no("hex", "0x1");
    no("fullwidth digit", QString(QChar(0xFF11)));
    no("Arabic-Indic digit", QString(QChar(0x0663)));
    no("superscript one", QString(QChar(0xB9)));
    no("non-breaking blank around", QString(QChar(0xA0)) + "1");
    no("NUL", QString(QChar(0)));
}

void TestNumero::reads() {
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(int, value);
    const auto result = leggiIntero(text.toStdU32String());
    QCOMPARE(result.has_value(), isNumber);
    // QCOMPARE leaves the function on a mismatch, so the result surely holds a value when it is
    // dereferenced here.
    if (isNumber) QCOMPARE(int(*result), value);
}

QTEST_GUILESS_MAIN(TestNumero)
#include "tst_numero.moc"
