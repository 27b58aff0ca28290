// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A test's hand on a modal message box that the toolkit's services open:
// what the box shows is read while it is open, and the test closes it, so
// that no test waits on a box nobody will close.

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <functional>

// Calls `open`, which is to show a modal QMessageBox and return once it is
// closed, and hands the box to `answer` at the first turn of its event loop.
// `answer` reads the box and may close it; whatever it leaves open is closed
// after it. Returns whether there was a box to answer: false where `open`
// returned without one. Where `open` waits without a modal box up, nothing
// here could end the wait, so the test program ends at once with a message
// rather than at its timeout.
inline bool answerMessageBox(const std::function<void()>& open,
                             const std::function<void(QMessageBox& box)>& answer) {
    bool answered = false;
    QTimer firstTurn; // gone with this call where `open` returns at once
    firstTurn.setSingleShot(true);
    QObject::connect(&firstTurn, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            qFatal("no modal message box came up: what opens it waits on something else, which "
                   "no test can close");
        answer(*box);
        answered = true;
        if (box->isVisible()) box->done(0);
    });
    firstTurn.start(0);
    open();
    return answered;
}
