// SPDX-License-Identifier: GPL-3.0-or-later
#include "zoomkeys.h"

#include <QKeyEvent>

const std::array<ZoomKeys, 3>& zoomKeys() {
    // Built at the first call and kept, since the standard bindings depend on the platform;
    // callers share the one table by reference.
    static const std::array<ZoomKeys, 3> keys{{
        {ZoomStep::In, QKeySequence::keyBindings(QKeySequence::ZoomIn) +
                           QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Equal)}},
        {ZoomStep::Out, QKeySequence::keyBindings(QKeySequence::ZoomOut)},
        {ZoomStep::Reset, {QKeySequence(Qt::CTRL | Qt::Key_0)}},
    }};
    return keys;
}

bool isZoomKey(const QKeyEvent& key) {
    // As a shortcut sees it: the keypad's keys are the same keys.
    const QKeySequence pressed(key.keyCombination().toCombined() & ~Qt::KeypadModifier);
    // The whole combination must match, modifiers included: Ctrl+0 is found under Reset, a plain 0
    // is not.
    for (const ZoomKeys& z : zoomKeys())
        if (z.keys.contains(pressed)) return true;
    return false;
}
