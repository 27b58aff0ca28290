// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A model of the (11,7) code written here from its rules, not from the
// program's: the expected numbers of the explanations' tests come from it.

#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace model {

inline bool isParity(int n) {
    return (n & (n - 1)) == 0;
}

// 1-based positions whose number has the bit of value p set.
inline QList<int> group(int p) {
    QList<int> g;
    for (int q = 1; q <= 11; ++q)
        if (q & p) g << q;
    return g;
}

// The parities that check position n: the bits set in n.
inline QList<int> parities(int n) {
    QList<int> p;
    for (int bit = 1; bit <= 8; bit <<= 1)
        if (n & bit) p << bit;
    return p;
}

// The data positions in order of weight, 64 first.
inline QList<int> dataPositions() {
    QList<int> d;
    for (int n = 1; n <= 11; ++n)
        if (!isParity(n)) d << n;
    return d;
}

inline int weight(int n) {
    return 64 >> dataPositions().indexOf(n);
}

inline QString join(const QList<int>& numbers, const QString& last = QStringLiteral(", ")) {
    QStringList s;
    for (int n : numbers)
        s << QString::number(n);
    if (s.size() < 2) return s.join(QString());
    return s.first(s.size() - 1).join(QStringLiteral(", ")) + last + s.last();
}

// The lookup list: "!" to "~" without "?"; the double quote keeps its column
// but no text selects it; "£" stands where the apostrophe would be and the
// apostrophe where the back-quote would be.
inline int column(const QString& text) {
    QList<char32_t> list;
    for (char32_t c = U'!'; c <= U'~'; ++c) {
        if (c == U'?') continue;
        list << (c == U'"' ? U'\0' : c == U'\'' ? U'£' : c == U'`' ? U'\'' : c);
    }
    const std::u32string t = text.toStdU32String();
    return t.size() == 1 && t[0] != U'\0' ? std::max(0, int(list.indexOf(t[0]))) : 0;
}

inline QString code(const QString& text) {
    return QString::number(column(text) + 1, 2).rightJustified(7, u'0');
}

inline QString codeword(const QString& text) {
    const QString c = code(text);
    QString w(11, u'0');
    const QList<int> data = dataPositions();
    for (int i = 0; i < 7; ++i)
        w[data[i] - 1] = c[i];
    for (int p : {1, 2, 4, 8}) {
        int ones = 0;
        for (int q : group(p))
            ones += q != p && w[q - 1] == u'1';
        w[p - 1] = ones % 2 ? u'1' : u'0';
    }
    return w;
}

inline QString flipped(QString word, int position) {
    word[position] = word[position] == u'1' ? u'0' : u'1';
    return word;
}

inline QString binary(int n) {
    return QString::number(n, 2).rightJustified(4, u'0');
}

// "1 + 0 + 1 = 2, pari → 0" over the values of a group.
inline QString sum(const QList<int>& values) {
    QStringList terms;
    int total = 0;
    for (int v : values) {
        terms << (v < 0 ? QStringLiteral("(%1)").arg(v) : QString::number(v));
        total += v;
    }
    const bool odd = total % 2 != 0;
    return QStringLiteral("%1 = %2, %3 → %4")
        .arg(terms.join(QStringLiteral(" + ")))
        .arg(total)
        .arg(odd ? QStringLiteral("dispari") : QStringLiteral("pari"))
        .arg(odd ? 1 : 0);
}

// The checks of a word of bits: the bit of value p is set where group p
// holds an odd number of ones.
inline int syndrome(const QString& word) {
    int s = 0;
    for (int p : {1, 2, 4, 8}) {
        int ones = 0;
        for (int q : group(p))
            ones += word[q - 1] == u'1';
        if (ones % 2) s += p;
    }
    return s;
}

// "1 + 0 + 1 = 2, pari", without the check's result.
inline QString sumWithoutResult(const QList<int>& values) {
    return sum(values).section(QStringLiteral(" → "), 0, 0);
}

} // namespace model
