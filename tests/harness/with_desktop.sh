#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a fresh Xvfb server with a window manager.
#   tests/with_desktop.sh [--wm NAME] CMD...
# NAME (or env WITH_WM): openbox (the default; 1 means it too), xfwm4,
# xfwm4-panel (xfwm4 with xfce4-panel), metacity, mutter, kwin, fluxbox,
# icewm, or 0 / none for no window manager.
# Env XVFB_SCREEN (default 1280x1024x24) sizes the screen; XFT_DPI sets the
# Xft.dpi resource before anything starts. The command is told the window
# manager in HAMMING_WM. The scale variables of Qt reach the command only,
# never a window manager that is itself a Qt program.
set -euo pipefail
wm_name="${WITH_WM:-openbox}"
if [ "${1:-}" = --wm ]; then
    wm_name="$2"
    shift 2
fi
case "$wm_name" in
1) wm_name=openbox ;;
0) wm_name=none ;;
esac
case "$wm_name" in
none | openbox | xfwm4 | xfwm4-panel | metacity | mutter | kwin | fluxbox | icewm) ;;
*)
    echo "with_desktop.sh: unknown window manager '$wm_name'" >&2
    exit 2
    ;;
esac

tmp=$(mktemp -d)
pids=()
# What this script started ends with it; a window manager that does not end
# on TERM (fluxbox, now and then) is killed.
cleanup() {
    local p
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    for p in "${pids[@]}"; do
        for _ in $(seq 40); do kill -0 "$p" 2>/dev/null || break; sleep 0.05; done
        kill -KILL "$p" 2>/dev/null || true
        wait "$p" 2>/dev/null || true
    done
    rm -rf "$tmp"
}
trap cleanup EXIT
exec 3>"$tmp/display"
Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1280x1024x24}" -nolisten tcp -noreset >"$tmp/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 200); do [ -s "$tmp/display" ] && break; sleep 0.05; done
exec 3>&-
export DISPLAY=":$(head -n1 "$tmp/display")"
unset WAYLAND_DISPLAY
export XDG_RUNTIME_DIR="$tmp/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb
export HAMMING_WM="$wm_name"
if [ -n "${XFT_DPI:-}" ]; then
    echo "Xft.dpi: $XFT_DPI" | xrdb -merge
fi

# A window manager's own files go to a home of its own, and it sees none of
# the scale settings meant for the program under test.
wm_home="$tmp/home"
mkdir -p "$wm_home"
start() { # log name, command...
    local log="$tmp/$1.log"
    shift
    env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_ENABLE_HIGHDPI_SCALING \
        -u QT_FONT_DPI -u QT_QPA_PLATFORM -u LD_PRELOAD -u ASAN_OPTIONS \
        HOME="$wm_home" XDG_CONFIG_HOME="$wm_home/.config" XDG_CACHE_HOME="$wm_home/.cache" \
        XDG_DATA_HOME="$wm_home/.local/share" "$@" >"$log" 2>&1 &
    pids+=($!)
}

root_prop() { xprop -root "$1" 2>/dev/null || true; }
# Ready means: the window manager names itself on the root window and has
# published the work area (KWin: none); with a panel, the work area leaves the panel out.
wm_ready() {
    local check
    check=$(root_prop _NET_SUPPORTING_WM_CHECK | grep -o '0x[0-9a-f]*' || true)
    [ -n "$check" ] || return 1
    xprop -id "$check" _NET_WM_NAME 2>/dev/null | grep -q = || return 1
    [ "$wm_name" = kwin ] && return 0 # KWin publishes no work area without a panel
    root_prop _NET_WORKAREA | grep -q = || return 1
    if [ "${needs_strut:-0}" = 1 ]; then
        local area screen
        area=$(root_prop _NET_WORKAREA | sed 's/.*= //' | cut -d, -f1-4 | tr -d ' ')
        screen=$(xdpyinfo | awk '/dimensions:/ {print $2; exit}')
        [ "$(echo "$area" | cut -d, -f4)" != "${screen#*x}" ] || return 1
    fi
}

# The desktops of GNOME, KDE and Xfce talk to a session bus; each run gets
# its own, which starts its services on this display.
case "$wm_name" in
xfwm4 | xfwm4-panel | metacity | mutter | kwin)
    exec 4>"$tmp/bus"
    env HOME="$wm_home" XDG_CONFIG_HOME="$wm_home/.config" XDG_CACHE_HOME="$wm_home/.cache" \
        XDG_DATA_HOME="$wm_home/.local/share" \
        dbus-daemon --session --nofork --nopidfile --print-address=4 >"$tmp/bus.log" 2>&1 &
    pids+=($!)
    exec 4>&-
    for _ in $(seq 200); do [ -s "$tmp/bus" ] && break; sleep 0.05; done
    DBUS_SESSION_BUS_ADDRESS="$(head -n1 "$tmp/bus")"
    export DBUS_SESSION_BUS_ADDRESS
    ;;
esac

needs_strut=0
case "$wm_name" in
none) ;;
openbox) start wm openbox ;;
xfwm4) start wm xfwm4 --replace ;;
xfwm4-panel)
    mkdir -p "$wm_home/.config/xfce4/xfconf/xfce-perchannel-xml"
    cp "$(dirname "$0")/desktop/xfce4-panel.xml" "$wm_home/.config/xfce4/xfconf/xfce-perchannel-xml/"
    start wm xfwm4 --replace
    start panel xfce4-panel
    needs_strut=1
    ;;
metacity) start wm metacity --replace ;;
mutter) start wm mutter --x11 --replace ;;
kwin) start wm env QT_QPA_PLATFORM=xcb kwin_x11 --replace ;;
fluxbox) start wm fluxbox ;;
icewm)
    start wm icewm
    needs_strut=1
    ;;
esac
if [ "$wm_name" != none ]; then
    ready=0
    for _ in $(seq 600); do
        if wm_ready; then
            ready=1
            break
        fi
        sleep 0.05
    done
    if [ "$ready" = 0 ]; then
        echo "with_desktop.sh: $wm_name did not get ready; its log:" >&2
        tail -n 40 "$tmp"/wm.log "$tmp"/panel.log 2>/dev/null >&2 || true
        exit 1
    fi
fi
"$@"
