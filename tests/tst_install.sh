#!/usr/bin/env bash
# Installs the program into a temporary prefix and builds the Debian package:
# the desktop files validate, and the package holds what Debian asks for and
# brings in what the program needs at run time. lintian judges the package
# when it is installed.
#   tst_install.sh BUILD_DIR
set -uo pipefail
build="$1"
id=it.quorvane.CodificaHamming
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
passed=0 failed=0
check() { # name, command...
    local name="$1"
    shift
    if out=$("$@" 2>&1); then
        echo "PASS: $name"
        passed=$((passed + 1))
    else
        echo "FAIL: $name"
        printf '%s\n' "$out"
        failed=$((failed + 1))
    fi
}
has() { # file, fixed text it holds
    grep -qF -- "$2" "$1"
}
check "install" cmake --install "$build" --prefix "$tmp/prefix"
check "program installed" test -x "$tmp/prefix/bin/codifica-hamming"
desktop="$tmp/prefix/share/applications/$id.desktop"
metainfo="$tmp/prefix/share/metainfo/$id.metainfo.xml"
check "desktop entry validates" desktop-file-validate "$desktop"
check "desktop entry is Education" grep -q '^Categories=Education;' "$desktop"
check "desktop entry names the icon" grep -qx "Icon=$id" "$desktop"
check "metainfo validates" appstreamcli validate --no-net "$metainfo"
check "metainfo has no errors or warnings" \
    bash -c "! appstreamcli validate --no-net '$metainfo' 2>&1 | grep -E '^[EW]:'"
check "metainfo licence" has "$metainfo" '<project_license>GPL-3.0-or-later</project_license>'
check "metainfo release" has "$metainfo" '<release version="1.0.0" date="2026-12-22">'
check "metainfo content rating" has "$metainfo" '<content_rating type="oars-1.1"/>'
check "metainfo launchable" has "$metainfo" "<launchable type=\"desktop-id\">$id.desktop</launchable>"
check "metainfo stock icon" has "$metainfo" "<icon type=\"stock\">$id</icon>"
check "metainfo screenshot" grep -qE '<image type="source"[^>]*>https://[^<]+/screenshot\.png</image>' "$metainfo"
check "metainfo keyboard control" bash -c "sed -n '/<supports>/,/<\/supports>/p' '$metainfo' | grep -qF '<control>keyboard</control>'"
check "metainfo pointing control" bash -c "sed -n '/<supports>/,/<\/supports>/p' '$metainfo' | grep -qF '<control>pointing</control>'"

check "package builds" cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/deb"
deb=$(ls "$tmp"/deb/codifica-hamming_*.deb 2>/dev/null | head -n1)
root="$tmp/root"
check "package unpacks" dpkg-deb -x "$deb" "$root"
doc="$root/usr/share/doc/codifica-hamming"
check "package lists the program" test -x "$root/usr/bin/codifica-hamming"
check "package lists the desktop entry" test -f "$root/usr/share/applications/$id.desktop"
check "package lists the metainfo" test -f "$root/usr/share/metainfo/$id.metainfo.xml"
check "copyright is machine-readable" has "$doc/copyright" \
    'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/'
check "copyright licence" grep -qx 'License: GPL-3.0-or-later' "$doc/copyright"
check "changelog compressed" gzip -t "$doc/changelog.gz"
check "changelog names this version" bash -c "zcat '$doc/changelog.gz' | head -n1 | grep -qF 'codifica-hamming (1.0.0)'"
manual="$root/usr/share/man/man1/codifica-hamming.1.gz"
check "manual page compressed" gzip -t "$manual"
for section in NOME SINTASSI DESCRIZIONE TASTI '"STATO DI USCITA"'; do
    check "manual page section $section" bash -c "zcat '$manual' | grep -qxF '.SH $section'"
done
for key in 'Alt+F' 'Invio' 'Ctrl+0' 'Ctrl+rotellina'; do
    check "manual page key $key" bash -c "zcat '$manual' | grep -qF -- '$key'"
done
icons="$root/usr/share/icons/hicolor"
check "scalable icon" has "$icons/scalable/apps/$id.svg" '<svg'
for size in 16 22 24 32 48 64 128 256; do
    check "icon ${size}x${size}" bash -c "file '$icons/${size}x${size}/apps/$id.png' | grep -qF 'PNG image data, $size x $size'"
done
check "package has an extended description" bash -c "[ \"\$(dpkg-deb -f '$deb' Description | wc -l)\" -gt 1 ]"
for dependency in libqt6widgets6 qt6-qpa-plugins qt6-translations-l10n fonts-dejavu-core; do
    check "package depends on $dependency" bash -c "dpkg-deb -f '$deb' Depends | tr ',' '\n' | grep -qE '^ *$dependency( |$)'"
done
if command -v lintian >/dev/null 2>&1; then
    lintian -I "$deb" 2>&1 | grep -v 'running with root privileges' >"$tmp/lintian"
    echo "lintian -I:"
    if [ -s "$tmp/lintian" ]; then cat "$tmp/lintian"; else echo "(nothing to report)"; fi
    check "lintian finds no errors" bash -c "! grep -q '^E:' '$tmp/lintian'"
else
    echo "lintian not installed: the package is not judged by it"
fi
dpkg-deb -c "$deb" 2>/dev/null
# On Wayland desktops without XWayland the window opens through Qt's plugin.
check "package recommends the Wayland platform plugin" bash -c "dpkg-deb -f '$deb' Recommends | grep -qE '(^|, )qt6-wayland( |,|$)'"
dpkg-deb -f "$deb" Package Version Depends Recommends 2>/dev/null
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
