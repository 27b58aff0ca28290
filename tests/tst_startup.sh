#!/usr/bin/env bash
# Start-up without a usable graphical desktop: one line on stderr saying what
# is wrong and what to do, status 1, never an abort; and the cases that open.
#   tst_startup.sh PROGRAM
set -uo pipefail
program="$1"
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -m 700 "$tmp/runtime"
passed=0 failed=0
pass() { echo "PASS: $1"; passed=$((passed + 1)); }
fail() { echo "FAIL: $1"; failed=$((failed + 1)); }
check() { # name, expected status, text the one line holds, command...
    local name="$1" want="$2" text="$3"
    shift 3
    local err status
    err=$("$@" 2>&1 >/dev/null)
    status=$?
    if [ "$status" -ne "$want" ] || [ "$(printf '%s\n' "$err" | wc -l)" -ne 1 ] ||
        ! grep -qF -- "$text" <<<"$err" || ! grep -q '^codifica-hamming: ' <<<"$err"; then
        fail "$name: status $status, message: $err"
    else
        pass "$name"
    fi
}
base=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE -u QT_PLUGIN_PATH
    XDG_RUNTIME_DIR="$tmp/runtime")
check "no display" 1 "xvfb-run" "${base[@]}" "$program"
check "no display, Qt arguments ignored" 1 "xvfb-run" "${base[@]}" "$program" -platform offscreen
check "no display, other arguments" 1 "xvfb-run" "${base[@]}" "$program" --help -x '' "$(printf 'a\tb')"
check "X11 display that does not answer" 1 "DISPLAY=:999 non risponde" \
    "${base[@]}" DISPLAY=:999 "$program"
check "Wayland display that does not answer, no DISPLAY" 1 "WAYLAND_DISPLAY=nessuno non risponde" \
    "${base[@]}" WAYLAND_DISPLAY=nessuno "$program"
check "platform that Qt does not have" 1 "«nosuchplatform»" \
    "${base[@]}" QT_QPA_PLATFORM=nosuchplatform "$program"
# Wayland asked for, its plugin not installed: a copy of the program whose
# qt.conf points the toolkit at an empty plugin folder.
mkdir -p "$tmp/bare/plugins"
cp "$program" "$tmp/bare/"
printf '[Paths]\nPlugins=%s\n' "$tmp/bare/plugins" >"$tmp/bare/qt.conf"
check "Wayland asked for without its plugin" 1 "apt install qt6-wayland" \
    "${base[@]}" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-0 "$tmp/bare/${program##*/}"

# A bogus Wayland display beside a working X11 one: the window opens on X11.
opens_on_x11() {
    WAYLAND_DISPLAY=nessuno env -u QT_QPA_PLATFORM "$1" 2>"$2" &
    local pid=$! found=1
    for _ in $(seq 400); do
        if xwininfo -root -tree | grep -q '("codifica-hamming"'; then found=0; break; fi
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
    kill "$pid" 2>/dev/null
    wait "$pid"
    return "$found"
}
if "$here/with_desktop.sh" bash -c "$(declare -f opens_on_x11); opens_on_x11 '$program' '$tmp/x11.err'" &&
    ! grep -q '^codifica-hamming: ' "$tmp/x11.err"; then
    pass "bogus WAYLAND_DISPLAY beside a working DISPLAY opens on X11"
else
    fail "bogus WAYLAND_DISPLAY beside a working DISPLAY opens on X11: $(cat "$tmp/x11.err")"
fi
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
