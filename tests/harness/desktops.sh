#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window under every window manager and compositor of the list, at every
# size and scale of the list, each on a fresh server with an accessibility bus;
# and the glyphs of every box whole under each window manager of the suite's
# light set, on the screens and scales of the glyph test:
#   tests/desktops.sh BUILD_DIR
# Env: DESKTOPS_JOBS, how many run at once (default: half the cores, at
# least 1); DESKTOPS_FACTS, a folder that gets each X11 run's facts and a
# picture of its title bar; DESKTOPS_ONLY, a pattern that picks runs by name.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$1"
for program in tst_desktop tst_wayland tst_glyphs tst_screens; do
    [ -x "$build/tests/screen/$program" ] || { echo "desktops.sh: no $build/tests/screen/$program; build first" >&2; exit 2; }
done
jobs="${DESKTOPS_JOBS:-$(( $(nproc) / 2 ))}"
[ "$jobs" -ge 1 ] || jobs=1

# name | how: an X11 window manager, or xwayland:COMPOSITOR, wayland:COMPOSITOR
#      | screen | environment of the program | test program (X11: tst_desktop if none)
cases=()
sizes=(1920x1080 1366x768 640x480)
for wm in openbox xfwm4 xfwm4-panel metacity mutter kwin fluxbox icewm; do
    for size in "${sizes[@]}"; do cases+=("$wm-$size|$wm|$size|"); done
    cases+=("$wm-1366x768-150%|$wm|1366x768|QT_SCALE_FACTOR=1.5"
        "$wm-1920x1080-200%|$wm|1920x1080|QT_SCALE_FACTOR=2")
done
cases+=("metacity-1366x768-Xft.dpi144|metacity|1366x768|XFT_DPI=144"
    "openbox-1920x1080-Xft.dpi192|openbox|1920x1080|XFT_DPI=192")
for compositor in weston mutter kwin; do
    for way in xwayland wayland; do
        for size in "${sizes[@]}"; do
            cases+=("$compositor-$way-$size|$way:$compositor|$size|")
        done
        cases+=("$compositor-$way-1366x768-150%|$way:$compositor|1366x768|QT_SCALE_FACTOR=1.5"
            "$compositor-$way-1920x1080-200%|$way:$compositor|1920x1080|QT_SCALE_FACTOR=2")
    done
done
# Two screens, a laptop's beside a projector's, on each compositor through
# its XWayland and on Wayland itself (weston's runs in the suite too).
for compositor in weston mutter kwin; do
    for way in xcb wayland; do
        for projector in 1024x768 1920x1080; do
            cases+=("screens-$compositor-$way-$projector|screens:$compositor:$way|1366x768 $projector||tst_screens")
        done
    done
done
# Openbox runs these in the suite itself.
while read -r size env; do
    [ -z "$size" ] || [ "${size#\#}" != "$size" ] && continue
    for wm in xfwm4 metacity icewm fluxbox; do
        cases+=("glyphs-$wm-$size${env:+-$env}|$wm|$size|$env|tst_glyphs")
    done
done <"$here/../screen/glyph_screens.txt"

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
run_case() { # index, case line
    local name how size env program
    IFS='|' read -r name how size env program <<<"$2"
    local facts=()
    if [ -n "${DESKTOPS_FACTS:-}" ]; then
        mkdir -p "$DESKTOPS_FACTS/$name"
        rm -f "$DESKTOPS_FACTS/$name/facts.tsv"
        facts=(HAMMING_FINDINGS="$DESKTOPS_FACTS/$name/facts.tsv" HAMMING_SHOTS="$DESKTOPS_FACTS/$name")
    fi
    local harness
    case "$how" in
    xwayland:*)
        harness=(env WAYLAND_SIZE="$size" "$here/with_wayland.sh" --compositor "${how#*:}"
            "$here/with_accessibility.sh" env QT_QPA_PLATFORM=xcb HAMMING_WM="${how#*:}"
            "$build/tests/screen/tst_desktop")
        ;;
    screens:*)
        IFS=: read -r _ compositor way <<<"$how"
        harness=(env WAYLAND_OUTPUTS="$size" WITH_XWAYLAND="$([ "$way" = xcb ] && echo 1 || echo 0)"
            "$here/with_wayland.sh" --compositor "$compositor"
            env QT_QPA_PLATFORM="$way" HAMMING_WM="$compositor" "$build/tests/screen/tst_screens")
        ;;
    wayland:*)
        harness=(env WAYLAND_SIZE="$size" WITH_XWAYLAND=0 "$here/with_wayland.sh" --compositor "${how#*:}"
            "$here/with_accessibility.sh" env QT_QPA_PLATFORM=wayland "$build/tests/screen/tst_wayland")
        ;;
    *)
        harness=(env XVFB_SCREEN="${size}x24" "$here/with_desktop.sh" --wm "$how"
            "$here/with_accessibility.sh" "$build/tests/screen/${program:-tst_desktop}")
        ;;
    esac
    # shellcheck disable=SC2086 # env holds var=value words
    if env "${facts[@]}" $env timeout 240 "${harness[@]}" >"$out/$1.log" 2>&1; then
        echo "PASS: $name" >"$out/$1.result"
    else
        echo "exit status $?" >>"$out/$1.log"
        {
            echo "FAIL: $name"
            grep -A3 -E '^(FAIL!|XPASS)|^with_|^exit status' "$out/$1.log" | head -n 40
        } >"$out/$1.result"
    fi
    [ -z "${DESKTOPS_FACTS:-}" ] || cp "$out/$1.log" "$DESKTOPS_FACTS/$name/log.txt"
}

running=0
last_program=""
for i in "${!cases[@]}"; do
    name="${cases[$i]%%|*}"
    if [ -n "${DESKTOPS_ONLY:-}" ] && ! [[ "$name" =~ $DESKTOPS_ONLY ]]; then
        continue
    fi
    # Each test program's runs on their own: the window managers' answers
    # are timed, and the glyph runs on large screens load the machine.
    program="$(cut -d'|' -f5 <<<"${cases[$i]}")"
    if [ -n "$last_program" ] && [ "$program" != "$last_program" ]; then
        wait
        running=0
    fi
    last_program="$program"
    run_case "$i" "${cases[$i]}" &
    running=$((running + 1))
    # Nested mutter, loaded, now and then leaves a maximized window at its
    # old size when it moves it to the other monitor (1 round of the twelve
    # two-screen runs in 8 with 7 at once, none in 8 with 3).
    at_once="$jobs"
    [ "$program" = tst_screens ] && [ "$at_once" -gt 3 ] && at_once=3
    if [ "$running" -ge "$at_once" ]; then
        wait -n
        running=$((running - 1))
    fi
done
wait

passed=0
failed=0
for result in $(printf "%s\n" "$out"/*.result | sort -V); do
    [ -e "$result" ] || continue
    cat "$result"
    if grep -q '^PASS: ' "$result"; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
done
echo "desktops: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
