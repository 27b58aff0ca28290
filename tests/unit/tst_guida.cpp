// SPDX-License-Identifier: GPL-3.0-or-later
// The guide's words, whole: for each state a demonstration can reach, every
// paragraph in order, with the numbers of a model of the code written here;
// then whether the action the guide prompts is carried out and the one it
// says would be refused is refused. And the step each action leads to.

#include "code_model.h"
#include "scenario.h"
#include "spiegazioni.h"

#include <QTest>

// Drives a Scenario through a list of step strings, takes the Guida that its form's Spiegazioni
// gives, and compares title, paragraphs and position table with Italian text assembled by the
// helpers from the code model. The helpers write the plain case of each paragraph; the data rows
// then patch by index those that an edited box should change, so the order of the lists matters.
// An action named in the row is run last and judged by the warnings it adds. A third test calls
// passoDopo directly, with flags before and after an action and no window.
Q_DECLARE_METATYPE(Passo)
Q_DECLARE_METATYPE(Azione)
Q_DECLARE_METATYPE(Progresso)

// For the failure messages of QCOMPARE.
char* toString(Passo passo) {
    // Indexed by the enumerator's value, so the names must stand in the order of Passo; a step
    // added there needs its name here, or the lookup reads past the end.
    static const char* const nomi[] = {"Inizio",     "Codificato", "InVolo",
                                       "Consegnato", "Verificato", "Corretto"};
    // QCOMPARE releases the text it gets from toString with delete[], so a literal cannot be
    // returned as it is: qstrdup makes a copy with new[].
    return qstrdup(nomi[int(passo)]);
}

namespace {

const QString sent = QStringLiteral("«Codeword da trasmettere»");
const QString received = QStringLiteral("«Codeword ricevuto»");

// Finds a Spiegazioni under the form by type and uses the pointer at once, so the form must
// already own one. What returns is the guide as it stands at the call; an action run afterwards
// needs a new call.
Guida guideOf(Scenario& s) {
    return s.form->findChild<Spiegazioni*>()->guida();
}

// A step of Scenario's, or "channel N": the next delivery flips position N (1-based).
bool drive(Scenario& s, const QStringList& steps) {
    // Steps run in order and the first that Scenario does not accept ends the run with false,
    // leaving the scenario partly driven, so callers wrap the call in QVERIFY. An action the
    // program refuses still counts as a step done: rows with a second «Verifica errori» rely on
    // that.
    for (const QString& step : steps) {
        if (step.startsWith(QLatin1String("channel ")))
            s.services.drawPosition(step.mid(8).toInt() - 1);
        else if (!s.run(step))
            return false;
    }
    return true;
}

// Encode a character, send it, the channel flipping this position (1-based), let it arrive.
QStringList delivered(const QString& character, int flip) {
    // The draw comes before «Spedisci» because it has to be waiting when the flight ends and the
    // channel inverts its bit. Rows that must change a box between «Codifica» and «Spedisci»
    // cannot use this list and spell out their steps.
    return {QStringLiteral("Text1 = ") + character, QStringLiteral("Codifica"),
            QStringLiteral("channel %1").arg(flip), QStringLiteral("Spedisci"),
            QStringLiteral("flight")};
}

// "Text6(9) = 1": the class flips a received bit, position 1-based, of this word.
QString flipBy(const QString& word, int position) {
    // The box index is 0-based and the new value is the opposite of the bit in the word given.
    // Just that one position is read, so flips of different positions can be built from the same
    // word: flipBy(a1, 2) and flipBy(a1, 3) both start from a1.
    return QStringLiteral("Text6(%1) = %2")
        .arg(position - 1)
        .arg(word[position - 1] == u'1' ? QStringLiteral("0") : QStringLiteral("1"));
}

QString parityParagraph(const QString& word, int p) {
    // Splits the group of p into its data positions and their bits, leaving p itself out, since
    // the sentence derives the parity from the others. For A, 10011000000, and p = 1, positions 3,
    // 5, 7, 9 and 11 hold 0, 1, 0, 0, 0: an odd sum, and the word has 1 in position 1.
    QList<int> data, values;
    for (int q : model::group(p))
        if (q != p) {
            data << q;
            values << (word[q - 1] == u'1');
        }
    // The closing words about an even number of ones are fixed, so the word must be a true
    // codeword; rows with a damaged Hamming row replace this paragraph.
    return QStringLiteral("La parità %1 controlla le posizioni %2: la somma dei suoi dati "
                          "(posizioni %3) è %4, quindi la parità vale %5 e il gruppo ha un "
                          "numero pari di uni.")
        .arg(p)
        .arg(model::join(model::group(p)), model::join(data, QStringLiteral(" e ")),
             model::sumWithoutResult(values))
        .arg(word[p - 1]);
}

// Pairs digit i of the code with the i-th data position and the weight 64 >> i: for A, 0100000,
// digit 1 gives "5 ← 1 (peso 32)". The code needs at least seven digits. The result ends with a
// full stop, which some rows chop off to continue the sentence.
QString dataParagraph(const QString& code, const QString& redundant) {
    QStringList placed;
    const QList<int> data = model::dataPositions();
    for (int i = 0; i < 7; ++i)
        placed << QStringLiteral("%1 ← %2 (peso %3)").arg(data[i]).arg(code[i]).arg(64 >> i);
    return QStringLiteral("I sette bit di dati vanno nelle posizioni che non sono potenze di due: "
                          "%1. Le posizioni 1, 2, 4 e 8 restano a 0 per le parità. «Codice "
                          "ridondante» mostra %2.")
        .arg(placed.join(QStringLiteral(", ")), redundant);
}

// Derives the row before the parities from the codeword by clearing positions 1, 2, 4 and 8: for
// A, 10011000000 becomes 00001000000, where the 1 left is the data bit in position 5.
QString redundantOf(const QString& character) {
    QString w = model::codeword(character);
    for (int p : {1, 2, 4, 8})
        w[p - 1] = u'0';
    return w;
}

// "0100000 in binario, cioè 32 in decimale"
QString codeValue(const QString& code) {
    return QStringLiteral("%1 in binario, cioè %2 in decimale")
        .arg(code)
        .arg(code.toInt(nullptr, 2));
}

// After "Codifica" of a character, nothing edited; the first paragraph as given.
QStringList encoded(const QString& character, const QString& first) {
    // The list has seven paragraphs in a fixed order, and the rows below patch it by index: 0 the
    // character, 1 the data bits, 2 to 5 the parities 1, 2, 4 and 8, 6 the codeword and what to
    // press. Adding or moving one here shifts the target of those patches.
    const QString word = model::codeword(character);
    // The first paragraph goes in as given and does not pass through arg(), so a percent sign in
    // it survives; the row that types %2%3 depends on this.
    QStringList p{first, dataParagraph(model::code(character), redundantOf(character))};
    for (int parity : {1, 2, 4, 8})
        p << parityParagraph(word, parity);
    p << QStringLiteral("La codeword, in «Codifica Hamming», è %1. «Codeword da trasmettere» ne è "
                        "la copia: premi «Spedisci» per mandarla.")
             .arg(word);
    return p;
}

QString characterIs(const QString& character) {
    return QStringLiteral("Il carattere è «%1»: il suo codice, in «Codice Attribuito», è %2.")
        .arg(character, codeValue(model::code(character)));
}

// The usual case, in which the character has a code of its own and the first paragraph names it;
// the other overload also serves texts that are encoded as «!» instead.
QStringList encoded(const QString& character) {
    return encoded(character, characterIs(character));
}

// Unlike parityParagraph, each sum takes in the parity position too, because a check reads its
// whole group. For A with position 9 flipped, 10011000100, group 1 has three ones and group 8 has
// one, both odd, while groups 2 and 4 have none and two: checks 1 and 8 fail, 1001.
QStringList checks(const QString& word) {
    QStringList p;
    for (int parity : {1, 2, 4, 8}) {
        // Anything but a 1 counts as 0 here, so the result fits words of plain bits; rows with an
        // empty box, a letter or a 2 overwrite the paragraphs concerned, at index 0 to 3 for
        // checks 1, 2, 4 and 8.
        QList<int> values;
        for (int q : model::group(parity))
            values << (word[q - 1] == u'1');
        p << QStringLiteral("Controllo %1 (posizioni %2): %3.")
                 .arg(parity)
                 .arg(model::join(model::group(parity)), model::sum(values));
    }
    return p;
}

QString cells(int syndrome) {
    QStringList weights;
    // Collects the powers of two in the syndrome, highest first: 9 gives 8 and 1.
    for (int w : {8, 4, 2, 1})
        if (syndrome & w) weights << QString::number(w);
    const QString start = QStringLiteral("Letti dal controllo 8 al controllo 1, i risultati in "
                                         "«Posizione errore (binario)» formano %1 in binario")
                              .arg(model::binary(syndrome));
    // With no weight, or a single one, there is no sum to show: 8 reads ", cioè 8 in decimale",
    // while 9 goes on to ": 8 + 1 = 9 in decimale".
    if (weights.size() < 2) return start + QStringLiteral(", cioè %1 in decimale.").arg(syndrome);
    return start + QStringLiteral(": %1 = %2 in decimale.")
                       .arg(weights.join(QStringLiteral(" + ")))
                       .arg(syndrome);
}

QString decimal(int syndrome) {
    return QStringLiteral("«Posizione errore (decimale)» mostra %1.").arg(syndrome);
}

// Fits a syndrome that names the very bit changed, where the received word differs from a sent
// codeword in that position alone. Rows with more changes, or with a sent row that is no codeword,
// use other words.
QString oneBitAt(int position) {
    return QStringLiteral("La sindrome indica la posizione %1: un solo bit sbagliato fa fallire "
                          "proprio i controlli delle cifre 1 della sua posizione in binario.")
        .arg(position);
}

// Promises a full repair, so it is for rows where the position the channel drew is the one
// difference left between received and sent word.
QString correggiRepairs(int position) {
    return QStringLiteral("Premi «Correggi»: inverte di nuovo il bit in posizione %1, e la parola "
                          "torna uguale a «Codeword da trasmettere».")
        .arg(position);
}

// The second argument is the bit as it was before «Correggi», and the text derives the new one as
// its opposite. Where the box held no bit nothing is inverted, and the rows write their own
// sentence.
QString correggiFlipped(int position, QChar from) {
    return QStringLiteral("«Correggi» ha invertito il bit in posizione %1 di «Codeword ricevuto», "
                          "la posizione che il canale ha scelto all'arrivo: da %2 a %3.")
        .arg(position)
        .arg(QString(from), from == u'1' ? QStringLiteral("0") : QStringLiteral("1"));
}

const QString nextDemonstration =
    QStringLiteral("Premi «Nuovo», o scrivi un altro carattere e premi «Codifica».");
// Begins with a space because it is appended to nextDemonstration. It holds for a word that was
// both checked and corrected, when each action has used up the flag that allowed it.
const QString bothRefused = QStringLiteral(" «Verifica errori» e un altro «Correggi» la "
                                           "rifiuterebbero: è già stata verificata e corretta.");
// Ends in mid-sentence: each row adds the XOR of its own changed positions and what comes of it,
// such as 1001 XOR 1010 = 0011, position 3.
const QString codeLimit = QStringLiteral(
    "Il codice di Hamming (11,7) corregge un solo bit sbagliato. Ogni controllo fallisce se il "
    "suo gruppo contiene un numero dispari di bit cambiati: la sindrome è lo XOR delle loro "
    "posizioni, ");
// Added where the word changed after its check: a second check would be refused even though the
// bits are new, because the first one used up the arrival.
const QString alreadyChecked =
    QStringLiteral("«Verifica errori» rifiuterebbe la parola: è già stata verificata.");

// Serves both the window as it opens and the window after «Nuovo», which brings the guide back to
// its first step.
QStringList intro() {
    return {
        QStringLiteral("Il programma mostra come il codice di Hamming (11,7) trova e corregge "
                       "un bit sbagliato, un carattere alla volta."),
        QStringLiteral("Scrivi un carattere in «Carattere da codificare» e premi «Codifica»: "
                       "vedrai il suo codice di sette bit e la parola di undici bit con quattro "
                       "bit di parità."),
        QStringLiteral("«Spedisci» manda la parola al computer che riceve; all'arrivo il "
                       "canale inverte un bit scelto a caso."),
        QStringLiteral("«Verifica errori» rifà i quattro controlli di parità: letti come "
                       "numero binario, danno la posizione del bit sbagliato, se è uno solo."),
        QStringLiteral("«Correggi» inverte il bit nella posizione che il canale ha scelto; "
                       "«Nuovo» svuota la finestra per un altro carattere.")};
}

namespace warning {
// Stands for an action carried out: wholeText joins the warnings the action added, and no warnings
// join to an empty text.
const QString none;
// These are compared whole, punctuation included, with what the services recorded. nothingSent and
// notValid are the refusals of «Verifica errori» met below, corrected that of «Correggi», notReady
// that of «Spedisci».
const QString nothingSent = QStringLiteral("Attenzione nessuna codeword trasmessa");
const QString notValid = QStringLiteral("Attenzione codeword ricevuto non valido");
const QString corrected = QStringLiteral("Attenzione codeword già corretta !");
const QString notReady = QStringLiteral("Attenzione nessuna codeword pronta");
} // namespace warning

Progresso flags(const char* set, std::int16_t poserr = 0) {
    // Fills Progresso by position: p, t and v stand for pronta, trasmessa and verificata, whatever
    // their order in the string. "tv" gives azzerato, impostato, impostato. Other letters are
    // ignored in silence, so a mistyped one reads as a cleared flag.
    const QByteArray s(set);
    return {s.contains('p') ? impostato : azzerato, s.contains('t') ? impostato : azzerato,
            s.contains('v') ? impostato : azzerato, poserr};
}

} // namespace

