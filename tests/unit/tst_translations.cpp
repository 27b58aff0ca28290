// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's own texts in Italian, whatever the system's locale: the real
// context menu of a line edit, as a right click opens it.

#include "translations.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <memory>

class TestTranslations : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void lineEditMenuReadsItalian_data();
    void lineEditMenuReadsItalian();
};

void TestTranslations::initTestCase() {
    QVERIFY(installToolkitTranslations(*QCoreApplication::instance()));
}

void TestTranslations::lineEditMenuReadsItalian_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("undo") << "Annulla";
    QTest::newRow("redo") << "Rifai";
    QTest::newRow("cut") << "Taglia";
    QTest::newRow("copy") << "Copia";
    QTest::newRow("paste") << "Incolla";
    QTest::newRow("delete") << "Elimina";
    QTest::newRow("select all") << "Seleziona tutto";
}

void TestTranslations::lineEditMenuReadsItalian() {
    QFETCH(QString, text);
    QLineEdit edit(QStringLiteral("abc"));
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    // What the menu shows: each text without its mnemonic, before its shortcut.
    QStringList shown;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator())
            shown.append(action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')));
    }
    QVERIFY2(shown.contains(text), qPrintable(shown.join(QStringLiteral(", "))));
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
