#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a fresh Wayland compositor with XWayland, nested in a
# private Xvfb server that gives it a screen, a keyboard and a pointer, as a
# desktop would: its windows can then be active and take the focus.
#   tests/with_wayland.sh [--compositor weston|mutter|kwin] CMD...
# The command sees WAYLAND_DISPLAY, DISPLAY of the compositor's XWayland
# (WITH_XWAYLAND=0: no XWayland, no DISPLAY), and the caller's
# QT_QPA_PLATFORM. Env WAYLAND_SIZE (default 1366x768) sizes the output;
# WAYLAND_OUTPUTS="1366x768 1024x768" gives two outputs side by side instead,
# as a laptop with a projector, and the command sees HAMMING_OUTPUTS, a
# command that removes (remove) or adds again (add) the second one, on
# mutter only. HAMMING_HOST_DISPLAY is the display of the compositor's own
# windows, where its keys and drags are sent.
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
read -r -a outputs <<<"${WAYLAND_OUTPUTS:-$size}"
width="${outputs[0]%x*}" height="${outputs[0]#*x}"
# The host screen holds the outputs' windows side by side.
host_width=0 host_height=0
for output in "${outputs[@]}"; do
    host_width=$((host_width + ${output%x*}))
    [ "${output#*x}" -gt "$host_height" ] && host_height="${output#*x}"
done

tmp=$(mktemp -d)
xvfb=
trap 'kill $xvfb 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$tmp"' EXIT
exec 3>"$tmp/display"
Xvfb -displayfd 3 -screen 0 "${host_width}x${host_height}x24" -nolisten tcp -noreset >"$tmp/xvfb.log" 2>&1 &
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
dbus-run-session -- bash -s "$compositor" "$xwayland" "$width" "$height" "$tmp" "${outputs[*]}" "$@" <<'SESSION'
set -euo pipefail
compositor="$1" xwayland="$2" width="$3" height="$4" tmp="$5"
read -r -a outputs <<<"$6"
shift 6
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
        for i in "${!outputs[@]}"; do
            printf '[output]\nname=X%d\nmode=%s\n' "$((i + 1))" "${outputs[$i]}" >>"$tmp/weston.ini"
        done
        [ "$xwayland" != 0 ] && no_x=(--xwayland)
        # A size on the command line would be every output's.
        weston --backend=x11-backend.so --use-pixman --output-count="${#outputs[@]}" \
            --socket=wayland-0 --idle-time=0 --config="$tmp/weston.ini" "${no_x[@]}" --log="$log" \
            </dev/null >/dev/null 2>&1 &
        ;;
    mutter)
        [ "$xwayland" = 0 ] && no_x=(--no-x11)
        # Each dummy monitor offers every size, the first at start; then
        # each is given its own (set_outputs).
        MUTTER_DEBUG_NUM_DUMMY_MONITORS="${#outputs[@]}" \
            MUTTER_DEBUG_DUMMY_MODE_SPECS="$(IFS=:; echo "${outputs[*]}")" \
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
            --socket wayland-0 --width "$width" --height "$height" --output-count "${#outputs[@]}" \
            "${no_x[@]}" "${tell[@]}" \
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
# mutter's monitors, side by side at their sizes: the first N outputs of
# the list (N = 1 or all of them), through its own display settings.
set_outputs() {
    local serial="" config="" x=0 i
    # mutter takes its name on the bus some time after its sockets are there.
    for i in $(seq 200); do
        serial=$(gdbus call --session --dest org.gnome.Mutter.DisplayConfig \
            --object-path /org/gnome/Mutter/DisplayConfig \
            --method org.gnome.Mutter.DisplayConfig.GetCurrentState 2>/dev/null |
            sed 's/^(uint32 \([0-9]*\),.*/\1/') && [ -n "$serial" ] && break
        sleep 0.05
    done
    for ((i = 0; i < $1; i++)); do
        config+="${config:+, }($x, 0, 1.0, uint32 0, $([ "$i" = 0 ] && echo true || echo false), "
        config+="[('LVDS$((i + 1))', '${outputs[$i]}@60.000', @a{sv} {})])"
        x=$((x + ${outputs[$i]%x*}))
    done
    gdbus call --session --dest org.gnome.Mutter.DisplayConfig \
        --object-path /org/gnome/Mutter/DisplayConfig \
        --method org.gnome.Mutter.DisplayConfig.ApplyMonitorsConfig \
        "$serial" 1 "[$config]" "@a{sv} {}" >/dev/null
}
if [ "${#outputs[@]}" -gt 1 ]; then
    case "$compositor" in
    mutter)
        set_outputs "${#outputs[@]}"
        printf '#!/bin/bash\n# outputs remove|add\n%s\noutputs=(%s)\nset_outputs "$([ "$1" = remove ] && echo 1 || echo %d)"\n' \
            "$(declare -f set_outputs)" "${outputs[*]}" "${#outputs[@]}" >"$tmp/outputs"
        chmod +x "$tmp/outputs"
        export HAMMING_OUTPUTS="$tmp/outputs"
        ;;
    esac
    # Each output of kwin and weston is a window of the host's, at its
    # corner, the first made lowest (kwin's all of the first size): side by
    # side at their sizes, as the compositor lays them out. kwin without
    # XWayland opens its socket before it makes those windows.
    output_windows() {
        DISPLAY="$host_display" xwininfo -root -children |
            awk '/"(KDE Wayland Compositor|Weston Compositor)/ {print $1}' | tac
    }
    if [ "$compositor" != mutter ]; then
        for _ in $(seq 200); do
            [ "$(output_windows | wc -l)" -ge "${#outputs[@]}" ] && break
            sleep 0.05
        done
        if [ "$(output_windows | wc -l)" -lt "${#outputs[@]}" ]; then
            echo "with_wayland.sh: $compositor made fewer than ${#outputs[@]} outputs" >&2
            exit 1
        fi
    fi
    x=0 n=0
    for window in $(output_windows); do
        output="${outputs[$n]}"
        DISPLAY="$host_display" xdotool windowsize "$window" "${output%x*}" "${output#*x}" \
            windowmove "$window" "$x" 0
        x=$((x + ${output%x*})) n=$((n + 1))
    done
fi
# Keys reach the compositor's window where the pointer rests.
DISPLAY="$host_display" xdotool mousemove "$((width / 2))" "$((height / 2))"
export WAYLAND_DISPLAY=wayland-0
# Where the compositor's own keys and drags are sent.
export HAMMING_HOST_DISPLAY="$host_display"
unset DISPLAY
if [ "$compositor" = mutter ] && [ -n "${xdisplay:-}" ]; then
    XAUTHORITY=$(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* | head -n1)
    export XAUTHORITY
fi
[ -n "${xdisplay:-}" ] && export DISPLAY="$xdisplay"
"$@"
SESSION
