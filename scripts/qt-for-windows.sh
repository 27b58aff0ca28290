#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Qt for 64-bit Windows, built once from Debian's own qt6-base source with the
# mingw-w64 cross compiler, and kept in a cache named by the source version:
# later runs find it there at once. Only what the program and its tests use
# is built: Core, Gui, Widgets, Test, the windows and offscreen platforms and
# the Windows style; Qt's Italian texts come from qt6-translations-l10n.
#   scripts/qt-for-windows.sh    prints the installed Qt's prefix
# HAMMING_CACHE names the cache (default /var/cache/codifica-hamming).
# Progress goes to standard error, the build's own output to a log beside it.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
fail() {
    echo "qt-for-windows: $*" >&2
    exit 1
}

# The host's moc, rcc and uic serve the cross build: the source must be of
# their very version.
version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev 2>/dev/null) ||
    fail "qt6-base-dev is not installed; its tools build Qt for Windows"
upstream=${version%%+*}
upstream=${upstream%%-*}

cache=${HAMMING_CACHE:-/var/cache/codifica-hamming}
if ! mkdir -p "$cache" 2>/dev/null || [ ! -w "$cache" ]; then
    cache=${XDG_CACHE_HOME:-$HOME/.cache}/codifica-hamming
    mkdir -p "$cache"
fi
prefix=$cache/qt-$version-mingw64
toolchain=$root/cmake/mingw-w64-x86_64.cmake

# Everything the program and its tests leave unused is off. OpenGL stays on:
# 6.4.2's windows platform does not compile without it; Direct2D too, without
# which its DirectWrite font database does not link. Debian's source has no
# wintab.h, so no tablets.
configuration=(
    -G Ninja
    -DCMAKE_BUILD_TYPE=Release
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF
    -DFEATURE_tabletevent=OFF -DFEATURE_vulkan=OFF
    -DFEATURE_imageformatplugin=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF
    -DFEATURE_pdf=OFF -DFEATURE_textodfwriter=OFF
    -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF
    -DFEATURE_sessionmanager=OFF
    -DFEATURE_calendarwidget=OFF -DFEATURE_datetimeedit=OFF -DFEATURE_mdiarea=OFF
    -DFEATURE_wizard=OFF -DFEATURE_colordialog=OFF -DFEATURE_fontdialog=OFF
    -DFEATURE_filedialog=OFF -DFEATURE_lcdnumber=OFF -DFEATURE_dial=OFF
    -DFEATURE_splashscreen=OFF -DFEATURE_undoview=OFF -DFEATURE_keysequenceedit=OFF
)
# The cache is used only as it was built: another configuration builds anew.
signature="qt6-base $version; $(printf '%s ' "${configuration[@]}")"
if [ -f "$prefix/codifica-hamming-build" ] &&
    [ "$(head -n 1 "$prefix/codifica-hamming-build")" = "$signature" ]; then
    echo "$prefix"
    exit 0
fi

# fetch_sources DIR: qt6-base's source into DIR, through a source list of our
# own, the system's Debian sources as deb-src: the system's apt configuration
# and lists stay as they are.
fetch_sources() {
    local apt_dir=$work/apt f
    mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial"
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -e "$f" ] && sed 's/^Types:.*/Types: deb-src/' "$f" >"$apt_dir/sources.list.d/${f##*/}"
    done
    cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
        sed -n 's/^deb[[:space:]]/deb-src /p' >"$apt_dir/sources.list" || true
    local options=(
        -o "Dir::Etc::SourceList=$apt_dir/sources.list"
        -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
        -o "Dir::State::Lists=$apt_dir/lists"
        -o "APT::Sandbox::User=root"
    )
    (cd "$1" && apt-get "${options[@]}" update &&
        apt-get "${options[@]}" source --download-only "qt6-base=$version")
}

started=$SECONDS
work=$(mktemp -d "$cache/work.XXXXXX")
trap 'rm -rf "$work"' EXIT
log=$cache/qt-$version-mingw64.log
: >"$log"

# The sources, fetched once (a build with another configuration reuses them).
downloads=$cache/sources-$version
if [ ! -f "$downloads/complete" ]; then
    rm -rf "$downloads"
    mkdir -p "$downloads"
    echo "qt-for-windows: fetching the source of qt6-base $version" >&2
    fetch_sources "$downloads" >>"$log" 2>&1 ||
        fail "cannot fetch the source of qt6-base $version with apt (no deb-src for it is served here?): see $log"
    (cd "$downloads" && apt-get download qt6-translations-l10n) >>"$log" 2>&1 ||
        fail "cannot fetch qt6-translations-l10n with apt: see $log"
    touch "$downloads/complete"
fi
dpkg-source -x "$downloads"/qt6-base_*.dsc "$work/source" >>"$log" 2>&1 ||
    fail "cannot unpack the source of qt6-base $version: see $log"

echo "qt-for-windows: building Qt $upstream for Windows on $(nproc) cores (log: $log)" >&2
cmake -S "$work/source" -B "$work/build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$prefix" "${configuration[@]}" >>"$log" 2>&1 ||
    fail "Qt's configuration failed: see $log"
cmake --build "$work/build" --parallel "$(nproc)" >>"$log" 2>&1 ||
    fail "Qt's build failed: see $log"
rm -rf "$prefix" "$prefix.partial"
cmake --install "$work/build" --prefix "$prefix.partial" --strip >>"$log" 2>&1 ||
    fail "Qt's installation failed: see $log"

# Qt's own Italian texts: qtbase_it and the qt_it that loads it.
dpkg-deb -x "$downloads"/qt6-translations-l10n_*.deb "$work/l10n"
mkdir -p "$prefix.partial/translations"
cp "$work/l10n/usr/share/qt6/translations/qtbase_it.qm" \
    "$work/l10n/usr/share/qt6/translations/qt_it.qm" "$prefix.partial/translations/"

elapsed=$((SECONDS - started))
{
    echo "$signature"
    echo "built in ${elapsed} s on $(nproc) cores; $(du -sh "$prefix.partial" | cut -f1) installed"
} >"$prefix.partial/codifica-hamming-build"
mv "$prefix.partial" "$prefix"
echo "qt-for-windows: Qt for Windows built in ${elapsed} s, installed in $prefix ($(du -sh "$prefix" | cut -f1))" >&2
echo "$prefix"