// Each slot is paired with a _data function that Qt Test runs first, and the slot then runs once
// per row. The two slots that drive the program build their own Scenario for each row, so a row
// starts from a new window and need not undo the edits of the one before.
class TestGuida : public QObject {
    Q_OBJECT
  private slots:
    void wholeText_data();
    void wholeText();
    void tableShowsTheStepsRow_data();
    void tableShowsTheStepsRow();
    void stepAfterAction_data();
    void stepAfterAction();
};

// Rows are built from a few shared words and from p, a list reassigned again and again. Streaming
// p into a row stores its value at that moment, so later edits do not reach rows already made. In
// step strings a box index is 0-based, in the Italian text a position is 1-based: Text4(4) is
// "posizione 5".
void TestGuida::wholeText_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("paragraphs");
    QTest::addColumn<QString>("tried");   // an action the text prompts or says is refused
    QTest::addColumn<QString>("warning"); // what that action shows: none when carried out

    // Before "Codifica".
    QTest::newRow("at start") << QStringList() << "Prima di «Codifica»" << intro() << "Spedisci"
                              << warning::notReady;
    // The text is that of the opening window, but the flags are not: «Nuovo» sets pronta, so
    // «Spedisci», refused in the row above, would now be carried out. This row tries «Codifica»,
    // which is not refused in either state.
    QTest::newRow("Nuovo after a correction")
        << delivered("A", 5) + QStringList{"Verifica errori", "Correggi", "Nuovo"}
        << "Prima di «Codifica»" << intro() << "Codifica" << warning::none;

    // After "Codifica": each character with the model's code and codeword.
    for (const char* c : {"A", "a", "~", "0", "£", "'"}) {
        // The pound sign takes two bytes in UTF-8, so the literal has to be decoded before it can
        // count as one character.
        const QString character = QString::fromUtf8(c);
        QTest::addRow("%s encoded", c)
            << QStringList{"Text1 = " + character, "Codifica"} << "Dopo «Codifica»"
            << encoded(character) << "Spedisci" << warning::none;
    }
    // Tail shared by three first paragraphs, for an empty box, for two characters and for one
    // without a code of its own: each of them is encoded as «!».
    const QString bang = QStringLiteral("«!», il cui codice, in «Codice Attribuito», è %1.")
                             .arg(codeValue(model::code("!")));
    QTest::newRow("an empty box encoded")
        << QStringList{"Codifica"} << "Dopo «Codifica»"
        << encoded("!", "La casella «Carattere da codificare» era vuota: senza un carattere si "
                        "codifica " +
                            bang)
        << ""
        << "";
    QTest::newRow("two characters encoded")
        << QStringList{"Text1 = AB", "Codifica"} << "Dopo «Codifica»"
        << encoded("!", "«AB» sono 2 caratteri, ma se ne codifica uno alla volta: un testo che non "
                        "è un carattere della tabella si codifica come " +
                            bang)
        << ""
        << "";
    QTest::newRow("a character without a code of its own")
        << QStringList{"Text1 = ?", "Codifica"} << "Dopo «Codifica»"
        << encoded("!",
                   "«?» non ha un codice suo nella tabella del programma: si codifica come " + bang)
        << ""
        << "";

    // A "%" typed in a box stays as typed, whatever number follows it.
    QStringList p =
        encoded("!", "«%2%3» sono 4 caratteri, ma se ne codifica uno alla volta: un testo che non "
                     "è un carattere della tabella si codifica come «!», il cui codice è " +
                         codeValue(model::code("!")) +
                         ". Ma in «Codice Attribuito» la casella di peso 8 contiene «%3», che non "
                         "è un bit: la riga del codice non segue più dal carattere.");
    // Text2(3) is the fourth digit of the code, weight 64 >> 3 = 8, which goes to position 7. The
    // replacement needs that digit to be 0 in the model's code for «!»; a search text not found
    // would leave the paragraph as it was, and the comparison would fail.
    p[1].replace(QStringLiteral("7 ← 0 (peso 8)"), QStringLiteral("7 ← «%3» (peso 8)"));
    QTest::newRow("percent signs in the boxes")
        << QStringList{"Text1 = %2%3", "Codifica", "Text2(3) = %3"} << "Dopo «Codifica»" << p << ""
        << "";

    // After "Codifica", the character box or the rows changed since.
    const QString a = model::codeword("A");
    const QString codeA = model::code("A");
    // The variants start again from the full list for A and change just the paragraphs the edit
    // should touch. Comparing the others unchanged checks that the guide reports nothing amiss
    // where nothing was edited.
    p = encoded("A");
    p[0] += " Ora in «Carattere da codificare» c'è «B»: premi «Codifica» per codificarlo.";
    QTest::newRow("the character box changed to B")
        << QStringList{"Text1 = A", "Codifica", "Text1 = B"} << "Dopo «Codifica»" << p << ""
        << "";
    p = encoded("A");
    // An emptied box is told apart from one holding another text. Either way the word already
    // encoded stays described, and what is added is a forecast for the next «Codifica».
    p[0] += " Ora la casella «Carattere da codificare» è vuota: «Codifica» codificherebbe «!».";
    QTest::newRow("the character box emptied")
        << QStringList{"Text1 = A", "Codifica", "Text1 = "} << "Dopo «Codifica»" << p << ""
        << "";
    p = encoded("A");
    p[0] += " Ora in «Carattere da codificare» c'è «AB», che non è un carattere della tabella: "
            "«Codifica» codificherebbe «!».";
    QTest::newRow("the character box changed to two characters")
        << QStringList{"Text1 = A", "Codifica", "Text1 = AB"} << "Dopo «Codifica»" << p << ""
        << "";

    QString edited = codeA;
    // Digit 0 has weight 64 and goes to position 3: A's 0100000 becomes 1100000, while the
    // redundant row still comes from the old code.
    edited[0] = u'1';
    p = encoded("A");
    p[0] = QStringLiteral("Il carattere è «A»: il suo codice è %1. Ma «Codice Attribuito» mostra "
                          "%2: la riga del codice non segue più dal carattere.")
               .arg(codeValue(codeA), edited);
    // The digits shown are those of the edited code and the redundant row is still A's: the
    // paragraph sets the two side by side and then says that they disagree.
    p[1] = dataParagraph(edited, redundantOf("A"));
    // Drops the full stop so that the sentence can go on with a comma.
    p[1].chop(1);
    // Builds the row the edited code would give. Its first four positions are 0010, as position 3
    // now holds 1, and mid(4) supplies the rest of A's row, 1000000: 00101000000 where the box row
    // shows 00001000000.
    p[1] += QStringLiteral(", non 0010%1: non segue più da «Codice Attribuito».")
                .arg(redundantOf("A").mid(4));
    QTest::newRow("a code box edited after Codifica")
        << QStringList{"Text1 = A", "Codifica", "Text2(0) = 1"} << "Dopo «Codifica»" << p << ""
        << "";

    p = encoded("A");
    p[0] = QStringLiteral("Il carattere è «A»: il suo codice è %1. Ma in «Codice Attribuito» la "
                          "casella di peso 8 è vuota: la riga del codice non segue più dal "
                          "carattere.")
               .arg(codeValue(codeA));
    p[1].replace(QStringLiteral("7 ← 0 (peso 8)"), QStringLiteral("7 ← vuota (peso 8)"));
    // Position 5 is 0101 in binary, so the letter spoils the sums of parities 1 and 4 alone, at
    // index 2 and 4; the paragraphs of parities 2 and 8 stay as encoded() wrote them.
    p[2] = "La parità 1 controlla le posizioni 1, 3, 5, 7, 9, 11: in «Codifica Hamming» la "
           "posizione 5 contiene «x», che non è un bit, quindi la somma non si può fare.";
    p[4] = "La parità 4 controlla le posizioni 4, 5, 6, 7: in «Codifica Hamming» la posizione 5 "
           "contiene «x», che non è un bit, quindi la somma non si può fare.";
    // No codeword is claimed for a row with a letter in it. The sent row was copied when
    // «Codifica» ran, so it still holds A's word and «Spedisci» is carried out.
    p[6] = QStringLiteral("Premi «Spedisci» per mandare la parola di «Codeword da trasmettere», "
                          "%1.")
               .arg(a);
    QTest::newRow("a code box emptied, a letter in the Hamming row")
        << QStringList{"Text1 = A", "Codifica", "Text2(3) = ", "Text4(4) = x"} << "Dopo «Codifica»"
        << p << "Spedisci" << warning::none;

    p = encoded("A");
    p[1].chop(1);
    p[1] += QStringLiteral(", non %1: non segue più da «Codice Attribuito».").arg(redundantOf("A"));
    // The search text starts with "mostra " because the line above has just put the same eleven
    // digits after "non ": replacing the bare digits would change both, and the row that ought to
    // be there has to keep its 1 in position 5.
    p[1].replace(QStringLiteral("mostra ") + redundantOf("A"),
                 QStringLiteral("mostra 00000000000"));
    // The parity paragraphs are left alone, since they are worked out from the Hamming row, which
    // the edit did not touch. The two rows disagree in position 5, a data position, and this
    // paragraph is where that is told.
    p[6] =
        QStringLiteral("La codeword, in «Codifica Hamming», è %1. Nei dati non segue più da "
                       "«Codice ridondante»: è diversa la posizione 5. «Codeword da trasmettere» "
                       "ne è la copia: premi «Spedisci» per mandarla.")
            .arg(a);
    QTest::newRow("a redundant box edited")
        << QStringList{"Text1 = A", "Codifica", "Text3(4) = 0"} << "Dopo «Codifica»" << p << ""
        << "";
    p = encoded("A");
    // Keeps what stands before the sentence on the redundant row and drops that sentence with its
    // eleven digits: with a box empty there is no whole row to quote.
    p[1] = p[1].section(QStringLiteral(" «Codice ridondante» mostra"), 0, 0) +
           " In «Codice ridondante» la posizione 1 è vuota: non segue più da «Codice Attribuito».";
    QTest::newRow("a redundant box emptied")
        << QStringList{"Text1 = A", "Codifica", "Text3(0) = "} << "Dopo «Codifica»" << p << ""
        << "";

    p = encoded("A");
    // With the 1 in position 5 gone, the data of groups 1 and 4 add up to 0, yet positions 1 and 4
    // still hold the 1 computed before. Groups 2 and 8 do not contain position 5 and keep their
    // paragraphs.
    p[2] = "La parità 1 controlla le posizioni 1, 3, 5, 7, 9, 11: la somma dei suoi dati "
           "(posizioni 3, 5, 7, 9 e 11) è 0 + 0 + 0 + 0 + 0 = 0, pari, quindi la parità dovrebbe "
           "valere 0; ma in «Codifica Hamming» la posizione 1 contiene 1: il gruppo ha un numero "
           "dispari di uni.";
    p[4] = "La parità 4 controlla le posizioni 4, 5, 6, 7: la somma dei suoi dati (posizioni 5, 6 "
           "e 7) è 0 + 0 + 0 = 0, pari, quindi la parità dovrebbe valere 0; ma in «Codifica "
           "Hamming» la posizione 4 contiene 1: il gruppo ha un numero dispari di uni.";
    // The edit makes 10010000000 out of 10011000000, while the sent row keeps the copy made by
    // «Codifica». The text has to say both that the first is no codeword and that the second is
    // what will leave.
    p[6] = QStringLiteral("«Codifica Hamming» mostra 10010000000, che non è una codeword. Nei dati "
                          "non segue più da «Codice ridondante»: è diversa la posizione 5. Premi "
                          "«Spedisci» per mandare la parola di «Codeword da trasmettere», %1, che "
                          "non è quella di «Codifica Hamming».")
               .arg(a);
    QTest::newRow("a data bit of the Hamming row edited")
        << QStringList{"Text1 = A", "Codifica", "Text4(4) = 0"} << "Dopo «Codifica»" << p << ""
        << "";
    p = encoded("A");
    // Position 2 is a parity position and belongs to group 2 alone, so the data can still be
    // summed and the expected parity told; what cannot be done is to compare it with the box.
    p[3] = "La parità 2 controlla le posizioni 2, 3, 6, 7, 10, 11: la somma dei suoi dati "
           "(posizioni 3, 6, 7, 10 e 11) è 0 + 0 + 0 + 0 + 0 = 0, pari, quindi la parità dovrebbe "
           "valere 0; ma in «Codifica Hamming» la posizione 2 contiene «x», che non è un bit.";
    p[6] = QStringLiteral("Premi «Spedisci» per mandare la parola di «Codeword da trasmettere», "
                          "%1.")
               .arg(a);
    QTest::newRow("a parity box holds a letter")
        << QStringList{"Text1 = A", "Codifica", "Text4(1) = x"} << "Dopo «Codifica»" << p << ""
        << "";
    p = encoded("A");
    // Edits to the sent row do not reach back: the codeword is still quoted from «Codifica
    // Hamming», and what changes is the advice. Empty boxes are listed by position and do not stop
    // «Spedisci».
    p[6] = QStringLiteral("La codeword, in «Codifica Hamming», è %1. Premi «Spedisci» per mandare "
                          "«Codeword da trasmettere» così com'è: le posizioni 3 e 7 sono vuote.")
               .arg(a);
    QTest::newRow("sent boxes emptied before Spedisci")
        << QStringList{"Text1 = A", "Codifica", "Text5(2) = ", "Text5(6) = "} << "Dopo «Codifica»"
        << p << "Spedisci" << warning::none;
    // p still holds the list of the row above, where index 6 alone was changed, so writing index 6
    // again is enough. The zero before %2 is position 1 as edited, and mid(1) gives the other ten
    // digits: 00011000000.
    p[6] = QStringLiteral("La codeword, in «Codifica Hamming», è %1. Premi «Spedisci» per mandare "
                          "la parola di «Codeword da trasmettere», 0%2, che non è quella di "
                          "«Codifica Hamming».")
               .arg(a, a.mid(1));
    QTest::newRow("the sent row edited before Spedisci")
        << QStringList{"Text1 = A", "Codifica", "Text5(0) = 0"} << "Dopo «Codifica»" << p << ""
        << "";

    // During the flight.
    const QString travels = QStringLiteral("La parola di «Codeword da trasmettere», %1, viaggia "
                                           "verso il computer che riceve. All'arrivo il canale "
                                           "inverte un bit scelto a caso: vedrai quale in "
                                           "«Codeword ricevuto».");
    // Used for an empty sent row, whether «Nuovo» came before «Spedisci» or during the flight.
    const QString nothingTravels =
        QStringLiteral("La riga «Codeword da trasmettere» è vuota: non viaggia nessun bit, e "
                       "all'arrivo il canale non ha niente da invertire.");
    // One tick is enough to be under way without arriving. By then pronta is clear, so a second
    // «Spedisci» meets the not-ready warning.
    QTest::newRow("A in flight") << QStringList{"Text1 = A", "Codifica", "Spedisci", "tick 1"}
                                 << "Durante il viaggio" << QStringList{travels.arg(a)}
                                 << "Spedisci" << warning::notReady;
    // «Nuovo» leaves pronta set, so «Spedisci» starts a flight even though the boxes it sends are
    // empty.
    QTest::newRow("Nuovo, then Spedisci: nothing travels")
        << QStringList{"Nuovo", "Spedisci", "tick 1"} << "Durante il viaggio"
        << QStringList{nothingTravels} << ""
        << "";
    // With one box empty the draw may fall on it, and the text allows for an arrival that inverts
    // nothing.
    QTest::newRow("a sent box emptied, in flight")
        << QStringList{"Text1 = A", "Codifica", "Text5(2) = ", "Spedisci", "tick 1"}
        << "Durante il viaggio"
        << QStringList{"La parola di «Codeword da trasmettere» viaggia così com'è verso il "
                       "computer che riceve: la posizione 3 è vuota. All'arrivo il canale inverte "
                       "un bit scelto a caso; se sceglie una casella senza bit, non inverte "
                       "niente."}
        << ""
        << "";
    // The step stays the flight, but the sent row is rewritten under way: the guide must quote B's
    // word, the one now in the boxes, and not the one that set out.
    QTest::newRow("Codifica during a flight")
        << QStringList{"Text1 = A", "Codifica", "Spedisci", "tick 3", "Text1 = B", "Codifica"}
        << "Durante il viaggio" << QStringList{travels.arg(model::codeword("B"))} << ""
        << "";
    QTest::newRow("Nuovo during a flight")
        << QStringList{"Text1 = A", "Codifica", "Spedisci", "tick 3", "Nuovo"}
        << "Durante il viaggio" << QStringList{nothingTravels} << ""
        << "";

    // On arrival, for characters and positions of the model's.
    const QList<std::pair<const char*, int>> demonstrations{{"A", 5}, {"a", 1}, {"~", 11},
                                                            {"0", 8}, {"£", 3}, {"'", 6}};
    // The pairs serve three loops, for arrival, check and correction, so each demonstration is
    // followed to its end. The positions include both ends of the word, 1 and 11, and both kinds,
    // parity such as 8 and data such as 5.
    for (const auto& [c, flip] : demonstrations) {
        const QString character = QString::fromUtf8(c);
        const QString word = model::codeword(character);
        // The position is 1-based in the "channel" steps and in the text, while model::flipped
        // counts from 0, like the characters of a QString.
        const QString arrived = model::flipped(word, flip - 1);
        QTest::addRow("%s arrived, position %d flipped", c, flip)
            << delivered(character, flip) << "All'arrivo"
            << QStringList{QStringLiteral("È arrivata la parola %1, in «Codeword ricevuto».")
                               .arg(arrived),
                           QStringLiteral("Rispetto a «Codeword da trasmettere» è cambiato il bit "
                                          "in posizione %1 (%2 in binario).")
                               .arg(flip)
                               .arg(model::binary(flip)),
                           "Premi «Verifica errori»: i quattro controlli trovano la posizione "
                           "guardando solo la parola ricevuta."}
            << "Verifica errori" << warning::none;
    }
    // The digits in these names are the 1-based positions already changed: a9 is A's word with
    // position 9 flipped, 10011000100, and 8 is the index of that position.
    const QString a9 = model::flipped(a, 8);
    // Takes the place of the usual prompt where the received word does not differ from a sent
    // codeword in exactly one bit, so that the guide does not promise a position the checks may
    // not find.
    const QString listensOnly =
        QStringLiteral("Premi «Verifica errori»: i quattro controlli guardano solo la parola "
                       "ricevuta.");
    // flipBy reads the 1 that the channel made and writes 0 back, so received and sent word are
    // equal, and position 9 is named as an edit made after the arrival.
    QTest::newRow("repaired by hand before the check")
        << delivered("A", 9) + QStringList{flipBy(a9, 9)} << "All'arrivo"
        << QStringList{QStringLiteral("«Codeword ricevuto» è stata modificata dopo l'arrivo, "
                                      "nella posizione 9: ora mostra %1.")
                           .arg(a),
                       "È uguale a «Codeword da trasmettere».", listensOnly}
        << "Verifica errori" << warning::none;
    const QString a9and10 = model::flipped(a9, 9);
    // The edit is reported against the word as it arrived, position 10 alone, and the difference
    // against the sent word, positions 9 and 10. Each changed position sways the checks of its own
    // binary digits, so the syndrome will be 9 XOR 10 = 3, a bit that is right.
    QTest::newRow("two errors before the check")
        << delivered("A", 9) + QStringList{flipBy(a9, 10)} << "All'arrivo"
        << QStringList{QStringLiteral("«Codeword ricevuto» è stata modificata dopo l'arrivo, "
                                      "nella posizione 10: ora mostra %1.")
                           .arg(a9and10),
                       "Differisce da «Codeword da trasmettere» in 2 bit, nelle posizioni 9 e 10.",
                       codeLimit + "1001 XOR 1010 = 0011, e indica la posizione 3, dove il bit è "
                                   "giusto.",
                       listensOnly}
        << "Verifica errori" << warning::none;
    const QString a1 = model::flipped(a, 0);
    // Positions 1, 2 and 3 changed give 01111000000. As 1 XOR 2 XOR 3 = 0, the result is again a
    // codeword, and no check can tell it from a word that arrived whole.
    const QString a123 = model::flipped(model::flipped(a1, 1), 2);
    QTest::newRow("three errors whose XOR is 0")
        << delivered("A", 1) + QStringList{flipBy(a1, 2), flipBy(a1, 3)} << "All'arrivo"
        << QStringList{QStringLiteral("«Codeword ricevuto» è stata modificata dopo l'arrivo, "
                                      "nelle posizioni 2 e 3: ora mostra %1.")
                           .arg(a123),
                       "Differisce da «Codeword da trasmettere» in 3 bit, nelle posizioni da 1 a "
                       "3.",
                       codeLimit + "0001 XOR 0010 XOR 0011 = 0000: nessun controllo fallisce, "
                                   "eppure la parola ricevuta non è quella trasmessa.",
                       listensOnly}
        << ""
        << "";
    const QString a4 = model::flipped(a, 3);
    // 4 XOR 8 = 12, beyond the eleven positions, so the syndrome of this word points nowhere.
    const QString a4and8 = model::flipped(a4, 7);
    QTest::newRow("two errors whose XOR is no position")
        << delivered("A", 4) + QStringList{flipBy(a4, 8)} << "All'arrivo"
        << QStringList{QStringLiteral("«Codeword ricevuto» è stata modificata dopo l'arrivo, "
                                      "nella posizione 8: ora mostra %1.")
                           .arg(a4and8),
                       "Differisce da «Codeword da trasmettere» in 2 bit, nelle posizioni 4 e 8.",
                       codeLimit + "0100 XOR 1000 = 1100, cioè 12 in decimale, e nessuna "
                                   "posizione ha questo numero.",
                       listensOnly}
        << ""
        << "";
    // 1 XOR 2 XOR 3 XOR 4 = 4: the checks name a position that did change, and the text has to
    // keep the reader from taking it for the only one.
    QTest::newRow("four errors whose XOR is one of them")
        << delivered("A", 1) + QStringList{flipBy(a1, 2), flipBy(a1, 3), flipBy(a1, 4)}
        << "All'arrivo"
        << QStringList{QStringLiteral("«Codeword ricevuto» è stata modificata dopo l'arrivo, "
                                      "nelle posizioni da 2 a 4: ora mostra %1.")
                           .arg(model::flipped(a123, 3)),
                       "Differisce da «Codeword da trasmettere» in 4 bit, nelle posizioni da 1 a "
                       "4.",
                       codeLimit + "0001 XOR 0010 XOR 0011 XOR 0100 = 0100, e indica la posizione "
                                   "4, che è una di quelle cambiate, ma non la sola.",
                       listensOnly}
        << ""
        << "";
    const QString nothingArrived =
        QStringLiteral("La riga «Codeword ricevuto» è vuota: non è arrivato nessun bit.");
    const QString nothingToCheck = QStringLiteral("«Verifica errori» non ha niente da controllare: "
                                                  "la riga «Codeword ricevuto» è vuota.");
    // The drawn position 1 finds an empty box and inverts nothing. Position 2 is empty on arrival
    // too, so trasmessa is not set and the check is refused.
    QTest::newRow("Nuovo, then Spedisci")
        << QStringList{"Nuovo", "channel 1", "Spedisci", "flight"} << "All'arrivo"
        << QStringList{nothingArrived, nothingToCheck} << "Verifica errori" << warning::nothingSent;
    // The first word was never checked, so its trasmessa could still be set when the empty row
    // arrives. The check among the steps must be refused, which the title «All'arrivo» shows, and
    // so must the one tried afterwards.
    QTest::newRow("Nuovo, then Spedisci, a delivery left unchecked")
        << delivered("A", 5) +
               QStringList{"Nuovo", "channel 1", "Spedisci", "flight", "Verifica errori"}
        << "All'arrivo" << QStringList{nothingArrived, nothingToCheck} << "Verifica errori"
        << warning::nothingSent;
    const QString position2WasEmpty =
        QStringLiteral("«Verifica errori» rifiuterebbe la parola: all'arrivo la posizione 2 di "
                       "«Codeword ricevuto» era vuota, e il programma non la conta come arrivata.");
    // Typing into position 5 does not make up for the missing word: what counts is that position 2
    // was empty on arrival. That reason is given rather than the letter, and the warning is
    // nothingSent.
    QTest::newRow("Nuovo, then Spedisci, then a letter typed")
        << QStringList{"Nuovo", "channel 1", "Spedisci", "flight", "Text6(4) = x"} << "All'arrivo"
        << QStringList{"«Codeword ricevuto» è stata modificata dopo l'arrivo, nella posizione 5: "
                       "ora le posizioni da 1 a 4 e da 6 a 11 sono vuote; la posizione 5 contiene "
                       "«x», che non è un bit.",
                       "La riga «Codeword da trasmettere» è vuota: non c'è niente con cui "
                       "confrontarla.",
                       position2WasEmpty}
        << "Verifica errori" << warning::nothingSent;
    // Position 5 is left out of the comparison because it holds no bit, so the one difference
    // counted is the channel's. Here the word did arrive and the refusal comes from the letter:
    // the warning is notValid, not nothingSent.
    QTest::newRow("a letter in a received box")
        << delivered("A", 9) + QStringList{"Text6(4) = x"} << "All'arrivo"
        << QStringList{"«Codeword ricevuto» è stata modificata dopo l'arrivo, nella posizione 5: "
                       "ora la posizione 5 contiene «x», che non è un bit.",
                       "Dove entrambe le righe hanno un bit, differisce da «Codeword da "
                       "trasmettere» in 1 bit, nella posizione 9.",
                       "«Verifica errori» rifiuterebbe la parola: in «Codeword ricevuto» la "
                       "posizione 5 contiene «x», che non è un numero."}
        << "Verifica errori" << warning::notValid;
    // The box that decides whether a word counts as arrived is empty from the start, so the check
    // is refused even though the other ten positions travelled and the channel did invert position
    // 5.
    QTest::newRow("position 2 sent empty")
        << QStringList{"Text1 = A", "Codifica", "Text5(1) = ", "channel 5", "Spedisci", "flight"}
        << "All'arrivo"
        << QStringList{"In «Codeword ricevuto» la posizione 2 è vuota.",
                       "Dove entrambe le righe hanno un bit, differisce da «Codeword da "
                       "trasmettere» in 1 bit, nella posizione 5.",
                       position2WasEmpty}
        << "Verifica errori" << warning::nothingSent;
    // A's word with its first parity cleared, 00011000000: group 1 then has a single one, in
    // position 5, so the word sent is not a codeword.
    const QString noCodeword = QStringLiteral("0") + a.mid(1);
    const QString noCodeword9 = model::flipped(noCodeword, 8);
    // The XOR of the changed positions equals the syndrome just when the sent word is a codeword,
    // so codeLimit is absent here and the paragraph stops at the differences.
    QTest::newRow("two differences from a sent row that is no codeword")
        << QStringList{"Text1 = A", "Codifica", "Text5(0) = 0",         "channel 9",
                       "Spedisci",  "flight",   flipBy(noCodeword9, 10)}
        << "All'arrivo"
        << QStringList{QStringLiteral("«Codeword ricevuto» è stata modificata dopo l'arrivo, "
                                      "nella posizione 10: ora mostra %1.")
                           .arg(model::flipped(noCodeword9, 9)),
                       "Differisce da «Codeword da trasmettere» in 2 bit, nelle posizioni 9 e 10.",
                       listensOnly}
        << ""
        << "";

    // After "Verifica errori".
    for (const auto& [c, flip] : demonstrations) {
        const QString character = QString::fromUtf8(c);
        const QString arrived = model::flipped(model::codeword(character), flip - 1);
        // From a codeword with one bit flipped the syndrome is the flipped position, so that
        // single number gives the cells, the decimal box, the position named and the repair.
        QTest::addRow("%s checked, position %d flipped", c, flip)
            << delivered(character, flip) + QStringList{"Verifica errori"}
            << "Dopo «Verifica errori»"
            << checks(arrived) +
                   QStringList{cells(flip), decimal(flip), oneBitAt(flip), correggiRepairs(flip)}
            << "Correggi" << warning::none;
    }
    // The checks find nothing, but «Correggi» works on the position the channel drew, not on the
    // syndrome. Pressing it would spoil the repaired word in position 9, and the text has to
    // announce that.
    QTest::newRow("repaired by hand, then checked")
        << delivered("A", 9) + QStringList{flipBy(a9, 9), "Verifica errori"}
        << "Dopo «Verifica errori»"
        << checks(a) + QStringList{cells(0), decimal(0),
                                   "Nessun controllo fallisce: la parola ricevuta è una codeword, "
                                   "uguale a «Codeword da trasmettere».",
                                   "«Correggi» inverte il bit in posizione 9, quella che il canale "
                                   "ha scelto all'arrivo, anche se nessun controllo fallisce: la "
                                   "parola, ora uguale a «Codeword da trasmettere», dopo ne "
                                   "differirà in 1 bit, nella posizione 9. Premi «Correggi» per "
                                   "vederlo, o «Nuovo» per ricominciare."}
        << "Correggi" << warning::none;
    const QString twoErrors =
        "La parola ricevuta differisce da «Codeword da trasmettere» in 2 bit, nelle posizioni 9 e "
        "10. " +
        codeLimit + "1001 XOR 1010 = 0011, e indica la posizione 3, dove il bit è giusto.";
    // Syndrome and channel disagree: the checks give 9 XOR 10 = 3, while «Correggi» inverts 9.
    // Position 10 is left wrong, one difference where there were two.
    QTest::newRow("two errors, checked")
        << delivered("A", 9) + QStringList{flipBy(a9, 10), "Verifica errori"}
        << "Dopo «Verifica errori»"
        << checks(a9and10) + QStringList{cells(3), decimal(3), twoErrors,
                                         "«Correggi» inverte il bit in posizione 9, quella che il "
                                         "canale ha scelto all'arrivo, non la 3 indicata dai "
                                         "controlli: non ripara la parola, che dopo differirà da "
                                         "«Codeword da trasmettere» in 1 bit, nella posizione 10. "
                                         "Premi «Correggi» per vederlo, o «Nuovo» per "
                                         "ricominciare."}
        << "Correggi" << warning::none;
    // Inverting position 1 leaves 2 and 3 changed. Their XOR is 1, so after «Correggi» the word
    // would no longer pass the checks it passes now.
    QTest::newRow("three errors whose XOR is 0, checked")
        << delivered("A", 1) + QStringList{flipBy(a1, 2), flipBy(a1, 3), "Verifica errori"}
        << "Dopo «Verifica errori»"
        << checks(a123) +
               QStringList{cells(0), decimal(0),
                           "La parola ricevuta differisce da «Codeword da trasmettere» in 3 bit, "
                           "nelle posizioni da 1 a 3. " +
                               codeLimit +
                               "0001 XOR 0010 XOR 0011 = 0000: nessun controllo fallisce, eppure "
                               "la parola ricevuta non è quella trasmessa.",
                           "«Correggi» inverte il bit in posizione 1, quella che il canale ha "
                           "scelto all'arrivo, anche se nessun controllo fallisce: non ripara la "
                           "parola, che dopo differirà da «Codeword da trasmettere» in 2 bit, "
                           "nelle posizioni 2 e 3. Premi «Correggi» per vederlo, o «Nuovo» per "
                           "ricominciare."}
        << ""
        << "";
    // A syndrome of 12 has no position to offer; the channel's 4 is inverted all the same, and 8
    // remains.
    QTest::newRow("two errors whose XOR is no position, checked")
        << delivered("A", 4) + QStringList{flipBy(a4, 8), "Verifica errori"}
        << "Dopo «Verifica errori»"
        << checks(a4and8) +
               QStringList{cells(12), decimal(12),
                           "La parola ricevuta differisce da «Codeword da trasmettere» in 2 bit, "
                           "nelle posizioni 4 e 8. " +
                               codeLimit +
                               "0100 XOR 1000 = 1100, cioè 12 in decimale, e nessuna posizione ha "
                               "questo numero.",
                           "«Correggi» inverte il bit in posizione 4, quella che il canale ha "
                           "scelto all'arrivo, anche se i controlli non indicano nessuna "
                           "posizione: non ripara la parola, che dopo differirà da «Codeword da "
                           "trasmettere» in 1 bit, nella posizione 8. Premi «Correggi» per "
                           "vederlo, o «Nuovo» per ricominciare."}
        << ""
        << "";
    // Two moments are mixed here. The four sums are made anew on the boxes as they are, 9 XOR 10 =
    // 3, while the cells and the decimal box keep what the check wrote, 9; the paragraph after
    // them states both values.
    QTest::newRow("the received word changed after the check")
        << delivered("A", 9) + QStringList{"Verifica errori", flipBy(a9, 10)}
        << "Dopo «Verifica errori»"
        << checks(a9and10) +
               QStringList{cells(9), decimal(9),
                           "La parola ricevuta è cambiata dopo la verifica, nella posizione 10: i "
                           "controlli di ora danno 0011, la verifica aveva dato 1001. " +
                               alreadyChecked,
                           "«Correggi» inverte il bit in posizione 9, quella che il canale ha "
                           "scelto all'arrivo, non la 3 indicata dai controlli: non ripara la "
                           "parola, che dopo differirà da «Codeword da trasmettere» in 1 bit, "
                           "nella posizione 10. Premi «Correggi» per vederlo, o «Nuovo» per "
                           "ricominciare."}
        << "Verifica errori" << warning::nothingSent;
    // Text7(1) is the cell of weight 4: 1001 becomes 1101, 8 + 4 + 1 = 13. The decimal box keeps
    // 9, and the repair is still promised, because «Correggi» goes by the channel's position and
    // not by the cells.
    QTest::newRow("a syndrome cell edited after the check")
        << delivered("A", 9) + QStringList{"Verifica errori", "Text7(1) = 1"}
        << "Dopo «Verifica errori»"
        << checks(a9) + QStringList{cells(13),
                                    "«Posizione errore (decimale)» mostra 9, il valore che vi ha "
                                    "scritto la verifica, non 13.",
                                    "Le celle di «Posizione errore (binario)» sono state "
                                    "modificate dopo la verifica, che aveva dato 1001.",
                                    correggiRepairs(9)}
        << "Correggi" << warning::none;
    // An empty cell leaves no number to set against the decimal box, so the paragraph on that box
    // is absent as well.
    QTest::newRow("a syndrome cell emptied after the check")
        << delivered("A", 9) + QStringList{"Verifica errori", "Text7(1) = "}
        << "Dopo «Verifica errori»"
        << checks(a9) + QStringList{"In «Posizione errore (binario)» la cella di peso 4 è vuota: "
                                    "la sindrome non si può leggere.",
                                    "Le celle di «Posizione errore (binario)» sono state "
                                    "modificate dopo la verifica, che aveva dato 1001.",
                                    correggiRepairs(9)}
        << ""
        << "";
    QTest::newRow("the decimal box edited after the check")
        << delivered("A", 9) + QStringList{"Verifica errori", "Text8 = 7"}
        << "Dopo «Verifica errori»"
        << checks(a9) + QStringList{cells(9),
                                    "«Posizione errore (decimale)» contiene «7», non 9. È stata "
                                    "modificata dopo la verifica, che vi aveva scritto 9.",
                                    oneBitAt(9), correggiRepairs(9)}
        << ""
        << "";
    QTest::newRow("a percent sign in the decimal box")
        << delivered("A", 9) + QStringList{"Verifica errori", "Text8 = %3"}
        << "Dopo «Verifica errori»"
        << checks(a9) + QStringList{cells(9),
                                    "«Posizione errore (decimale)» contiene «%3», non 9. È stata "
                                    "modificata dopo la verifica, che vi aveva scritto 9.",
                                    oneBitAt(9), correggiRepairs(9)}
        << ""
        << "";
    QStringList partial = checks(a9);
    // Position 1 belongs to group 1 alone, so the other three checks keep their sums; but one
    // missing sum is enough for a later paragraph to say that the checks of now cannot be made.
    partial[0] = "Controllo 1 (posizioni 1, 3, 5, 7, 9, 11): la posizione 1 è vuota, quindi la "
                 "somma non si può fare.";
    // The outcome of «Correggi» is not foretold here: it inverts position 9, and position 1 would
    // still be empty after it.
    QTest::newRow("a received box emptied after the check")
        << delivered("A", 9) + QStringList{"Verifica errori", "Text6(0) = "}
        << "Dopo «Verifica errori»"
        << partial + QStringList{cells(9), decimal(9),
                                 "La parola ricevuta è cambiata dopo la verifica, nella posizione "
                                 "1: i controlli di ora non si possono fare. " +
                                     alreadyChecked,
                                 "«Correggi» inverte il bit in posizione 9, quella che il canale "
                                 "ha scelto all'arrivo. Premi «Correggi» per vederlo, o «Nuovo» "
                                 "per ricominciare."}
        << "Verifica errori" << warning::nothingSent;
    partial = checks(a9);
    // Position 9 is 1001 in binary, so it sits in checks 1 and 8, index 0 and 3. section() keeps
    // the heading up to the colon, and the reason takes the place of the sum.
    for (int i : {0, 3})
        partial[i] = partial[i].section(u':', 0, 0) +
                     ": la posizione 9 contiene «x», che non è un numero, quindi la somma non si "
                     "può fare.";
    // A letter cannot be inverted, so «Correggi» writes 1. Position 9 of A's word is 0, hence the
    // difference that stays.
    QTest::newRow("the channel's box holds a letter after the check")
        << delivered("A", 9) + QStringList{"Verifica errori", "Text6(8) = x"}
        << "Dopo «Verifica errori»"
        << partial + QStringList{cells(9), decimal(9),
                                 "La parola ricevuta è cambiata dopo la verifica, nella posizione "
                                 "9: i controlli di ora non si possono fare. " +
                                     alreadyChecked,
                                 "«Correggi» scrive 1 nella posizione 9, quella che il canale ha "
                                 "scelto all'arrivo, che ora contiene «x»: non ripara la parola, "
                                 "che dopo differirà da «Codeword da trasmettere» in 1 bit, nella "
                                 "posizione 9. Premi «Correggi» per vederlo, o «Nuovo» per "
                                 "ricominciare."}
        << "Correggi" << warning::none;
    const QString a5 = model::flipped(a, 4);
    QString a5with2 = a5;
    a5with2[2] = u'2';
    partial = checks(a5);
    // A 2 counts as the number 2 and does not change whether a sum is odd: group 1 goes from 1 to
    // 3, group 2 from 0 to 2. The syndrome is 5, as it would be with the 0 that stood there.
    partial[0] = "Controllo 1 (posizioni 1, 3, 5, 7, 9, 11): 1 + 2 + 0 + 0 + 0 + 0 = 3, dispari → "
                 "1. La posizione 3 contiene «2», che non è un bit: conta come il numero 2.";
    partial[1] = "Controllo 2 (posizioni 2, 3, 6, 7, 10, 11): 0 + 2 + 0 + 0 + 0 + 0 = 2, pari → 0. "
                 "La posizione 3 contiene «2», che non è un bit: conta come il numero 2.";
    // Unlike a letter, the 2 does not make «Verifica errori» refuse the word. As position 3 no
    // longer holds a bit, the text names the wrong position with an if, and foretells no outcome
    // for «Correggi».
    QTest::newRow("a 2 in a received box, checked")
        << delivered("A", 5) + QStringList{"Text6(2) = 2", "Verifica errori"}
        << "Dopo «Verifica errori»"
        << partial + QStringList{cells(5), decimal(5),
                                 "Se un solo bit è sbagliato, è quello in posizione 5: un solo bit "
                                 "sbagliato fa fallire proprio i controlli delle cifre 1 della sua "
                                 "posizione in binario.",
                                 "«Correggi» inverte il bit in posizione 5, quella che il canale "
                                 "ha scelto all'arrivo. Premi «Correggi» per vederlo, o «Nuovo» "
                                 "per ricominciare."}
        << "Correggi" << warning::none;
    // The parity that is wrong in the sent word counts like one more change: 1 XOR 9 = 8. The
    // checks name 8, while «Correggi» inverts 9 and brings back the sent word, which is still no
    // codeword.
    QTest::newRow("a sent row that is no codeword, checked")
        << QStringList{"Text1 = A", "Codifica", "Text5(0) = 0",   "channel 9",
                       "Spedisci",  "flight",   "Verifica errori"}
        << "Dopo «Verifica errori»"
        << checks(noCodeword9) +
               QStringList{cells(8), decimal(8),
                           "Se un solo bit è sbagliato, è quello in posizione 8: un solo bit "
                           "sbagliato fa fallire proprio i controlli delle cifre 1 della sua "
                           "posizione in binario. «Codeword da trasmettere» non è una codeword: il "
                           "confronto con essa non dice quali bit sono cambiati.",
                           "«Correggi» inverte il bit in posizione 9, quella che il canale ha "
                           "scelto all'arrivo, non la 8 indicata dai controlli: dopo, la parola "
                           "sarà uguale a «Codeword da trasmettere». Premi «Correggi» per vederlo, "
                           "o «Nuovo» per ricominciare."}
        << ""
        << "";
    // Shared by two rows whose last step is refused: a refused action shows its warning and leaves
    // the guide's text as the check left it.
    const QStringList checkedA9 =
        checks(a9) + QStringList{cells(9), decimal(9), oneBitAt(9), correggiRepairs(9)};
    QTest::newRow("Verifica errori again, refused")
        << delivered("A", 9) + QStringList{"Verifica errori", "Verifica errori"}
        << "Dopo «Verifica errori»" << checkedA9 << "Verifica errori" << warning::nothingSent;
    QTest::newRow("Spedisci after the check, refused")
        << delivered("A", 9) + QStringList{"Verifica errori", "Spedisci"}
        << "Dopo «Verifica errori»" << checkedA9 << "Spedisci" << warning::notReady;

    // After "Correggi".
    for (const auto& [c, flip] : demonstrations) {
        const QString character = QString::fromUtf8(c);
        const QString word = model::codeword(character);
        // The bit before the correction is read from the word as it arrived; afterwards the word
        // is the model's codeword again. A second «Correggi» is refused, for the first has used up
        // the check.
        QTest::addRow("%s corrected, position %d flipped", c, flip)
            << delivered(character, flip) + QStringList{"Verifica errori", "Correggi"}
            << "Dopo «Correggi»"
            << QStringList{correggiFlipped(flip, model::flipped(word, flip - 1)[flip - 1]),
                           QStringLiteral("La parola ricevuta ora è %1.").arg(word),
                           "È uguale a «Codeword da trasmettere».", nextDemonstration}
            << "Correggi" << warning::corrected;
    }
    // a[8] is the 0 put back by hand, so «Correggi» turns it to 1 and the outcome is a9: the word
    // was right before the correction and is wrong after it.
    QTest::newRow("repaired by hand, checked, corrected")
        << delivered("A", 9) + QStringList{flipBy(a9, 9), "Verifica errori", "Correggi"}
        << "Dopo «Correggi»"
        << QStringList{correggiFlipped(9, a[8]),
                       QStringLiteral("La parola ricevuta ora è %1.").arg(a9),
                       "Differisce da «Codeword da trasmettere» in 1 bit, nella posizione 9: prima "
                       "di «Correggi» le era uguale.",
                       "La verifica non aveva trovato errori: nessun controllo falliva, ma "
                       "«Correggi» inverte sempre il bit della posizione scelta dal canale.",
                       nextDemonstration + bothRefused}
        << "Correggi" << warning::corrected;
    // a9[8] is 1 and goes back to 0, which leaves A's word with position 10 flipped; flipped(a, 9)
    // is that word, 9 being the index.
    QTest::newRow("two errors, corrected")
        << delivered("A", 9) + QStringList{flipBy(a9, 10), "Verifica errori", "Correggi"}
        << "Dopo «Correggi»"
        << QStringList{correggiFlipped(9, a9[8]),
                       QStringLiteral("La parola ricevuta ora è %1.").arg(model::flipped(a, 9)),
                       "Differisce da «Codeword da trasmettere» in 1 bit, nella posizione 10: "
                       "«Correggi» non ha riparato la parola.",
                       "La verifica aveva indicato la posizione 3: «Correggi» inverte sempre il "
                       "bit della posizione scelta dal canale, non quello indicato dalla "
                       "sindrome.",
                       nextDemonstration + bothRefused}
        << "Verifica errori" << warning::nothingSent;
    // a4[3] is the 0 the channel made out of a 1, and it goes back to 1; position 8, index 7,
    // stays wrong.
    QTest::newRow("two errors whose XOR is no position, corrected")
        << delivered("A", 4) + QStringList{flipBy(a4, 8), "Verifica errori", "Correggi"}
        << "Dopo «Correggi»"
        << QStringList{correggiFlipped(4, a4[3]),
                       QStringLiteral("La parola ricevuta ora è %1.").arg(model::flipped(a, 7)),
                       "Differisce da «Codeword da trasmettere» in 1 bit, nella posizione 8: "
                       "«Correggi» non ha riparato la parola.",
                       "La sindrome, 12, non indicava nessuna posizione: «Correggi» inverte "
                       "sempre il bit della posizione scelta dal canale.",
                       nextDemonstration + bothRefused}
        << ""
        << "";
    // «Nuovo» empties the boxes but does not cancel the check, so «Correggi» is still allowed and
    // still has its position, 9. Finding no bit there it writes 1, and the other ten boxes stay
    // empty.
    QTest::newRow("Nuovo, then Correggi")
        << delivered("A", 9) + QStringList{"Verifica errori", "Nuovo", "Correggi"}
        << "Dopo «Correggi»"
        << QStringList{"«Correggi» ha scritto 1 in posizione 9 di «Codeword ricevuto», la "
                       "posizione che il canale ha scelto all'arrivo: la casella era vuota, e non "
                       "c'era un bit da invertire.",
                       "In «Codeword ricevuto» le posizioni da 1 a 8, 10 e 11 sono vuote.",
                       "La riga «Codeword da trasmettere» è vuota: non c'è niente con cui "
                       "confrontarla.",
                       nextDemonstration}
        << "Correggi" << warning::corrected;
    // The 1 written over the letter is the very value the channel had made, so the word is back to
    // a9 and still wrong in position 9.
    QTest::newRow("corrected where a letter stood")
        << delivered("A", 9) + QStringList{"Verifica errori", "Text6(8) = x", "Correggi"}
        << "Dopo «Correggi»"
        << QStringList{"«Correggi» ha scritto 1 in posizione 9 di «Codeword ricevuto», la "
                       "posizione che il canale ha scelto all'arrivo: la casella conteneva «x», e "
                       "non c'era un bit da invertire.",
                       QStringLiteral("La parola ricevuta ora è %1.").arg(a9),
                       "Differisce da «Codeword da trasmettere» in 1 bit, nella posizione 9: "
                       "«Correggi» non ha riparato la parola.",
                       nextDemonstration + bothRefused}
        << ""
        << "";
    // A's word with positions 5 and 1 flipped, 00010000000; once «Correggi» has turned position 5
    // back, position 1 alone differs.
    const QString a5by1 = model::flipped(a5, 0);
    // The right to correct comes from the check of the first word and survives «Codifica»,
    // «Spedisci» and the new arrival. The new word has not been checked, so its trasmessa is still
    // set and the «Verifica errori» tried at the end is carried out.
    QTest::newRow("Correggi on a new arrival, left from the check before")
        << delivered("A", 9) + QStringList{"Verifica errori", "channel 5",   "Codifica", "Spedisci",
                                           "flight",          flipBy(a5, 1), "Correggi"}
        << "Dopo «Correggi»"
        << QStringList{correggiFlipped(5, a5[4]),
                       QStringLiteral("La parola ricevuta ora è %1.").arg(model::flipped(a5by1, 4)),
                       "Differisce da «Codeword da trasmettere» in 1 bit, nella posizione 1: "
                       "«Correggi» non ha riparato la parola.",
                       "Lo ha permesso la verifica della parola arrivata prima: questa non è "
                       "stata ancora verificata.",
                       nextDemonstration + " Un altro «Correggi» sarebbe rifiutato: si corregge "
                                           "una volta sola dopo ogni verifica."}
        << "Verifica errori" << warning::none;
    // One more edit, a letter in position 4, turns that last check from accepted to refused: the
    // word has arrived but is not made of numbers. Position 4 drops out of the comparison and
    // leaves position 1 as the one difference.
    QTest::newRow("Correggi on a new arrival, then a letter typed")
        << delivered("A", 9) + QStringList{"Verifica errori", "channel 5",   "Codifica",
                                           "Spedisci",        "flight",      flipBy(a5, 1),
                                           "Correggi",        "Text6(3) = x"}
        << "Dopo «Correggi»"
        << QStringList{correggiFlipped(5, a5[4]),
                       "In «Codeword ricevuto» la posizione 4 contiene «x», che non è un bit.",
                       "Dove entrambe le righe hanno un bit, differisce da «Codeword da "
                       "trasmettere» in 1 bit, nella posizione 1.",
                       "Lo ha permesso la verifica della parola arrivata prima: questa non è "
                       "stata ancora verificata.",
                       nextDemonstration + " Un altro «Correggi» sarebbe rifiutato: si corregge "
                                           "una volta sola dopo ogni verifica. «Verifica errori» "
                                           "rifiuterebbe la parola: in «Codeword ricevuto» la "
                                           "posizione 4 contiene «x», che non è un numero."}
        << "Verifica errori" << warning::notValid;
}

