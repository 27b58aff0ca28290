#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The running window names its desktop entry, as docks and task switchers
# read it: on X11 its WM_CLASS, as the window manager lists the window,
# holds the entry's StartupWMClass; on Wayland the program tells the
# compositor the entry's name as its app id (read from the requests that
# libwayland traces with WAYLAND_DEBUG).
#   tst_appid.sh PROGRAM DESKTOP_ENTRY
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
tries=400 # of 50 ms: the start of a sanitizer build included

# On with_desktop.sh's display: the WM_CLASS of the program's window.
x11_class() {
    "$1" >/dev/null 2>&1 &
    local pid=$! window found=""
    for _ in $(seq "$tries"); do
        for window in $(xprop -root _NET_CLIENT_LIST | grep -o '0x[0-9a-f]*'); do
            if xprop -id "$window" _NET_WM_PID | grep -q "= $pid\$"; then
                found=$(xprop -id "$window" WM_CLASS)
                break 2
            fi
        done
        sleep 0.05
    done
    kill "$pid"
    wait "$pid"
    printf '%s\n' "$found"
}

# On with_wayland.sh's compositor: the app id the program sets on its
# toplevel, once the compositor has configured that toplevel.
wayland_app_id() {
    local log
    log=$(mktemp)
    WAYLAND_DEBUG=1 QT_QPA_PLATFORM=wayland "$1" >/dev/null 2>"$log" &
    local pid=$! toplevel=""
    for _ in $(seq "$tries"); do
        toplevel=$(sed -n 's/.*-> \(xdg_toplevel@[0-9]*\)\.set_app_id(.*/\1/p' "$log" | tail -n1)
        [ -n "$toplevel" ] && grep -q "] $toplevel\.configure(" "$log" && break
        toplevel=""
        sleep 0.05
    done
    kill "$pid"
    wait "$pid"
    [ -n "$toplevel" ] && sed -n "s/.*-> $toplevel\.set_app_id(\"\(.*\)\")\$/\1/p" "$log" | tail -n1
    rm -f "$log"
}

case "${1:-}" in
--x11) x11_class "$2"; exit ;;
--wayland) wayland_app_id "$2"; exit ;;
esac
program="$1" entry="$2"
passed=0 failed=0
check() { # name, expected, got
    if [ "$2" = "$3" ]; then
        echo "PASS: $1"
        passed=$((passed + 1))
    else
        echo "FAIL: $1: expected '$2', got '$3'"
        failed=$((failed + 1))
    fi
}
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
# WM_CLASS holds the instance and the class; the entry's StartupWMClass
# names one of them.
class=$("$here/../harness/with_desktop.sh" "$0" --x11 "$program")
shown=$(grep -o '"[^"]*"' <<<"$class" | tr -d '"' | grep -xF -- "$wm_class")
check "X11: the window's WM_CLASS (${class#*= }) holds StartupWMClass" "$wm_class" "$shown"
app_id=$(WITH_XWAYLAND=0 "$here/../harness/with_wayland.sh" "$0" --wayland "$program")
check "Wayland: the app id is the desktop entry's name" "$(basename "$entry" .desktop)" "$app_id"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
