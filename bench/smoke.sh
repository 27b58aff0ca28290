#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The benchmark's quick mode keeps working: it ends well, every flight
# delivers its word (bench_flight fails otherwise), every row of its table
# has as many cells as its header, and every figure of its last line is a
# positive number. How fast is not judged here: a quick run beside the rest
# of the suite says nothing of it; the full run reports each figure against
# its target (bench/README.md).
#   bench/smoke.sh BUILD_DIR
set -uo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
out=$("$here/bench.sh" --quick --build-dir "$1" 2>&1)
status=$?
printf '%s\n' "$out"
[ "$status" -eq 0 ] || { echo "FAIL: bench.sh --quick exited with $status"; exit 1; }
last=$(tail -n1 <<<"$out")
failed=0
ragged=$(grep '^|' <<<"$out" | awk -F'|' 'NR == 1 { n = NF } NF != n { print }')
if [ -n "$ragged" ]; then
    echo "FAIL: rows whose cells do not match the header:"
    printf '%s\n' "$ragged"
    failed=1
fi
for name in startup_ratio rss_ratio controls_startup_ratio controls_rss_ratio faces_startup_ratio \
    faces_rss_ratio flight_ms tick_p99_ms idle_cpu_ms; do
    value=$(grep -oE "(^| )$name=[^ ]*" <<<"$last" | cut -d= -f2)
    if ! awk -v v="$value" 'BEGIN { exit !(v ~ /^[0-9]+(\.[0-9]+)?$/ && v + 0 > 0) }'; then
        echo "FAIL: $name is '$value', not a positive number"
        failed=1
    fi
done
[ "$failed" -eq 0 ] && echo "PASS: the flight delivered, every figure positive"
exit "$failed"