// The text is the guide's whole, paragraph by paragraph; then the action the
// text prompts, or says would be refused, is tried.
void TestGuida::wholeText() {
    QFETCH(QStringList, steps);
    QFETCH(QString, title);
    QFETCH(QStringList, paragraphs);
    QFETCH(QString, tried);
    QFETCH(QString, warning);
    Scenario s;
    // A step that cannot be run ends the row here, before a guide in the wrong state is compared.
    QVERIFY(drive(s, steps));
    // Taken before the action is tried, since that action may move the demonstration to its next
    // step.
    const Guida g = guideOf(s);
    QCOMPARE(g.titolo, title);
    QCOMPARE(g.paragrafi, paragraphs);
    if (tried.isEmpty()) return;
    // The steps may have left warnings of their own, as in the rows that end on a refused action;
    // counting them first keeps them out of the comparison.
    const qsizetype before = s.services.warnings.size();
    QVERIFY(s.run(tried));
    // Joining gives one text for none, one or several new warnings, so a warning too many fails as
    // surely as a wrong one.
    QCOMPARE(s.services.warnings.mid(before).join(u'\n'), warning);
}

// The row shown follows the step: the Hamming row after «Codifica», the sent one in flight, the
// received one from arrival on, and none before «Codifica».
void TestGuida::tableShowsTheStepsRow_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QStringList>("bits");
    const QStringList none(11, QString());
    // Splitting on an empty separator yields each character, with an empty part at both ends;
    // SkipEmptyParts removes those two, leaving eleven entries that match the positions.
    auto bitsOf = [](const QString& w) { return w.split(QString(), Qt::SkipEmptyParts); };
    const QString a = model::codeword("A");
    QTest::newRow("at start: no row") << QStringList() << "" << none;
    QStringList edited = bitsOf(a);
    // A box without a bit appears in the table in the same form as in the paragraphs: its content
    // in guillemets, or the word vuota when it is empty.
    edited[4] = "«x»";
    edited[6] = "vuota";
    QTest::newRow("after Codifica: the Hamming row, as it is")
        << QStringList{"Text1 = A", "Codifica", "Text4(4) = x", "Text4(6) = "} << "Codifica Hamming"
        << edited;
    QTest::newRow("in flight: the sent row")
        << QStringList{"Text1 = B", "Codifica", "Spedisci", "tick 1"} << "Codeword da trasmettere"
        << bitsOf(model::codeword("B"));
    const QStringList steps = delivered("A", 7);
    // Position 7 flipped, 10011010000. The check changes no received bit, so the row after it
    // expects this same word; «Correggi» then brings back A's codeword.
    const QString arrived = model::flipped(a, 6);
    QTest::newRow("on arrival: the received row")
        << steps << "Codeword ricevuto" << bitsOf(arrived);
    QTest::newRow("after the check: the received row")
        << steps + QStringList{"Verifica errori"} << "Codeword ricevuto" << bitsOf(arrived);
    QTest::newRow("after Correggi: the received row")
        << steps + QStringList{"Verifica errori", "Correggi"} << "Codeword ricevuto" << bitsOf(a);
}

