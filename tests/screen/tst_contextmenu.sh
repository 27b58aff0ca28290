#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The toolkit's own texts where the user meets them: the real program,
# started under the English C locale, shows the character box's context
# menu in Italian, as read over the accessibility bus. Run inside
# with_desktop.sh.
#   tst_contextmenu.sh PROGRAM
set -uo pipefail
if [ "${1:-}" != --on-bus ]; then
    exec dbus-run-session -- "$0" --on-bus "$@"
fi
program="$2"
here=$(cd "$(dirname "$0")" && pwd)
: "${DISPLAY:?run inside with_desktop.sh}"
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
bus=$!
trap 'kill "$bus" 2>/dev/null; wait 2>/dev/null' EXIT
passed=0 failed=0
if shown=$(env -u LANGUAGE -u LC_MESSAGES LANG=C LC_ALL=C QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    /usr/bin/python3 "$here/../harness/context_menu.py" "Carattere da codificare" "$program"); then
    # qtbase_it's words for QLineEdit's Undo, Redo, Cut, Copy, Paste,
    # Delete and Select All; each item's shortcut follows a tab.
    italian=$'Annulla\nRifai\nTaglia\nCopia\nIncolla\nElimina\nSeleziona tutto'
    if [ "$(cut -f1 <<<"$shown")" = "$italian" ]; then
        echo "PASS: the box's context menu reads Italian under LANG=C"
        passed=1
    else
        echo "FAIL: the box's context menu shows:"
        printf '%s\n' "$shown"
        failed=1
    fi
else
    echo "FAIL: $shown"
    failed=1
fi
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
