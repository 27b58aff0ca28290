#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a fresh Wayland compositor with XWayland, nested in a
# private Xvfb server that gives it a screen, a keyboard and a pointer, as a
# desktop would: its windows can then be active and take the focus.
#   tests/with_wayland.sh [--compositor weston|mutter|kwin] CMD...
# The command sees WAYLAND_DISPLAY, DISPLAY of the compositor's XWayland
# (WITH_XWAYLAND=0: no XWayland, no DISPLAY), and the caller's
# QT_QPA_PLATFORM. Env WAYLAND_SIZE (default 1366x768) sizes the output.
set -euo pipefail
compositor=weston
if [ "${1:-}" = --compositor ]; then
    compositor="$2"
    shift 2
fi
case "$compositor" in
weston) needs=(weston) ;;
mutter) needs=(mutter) ;;
kwin) needs=(kwin_wayland) ;;
*)
    echo "with_wayland.sh: unknown compositor '$compositor'" >&2
    exit 2
    ;;
esac
xwayland="${WITH_XWAYLAND:-1}"
needs+=(Xvfb xdotool dbus-run-session)
[ "$xwayland" != 0 ] && needs+=(Xwayland)
for program in "${needs[@]}"; do
    command -v "$program" >/dev/null || { echo "with_wayland.sh: $program is not installed" >&2; exit 1; }
done
size="${WAYLAND_SIZE:-1366x768}"
width="${size%x*}" height="${size#*x}"

tmp=$(mktemp -d)
xvfb=
trap 'kill $xvfb 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$tmp"' EXIT
exec 3>"$tmp/display"
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset >"$tmp/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 200); do [ -s "$tmp/display" ] && break; sleep 0.05; done
exec 3>&-
export DISPLAY=":$(head -n1 "$tmp/display")"
export XDG_RUNTIME_DIR="$tmp/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/home/.config"
mkdir -p "$XDG_CONFIG_HOME"
unset WAYLAND_DISPLAY XDG_SESSION_TYPE

# Inside a session bus of its own, which GNOME's and KDE's compositors want.
dbus-run-session -- bash -s "$compositor" "$xwayland" "$width" "$height" "$tmp" "$@" <<'SESSION'
set -euo pipefail
compositor="$1" xwayland="$2" width="$3" height="$4" tmp="$5"
shift 5
host_display="$DISPLAY"
log="$tmp/compositor.log"
# Starts the compositor; true once it is ready.
start_compositor() {
    : >"$log"
    rm -f "$tmp/xdisplay"
    no_x=()
    case "$compositor" in
    weston)
        # No panel: the shell draws it some time after start, and it would
        # change the maximized size under a running test.
        printf '[shell]\npanel-position=none\n' >"$tmp/weston.ini"
        [ "$xwayland" != 0 ] && no_x=(--xwayland)
        weston --backend=x11-backend.so --use-pixman --width="$width" --height="$height" \
            --socket=wayland-0 --idle-time=0 --config="$tmp/weston.ini" "${no_x[@]}" --log="$log" \
            </dev/null >/dev/null 2>&1 &
        ;;
    mutter)
        [ "$xwayland" = 0 ] && no_x=(--no-x11)
        MUTTER_DEBUG_DUMMY_MODE_SPECS="${width}x${height}" \
            mutter --nested --wayland --wayland-display=wayland-0 "${no_x[@]}" </dev/null >"$log" 2>&1 &
        ;;
    kwin)
        # kwin_wayland carries a file capability that a sandbox may refuse to
        # honour; a copy without it runs the same, under the same name.
        mkdir -p "$tmp/kwin"
        cp "$(command -v kwin_wayland)" "$tmp/kwin/kwin_wayland"
        # It tells its XWayland display only to the programs it starts.
        printf '#!/bin/sh\necho "$DISPLAY" >%s/xdisplay\nexec sleep infinity\n' "$tmp" >"$tmp/tell"
        chmod +x "$tmp/tell"
        tell=("$tmp/tell")
        [ "$xwayland" != 0 ] && no_x=(--xwayland)
        env -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR "$tmp/kwin/kwin_wayland" --x11-display "$host_display" \
            --socket wayland-0 --width "$width" --height "$height" "${no_x[@]}" "${tell[@]}" \
            </dev/null >"$log" 2>&1 &
        ;;
    esac
    compositor_pid=$!
    local _
    for _ in $(seq 400); do
        kill -0 "$compositor_pid" 2>/dev/null || return 1
        if [ -S "$XDG_RUNTIME_DIR/wayland-0" ] && xdisplay=$(new_display); then
            return 0
        fi
        sleep 0.05
    done
    return 1
}
compositor_pid=
trap 'kill $compositor_pid 2>/dev/null || true' EXIT
# Ready: the Wayland socket is there, and the compositor has told its X
# server's display.
new_display() {
    [ "$xwayland" != 0 ] || return 0
    local found
    case "$compositor" in
    weston) found=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$log" | head -n1) ;;
    mutter)
        found=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$log" | head -n1)
        # Its X server asks for the key it wrote for its own programs.
        ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* >/dev/null 2>&1 || return 1
        ;;
    kwin) found=$(cat "$tmp/xdisplay" 2>/dev/null || true) ;;
    esac
    [ -n "$found" ] && echo "$found"
}
# An X server starting beside it may take the display number it chose
# (mutter then gives up): it tries again.
ready=0
for _ in 1 2 3; do
    if start_compositor; then
        ready=1
        break
    fi
    kill "$compositor_pid" 2>/dev/null || true
    wait "$compositor_pid" 2>/dev/null || true
    rm -f "$XDG_RUNTIME_DIR"/wayland-0*
done
if [ "$ready" = 0 ]; then
    echo "with_wayland.sh: $compositor did not start; its log:" >&2
    tail -n 40 "$log" >&2
    exit 1
fi
# Keys reach the compositor's window where the pointer rests.
DISPLAY="$host_display" xdotool mousemove "$((width / 2))" "$((height / 2))"
export WAYLAND_DISPLAY=wayland-0
unset DISPLAY
if [ "$compositor" = mutter ] && [ -n "${xdisplay:-}" ]; then
    XAUTHORITY=$(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* | head -n1)
    export XAUTHORITY
fi
[ -n "${xdisplay:-}" ] && export DISPLAY="$xdisplay"
"$@"
SESSION
