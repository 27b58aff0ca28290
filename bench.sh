#!/usr/bin/env bash
# Measures start-up, memory, the flight's timing and the idle cost against
# an empty Qt window, on Xvfb, and the coding core with Google Benchmark.
#   ./bench.sh                 builds, then the full measurement
#   ./bench.sh --quick         a short run (the test suite's smoke test)
#   --build-dir DIR            use the programs already built in DIR
# The last line: startup_ratio=… rss_ratio=… flight_ms=… tick_p99_ms=… idle_cpu_ms=…
set -euo pipefail
cd "$(dirname "$0")"
runs=11 idle=5 flights=7 core_time=1 build=""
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
    BUILD_TYPE=Release configure_and_build build-bench
    build=build-bench
fi

measure() {
    "$build/bench/bench_startup" "$runs" "$idle" "$build/app/codifica-hamming" "$build/bench/bench_baseline" \
        "$build/bench/bench_baseline_box"
    "$build/bench/bench_flight" "$flights"
}
results=$(tests/with_desktop.sh bash -c "$(declare -f measure); build='$build' runs=$runs idle=$idle flights=$flights measure")
core=$("$build/bench/bench_core" --benchmark_min_time="$core_time" 2>/dev/null | awk '/^encodeAndCheck/ {print $2 " " $3}')

value() { grep -o "$1=[0-9.-]*" <<<"$results" | head -n1 | cut -d= -f2; }
ours=$(value startup_ms_ours) base=$(value startup_ms_baseline)
rss=$(value rss_kb_ours) rss_base=$(value rss_kb_baseline)
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }

echo "| measure | Codifica Hamming | empty Qt window | target |"
echo "|---|---|---|---|"
echo "| start-up to mapped window, median of $runs (ms) | $ours | $base | ratio ≤ 1.10 |"
echo "| peak resident memory 1 s after showing (KiB) | $rss | $rss_base | ratio ≤ 1.15 |"
echo "| idle CPU over ${idle} s (ms) | $(value idle_cpu_ms) | $(value idle_cpu_ms_baseline) | ≤ 2 |"
echo "| idle CPU over ${idle} s, empty window with one focused box (ms) | | $(value idle_cpu_ms_floor) | the floor of a blinking cursor |"
echo "| flight, Spedisci to delivery, median of $flights (ms) | $(value flight_ms) | | 960 ± 2 % |"
echo "| tick interval, 99th percentile (ms) | $(value tick_p99_ms) | | ≤ 12 |"
echo "| core: encode and check one character | ${core:-n/a} | | information |"
echo "startup_ratio=$(ratio "$ours" "$base") rss_ratio=$(ratio "$rss" "$rss_base") flight_ms=$(value flight_ms) tick_p99_ms=$(value tick_p99_ms) idle_cpu_ms=$(value idle_cpu_ms)"
