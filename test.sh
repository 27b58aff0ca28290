#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs the tests.
#   ./test.sh             the whole suite side by side, then the Debian package
#                         and the benchmark's smoke run, one after the other
#   ./test.sh --sanitize  the suite built with AddressSanitizer and UBSan
#   ./test.sh --desktops  the window under every window manager, size and scale of the list
#   ./test.sh --fuzz      each fuzz target for FUZZ_SECONDS (default 30) seconds
#   ./test.sh --format    the sources as .clang-format has them
#   ./test.sh --windows   Qt for Windows built (or taken from its cache), the
#                         program, its zip and installer cross-built, and the
#                         tables, the program, the zip and the installer under wine
# With CI set, warnings are errors (the ci preset instead of dev).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
preset=dev
[ -n "${CI:-}" ] && preset=ci
case "${1:-}" in
"" | --sanitize) install_packages "${packages[@]}" "${test_packages[@]}" ;;
--desktops) install_packages "${packages[@]}" "${test_packages[@]}" "${desktop_packages[@]}" ;;
--fuzz) install_packages "${packages[@]}" "${fuzz_packages[@]}" ;;
--format) install_packages "${format_packages[@]}" ;;
--windows) install_packages "${packages[@]}" "${test_packages[@]}" "${windows_packages[@]}" ;;
esac
case "${1:-}" in
"")
    configure_and_build "$preset"
    run_suite "$preset"
    run_suite package-and-bench
    ;;
--sanitize)
    configure_and_build sanitize
    run_suite sanitize
    ;;
--desktops)
    configure_and_build "$preset"
    tests/harness/desktops.sh build
    ;;
--fuzz)
    configure_and_build fuzz
    run_fuzzers build-fuzz
    ;;
--format)
    check_format
    ;;
--windows)
    windows_qt
    wine_prefix
    configure_and_build "windows${CI:+-ci}"
    run_windows_suite "windows${CI:+-ci}"
    ;;
*)
    echo "usage: ./test.sh [--sanitize | --desktops | --fuzz | --format | --windows]" >&2
    exit 2
    ;;
esac
