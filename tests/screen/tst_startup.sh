#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up without a usable graphical desktop: one line on stderr saying what
# is wrong and what to do, status 1, never an abort; and the cases that open.
#   tst_startup.sh PROGRAM QT_PLUGIN_DIR
set -uo pipefail
program="$1"
plugins="$2"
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
check "X11 display that does not answer" 1 "il server X11 di DISPLAY=:999 non risponde" \
    "${base[@]}" DISPLAY=:999 "$program"
# Qt tries Wayland first when WAYLAND_DISPLAY is set: what it finds depends on
# whether the Wayland plugin is installed here.
if [ -e "$plugins/platforms/libqwayland-generic.so" ]; then
    wayland="il display Wayland di WAYLAND_DISPLAY=nessuno non risponde, DISPLAY non è impostato"
else
    wayland="manca il modulo di Qt per Wayland, DISPLAY non è impostato"
fi
check "Wayland display that does not answer, no DISPLAY" 1 "$wayland" \
    "${base[@]}" WAYLAND_DISPLAY=nessuno "$program"
check "platform that Qt does not have" 1 "«nosuchplatform» chiesta da QT_QPA_PLATFORM" \
    "${base[@]}" QT_QPA_PLATFORM=nosuchplatform "$program"
# A copy of the program whose qt.conf points the toolkit at the installed
# platform plugins less those whose names match: it prints the copy's path.
copy_without() { # folder, pattern of plugin names
    mkdir -p "$tmp/$1/plugins/platforms"
    local plugin
    for plugin in "$plugins"/platforms/*.so; do
        # shellcheck disable=SC2254 # the pattern is a pattern
        case "${plugin##*/}" in $2) ;; *) ln -s "$plugin" "$tmp/$1/plugins/platforms/" ;; esac
    done
    cp "$program" "$tmp/$1/"
    printf '[Paths]\nPlugins=%s\n' "$tmp/$1/plugins" >"$tmp/$1/qt.conf"
    echo "$tmp/$1/${program##*/}"
}
# As without qt6-wayland.
bare=$(copy_without bare 'libqwayland*')
check "Wayland asked for without its plugin" 1 "manca il modulo di Qt per Wayland; per Wayland installare qt6-wayland (apt install qt6-wayland)" \
    "${base[@]}" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-0 "$bare"
check "Wayland display without its plugin, no DISPLAY" 1 "manca il modulo di Qt per Wayland, DISPLAY non è impostato" \
    "${base[@]}" WAYLAND_DISPLAY=nessuno "$bare"
# As if the X11 plugin had gone.
nox11=$(copy_without nox11 'libqxcb*')
check "X11 asked for without its plugin" 1 "manca il modulo di Qt per X11; per X11 reinstallare libqt6gui6 (apt install --reinstall libqt6gui6)" \
    "${base[@]}" QT_QPA_PLATFORM=xcb DISPLAY=:999 "$nox11"

# A bogus Wayland display beside a working X11 one: the window opens on X11.
opens_on_x11() { # program, file for stderr, env arguments...
    local program="$1" errors="$2"
    shift 2
    env "$@" WAYLAND_DISPLAY=nessuno "$program" 2>"$errors" &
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
on_x11() { # file for stderr, env arguments...
    "$here/../harness/with_desktop.sh" bash -c "$(declare -f opens_on_x11); opens_on_x11 \"\$@\"" _ "$program" "$@"
}
if on_x11 "$tmp/x11.err" -u QT_QPA_PLATFORM && ! grep -q '^codifica-hamming: ' "$tmp/x11.err"; then
    pass "bogus WAYLAND_DISPLAY beside a working DISPLAY opens on X11"
else
    fail "bogus WAYLAND_DISPLAY beside a working DISPLAY opens on X11: $(cat "$tmp/x11.err")"
fi
# Asked for Wayland first, the toolkit warns that it did not start there; that
# is held back only while the start is in doubt: once the window opens on
# X11, it is shown.
if on_x11 "$tmp/wayland-first.err" QT_QPA_PLATFORM='wayland;xcb' &&
    ! grep -q '^codifica-hamming: ' "$tmp/wayland-first.err" && grep -qi wayland "$tmp/wayland-first.err"; then
    pass "after a start that succeeds, the Wayland platform's warning reaches stderr"
else
    fail "after a start that succeeds, the Wayland platform's warning reaches stderr: '$(cat "$tmp/wayland-first.err")'"
fi
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
