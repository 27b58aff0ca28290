#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared set-up of run.sh and test.sh: install what the build needs, then
# configure and build (incremental on later runs).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# What building and running the program needs (libqt6gui6, which
# qt6-base-dev brings, holds the X11 platform plugin), and the toolkit's own
# Italian texts, which the Qt libraries only recommend.
packages=(
    g++ make cmake pkgconf
    qt6-base-dev libxcb1-dev
    qt6-translations-l10n
    fonts-dejavu-core
)
# What the tests and the benchmarks need beyond that: a real X server with a
# window manager, the accessibility bus and its Python client, Google
# Benchmark, what builds the Debian package and the tools that check it and
# run its autopkgtest, and a font whose lines are taller than DejaVu's (Noto
# Sans) for the headings.
test_packages=(
    xvfb xauth openbox x11-utils
    at-spi2-core python3-pyatspi
    libbenchmark-dev
    build-essential debhelper dpkg-dev devscripts
    desktop-file-utils appstream file lintian man-db licensecheck autopkgtest locales
    fonts-noto-core
    weston xwayland qt6-wayland
    xfwm4 xfce4-panel metacity fluxbox icewm xdotool wmctrl dbus-daemon dbus-bin x11-xserver-utils
)
# The whole list of desktops beyond the suite's light set.
desktop_packages=(mutter kwin-x11 kwin-style-breeze kwin-wayland)
# The Windows build: the cross compiler (posix threads), Ninja and the tools
# that fetch and unpack Debian's qt6-base source for Qt, NSIS for the
# installer, and wine with what the tests under it read: the X server's
# pixels (xwd), the window manager that draws what a window's styles allow
# (icewm), the zip's unpacking.
windows_packages=(
    g++-mingw-w64-x86-64-posix mingw-w64-tools binutils-mingw-w64-x86-64 ninja-build
    dpkg-dev xz-utils nsis wine wine64 unzip
    xvfb xauth x11-apps x11-utils xdotool icewm python3 fonts-noto-core
)
# The fuzz targets: clang with libFuzzer.
fuzz_packages=(clang libclang-rt-14-dev)
# Release builds of the benchmarks need nothing more.
bench_packages=()
# The formatting check.
format_packages=(clang-format git)

missing_packages() {
    local p
    for p in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
            printf '%s\n' "$p"
        fi
    done
}

install_packages() {
    local missing
    mapfile -t missing < <(missing_packages "$@")
    [ "${#missing[@]}" -eq 0 ] && return 0
    echo "Installing missing packages: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            sudo=(sudo)
        else
            echo "error: these Debian packages are missing and there is no root access to install them." >&2
            echo "Run as root:  apt-get update && apt-get install -y ${missing[*]}" >&2
            exit 1
        fi
    fi
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# configure_and_build PRESET [extra cmake arguments...]: CMakePresets.json's
# configure and build presets of that name.
configure_and_build() {
    local preset="$1"
    shift
    cmake --preset "$preset" -S "$root" "$@"
    cmake --build --preset "$preset" --parallel "$(nproc)"
}

# run_suite PRESET: the tests of that test preset, side by side.
run_suite() {
    (cd "$root" && ctest --preset "$1" --parallel "$(nproc)")
}

# check_format: every C++ source as .clang-format has it.
check_format() {
    (cd "$root" && git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror)
}

# windows_qt: Qt for Windows, built once into the cache or found there; its
# prefix in HAMMING_QT_WINDOWS.
windows_qt() {
    HAMMING_QT_WINDOWS=$("$root/scripts/qt-for-windows.sh")
    export HAMMING_QT_WINDOWS
}

# wine_prefix: the wine prefix the Windows build runs its programs in, made
# once (WINEPREFIX, default ~/.cache/codifica-hamming/wine).
wine_prefix() {
    export WINEPREFIX=${WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/codifica-hamming/wine}
    export WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
    [ -f "$WINEPREFIX/system.reg" ] && return 0
    echo "Making the wine prefix $WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    xvfb-run -a wine wineboot -i >/dev/null 2>&1
    wineserver -w
}

# run_windows_suite PRESET: the tables under wine side by side on one Xvfb,
# then the program, the zip and the installer, each on servers of its own.
# Wine's server is started first and kept for the tables: the first of many
# programs starting at once on a new one waited, measured, for half a minute
# on exit.
run_windows_suite() {
    (cd "$root" && xvfb-run -a bash -c 'wineserver -p && wine cmd /c exit &&
        ctest --preset "$1" -L unit --parallel "$(nproc)"; status=$?; wineserver -k; exit $status' \
        _ "$1")
    wineserver -w
    (cd "$root" && ctest --preset "$1" -L windows --parallel "$(nproc)")
}

# run_fuzzers BUILD_DIR: each fuzz target for FUZZ_SECONDS, from the committed
# seeds; a crash, a hang or a sanitizer report fails.
run_fuzzers() {
    local dir="$1" seconds="${FUZZ_SECONDS:-30}" passed=0 failed=0 target name work log
    for target in "$dir"/fuzz/fuzz_*; do
        name="${target##*/fuzz_}"
        work=$(mktemp -d)
        log="$work/log"
        if "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
            -print_final_stats=1 "$work" "$root/fuzz/corpus/$name" >"$log" 2>&1; then
            passed=$((passed + 1))
            echo "fuzz_$name: $(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*$') runs, no fault"
        else
            failed=$((failed + 1))
            echo "fuzz_$name FAILED:"
            tail -n 60 "$log"
        fi
        rm -rf "$work"
    done
    echo "fuzz: $passed passed, $failed failed"
    [ "$failed" -eq 0 ]
}
