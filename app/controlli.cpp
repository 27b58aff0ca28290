/*
 * The window's children are looked up once by object name and gathered into a struct of typed
 * pointers, so handlers need no lookups of their own. The widgets stay owned by the window.
 */
#include "controlli.h"

#include "freccia.h"
#include "layout.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

template <typename T> T* one(QWidget* window, const QString& name)
{
    // findChild gives null when the name or the type does not match, and the assert is checked
    // only in debug builds. The controls must therefore exist and be named before findControls
    // runs.
    T* found = window->findChild<T*>(name);
    Q_ASSERT_X(found, "findControls", qPrintable(name));
    return found;
}

template <std::size_t N> std::array<QLineEdit*, N> row(QWidget* window, const char* name)
{
    std::array<QLineEdit*, N> boxes{};
    for (std::size_t i = 0; i < N; ++i)
        boxes[i] = one<QLineEdit>(window, arrayName(name, int(i)));
    return boxes;
}

} // namespace

Controlli findControls(QWidget* w)
{
    // The values fill the members in declaration order. Swapping two of the same type, such as
    // Text3 and Text4, would still compile.
    return Controlli{
        one<QLineEdit>(w, "Text1"),      row<7>(w, "Text2"),
        row<11>(w, "Text3"),             row<11>(w, "Text4"),
        row<11>(w, "Text5"),             row<11>(w, "Text6"),
        row<4>(w, "Text7"),              one<QLineEdit>(w, "Text8"),
        one<QPushButton>(w, "Command1"), one<QPushButton>(w, "Command2"),
        one<QPushButton>(w, "Command3"), one<QPushButton>(w, "Command4"),
        one<QPushButton>(w, "Command5"), one<QAction>(w, "mnuPrint"),
        one<QAction>(w, "mnuend"),       one<Freccia>(w, "Image1"),
        one<QTimer>(w, "Timer1"),
    };
}
