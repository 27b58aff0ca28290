#!/usr/bin/env bash
# Runs a command on a fresh Xvfb server with the openbox window manager
# (WITH_WM=0: without one).
set -euo pipefail
tmp=$(mktemp -d)
trap 'kill ${wm:-} ${xvfb:-} 2>/dev/null || true; rm -rf "$tmp"' EXIT
exec 3>"$tmp/display"
Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1280x1024x24}" -nolisten tcp -noreset >"$tmp/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$tmp/display")"
unset WAYLAND_DISPLAY
export XDG_RUNTIME_DIR="$tmp/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb
if [ "${WITH_WM:-1}" != 0 ]; then
    openbox >"$tmp/wm.log" 2>&1 &
    wm=$!
    # The window manager sets the work area once it manages the screen.
    for _ in $(seq 200); do xprop -root _NET_WORKAREA 2>/dev/null | grep -q = && break; sleep 0.05; done
fi
"$@"
