#!/usr/bin/env bash
# Installs what is missing, builds, and runs the tests.
#   ./test.sh             the whole test suite
#   ./test.sh --sanitize  the same suite built with AddressSanitizer and UBSan
#   ./test.sh --desktops  the window under every window manager, size and scale of the list
#   ./test.sh --fuzz      each fuzz target for FUZZ_SECONDS (default 30) seconds
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
case "${1:-}" in
"" | --sanitize) install_packages "${packages[@]}" "${test_packages[@]}" ;;
--desktops) install_packages "${packages[@]}" "${test_packages[@]}" "${desktop_packages[@]}" ;;
--fuzz) install_packages "${packages[@]}" "${fuzz_packages[@]}" ;;
esac
case "${1:-}" in
"")
    configure_and_build build
    run_suite build
    ;;
--sanitize)
    configure_and_build build-sanitize -DHAMMING_SANITIZE=ON
    run_suite build-sanitize
    ;;
--desktops)
    configure_and_build build
    tests/desktops.sh build
    ;;
--fuzz)
    CC=clang CXX=clang++ configure_and_build build-fuzz -DHAMMING_FUZZ=ON
    run_fuzzers build-fuzz
    ;;
*)
    echo "usage: ./test.sh [--sanitize | --desktops | --fuzz]" >&2
    exit 2
    ;;
esac
