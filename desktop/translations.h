// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QCoreApplication;

// Loads Qt's own Italian texts (the line edits' context menu, the standard
// buttons), whatever the system's locale: the window speaks Italian, so the
// toolkit does too. Returns false when they are not installed; the program's
// own texts do not depend on them.
bool installToolkitTranslations(QCoreApplication& app);
