// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The zoom's keys, the same wherever the focus is in the window: Ctrl++ (and
// Ctrl+=, "+" without Shift) zooms in, Ctrl+- zooms out, Ctrl+0 goes back to
// 1:1. A widget that would take them for itself (a read-only text zooms its
// own font) leaves them to the window.

#include <QKeySequence>
#include <QList>

#include <array>

class QKeyEvent;

enum class ZoomStep { In, Out, Reset };

struct ZoomKeys {
    ZoomStep step;
    QList<QKeySequence> keys;
};

// Each step with its keys.
const std::array<ZoomKeys, 3>& zoomKeys();

// Whether a key press is one of them.
bool isZoomKey(const QKeyEvent& key);
