#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures start-up, memory, the flight's timing and the idle cost on Xvfb,
# against floors built with the same flags: an empty Qt window, and a window
# holding the same stock controls placed by hand (as they come, and in the
# program's faces and captions); then the coding core with Google Benchmark.
#   ./bench.sh                 builds, then the full measurement
#   ./bench.sh --quick         a short run (the test suite's smoke test)
#   --build-dir DIR            use the programs already built in DIR
# The last line: startup_ratio=… rss_ratio=… controls_startup_ratio=…
# controls_rss_ratio=… faces_startup_ratio=… faces_rss_ratio=… flight_ms=…
# tick_p99_ms=… idle_cpu_ms=…
# Each ratio is the program over a floor, the median over the rounds of the
# two measured in the same round.
set -euo pipefail
cd "$(dirname "$0")"
runs=51 idle=5 flights=7 core_time=1 build=""
while [ $# -gt 0 ]; do
    case "$1" in
    --quick) runs=2 idle=1 flights=1 core_time=0.01 ;;
    --build-dir) build="$2"; shift ;;
    *) echo "usage: ./bench.sh [--quick] [--build-dir DIR]" >&2; exit 2 ;;
    esac
    shift
done
if [ -z "$build" ]; then
    source scripts/setup.sh
    install_packages "${packages[@]}" "${test_packages[@]}" "${bench_packages[@]}"
    configure_and_build bench
    build=build-bench
fi

measure() {
    "$build/bench/bench_startup" "$runs" "$idle" "$build/bench/bench_baseline_box" \
        ours="$build/app/codifica-hamming" controls="$build/bench/bench_controls" \
        faces="$build/bench/bench_controls_faces" baseline="$build/bench/bench_baseline"
    "$build/bench/bench_flight" "$flights"
}
results=$(tests/harness/with_desktop.sh bash -c "$(declare -f measure); build='$build' runs=$runs idle=$idle flights=$flights measure")
core=$("$build/bench/bench_core" --benchmark_min_time="$core_time" 2>/dev/null | awk '/^encodeAndCheck/ {print $2 " " $3}')

value() { grep -oE "(^| )$1=[0-9.-]*" <<<"$results" | head -n1 | cut -d= -f2; }
for name in ours baseline controls faces; do
    declare "ms_$name=$(value "startup_ms_$name")" "kb_$name=$(value "rss_kb_$name")"
done

echo "| measure | Codifica Hamming | same controls in its faces | same controls | empty Qt window | target |"
echo "|---|---|---|---|---|---|"
echo "| start-up to mapped window, median of $runs (ms) | $ms_ours | $ms_faces | $ms_controls | $ms_baseline | ≤ 1.03 × same controls in its faces |"
echo "| CPU time to mapped window, median of $runs (ms) | $(value startup_cpu_ms_ours) | $(value startup_cpu_ms_faces) | $(value startup_cpu_ms_controls) | $(value startup_cpu_ms_baseline) | information |"
echo "| peak resident memory 1 s after showing (KiB) | $kb_ours | $kb_faces | $kb_controls | $kb_baseline | ≤ 1.03 × same controls in its faces |"
echo "| idle CPU over ${idle} s (ms) | $(value idle_cpu_ms_ours) | $(value idle_cpu_ms_faces) | $(value idle_cpu_ms_controls) | $(value idle_cpu_ms_baseline) | the focused-box floor |"
echo "| idle CPU over ${idle} s, empty window with one focused box (ms) | | | | $(value idle_cpu_ms_floor) | the floor of a blinking cursor |"
echo "| flight, Spedisci to delivery, median of $flights (ms) | $(value flight_ms) | | | | 960 ± 2 % |"
echo "| tick interval, 99th percentile (ms) | $(value tick_p99_ms) | | | | ≤ 12 |"
echo "| core: encode and check one character | ${core:-n/a} | | | | information |"
ratios() { echo "$(value "startup_ratio_$1"), $(value "startup_cpu_ratio_$1"), $(value "rss_ratio_$1")"; }
echo "| the program over each floor, median of the rounds: start-up, CPU time, memory | | $(ratios faces) | $(ratios controls) | $(ratios baseline) | start-up and memory ≤ 1.03 over the same controls in its faces |"
echo "startup_ratio=$(value startup_ratio_baseline) rss_ratio=$(value rss_ratio_baseline)" \
    "controls_startup_ratio=$(value startup_ratio_controls) controls_rss_ratio=$(value rss_ratio_controls)" \
    "faces_startup_ratio=$(value startup_ratio_faces) faces_rss_ratio=$(value rss_ratio_faces)" \
    "flight_ms=$(value flight_ms) tick_p99_ms=$(value tick_p99_ms) idle_cpu_ms=$(value idle_cpu_ms_ours)"