// The table of the eleven positions: each in binary, its role, and the bit
// of the row the step is about; then why the binary forms tell the groups.
void TestGuida::tableShowsTheStepsRow() {
    QFETCH(QStringList, steps);
    QFETCH(QString, row);
    QFETCH(QStringList, bits);
    Scenario s;
    QVERIFY(drive(s, steps));
    const Guida g = guideOf(s);
    QCOMPARE(g.riga, row);
    for (int n = 1; n <= 11; ++n) {
        const RigaPosizione& r = g.posizioni[std::size_t(n - 1)];
        QCOMPARE(r.numero, n);
        QCOMPARE(r.binario, model::binary(n));
        // Powers of two are named by their parity, the other positions by the weight of the code
        // digit they carry.
        QCOMPARE(r.ruolo, model::isParity(n) ? QStringLiteral("parità %1").arg(n)
                                             : QStringLiteral("dato %1").arg(model::weight(n)));
        QCOMPARE(r.bit, bits[n - 1]);
    }
    // The explanation does not depend on the step, so the same words are expected in each row, the
    // one before «Codifica» included.
    QCOMPARE(g.perche, QStringLiteral(
                           "Ogni posizione è scritta in binario con le cifre 8, 4, 2, 1. La parità "
                           "p controlla le posizioni che hanno a 1 la cifra di valore p: la parità "
                           "1 le posizioni dispari, la parità 8 le posizioni da 8 a 11. Un solo "
                           "bit sbagliato fa fallire proprio i controlli delle cifre 1 della sua "
                           "posizione: per questo la sindrome, letta come numero, è la posizione. "
                           "Con due bit sbagliati falliscono i controlli delle cifre in cui le due "
                           "posizioni differiscono: la sindrome è il loro XOR, e indica un'altra "
                           "posizione, o nessuna."));
}

