#!/usr/bin/env bash
# The window under every window manager of the list, at every size of the
# list, each on a fresh Xvfb server; and the glyphs of every box whole under
# each window manager of the suite's light set, on the screens and scales of
# the glyph test:
#   tests/desktops.sh BUILD_DIR
# Env: DESKTOPS_JOBS, how many run at once (default: half the cores, at
# least 1); DESKTOPS_FACTS, a folder that gets each run's facts and a
# picture of its title bar; DESKTOPS_ONLY, a pattern that picks runs by name.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
tests="$1/tests"
for program in tst_desktop tst_glyphs; do
    [ -x "$tests/$program" ] || { echo "desktops.sh: no $tests/$program; build first" >&2; exit 2; }
done
jobs="${DESKTOPS_JOBS:-$(( $(nproc) / 2 ))}"
[ "$jobs" -ge 1 ] || jobs=1

# name | window manager | screen | environment of the program [| test program, tst_desktop if none]
cases=()
for wm in openbox xfwm4 xfwm4-panel metacity mutter kwin fluxbox icewm; do
    cases+=("$wm-1920x1080|$wm|1920x1080x24|" "$wm-1366x768|$wm|1366x768x24|" "$wm-640x480|$wm|640x480x24|")
done
cases+=(
    "openbox-1366x768-150%|openbox|1366x768x24|QT_SCALE_FACTOR=1.5"
    "xfwm4-panel-1366x768-150%|xfwm4-panel|1366x768x24|QT_SCALE_FACTOR=1.5"
    "metacity-1366x768-Xft.dpi144|metacity|1366x768x24|XFT_DPI=144"
    "kwin-1366x768-150%|kwin|1366x768x24|QT_SCALE_FACTOR=1.5"
    "openbox-1920x1080-200%|openbox|1920x1080x24|QT_SCALE_FACTOR=2"
    "mutter-1920x1080-200%|mutter|1920x1080x24|QT_SCALE_FACTOR=2"
    "fluxbox-1920x1080-200%|fluxbox|1920x1080x24|QT_SCALE_FACTOR=2"
    "icewm-1920x1080-200%|icewm|1920x1080x24|QT_SCALE_FACTOR=2"
)
# Openbox runs these in the suite itself.
for wm in xfwm4 metacity icewm fluxbox; do
    cases+=(
        "glyphs-$wm-640x480|$wm|640x480x24||tst_glyphs"
        "glyphs-$wm-640x480-200%|$wm|640x480x24|QT_SCALE_FACTOR=2|tst_glyphs"
        "glyphs-$wm-1024x768-150%|$wm|1024x768x24|QT_SCALE_FACTOR=1.5|tst_glyphs"
        "glyphs-$wm-1280x800-125%|$wm|1280x800x24|QT_SCALE_FACTOR=1.25|tst_glyphs"
        "glyphs-$wm-1366x768-200%|$wm|1366x768x24|QT_SCALE_FACTOR=2|tst_glyphs"
        "glyphs-$wm-1920x1080-Xft.dpi144|$wm|1920x1080x24|XFT_DPI=144|tst_glyphs"
        "glyphs-$wm-1920x1080-Xft.dpi192|$wm|1920x1080x24|XFT_DPI=192|tst_glyphs"
        "glyphs-$wm-3840x2160|$wm|3840x2160x24||tst_glyphs"
    )
done

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
run_case() { # index, case line
    local name wm screen env program
    IFS='|' read -r name wm screen env program <<<"$2"
    program="$tests/${program:-tst_desktop}"
    local facts=()
    if [ -n "${DESKTOPS_FACTS:-}" ]; then
        mkdir -p "$DESKTOPS_FACTS/$name"
        rm -f "$DESKTOPS_FACTS/$name/facts.tsv"
        facts=(HAMMING_FINDINGS="$DESKTOPS_FACTS/$name/facts.tsv" HAMMING_SHOTS="$DESKTOPS_FACTS/$name")
    fi
    # shellcheck disable=SC2086 # env holds var=value words
    if env XVFB_SCREEN="$screen" "${facts[@]}" $env timeout 180 "$here/with_desktop.sh" --wm "$wm" "$program" \
        >"$out/$1.log" 2>&1; then
        echo "PASS: $name" >"$out/$1.result"
    else
        echo "exit status $?" >>"$out/$1.log"
        {
            echo "FAIL: $name"
            grep -A3 -E '^(FAIL!|XPASS)|^with_desktop|^exit status' "$out/$1.log" | head -n 40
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
    program="${program:-tst_desktop}"
    if [ -n "$last_program" ] && [ "$program" != "$last_program" ]; then
        wait
        running=0
    fi
    last_program="$program"
    run_case "$i" "${cases[$i]}" &
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then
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
