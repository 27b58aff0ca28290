// SPDX-License-Identifier: GPL-3.0-or-later
#include "annunci.h"

#include "contesto.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>

namespace {

// Turns a finished step into one sentence for a screen reader. prima() copies the state before an
// action; dopo() compares that copy with the state after it, chooses one of the three sentence
// functions and hands the result to annuncia(). The order matters: once the action has run, the
// timer's earlier state and the old text of the box can no longer be read from the window.
template <std::size_t N> std::array<QString, N> testiDi(const std::array<QLineEdit*, N>& riga) {
    std::array<QString, N> testi;
    for (std::size_t i = 0; i < N; ++i)
        testi[i] = riga[i]->text();
    return testi;
}

// Compares the exact text, so an empty box, "01" or " 1" is not a bit.
bool unBit(const QString& testo) {
    return testo == QLatin1String("0") || testo == QLatin1String("1");
}

// The toolkit has a role for a notification but no widget of it.
QAccessibleInterface* notificationInterface(const QString& className, QObject* object) {
    // Qt asks with the class name from the meta-object, which Annuncio has through Q_OBJECT. Null
    // for other classes leaves them to the other factories.
    if (className == QLatin1String("Annuncio") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
}

} // namespace

QString fraseArrivo(const Riga& inviato, const Riga& arrivato, std::int16_t poserr) {
    // poserr counts from 0, the sentences from 1: 3 is spoken as position 4.
    const int posizione = poserr + 1;
    // Comes before the bit test, which an empty word would also fail and so get the wrong
    // sentence.
    if (std::all_of(inviato.begin(), inviato.end(), [](const QString& t) { return t.isEmpty(); }))
        return QStringLiteral("Arrivato: parola vuota, nessun bit invertito");
    // Both sides must hold a bit for an inversion to be reported. poserr is used as an index here,
    // so it must already lie within the word.
    if (!unBit(inviato[std::size_t(poserr)]) || !unBit(arrivato[std::size_t(poserr)]))
        return QStringLiteral("Arrivato: in posizione %1 non c'era un bit, nessun bit invertito")
            .arg(posizione);
    return QStringLiteral("Arrivato: bit invertito in posizione %1").arg(posizione);
}

// The cells are joined in array order: "0", "1", "0", "1" with decimal "5" gives "Sindrome 0101:
// posizione 5". A decimal of 12 falls through to the last sentence.
QString fraseVerifica(const std::array<QString, 4>& celle, const QString& decimale) {
    QString bit;
    for (const QString& b : celle)
        bit += b;
    const int posizione = decimale.toInt();
    if (posizione == 0) return QStringLiteral("Sindrome %1: nessun errore rilevato").arg(bit);
    if (posizione <= 11) return QStringLiteral("Sindrome %1: posizione %2").arg(bit).arg(posizione);
    return QStringLiteral("Sindrome %1: %2, oltre le undici posizioni").arg(bit).arg(posizione);
}

QString fraseCorrezione(const QString& primaCorrezione, const Riga& inviato, const Riga& arrivato,
                        std::int16_t poserr) {
    const int posizione = poserr + 1;
    // Without a bit there before, nothing can be called corrected or inverted, so the sentence
    // only tells what the box holds now.
    if (!unBit(primaCorrezione))
        return QStringLiteral("In posizione %1 ora c'è %2")
            .arg(posizione)
            .arg(arrivato[std::size_t(poserr)]);
    // Compares the whole rows: one box put right does not make the word right if another still
    // differs.
    if (inviato == arrivato)
        return QStringLiteral("Corretto il bit in posizione %1").arg(posizione);
    return QStringLiteral(
               "Invertito il bit in posizione %1: la parola ricevuta è ancora diversa da "
               "quella trasmessa")
        .arg(posizione);
}

Annunci::Annunci(const Contesto& k, QWidget* finestra) : QWidget(finestra), k_(k) {
    // A static local is initialised once, so further Annunci objects do not install the factory
    // again.
    static const bool factory = [] {
        QAccessible::installFactory(notificationInterface);
        return true;
    }();
    Q_UNUSED(factory);
    setObjectName(QStringLiteral("annunci"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
}

QString Annunci::ultimo() const {
    return ultimo_ ? ultimo_->accessibleName() : QString();
}

Annuncio::Annuncio(QWidget* annunci) : QWidget(annunci) {
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
}

Annunci::Prima Annunci::prima() const {
    const Controlli& c = k_.controlli;
    // The clamp keeps the index inside Text6 whatever poserr holds, since a snapshot may be taken
    // before there is a position to correct.
    const auto p = std::size_t(std::clamp<int>(k_.progresso.poserr, 0, lunghezzaParola - 1));
    return {k_.progresso, c.Timer1->isActive(), c.Text6[p]->text()};
}

// Gives at most one sentence for an action. A check counts only if it took trasmessa from set to
// unset, and a correction only if verificata was set beforehand; otherwise nothing is announced.
void Annunci::dopo(Azione azione, const Prima& prima) {
    const Controlli& c = k_.controlli;
    const Progresso& ora = k_.progresso;
    // The arrival is the one tick that finds the timer running and leaves it stopped; the ticks
    // before it stay silent.
    if (azione == Azione::Tick && prima.volo && !c.Timer1->isActive())
        annuncia(fraseArrivo(testiDi(c.Text5), testiDi(c.Text6), ora.poserr));
    else if (azione == Azione::VerificaErrori && eImpostato(prima.progresso.trasmessa) &&
             !eImpostato(ora.trasmessa))
        annuncia(fraseVerifica(testiDi(c.Text7), c.Text8->text()));
    else if (azione == Azione::Correggi && eImpostato(prima.progresso.verificata))
        annuncia(
            fraseCorrezione(prima.daCorreggere, testiDi(c.Text5), testiDi(c.Text6), ora.poserr));
}

// A notification of its own for each sentence, shown: a screen reader
// speaks a notification when it starts to show, and reads the name of a
// new one afresh, where it may keep an old one's name.
void Annunci::annuncia(const QString& frase) {
    // Null the first time, which delete accepts. Later the old notification goes before the new
    // one is made, so only one exists.
    delete ultimo_;
    ultimo_ = new Annuncio(this);
    // Must come before show(), because the sentence is read when the notification appears.
    ultimo_->setAccessibleName(frase);
    ultimo_->show();
}