// Each row gives the step, the action, the flags on both sides of it and whether Timer1 runs
// afterwards. Whether the action was carried out is not told: passoDopo has to infer it, so a
// refusal is a row where the flag the action needs was clear, or was left unused.
void TestGuida::stepAfterAction_data() {
    QTest::addColumn<Passo>("now");
    QTest::addColumn<Azione>("action");
    QTest::addColumn<Progresso>("before");
    QTest::addColumn<Progresso>("after");
    QTest::addColumn<bool>("flight"); // Timer1 runs after the action
    QTest::addColumn<Passo>("expected");
    using enum Passo;
    using enum Azione;
    // Takes its values in the order of the columns added above, and spells the two sets of flags
    // as letters for flags().
    auto row = [](const char* name, Passo now, Azione action, const char* before, const char* after,
                  bool flight, Passo expected) {
        QTest::newRow(name) << now << action << flags(before) << flags(after) << flight << expected;
    };
    // Codifica and Nuovo are never refused.
    row("Inizio, Codifica", Inizio, Codifica, "", "p", false, Codificato);
    row("Corretto, Codifica", Corretto, Codifica, "", "p", false, Codificato);
    // A correction not yet made stays allowed through «Codifica», so v remains set; it must not
    // keep the step at Verificato.
    row("Verificato, Codifica, a correction still due", Verificato, Codifica, "v", "pv", false,
        Codificato);
    // While Timer1 runs the word is still travelling, so a new «Codifica» does not move the step;
    // «Nuovo» during a flight, below, behaves alike.
    row("InVolo, Codifica during the flight", InVolo, Codifica, "", "p", true, InVolo);
    row("Corretto, Nuovo", Corretto, Nuovo, "", "p", false, Inizio);
    row("Codificato, Nuovo", Codificato, Nuovo, "p", "p", false, Inizio);
    row("InVolo, Nuovo during the flight", InVolo, Nuovo, "", "p", true, InVolo);
    // Spedisci: carried out when pronta is set.
    row("Codificato, Spedisci", Codificato, Spedisci, "p", "p", true, InVolo);
    // This row and the next start from the same step with the same action; pronta is what
    // separates a flight that starts from a refusal.
    row("Inizio, Spedisci after Nuovo", Inizio, Spedisci, "p", "p", true, InVolo);
    row("Inizio, Spedisci refused", Inizio, Spedisci, "", "", false, Inizio);
    row("Consegnato, Spedisci refused", Consegnato, Spedisci, "t", "t", false, Consegnato);
    row("Verificato, Spedisci refused", Verificato, Spedisci, "v", "v", false, Verificato);
    // A running timer is not enough to mean that this «Spedisci» started a flight: pronta was
    // clear, so it was refused and the step stays.
    row("Verificato, Spedisci refused while Timer1 runs", Verificato, Spedisci, "v", "v", true,
        Verificato);
    row("Corretto, Spedisci refused", Corretto, Spedisci, "", "", false, Corretto);
    row("InVolo, Spedisci refused during the flight", InVolo, Spedisci, "", "", true, InVolo);
    // The timer's ticks.
    row("InVolo, a tick that moves the arrow", InVolo, Tick, "p", "", true, InVolo);
    // Timer1 no longer running is the mark of the delivery.
    row("InVolo, the tick that delivers", InVolo, Tick, "", "t", false, Consegnato);
    // A word without position 2 leaves trasmessa clear, so the arrival has to be read from the
    // timer and not from that flag.
    row("InVolo, the tick that delivers a word without position 2", InVolo, Tick, "", "", false,
        Consegnato);
    // Verifica errori: carried out when it clears trasmessa.
    row("Consegnato, Verifica errori", Consegnato, VerificaErrori, "t", "v", false, Verificato);
    // Two refusals with different causes lead to the same step: nothing sent means trasmessa was
    // already clear, a value that is no number leaves it set.
    row("Consegnato, Verifica errori refused: nothing sent", Consegnato, VerificaErrori, "", "",
        false, Consegnato);
    row("Consegnato, Verifica errori refused: not a number", Consegnato, VerificaErrori, "t", "t",
        false, Consegnato);
    // Here v is set by an earlier check, so finding it set after the action proves nothing; that t
    // was not cleared is what shows the refusal.
    row("Consegnato, Verifica errori refused, a check before it", Consegnato, VerificaErrori, "tv",
        "tv", false, Consegnato);
    row("Verificato, Verifica errori again, refused", Verificato, VerificaErrori, "v", "v", false,
        Verificato);
    row("Inizio, Verifica errori refused after Nuovo", Inizio, VerificaErrori, "pt", "pt", false,
        Inizio);
    // The check is carried out, since t is cleared, but on the word of the delivery before; the
    // new one is still under way and decides the step.
    row("InVolo, Verifica errori of an old word during the flight", InVolo, VerificaErrori, "t",
        "v", true, InVolo);
    // Correggi: carried out when verificata is set.
    row("Verificato, Correggi", Verificato, Correggi, "v", "", false, Corretto);
    row("Corretto, Correggi again, refused", Corretto, Correggi, "", "", false, Corretto);
    // «Nuovo» does not clear v, so «Correggi» works from the opening step too and leads straight
    // to Corretto, as the text row "Nuovo, then Correggi" expects.
    row("Inizio, Correggi after Nuovo, a check before it", Inizio, Correggi, "pv", "p", false,
        Corretto);
    row("Inizio, Correggi refused", Inizio, Correggi, "p", "p", false, Inizio);
    // v left from the word before allows the correction, and t remains because the new word is
    // still unchecked.
    row("Consegnato, Correggi left from the check before", Consegnato, Correggi, "tv", "t", false,
        Corretto);
    row("Consegnato, Correggi refused", Consegnato, Correggi, "t", "t", false, Consegnato);
    row("Codificato, Correggi refused", Codificato, Correggi, "p", "p", false, Codificato);
    // What is no step of the demonstration.
    row("Verificato, anything else", Verificato, Altro, "v", "v", false, Verificato);
}

// Calls passoDopo on the row's values alone, with no Scenario, so each pairing of step, flags and
// timer is tried without driving the program to it.
void TestGuida::stepAfterAction() {
    QFETCH(Passo, now);
    QFETCH(Azione, action);
    QFETCH(Progresso, before);
    QFETCH(Progresso, after);
    QFETCH(bool, flight);
    QFETCH(Passo, expected);
    QCOMPARE(passoDopo(now, action, before, after, flight), expected);
}

QTEST_MAIN(TestGuida)
#include "tst_guida.moc"
