#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Counts, with callgrind, the instructions that the program and the floor of
# the same controls in its faces each run from their start to the request
# that shows their window: the share of ./bench.sh's start-up that is their
# own work, exact where the wall time on a loaded machine is not. Each runs
# once, on Xvfb with openbox, spawned as ./bench.sh spawns it.
#   bench/instructions.sh                 uses build-bench/ (./bench.sh builds it)
#   --build-dir DIR                       the programs built in DIR
#   --keep DIR                            keeps the profiles there, for
#                                         callgrind_annotate: NAME.cg.1 is
#                                         the start, NAME.cg what follows
# The last line: instructions_ours=… instructions_faces=… instructions_ratio=…
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-bench keep=""
while [ $# -gt 0 ]; do
    case "$1" in
    --build-dir) build="$2"; shift ;;
    --keep) keep="$2"; shift ;;
    *) echo "usage: bench/instructions.sh [--build-dir DIR] [--keep DIR]" >&2; exit 2 ;;
    esac
    shift
done
command -v valgrind >/dev/null || { echo "instructions.sh: needs valgrind" >&2; exit 2; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
build=$(realpath "$build")

# On X11 the toolkit shows a window through QXcbWindow::show: callgrind
# writes the count so far when it is called, before the window is mapped.
wrap() {
    printf '#!/bin/sh\nexec valgrind --tool=callgrind --dump-before="QXcbWindow::show*" --callgrind-out-file=%s %s 2>%s\n' \
        "$out/$1.cg" "$2" "$out/$1.log" >"$out/$1"
    chmod +x "$out/$1"
}
wrap ours "$build/app/codifica-hamming"
wrap faces "$build/bench/bench_controls_faces"
# One round: each spawned, ended once its window is mapped.
tests/harness/with_desktop.sh "$build/bench/bench_startup" 1 0 "$build/bench/bench_baseline_box" \
    ours="$out/ours" faces="$out/faces" >/dev/null

count() {
    if [ ! -f "$out/$1.cg.1" ]; then
        echo "instructions.sh: $1 showed no window" >&2
        cat "$out/$1.log" >&2
        exit 1
    fi
    sed -n 's/^summary: //p' "$out/$1.cg.1"
}
ours=$(count ours)
faces=$(count faces)
if [ -n "$keep" ]; then
    mkdir -p "$keep"
    cp "$out"/*.cg* "$keep"/
fi
echo "instructions_ours=$ours instructions_faces=$faces instructions_ratio=$(awk -v a="$ours" -v b="$faces" 'BEGIN { printf "%.3f", a / b }')"
