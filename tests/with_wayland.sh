#!/usr/bin/env bash
# Runs a command on a fresh headless weston compositor with XWayland
# (WITH_XWAYLAND=0: without it). The command sees WAYLAND_DISPLAY, and DISPLAY
# when XWayland is there, and the caller's QT_QPA_PLATFORM. The socket has the
# default name, inside a runtime directory of its own.
set -euo pipefail
needs=(weston)
[ "${WITH_XWAYLAND:-1}" != 0 ] && needs+=(Xwayland)
for program in "${needs[@]}"; do
    command -v "$program" >/dev/null || { echo "with_wayland.sh: $program is not installed" >&2; exit 1; }
done
tmp=$(mktemp -d)
trap 'kill ${weston:-} 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$tmp"' EXIT
export XDG_RUNTIME_DIR="$tmp/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# No panel: the shell draws it some time after start, and it would change
# the maximized size under a running test.
printf '[shell]\npanel-position=none\n' >"$tmp/weston.ini"
xwayland=()
[ "${WITH_XWAYLAND:-1}" != 0 ] && xwayland=(--xwayland)
weston --backend=headless-backend.so --width="${WESTON_WIDTH:-1366}" --height="${WESTON_HEIGHT:-768}" \
    --socket=wayland-0 --idle-time=0 --config="$tmp/weston.ini" "${xwayland[@]}" --log="$tmp/weston.log" \
    </dev/null >/dev/null 2>&1 &
weston=$!
ready() {
    [ -S "$XDG_RUNTIME_DIR/wayland-0" ] || return 1
    [ "${#xwayland[@]}" -eq 0 ] || grep -q 'xserver listening on display' "$tmp/weston.log"
}
for _ in $(seq 200); do
    ready && break
    kill -0 "$weston" 2>/dev/null || { cat "$tmp/weston.log" >&2; exit 1; }
    sleep 0.02
done
ready || { echo "with_wayland.sh: weston did not start" >&2; cat "$tmp/weston.log" >&2; exit 1; }
export WAYLAND_DISPLAY=wayland-0
unset DISPLAY XDG_SESSION_TYPE
if [ "${#xwayland[@]}" -ne 0 ]; then
    DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$tmp/weston.log" | head -n1)
    export DISPLAY
fi
"$@"
