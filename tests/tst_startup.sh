#!/usr/bin/env bash
# Start-up without a graphical desktop, with and without arguments.
set -uo pipefail
program="$1"
failed=0
check() { # name, expected status, command...
    local name="$1" want="$2"
    shift 2
    local err status
    err=$("$@" 2>&1 >/dev/null)
    status=$?
    if [ "$status" -ne "$want" ] || [ "$(printf '%s\n' "$err" | wc -l)" -ne 1 ] ||
        ! grep -q 'xvfb-run' <<<"$err"; then
        echo "FAIL: $name: status $status, message: $err"
        failed=$((failed + 1))
    else
        echo "PASS: $name"
    fi
}
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
check "no display" 1 "${nodisplay[@]}" "$program"
check "no display, Qt arguments ignored" 1 "${nodisplay[@]}" "$program" -platform offscreen
check "no display, other arguments" 1 "${nodisplay[@]}" "$program" --help -x '' "$(printf 'a\tb')"
echo "$((3 - failed)) passed, $failed failed"
[ "$failed" -eq 0 ]
