#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Which platform Qt really runs on after the program's choice, on a compositor
# that offers XWayland (run inside with_wayland.sh).
#   tst_platform.sh PLATFORM_NAME_PROGRAM
set -uo pipefail
program="$1"
: "${WAYLAND_DISPLAY:?run inside with_wayland.sh}" "${DISPLAY:?run inside with_wayland.sh}"
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
passed=0 failed=0
check() { # name, expected platform, env arguments...
    local name="$1" want="$2"
    shift 2
    local got status
    got=$(env "$@" "$program" 2>"$errors")
    status=$?
    got=$(tail -n1 <<<"$got")
    if [ "$status" -eq 0 ] && [ "$got" = "$want" ]; then
        echo "PASS: $name"
        passed=$((passed + 1))
    else
        echo "FAIL: $name: runs on '$got' (status $status), expected '$want'"
        cat "$errors"
        failed=$((failed + 1))
    fi
}
check "Wayland desktop with XWayland goes through X11" xcb -u QT_QPA_PLATFORM
check "Wayland session type, default socket, goes through X11" xcb \
    -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY XDG_SESSION_TYPE=wayland
check "Wayland without XWayland stays on Wayland" wayland -u QT_QPA_PLATFORM -u DISPLAY
check "X server that does not answer falls back to Wayland" wayland \
    -u QT_QPA_PLATFORM DISPLAY=:65000
check "user's choice of Wayland kept" wayland QT_QPA_PLATFORM=wayland
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
